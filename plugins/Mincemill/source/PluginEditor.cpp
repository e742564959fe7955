/*
 * Puts four rotary knobs and their editable value labels over a skin image and ties them to the
 * parameters in valueTreeState. A turned knob reaches its parameter through its attachment, after
 * which the knob's callback rewrites the label from the parameter. Text typed into a label goes
 * the other way: it is parsed, converted and sent to the parameter with host notification, and the
 * attachment then moves the knob. Labels therefore show what the parameter holds, not what was
 * typed or dragged.
 */
#include "source/PluginEditor.h"
#include "source/EditorLayout.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "frame/dsp/NoteLengths.h"
#include "frame/editor/EmbeddedTypeface.h"
#include "frame/processor/ParameterText.h"
#include "BinaryData.h"

using namespace MincemillParameters;
using namespace MincemillLayout;

namespace
{
    juce::String noteName (float index)
    {
        // The choice parameter yields whole indices, so the cast drops nothing. An index outside
        // the table gives an empty string.
        const auto i = static_cast<int> (index);
        return juce::isPositiveAndBelow (i, mg::NoteLengths::count) ? juce::String (mg::NoteLengths::names[(size_t) i])
                                                                    : juce::String();
    }

    // The whole name must match, case and spaces included: "1/16" is found, but "1/16 " with a
    // trailing space gives -1.
    int noteIndexNamed (const juce::String& text)
    {
        for (int i = 0; i < mg::NoteLengths::count; ++i)
            if (text == mg::NoteLengths::names[(size_t) i])
                return i;

        return -1;
    }

    juce::String unitOf (const juce::String& parameterID)
    {
        // Every ID but the mix counts as decibels, so labelText deals with the time parameter
        // before it asks for a unit.
        return parameterID == mixID ? " %" : " dB";
    }
}

MincemillAudioProcessorEditor::MincemillAudioProcessorEditor (MincemillAudioProcessor& owner,
                                                              juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::Mincemill_Skin_png, BinaryData::Mincemill_Skin_pngSize),
      valueTreeState (state)
{
    const mg::SharedDMSans dmSans;
    const auto largeFont = dmSans->withHeight (25.0f), smallFont = dmSans->withHeight (13.0f);

    setUpKnob (timeSlider, timeAttachment, timeID, timeLabel, largeSliderLookAndFeel);
    setUpLabel (timeLabel, timeID, largeFont, largeLabelLookAndFeel);
    setUpKnob (inputSlider, inputAttachment, inputID, inputLabel, smallSliderLookAndFeel);
    setUpLabel (inputLabel, inputID, smallFont, smallLabelLookAndFeel);
    setUpKnob (mixSlider, mixAttachment, mixID, mixLabel, smallSliderLookAndFeel);
    setUpLabel (mixLabel, mixID, smallFont, smallLabelLookAndFeel);
    setUpKnob (outputSlider, outputAttachment, outputID, outputLabel, smallSliderLookAndFeel);
    setUpLabel (outputLabel, outputID, smallFont, smallLabelLookAndFeel);

    useWhiteThumbKnobs();
    // Setting the size calls resized(), which places the controls set up above.
    setSize (editorWidth, editorHeight);
}

MincemillAudioProcessorEditor::~MincemillAudioProcessorEditor()
{
    // The casts give the braced list one element type; a mix of Slider and Label pointers would
    // not deduce to one.
    for (juce::Component* control : { static_cast<juce::Component*> (&timeSlider), static_cast<juce::Component*> (&timeLabel),
                                      static_cast<juce::Component*> (&inputSlider), static_cast<juce::Component*> (&inputLabel),
                                      static_cast<juce::Component*> (&mixSlider), static_cast<juce::Component*> (&mixLabel),
                                      static_cast<juce::Component*> (&outputSlider), static_cast<juce::Component*> (&outputLabel) })
        control->setLookAndFeel (nullptr);
}

void MincemillAudioProcessorEditor::resized()
{
    timeSlider.setBounds (timeKnob);
    timeLabel.setBounds (timeValueLabel);
    inputSlider.setBounds (inputKnob);
    inputLabel.setBounds (inputValueLabel);
    mixSlider.setBounds (mixKnob);
    mixLabel.setBounds (mixValueLabel);
    outputSlider.setBounds (outputKnob);
    outputLabel.setBounds (outputValueLabel);
}

