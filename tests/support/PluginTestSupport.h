#pragma once

#include "tests/support/AllocationCounter.h"
#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>
#include <functional>

namespace mg::test
{

/** A new instance of the plug-in this test program is built for. */
std::unique_ptr<juce::AudioProcessor> createPlugin();

/** A new instance of the plug-in, as its own processor class. */
template <typename Processor>
std::unique_ptr<Processor> createProcessor()
{
    auto plugin = createPlugin();
    auto* processor = dynamic_cast<Processor*> (plugin.get());
    if (processor == nullptr)
        return {};

    plugin.release();
    return std::unique_ptr<Processor> (processor);
}

/** Channel layout of a test: input and output channel counts of the main buses. */
struct Layout
{
    int inputs = 2, outputs = 2;
    juce::String toString() const { return juce::String (inputs) + "in" + juce::String (outputs) + "out"; }
};

bool setLayout (juce::AudioProcessor& processor, Layout layout);

/** Sets the layout and prepares the processor as a host does. */
void prepare (juce::AudioProcessor& processor, double sampleRate, int blockSize, Layout layout = {});

/** Runs one block through the processor (no MIDI). */
void process (juce::AudioProcessor& processor, juce::AudioBuffer<float>& buffer);

/** Runs a whole signal through the processor in blocks of `blockSize`. */
void processInBlocks (juce::AudioProcessor& processor, juce::AudioBuffer<float>& signal, int blockSize);

juce::AudioBuffer<float> constantSignal (int channels, int samples, float value);
juce::AudioBuffer<float> sineSignal (int channels, int samples, double frequency, double sampleRate, float amplitude = 0.5f);
juce::AudioBuffer<float> noiseSignal (int channels, int samples, float amplitude = 0.5f, juce::int64 seed = 1);

bool allFinite (const juce::AudioBuffer<float>& buffer);
float peak (const juce::AudioBuffer<float>& buffer, int startSample = 0);
float rms (const juce::AudioBuffer<float>& buffer, int channel, int startSample = 0);

/** The first sample frame at which two buffers differ on any channel, bit for bit; -1 when they are
    the same, 0 when their channel counts or lengths differ. */
int firstDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b);

/** The parameter with the given ID (nullptr when there is none). */
juce::RangedAudioParameter* findParameter (juce::AudioProcessor& processor, const juce::String& id);

/** Sets a parameter to a plain value as the host does, notifying the processor. */
void setParameter (juce::AudioProcessor& processor, const juce::String& id, float plainValue);

/** The parameter's current plain value. */
float parameterValue (juce::AudioProcessor& processor, const juce::String& id);

/** The values of every parameter, normalised, in the host's order. */
std::vector<float> normalisedValues (juce::AudioProcessor& processor);

/** Sets every parameter to a random normalised value. */
void randomiseParameters (juce::AudioProcessor& processor, juce::Random& random);

/** One row of a plug-in's expected parameter table. */
struct ExpectedParameter
{
    juce::String id, name;
    float start = 0, end = 1, defaultValue = 0;
    float interval = 0; // 0: not checked
};

/** Checks IDs, names, order, ranges and defaults against the table. */
void expectParameters (juce::AudioProcessor& processor, const std::vector<ExpectedParameter>& expected);

/** A play head with a fixed tempo and transport state. */
class FixedPlayHead : public juce::AudioPlayHead
{
public:
    std::optional<double> bpm = 120.0;
    bool playing = true;
    juce::int64 timeInSamples = 0;
    std::optional<double> ppq = 0.0;

    juce::Optional<PositionInfo> getPosition() const override;
};

/** An editor created as a host creates it, released as a host releases it. */
class EditorHandle
{
public:
    explicit EditorHandle (juce::AudioProcessor& processor);
    ~EditorHandle();

    juce::AudioProcessorEditor* operator->() const { return editor.get(); }
    juce::AudioProcessorEditor& get() const { return *editor; }
    explicit operator bool() const { return editor != nullptr; }

    /** Every child component of a type, in child order (depth first). */
    template <typename ComponentType>
    std::vector<ComponentType*> find() const
    {
        std::vector<ComponentType*> found;
        collect (*editor, [&] (juce::Component& c) { if (auto* t = dynamic_cast<ComponentType*> (&c)) found.push_back (t); });
        return found;
    }

    /** The one child component of a type (nullptr when there is none or more than one). */
    template <typename ComponentType>
    ComponentType* only() const
    {
        const auto found = find<ComponentType>();
        return found.size() == 1 ? found.front() : nullptr;
    }

    /** The slider attached to a parameter, found through its bounds in the editor. */
    juce::Slider* sliderAt (juce::Rectangle<int> bounds) const;

    /** The label with the given bounds in the editor (nullptr when there is none). */
    juce::Label* labelAt (juce::Rectangle<int> bounds) const;

    /** Renders the editor and keeps the picture in the test artefacts folder. */
    juce::Image snapshot (const juce::String& fileName) const;

private:
    static void collect (juce::Component& parent, const std::function<void (juce::Component&)>& visit);

    juce::AudioProcessor& processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

/** One knob of an editor's layout, in the order the editor creates them. */
struct ExpectedKnob
{
    juce::String id;
    juce::Rectangle<int> bounds;
    juce::String defaultText;  // the text box at the parameter's default, suffix included
    juce::Slider::TextEntryBoxPosition textBox = juce::Slider::TextBoxAbove;
};

/** Checks every slider of the editor against the table: bounds, vertical-drag rotary style, the
    editable text box and its text at the default, and double-click returning to the default. */
void expectKnobs (juce::AudioProcessor& processor, const EditorHandle& editor, const std::vector<ExpectedKnob>& knobs);

/** The text a knob's box shows for its current value, suffix included. */
juce::String shownText (juce::Slider& slider);

/** Checks an on/off image switch: its bounds, a click toggles it, the pointing-hand cursor, an
    "on" image the size of the "off" one, and the whole area (transparent corners too) taking clicks. */
void expectImageToggle (juce::ImageButton& button, juce::Rectangle<int> bounds);

/** Types text into a slider's text box as a user does, and presses return. */
void typeInto (juce::Slider& slider, const juce::String& text);

/** Delivers every message waiting on the message thread: posted clicks, asynchronous updates. */
void pumpMessages();

/** Runs the message loop (timers included) until `done` holds or the deadline passes; true when it held. */
bool runMessageLoopUntil (const std::function<bool()>& done, int deadlineMs = 5000);

/** Runs the message loop for a while, handling whatever arrives. */
void runMessageLoopFor (int milliseconds);

/** Clicks a button as the user does (keyboard or accessibility: JUCE posts the click) and delivers it. */
void clickButton (juce::Button& button);

/** The folder where tests leave their pictures and descriptions. */
juce::File artefactsFolder();

} // namespace mg::test
