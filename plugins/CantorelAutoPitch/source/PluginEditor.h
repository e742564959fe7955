#pragma once

#include "frame/editor/SkinnedEditor.h"

#include <array>

class CantorelAutoPitchAudioProcessor;

// Key, smoothing and scale knobs, the L/R switch and a two-octave keyboard whose keys switch the
// twelve allowed notes (both octaves show and switch the same twelve). Choosing a key or a scale in
// the editor sets the note switches to that scale.
class CantorelAutoPitchAudioProcessorEditor : public mg::SkinnedEditor
{
public:
    static constexpr int notesPerOctave = 12;

    CantorelAutoPitchAudioProcessorEditor (CantorelAutoPitchAudioProcessor& owner, juce::AudioProcessorValueTreeState& state);
    ~CantorelAutoPitchAudioProcessorEditor() override = default;

    void resized() override;

    // Sets the twelve note switches, the engine's note flags and both octaves of keys to the notes
    // of the current scale in the current key.
    void applyScale();

private:
    void setUpScaleKnob (juce::Slider& slider);
    void setUpKey (juce::ImageButton& key);
    bool noteIsOn (int pitchClass) const;
    void setNoteParameter (int pitchClass, bool on);

    juce::AudioProcessorValueTreeState& valueTreeState;

    juce::Slider keySlider, scaleSlider, smoothSlider;
    std::unique_ptr<SliderAttachment> keyAttachment, scaleAttachment, smoothAttachment;

    juce::ImageButton lrButton;
    std::array<juce::ImageButton, 2 * notesPerOctave> noteButtons; // first octave C to B, then the second
    std::unique_ptr<ButtonAttachment> lrAttachment;
    std::array<std::unique_ptr<ButtonAttachment>, notesPerOctave> noteAttachments;

    CantorelAutoPitchAudioProcessor& audioProcessor;

    // True while the user turns, types into or double-clicks the key or scale knob: only then does a
    // change of those knobs rewrite the note switches (never for host, automation or restored values).
    bool userIsChoosingScale = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CantorelAutoPitchAudioProcessorEditor)
};
