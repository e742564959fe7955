#pragma once

#include "frame/editor/SkinnedEditor.h"
#include "source/KnobGeometry.h"

class MincemillAudioProcessor;

/** One large knob for the note value and three small ones for the levels, each with an editable
    value label above it. */
class MincemillAudioProcessorEditor : public mg::SkinnedEditor
{
public:
    MincemillAudioProcessorEditor (MincemillAudioProcessor& owner, juce::AudioProcessorValueTreeState& state);
    ~MincemillAudioProcessorEditor() override;

    void resized() override;

    /** The time knob: JUCE's version-4 rotary with a smaller radius. Only the thumb shows. */
    class LargeSliderLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        LargeSliderLookAndFeel();
        static KnobGeometry geometry (juce::Rectangle<int> area, float sliderPos, float startAngle, float endAngle) noexcept;

        void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                               float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
        juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;
    };

    /** The level knobs: as the large one, with a ring that grows with the knob. */
    class SmallSliderLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        SmallSliderLookAndFeel();
        static KnobGeometry geometry (juce::Rectangle<int> area, float sliderPos, float startAngle, float endAngle) noexcept;

        void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                               float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
        juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;
    };

    /** The value labels: white text on nothing; while typing, centred and without an outline. */
    class LargeLabelLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        LargeLabelLookAndFeel();
        void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
        void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    };

    class SmallLabelLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        SmallLabelLookAndFeel();
        void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
        void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    };

private:
    void setUpKnob (juce::Slider& slider, std::unique_ptr<SliderAttachment>& attachment, const juce::String& parameterID,
                    juce::Label& label, juce::LookAndFeel& knobLook);
    void setUpLabel (juce::Label& label, const juce::String& parameterID, const juce::Font& font, juce::LookAndFeel& labelLook);

    /** What a label shows for its parameter's current value: the note name, or the number with its unit. */
    juce::String labelText (const juce::String& parameterID) const;

    /** Takes the text the user left in a label as the parameter's new value. */
    void applyTypedText (juce::Label& label, const juce::String& parameterID);

    void setParameter (const juce::String& parameterID, float plainValue);

    juce::Slider timeSlider, inputSlider, mixSlider, outputSlider;
    std::unique_ptr<SliderAttachment> timeAttachment, inputAttachment, mixAttachment, outputAttachment;
    juce::Label timeLabel, inputLabel, mixLabel, outputLabel;

    juce::AudioProcessorValueTreeState& valueTreeState;

    // Declared last, so destroyed first: the destructor detaches every control from them beforehand.
    LargeSliderLookAndFeel largeSliderLookAndFeel;
    SmallSliderLookAndFeel smallSliderLookAndFeel;
    LargeLabelLookAndFeel largeLabelLookAndFeel;
    SmallLabelLookAndFeel smallLabelLookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MincemillAudioProcessorEditor)
};
