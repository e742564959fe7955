/*
 * Builds the plugin window: six knobs with value labels over a live display, tied to the
 * processor's parameters and histories. The constructor creates the controls, sizes the window,
 * which places them, and then opens the processor's display link. From there snapshots arrive on
 * the message thread and are copied into the display, which repaints on its own timer. The
 * destructor undoes the look and link connections before the members go.
 */
#include "source/PluginEditor.h"
#include "source/EditorLayout.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "widgets/KnobWithLabel.h"
#include "widgets/LabelBinding.h"
#include "BinaryData.h"

using namespace ThumpwellSidechainParameters;
using namespace ThumpwellSidechainEffectLayout;

MGPluginAudioProcessorEditor::MGPluginAudioProcessorEditor (MGPluginAudioProcessor& owner,
                                                            juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::Thumpwell_Sidechain_Effect_Skin_png,
                         BinaryData::Thumpwell_Sidechain_Effect_Skin_pngSize),
      valueTreeState (state),
      audioProcessor (owner)
{
    // setSize calls resized() at once, so the controls are set up before they are placed.
    setUpControls();
    setSize (editorWidth, editorHeight);
    openDisplayLink();
}

MGPluginAudioProcessorEditor::~MGPluginAudioProcessorEditor()
{
    // The looks are declared after the controls, so they go first: every control drops its look.
    for (auto* component : std::initializer_list<juce::Component*> {
             &shapeSlider, &shapeLabel, &rateSlider, &rateLabel, &offsetSlider, &offsetLabel,
             &inputSlider, &inputLabel, &mixSlider, &mixLabel, &outputSlider, &outputLabel })
        component->setLookAndFeel (nullptr);

    // The link belongs to the processor and outlives this window, so its callbacks are removed
    // while the display still exists.
    audioProcessor.displayLink.close();
}

void MGPluginAudioProcessorEditor::setUpControls()
{
    addAndMakeVisible (display);   // first child: every control lies on top of it

    // The position of a name in the list is the parameter value it stands for, so both lists must
    // keep the order and the count of their parameter's steps.
    setUpControl (shapeSlider, shapeAttachment, shapeLabel, shapeID, shapeKnobLook, TextMode::names, 0, {}, shapeNames);
    setUpControl (rateSlider, rateAttachment, rateLabel, rateID, smallKnobLook, TextMode::names, 0, {}, rateNames);
    setUpControl (offsetSlider, offsetAttachment, offsetLabel, offsetID, smallKnobLook, TextMode::number, 0, " deg", {});
    setUpControl (inputSlider, inputAttachment, inputLabel, inputID, levelKnobLook, TextMode::number, 2, " dB", {});
    setUpControl (mixSlider, mixAttachment, mixLabel, mixID, levelKnobLook, TextMode::number, 2, " %", {});
    setUpControl (outputSlider, outputAttachment, outputLabel, outputID, levelKnobLook, TextMode::number, 2, " dB", {});
}

void MGPluginAudioProcessorEditor::setUpControl (juce::Slider& slider, std::unique_ptr<SliderAttachment>& attachment,
                                                 juce::Label& label, const juce::String& parameterID,
                                                 RotaryDotSlider& look, TextMode mode, int decimals,
                                                 const juce::String& suffix, const juce::StringArray& names)
{
    setUpKnobWithLabel (*this, slider, look, label, valueLabelLook);
    // The attachment gives the slider the parameter's range and present value, so the label below
    // is bound to a slider that already has both.
    attachment = std::make_unique<SliderAttachment> (valueTreeState, parameterID, slider);

    // With the rate names, value 4 shows as "1/4" and typing "1/4" gives 4; text that is not in
    // the list gives -1. The lambdas hold their own copies of the names and the suffix, as they
    // outlive this call.
    if (mode == TextMode::names)
        LabelBinding::bindValueLabel (slider, label,
                                      [names] (double value) { return names[(int) value]; },   // "" outside the list
                                      [names] (const juce::String& text) { return (double) names.indexOf (text); });
    else
        LabelBinding::bindValueLabel (slider, label,
                                      [decimals, suffix] (double value) { return LabelBinding::numberText (value, decimals, suffix); },
                                      [suffix] (const juce::String& text) { return LabelBinding::numberFromText (text, suffix); });
}

void MGPluginAudioProcessorEditor::openDisplayLink()
{
    // Becomes null when the display is deleted, which turns a late callback into a no-op.
    const juce::Component::SafePointer<AudioDisplay> target (&display);

    audioProcessor.displayLink.open (
        [target] (const std::vector<float>& levels) { if (target != nullptr) target->inputLevels = levels; },
        [target] (const std::vector<float>& gains) { if (target != nullptr) target->gainCurve = gains; });
}

void MGPluginAudioProcessorEditor::paint (juce::Graphics& g)
{
    mg::SkinnedEditor::paint (g);

    // The display draws the same frame again over this.
    g.setColour (juce::Colour (0xFF000000));
    // The 4 px outline is centred on the frame's edge, so on the left it covers x 26 to 30.
    g.fillRoundedRectangle (AudioDisplay::frame, 20.0f);
    g.setColour (juce::Colour (0xFFFFFFFF));
    g.drawRoundedRectangle (AudioDisplay::frame, 20.0f, 4.0f);
}

void MGPluginAudioProcessorEditor::resized()
{
    rateSlider.setBounds (rateKnob);
    rateLabel.setBounds (rateValueLabel);
    shapeSlider.setBounds (shapeKnob);
    shapeLabel.setBounds (shapeValueLabel);
    offsetSlider.setBounds (offsetKnob);
    offsetLabel.setBounds (offsetValueLabel);
    inputSlider.setBounds (inputKnob);
    inputLabel.setBounds (inputValueLabel);
    mixSlider.setBounds (mixKnob);
    mixLabel.setBounds (mixValueLabel);
    outputSlider.setBounds (outputKnob);
    outputLabel.setBounds (outputValueLabel);
    // Covering the whole editor gives the display the editor's own coordinates, so it can use the
    // layout's frame rectangle without an offset.
    display.setBounds (getLocalBounds());
}
