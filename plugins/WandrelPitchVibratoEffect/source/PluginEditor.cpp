#include "source/PluginEditor.h"
#include "source/EditorLayout.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace WandrelPitchVibratoParameters;
using namespace WandrelPitchVibratoEffectLayout;

WandrelPitchVibratoAudioProcessorEditor::WandrelPitchVibratoAudioProcessorEditor (WandrelPitchVibratoAudioProcessor& owner,
                                                                                  juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::Wandrel_Pitch_Vibrato_Effect_Skin_png, BinaryData::Wandrel_Pitch_Vibrato_Effect_Skin_pngSize),
      valueTreeState (state),
      audioProcessor (owner)
{
    vibratoAttachment = attachKnob (valueTreeState, vibratoID, vibratoSlider, " ms");

    syncAttachment = attachImageToggle (valueTreeState, syncID, syncButton,
                                        BinaryData::Toggle_Button_Off_png, BinaryData::Toggle_Button_Off_pngSize,
                                        BinaryData::Toggle_Button_On_png, BinaryData::Toggle_Button_On_pngSize);
    // Runs after a click (the attachment has already written it into the parameter) and when the
    // parameter moves the button (automation, a restored state). In the second case the parameter's
    // stored value may not be updated yet when the button hears of it, so the knobs follow the
    // button's own state, which is new in both cases.
    syncButton.onClick = [this] { showRateKnobForSync(); };

    speedAttachment = attachKnob (valueTreeState, speedID, speedSlider, " Hz");
    speedSyncedAttachment = attachKnob (valueTreeState, speedSyncedID, speedSyncedSlider, {});
    showRateKnobForSync();

    mixAttachment = attachKnob (valueTreeState, mixID, mixSlider, " %");

    useWhiteThumbKnobs();
    setSize (editorWidth, editorHeight);
}

void WandrelPitchVibratoAudioProcessorEditor::showRateKnobForSync()
{
    const auto synced = syncButton.getToggleState();
    speedSlider.setVisible (! synced);
    speedSyncedSlider.setVisible (synced);
}

void WandrelPitchVibratoAudioProcessorEditor::resized()
{
    vibratoSlider.setBounds (vibratoKnob);
    syncButton.setBounds (syncSwitch);
    speedSlider.setBounds (rateKnob);
    speedSyncedSlider.setBounds (rateKnob);
    mixSlider.setBounds (mixKnob);
}
