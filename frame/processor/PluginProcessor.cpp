#include "frame/processor/PluginProcessor.h"
#include "frame/dsp/FiniteSamples.h"
#include "frame/dsp/SampleRate.h"
#include "frame/processor/StateBlock.h"

namespace mg
{

PluginProcessor::PluginProcessor (juce::String pluginName, ParameterLayout layout, const BusesProperties& buses)
    : juce::AudioProcessor (buses),
      apvts (*this, nullptr, "PARAMETERS", std::move (layout)),
      name (std::move (pluginName))
{
    // The IDs are kept so that the destructor can remove exactly the listeners added here.
    for (auto* parameter : getParameters())
        if (auto* withID = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            parameterIDs.add (withID->getParameterID());

    for (const auto& id : parameterIDs)
        apvts.addParameterListener (id, this);
}

PluginProcessor::~PluginProcessor()
{
    // This runs while apvts still exists, since members are destroyed only after the destructor
    // body.
    for (const auto& id : parameterIDs)
        apvts.removeParameterListener (id, this);
}

juce::AudioProcessor::BusesProperties PluginProcessor::stereoBuses()
{
    return BusesProperties()
        .withInput ("Input", juce::AudioChannelSet::stereo(), true)
        .withOutput ("Output", juce::AudioChannelSet::stereo(), true);
}

void PluginProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    preparedBlockSize = juce::jmax (1, samplesPerBlock);
    preparedRate = usableSampleRate (sampleRate);

    // The parameters reach the processing state before it is prepared, so that every smoothed value
    // the preparation sets up starts at its parameter (on the first preparation as on every later
    // one, at any rate) instead of gliding there from its initial value; and again after it, for what
    // the preparation resets or works out from the new rate.
    updateParameters();
    prepareProcessing (sampleRate, preparedBlockSize);
    updateParameters();
}

void PluginProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    const auto numSamples = buffer.getNumSamples();
    for (auto channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
        if (channel < buffer.getNumChannels())
            buffer.clear (channel, 0, numSamples);

    if (preparedBlockSize == 0 || numSamples == 0)
        return;

    // A NaN or infinite sample from the host becomes silence before any processing state sees it.
    const auto inputs = juce::jmin (getTotalNumInputChannels(), buffer.getNumChannels());
    for (int channel = 0; channel < inputs; ++channel)
        replaceNonFiniteWithSilence (buffer.getWritePointer (channel), numSamples);

    if (numSamples <= preparedBlockSize)
    {
        processAudio (buffer);
        return;
    }

    // A host block larger than announced: the processing state is sized for the prepared block,
    // so run it in slices that refer to the host's memory (no allocation for up to 32 channels).
    for (int start = 0; start < numSamples; start += preparedBlockSize)
    {
        const auto length = juce::jmin (preparedBlockSize, numSamples - start);
        juce::AudioBuffer<float> slice (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start, length);
        processAudio (slice);
    }
}

void PluginProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    if (auto xml = apvts.copyState().createXml())
        copyXmlToBinary (*xml, destData);
}

void PluginProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // An unreadable block gives no state, and the current parameters stay as they are.
    if (auto state = readStateBlock (data, sizeInBytes, apvts))
        apvts.replaceState (*state);
}

bool PluginProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;

    // Input must equal output, so mono in with stereo out is refused.
    return layouts.getMainInputChannelSet() == output;
}

void PluginProcessor::parameterChanged (const juce::String&, float)
{
    updateParameters();
}

float PluginProcessor::parameterValue (const juce::String& parameterID) const
{
    // The pointer is null for an unknown ID: a debug build asserts, a release build reads 0.
    auto* value = apvts.getRawParameterValue (parameterID);
    jassert (value != nullptr);
    return value != nullptr ? value->load (std::memory_order_relaxed) : 0.0f;
}

} // namespace mg
