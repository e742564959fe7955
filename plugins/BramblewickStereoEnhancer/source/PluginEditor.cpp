/*
 * Lays three knobs and a mono-check switch over the skin image and ties each to its parameter. The
 * constructor attaches the controls first and sets the size last, and resized() then places them
 * from the layout's rectangles.
 */
#include "source/PluginEditor.h"
#include "source/EditorLayout.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace BramblewickStereoEnhancerParameters;
using namespace BramblewickStereoEnhancerLayout;

BramblewickStereoEnhancerAudioProcessorEditor::BramblewickStereoEnhancerAudioProcessorEditor (BramblewickStereoEnhancerAudioProcessor& owner,
                                                                                              juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::BRAMBLEWICK_SKIN_png, BinaryData::BRAMBLEWICK_SKIN_pngSize),
      valueTreeState (state),
      audioProcessor (owner)
{
    widenessAttachment = attachKnob (valueTreeState, widenessID, widenessSlider, " %");
    lowBypassAttachment = attachKnob (valueTreeState, lowBypassID, lowBypassSlider, " Hz");
    // Pan is shown as a bare number, so its suffix is empty.
    panAttachment = attachKnob (valueTreeState, panID, panSlider, {});
    checkMonoAttachment = attachImageToggle (valueTreeState, checkMonoID, checkMonoButton,
                                             BinaryData::Toggle_Button_Off_png, BinaryData::Toggle_Button_Off_pngSize,
                                             BinaryData::Toggle_Button_On_png, BinaryData::Toggle_Button_On_pngSize);

    useWhiteThumbKnobs();
    // Setting the size makes JUCE call resized(), which gives the controls their bounds.
    setSize (editorWidth, editorHeight);
}

void BramblewickStereoEnhancerAudioProcessorEditor::resized()
{
    // Bounds are pixels in the 800 by 400 window. The wideness knob ends at 451 + 174 = 625, four
    // pixels before the pan knob at 629.
    widenessSlider.setBounds (widenessKnob);
    lowBypassSlider.setBounds (lowBypassKnob);
    panSlider.setBounds (panKnob);
    checkMonoButton.setBounds (checkMonoSwitch);
}
