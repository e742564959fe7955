/*
 * Builds the delay's window on a skin image and ties five knobs and a switch to the parameter
 * tree. The knobs have no text box of their own, so a value travels from the parameter through its
 * attachment to the slider, and from there through the slider's change callback and a text
 * function to a separate label. The fixed positions are applied in resized().
 */
#include "source/PluginEditor.h"
#include "source/EditorLayout.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "dsp/DelayEngine.h"
#include "frame/dsp/NoteLengths.h"
#include "BinaryData.h"

using namespace SlowmireDelayParameters;
using namespace SlowmireDelayLayout;

namespace
{
    // The position in the list is the note index, so it must keep the order of the note table: 0
    // is "1/64 T", 18 is "1 BAR".
    juce::StringArray delayNoteNames()
    {
        juce::StringArray names;
        for (int i = 0; i < DelayEngine::numNotes; ++i)
            names.add (mg::NoteLengths::names[(size_t) i]);
        return names;
    }

    // A number as a stream writes it by default: at most six significant digits, no trailing zeros.
    juce::String plain (double value) { return juce::String (value, 0); }
}

juce::String SlowmireDelayAudioProcessorEditor::decibelText (double value) { return plain (value) + " dB"; }
juce::String SlowmireDelayAudioProcessorEditor::percentText (double value) { return plain (value) + "%"; }

juce::String SlowmireDelayAudioProcessorEditor::frequencyText (double value)
{
    // The unit is chosen before rounding: 999 gives "999 Hz", 1500 gives "1.5 kHz".
    return value >= 1000.0 ? plain (value / 1000.0) + " kHz" : plain (value) + " Hz";
}

SlowmireDelayAudioProcessorEditor::SlowmireDelayAudioProcessorEditor (SlowmireDelayAudioProcessor& owner,
                                                                      juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::Slowmire_Delay_Skin_png, BinaryData::Slowmire_Delay_Skin_pngSize),
      noteNames (delayNoteNames()),
      valueTreeState (state),
      audioProcessor (owner)
{
    // Truncates as the engine does, so the label names the note that is heard: 11.7 still shows
    // entry 11, "1/8 D". The limit keeps the index inside the list.
    timeAttachment = attachLabelledKnob (timeID, timeSlider, timeLabel,
                                         [this] (double v) { return noteNames[juce::jlimit (0, noteNames.size() - 1, (int) v)]; });
    feedbackAttachment = attachLabelledKnob (feedbackID, feedbackSlider, feedbackLabel, decibelText);

    pingPongAttachment = attachImageToggle (valueTreeState, pingPongID, pingPongButton,
                                            BinaryData::Slowmire_Delay_Ping_Pong_Off_png, BinaryData::Slowmire_Delay_Ping_Pong_Off_pngSize,
                                            BinaryData::Slowmire_Delay_Ping_Pong_On_png, BinaryData::Slowmire_Delay_Ping_Pong_On_pngSize);

    lowCutAttachment = attachLabelledKnob (lowCutID, lowCutSlider, lowCutLabel, frequencyText);
    highCutAttachment = attachLabelledKnob (highCutID, highCutSlider, highCutLabel, frequencyText);
    mixAttachment = attachLabelledKnob (mixID, mixSlider, mixLabel, percentText);

    useWhiteThumbKnobs();
    // Comes last because a change of size calls resized(), which places the controls set up above.
    setSize (editorWidth, editorHeight);
}

std::unique_ptr<mg::SkinnedEditor::SliderAttachment>
SlowmireDelayAudioProcessorEditor::attachLabelledKnob (const juce::String& parameterID, juce::Slider& slider,
                                                       juce::Label& label, std::function<juce::String (double)> text)
{
    auto attachment = attachKnob (valueTreeState, parameterID, slider, {}, juce::Slider::NoTextBox);

    // The change callback is not assigned yet when the attachment is made, so the first text has
    // to be written here.
    label.setText (text (slider.getValue()), juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false, false, false);
    addAndMakeVisible (label);

    // Holds the slider and label by reference, so both must outlive the callback; the text
    // function is copied because the parameter ends with this call.
    slider.onValueChange = [&slider, &label, text] { label.setText (text (slider.getValue()), juce::dontSendNotification); };
    return attachment;
}

void SlowmireDelayAudioProcessorEditor::resized()
{
    timeSlider.setBounds (timeKnob);
    timeLabel.setBounds (timeValueLabel);
    feedbackSlider.setBounds (feedbackKnob);
    feedbackLabel.setBounds (feedbackValueLabel);
    pingPongButton.setBounds (pingPongSwitch);
    lowCutSlider.setBounds (lowCutKnob);
    lowCutLabel.setBounds (lowCutValueLabel);
    highCutSlider.setBounds (highCutKnob);
    highCutLabel.setBounds (highCutValueLabel);
    mixSlider.setBounds (mixKnob);
    mixLabel.setBounds (mixValueLabel);
}
