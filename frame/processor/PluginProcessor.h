#pragma once

#include "frame/dsp/RelaxedAtomic.h"
#include <juce_audio_processors/juce_audio_processors.h>
#include <cmath>
#include <limits>

namespace mg
{

/** What every Marrowgate processor shares: the stereo "Input"/"Output" buses, the parameter set with
    its "PARAMETERS" state tree, the link from every parameter change to the plug-in's parameter
    update, the common opening of the block processing, the fixed answers to the host, the accepted bus
    layouts and the saved state block.

    A plug-in derives from this, passes its name and parameter layout to the constructor, and fills in
    prepareProcessing(), processAudio() and updateParameters(). */
class PluginProcessor : public juce::AudioProcessor,
                        public juce::AudioProcessorValueTreeState::Listener
{
public:
    using ParameterLayout = juce::AudioProcessorValueTreeState::ParameterLayout;

    PluginProcessor (juce::String pluginName, ParameterLayout layout, const BusesProperties& buses = stereoBuses());
    ~PluginProcessor() override;

    static BusesProperties stereoBuses();

    //==============================================================================
    const juce::String getName() const override { return name; }

    void prepareToPlay (double sampleRate, int samplesPerBlock) final;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) final;
    using juce::AudioProcessor::processBlock;

    /** What the host is told: tailSeconds() at the current settings. A tail too long to count in
        samples (the VST3 wrapper counts it in 32 bits) is reported as infinite, as is one that
        never ends; a tail that is not a number becomes the short default. Hosts ask for it when
        they activate the plug-in or render a tail; JUCE and VST3 have no notice for a tail that
        changes in between, so none is sent. */
    double getTailLengthSeconds() const final
    {
        const auto seconds = tailSeconds();
        if (std::isnan (seconds))
            return shortTailSeconds;
        return seconds > longestFiniteTailSeconds ? std::numeric_limits<double>::infinity()
                                                  : juce::jmax (0.0, seconds);
    }

    /** The tail of a plug-in whose output ends within a few milliseconds of its input: smoothing,
        short filters and short delays. */
    static constexpr double shortTailSeconds = 0.05;

    /** One hour: counted in samples at 384 kHz it still fits in a signed 32-bit number. */
    static constexpr double longestFiniteTailSeconds = 3600.0;

    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    bool hasEditor() const override { return true; }

    // One program, with a name: VST3 hosts and the SDK's validator reject an unnamed program.
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return "Default"; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** Mono in and out, or stereo in and out. */
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    void parameterChanged (const juce::String& parameterID, float newValue) final;

    /** The block size the processing was last prepared for (0 before the first preparation). */
    int getPreparedBlockSize() const noexcept { return preparedBlockSize; }

    juce::AudioProcessorValueTreeState apvts;

protected:
    /** Prepares the processing state. updateParameters() runs right before it (smoothed values
        prepared here start at their targets, the parameters) and right after it. */
    virtual void prepareProcessing (double sampleRate, int maximumBlockSize) = 0;

    /** Processes one block in place. Never longer than the prepared block size: longer host blocks
        arrive here in slices. Denormals are off, outputs without an input are already cleared and
        every input sample is finite (NaN and infinity arrive as 0). */
    virtual void processAudio (juce::AudioBuffer<float>& buffer) = 0;

    /** Re-reads every parameter into the processing state. Runs on whichever thread changed a
        parameter, also during processAudio(), and before the first preparation (nothing is sized
        and no rate is known yet), so it only stores values. */
    virtual void updateParameters() = 0;

    /** How long the output can keep sounding after the input falls silent, at the current
        settings, in seconds: until it stays 90 dB under a full-scale input's level, infinity for a
        loop that never decays. Any thread, also while audio runs: it reads parameters and
        other atomics only, never locks or allocates. A plug-in with a longer tail than the
        short default says so here. */
    virtual double tailSeconds() const { return shortTailSeconds; }

    /** The current plain value of a parameter (an atomic load). */
    float parameterValue (const juce::String& parameterID) const;

    /** The rate the processing was last prepared for (mg::usableSampleRate of the host's; 44.1 kHz
        before the first preparation). Any thread, like tailSeconds(). */
    double preparedSampleRate() const noexcept { return preparedRate.load(); }

private:
    const juce::String name;
    juce::StringArray parameterIDs;
    int preparedBlockSize = 0;
    RelaxedAtomic<double> preparedRate { 44100.0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginProcessor)
};

} // namespace mg
