#include "source/PluginEditor.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace BramblewickStereoEnhancerParameters;

BramblewickStereoEnhancerAudioProcessorEditor::BramblewickStereoEnhancerAudioProcessorEditor (BramblewickStereoEnhancerAudioProcessor& owner,
                                                                                              juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::BRAMBLEWICK_SKIN_png, BinaryData::BRAMBLEWICK_SKIN_pngSize),
      valueTreeState (state),
      audioProcessor (owner)
{
    widenessAttachment = attachKnob (valueTreeState, widenessID, widenessSlider, " %");
    lowBypassAttachment = attachKnob (valueTreeState, lowBypassID, lowBypassSlider, " Hz");
    panAttachment = attachKnob (valueTreeState, panID, panSlider, {});
    setUpCheckMonoButton();

    useWhiteThumbKnobs();
    setSize (800, 400);
}

void BramblewickStereoEnhancerAudioProcessorEditor::setUpCheckMonoButton()
{
    const auto off = juce::ImageCache::getFromMemory (BinaryData::Toggle_Button_Off_png, BinaryData::Toggle_Button_Off_pngSize);
    const auto on = juce::ImageCache::getFromMemory (BinaryData::Toggle_Button_On_png, BinaryData::Toggle_Button_On_pngSize);

    // The whole button area reacts to the mouse (alpha threshold 0); "down" shows the switch on,
    // which is also what a toggled-on image button draws.
    checkMonoButton.setImages (true, true, true,
                               off, 1.0f, juce::Colours::transparentBlack,
                               off, 1.0f, juce::Colours::transparentBlack,
                               on, 1.0f, juce::Colours::transparentBlack,
                               0.0f);
    checkMonoButton.setClickingTogglesState (true);
    checkMonoButton.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    addAndMakeVisible (checkMonoButton);
    checkMonoAttachment = std::make_unique<ButtonAttachment> (valueTreeState, checkMonoID, checkMonoButton);
}

void BramblewickStereoEnhancerAudioProcessorEditor::resized()
{
    widenessSlider.setBounds (451, 123, 174, 174);
    lowBypassSlider.setBounds (366, 218, 80, 80);
    panSlider.setBounds (629, 218, 80, 80);
    checkMonoButton.setBounds (445, 350, 60, 20);
}