void MincemillAudioProcessorEditor::setUpKnob (juce::Slider& slider, std::unique_ptr<SliderAttachment>& attachment,
                                               const juce::String& parameterID, juce::Label& label, juce::LookAndFeel& knobLook)
{
    slider.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    slider.setLookAndFeel (&knobLook);
    slider.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    addAndMakeVisible (slider);
    // The attachment moves the knob to the parameter's current value at once. The callbacks are
    // not set yet, so this does not touch the label; setUpLabel writes its first text.
    attachment = std::make_unique<SliderAttachment> (valueTreeState, parameterID, slider);

    // The label is a member and can be captured by reference, but the ID is copied because the
    // lambda outlives this call. JUCE runs onValueChange after the slider's listeners, so the
    // attachment has already updated the parameter when labelText reads it.
    const auto refreshLabel = [this, &label, parameterID] { label.setText (labelText (parameterID), juce::dontSendNotification); };
    slider.onDragStart = refreshLabel;
    slider.onValueChange = refreshLabel;
}

void MincemillAudioProcessorEditor::setUpLabel (juce::Label& label, const juce::String& parameterID, const juce::Font& font,
                                                juce::LookAndFeel& labelLook)
{
    label.setFont (font);
    label.setJustificationType (juce::Justification::centred);
    // One click opens the editor, and losing the focus keeps the typed text instead of discarding
    // it.
    label.setEditable (true, false, false);
    label.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    label.setLookAndFeel (&labelLook);
    label.setText (labelText (parameterID), juce::dontSendNotification);
    addAndMakeVisible (label);

    label.onEditorShow = [this, &label, parameterID]
    {
        if (auto* editor = label.getCurrentTextEditor())
        {
            // The editor starts from the parameter's present value, and all of it is selected so
            // that the first key replaces it: for "1/16" the region is 0 to 4.
            const auto text = labelText (parameterID);
            editor->setText (text, true);
            editor->setHighlightedRegion ({ 0, text.length() });
        }
    };
    // Hiding the editor is the one event that both accepting and cancelling the text lead to, so
    // the label is refreshed after either.
    label.onEditorHide = [this, &label, parameterID] { applyTypedText (label, parameterID); };
}

// The ID must name a parameter in the tree, as the result of the lookup is used directly.
juce::String MincemillAudioProcessorEditor::labelText (const juce::String& parameterID) const
{
    // Read from the parameter itself: a change from the host moves the knob (and so calls this)
    // before the value-tree state's copy of the value has followed.
    auto* parameter = valueTreeState.getParameter (parameterID);
    // The parameter stores 0 to 1, while the label needs the plain value: 0.75 on the -24 to 24
    // input range becomes 12. For the time parameter this is the index of the note.
    const auto value = parameter->convertFrom0to1 (parameter->getValue());

    if (parameterID == timeID)
        return noteName (value);

    return mg::standardValueToText (value) + unitOf (parameterID);
}

void MincemillAudioProcessorEditor::applyTypedText (juce::Label& label, const juce::String& parameterID)
{
    // By now the label holds the typed text (return or a click elsewhere), or its previous text
    // (escape), which sets the parameter to the value it already has.
    const auto text = label.getText();

    // Text that names no note leaves the parameter alone, and the last line then puts the current
    // name back in the label.
    if (parameterID == timeID)
    {
        const auto index = noteIndexNamed (text);
        if (index >= 0)
            setParameter (parameterID, static_cast<float> (index));
    }
    else
    {
        // A number outside the range needs no check here: 30 typed for the input becomes 24 in the
        // conversion, and the label then shows that.
        setParameter (parameterID, mg::finiteTextValue (text));
    }

    // The label shows what the parameter took, after its range limited and snapped the number.
    label.setText (labelText (parameterID), juce::dontSendNotification);
}

// Takes a value in the parameter's own units, such as 50 for the mix, and sends the host the
// normalised one, here 0.5. An unknown ID does nothing.
void MincemillAudioProcessorEditor::setParameter (const juce::String& parameterID, float plainValue)
{
    if (auto* parameter = valueTreeState.getParameter (parameterID))
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}
