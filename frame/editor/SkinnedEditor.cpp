/*
 * Paints a skin image over the whole editor and sets up the controls that lie on it. Both attach
 * helpers configure the control, show it, and create the parameter attachment last. The caller
 * owns the returned attachment and must destroy it before the control it refers to.
 */
#include "frame/editor/SkinnedEditor.h"

namespace mg
{

// Only the pointer and size are kept, so the image bytes must outlive the editor, as data compiled
// into the binary does.
SkinnedEditor::SkinnedEditor (juce::AudioProcessor& owner, const void* data, int dataSize)
    : juce::AudioProcessorEditor (owner), skinData (data), skinDataSize (dataSize)
{
}

void SkinnedEditor::paint (juce::Graphics& g)
{
    // ImageCache keeps the decoded image, so repaints normally reuse it instead of decoding the
    // bytes again.
    const auto skin = juce::ImageCache::getFromMemory (skinData, skinDataSize);

    // Data that does not decode gives an invalid image, and nothing is drawn. Stretching ignores
    // the image's proportions, so an editor of a different shape distorts the skin.
    if (skin.isValid())
        g.drawImage (skin, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

std::unique_ptr<SkinnedEditor::SliderAttachment> SkinnedEditor::attachKnob (juce::AudioProcessorValueTreeState& state,
                                                                           const juce::String& parameterID,
                                                                           juce::Slider& slider,
                                                                           const juce::String& suffix,
                                                                           juce::Slider::TextEntryBoxPosition textBox)
{
    slider.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    // The false keeps the text box editable. Passing the slider's own width and height back
    // changes only the box's position.
    slider.setTextBoxStyle (textBox, false, slider.getTextBoxWidth(), slider.getTextBoxHeight());
    slider.setTextValueSuffix (suffix);
    addAndMakeVisible (slider);
    // Creating the attachment moves the slider to the parameter's current value, so the knob opens
    // in step with the state.
    return std::make_unique<SliderAttachment> (state, parameterID, slider);
}

std::unique_ptr<SkinnedEditor::ButtonAttachment> SkinnedEditor::attachImageToggle (juce::AudioProcessorValueTreeState& state,
                                                                                  const juce::String& parameterID,
                                                                                  juce::ImageButton& button,
                                                                                  const void* offImageData, int offImageSize,
                                                                                  const void* onImageData, int onImageSize)
{
    const auto off = juce::ImageCache::getFromMemory (offImageData, offImageSize);
    const auto on = juce::ImageCache::getFromMemory (onImageData, onImageSize);
    const auto none = juce::Colours::transparentBlack;

    // Normal and hover show "off", down shows "on" (which is also what a toggled-on image button
    // draws); alpha threshold 0: transparent corners take clicks too.
    button.setImages (true, true, true, off, 1.0f, none, off, 1.0f, none, on, 1.0f, none, 0.0f);
    button.setClickingTogglesState (true);
    button.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    addAndMakeVisible (button);
    return std::make_unique<ButtonAttachment> (state, parameterID, button);
}

void SkinnedEditor::useWhiteThumbKnobs()
{
    auto& defaults = getLookAndFeel();
    // The first byte of each colour is its alpha: FF draws the thumb opaque, while 00 leaves the
    // outline and fill invisible.
    defaults.setColour (juce::Slider::thumbColourId, juce::Colour (0xFFFFFFFF));
    defaults.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0x00FFFFFF));
    defaults.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0x00FFFFFF));
}

} // namespace mg
