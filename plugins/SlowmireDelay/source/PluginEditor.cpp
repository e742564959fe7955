/*
 * Builds the delay editor: five knobs without text boxes, each with a label that shows its value,
 * and an image button for the ping-pong mode. attachLabelledKnob() ties a knob to its parameter
 * and gives it a text function, which runs once at the start and again on each value change. The
 * text functions turn plain numbers into note names, decibels, hertz or percent. resized() places
 * everything over the skin.
 */
#include "source/PluginEditor.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "dsp/DelayEngine.h"
#include "frame/dsp/NoteLengths.h"
#include "BinaryData.h"

using namespace SlowmireDelayParameters;

namespace
{
    juce::StringArray delayNoteNames()
    {
        juce::StringArray names;
        // Counts with the engine's numNotes, so position i in the list is the note the engine uses
        // for index i.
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
    // 999 reads "999 Hz", 1000 reads "1 kHz" and 1500 reads "1.5 kHz".
    return value >= 1000.0 ? plain (value / 1000.0) + " kHz" : plain (value) + " Hz";
}

SlowmireDelayAudioProcessorEditor::SlowmireDelayAudioProcessorEditor (SlowmireDelayAudioProcessor& owner,
                                                                      juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::Slowmire_Delay_Skin_png, BinaryData::Slowmire_Delay_Skin_pngSize),
      noteNames (delayNoteNames()),
      valueTreeState (state),
      audioProcessor (owner)
{
    // Truncates and limits the value as DelayEngine::delayInSamples() does, so the name shown is
    // the note that the target value selects.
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
    // Comes after the controls are set up and calls resized(), which places them.
    setSize (800, 400);
}

std::unique_ptr<mg::SkinnedEditor::SliderAttachment>
SlowmireDelayAudioProcessorEditor::attachLabelledKnob (const juce::String& parameterID, juce::Slider& slider,
                                                       juce::Label& label, std::function<juce::String (double)> text)
{
    // The attachment moves the slider to the parameter's current value, so it has to exist before
    // the label's first text is worked out.
    auto attachment = attachKnob (valueTreeState, parameterID, slider, {}, juce::Slider::NoTextBox);

    // Set by hand once, because the callback below is not in place yet when the slider takes its
    // first value.
    label.setText (text (slider.getValue()), juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centred);
    // The label only displays: neither a single nor a double click opens it for typing.
    label.setEditable (false, false, false);
    addAndMakeVisible (label);

    // The text function is captured by value, as the parameter ends with this call. Slider and
    // label are captured by reference and must outlive the callback; here they are members of the
    // editor.
    slider.onValueChange = [&slider, &label, text] { label.setText (text (slider.getValue()), juce::dontSendNotification); };
    return attachment;
}

void SlowmireDelayAudioProcessorEditor::resized()
{
    timeSlider.setBounds (90, 112, 140, 140);
    timeLabel.setBounds (116, 80, 80, 23);
    feedbackSlider.setBounds (570, 112, 140, 140);
    feedbackLabel.setBounds (596, 80, 80, 23);
    pingPongButton.setBounds (574, 278, 130, 48);
    // The small knobs share a centre line with their labels: 260 + 30 and 250 + 40 both give 290.
    // The label ends at 280 + 23 = 303, just above the knob at 304.
    lowCutSlider.setBounds (260, 304, 60, 60);
    lowCutLabel.setBounds (250, 280, 80, 23);
    highCutSlider.setBounds (370, 304, 60, 60);
    highCutLabel.setBounds (360, 280, 80, 23);
    mixSlider.setBounds (480, 304, 60, 60);
    mixLabel.setBounds (470, 280, 80, 23);
}
