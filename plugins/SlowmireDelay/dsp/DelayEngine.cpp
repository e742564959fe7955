/*
 * Runs the delay on one block at a time. process() checks the tempo, hands new targets to the
 * smoothers and picks the normal or the ping-pong loop. Both loops call nextFrame() once per
 * sample frame for the values all channels share, then read the delay lines, feed them again and
 * send the repeats through filter(). prepare() sizes lines and filters and ends with reset(),
 * which sets the ramps, so it has to run before process().
 */
#include "dsp/DelayEngine.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/FilterLimits.h"
#include "frame/dsp/HostTempo.h"
#include "frame/dsp/NoteLengths.h"
#include <cmath>

DelayEngine::DelayEngine()
{
    for (int i = 0; i < numNotes; ++i)
        noteBeats[(size_t) i] = static_cast<float> (mg::NoteLengths::inQuarterNotes (i));
}

void DelayEngine::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = static_cast<float> (spec.sampleRate);
    preparedChannels = spec.numChannels;

    const auto maxSamples = static_cast<int> (maxDelaySeconds * sampleRate);
    delayLine.prepare (spec);
    delayLine.setMaximumDelayInSamples (maxSamples);
    // Read back from the line, so delayInSamples() limits to what the line itself reports.
    maxDelay = static_cast<float> (delayLine.getMaximumDelayInSamples());

    highPass.prepare (spec);
    highPass.setType (juce::dsp::StateVariableTPTFilterType::highpass);
    lowPass.prepare (spec);
    lowPass.setType (juce::dsp::StateVariableTPTFilterType::lowpass);

    reset();
}

void DelayEngine::reset()
{
    if (sampleRate <= 0.0f)
        return;

    noteIndex.prepare (sampleRate, 0.5);
    for (auto* value : { &feedbackDb, &lowCutHz, &highCutHz, &mixPercent })
        value->prepare (sampleRate, 0.02);

    pingPongOn = false;
    highPass.reset();
    lowPass.reset();
    // No cut-off equals -1, so the next frame sets both filters anew.
    lowCutInUse = highCutInUse = -1.0f;
}

float DelayEngine::delayInSamples (float index, float bpm) const noexcept
{
    // The index arrives here while it ramps, and truncation turns the ramp into steps: going from
    // note 3 to 5 passes through 4 instead of gliding.
    const auto note = juce::jlimit (0, numNotes - 1, static_cast<int> (index));
    const auto beatSeconds = 60.0f / bpm;
    // A quarter note at 120 bpm and 44100 Hz takes 0.5 x 1 x 44100 = 22050 samples. Four quarter
    // notes at 60 bpm would take 4 s and are held to the line's 2 s, 88200 samples.
    return juce::jlimit (0.0f, maxDelay, beatSeconds * noteBeats[(size_t) note] * sampleRate);
}

DelayEngine::Frame DelayEngine::nextFrame (float bpm)
{
    const auto mix = mixPercent.next();
    // Set before the loops pop their samples, because the one delay time applies to the reads of
    // every line in this frame.
    delayLine.setDelay (delayInSamples (noteIndex.next(), bpm));
    const auto feedbackGain = mg::gainFromDecibels (feedbackDb.next());

    // Cut-offs at or above half the sample rate would make the filters blow up: keep them under
    // the suite's bound. The coefficients are only worked out again when a cut-off moves.
    const auto lowCut = mg::clampFilterFrequency (lowCutHz.next(), sampleRate);
    const auto highCut = mg::clampFilterFrequency (highCutHz.next(), sampleRate);
    if (lowCut != lowCutInUse)
        highPass.setCutoffFrequency (lowCutInUse = lowCut);
    if (highCut != highCutInUse)
        lowPass.setCutoffFrequency (highCutInUse = highCut);

    return { mix / 100.0f, (100.0f - mix) / 100.0f, feedbackGain };
}

float DelayEngine::filter (int channel, float sample) noexcept
{
    return lowPass.processSample (channel, highPass.processSample (channel, sample));
}

void DelayEngine::process (const juce::dsp::ProcessContextReplacing<float>& context, float bpm)
{
    // delayInSamples() divides by the tempo, so zero, negative, infinite or NaN values must not
    // reach it.
    if (! (std::isfinite (bpm) && bpm > 0.0f))
        bpm = static_cast<float> (mg::fallbackTempo);

    for (auto* value : { &noteIndex, &feedbackDb, &lowCutHz, &highCutHz, &mixPercent })
        value->beginBlock();

    auto block = context.getOutputBlock();
    // Lines and filters exist only for the prepared channels; further channels keep their input.
    block = block.getSubsetChannelBlock (0, juce::jmin (block.getNumChannels(), preparedChannels));
    if (block.getNumChannels() == 0)
        return;

    // Read once per block, so the mode cannot change between two frames of it.
    if (pingPongOn)
        processPingPong (block, bpm);
    else
        processNormal (block, bpm);
}

void DelayEngine::processNormal (juce::dsp::AudioBlock<float>& block, float bpm)
{
    const auto numChannels = static_cast<int> (block.getNumChannels());

    for (size_t n = 0; n < block.getNumSamples(); ++n)
    {
        const auto frame = nextFrame (bpm);

        for (int c = 0; c < numChannels; ++c)
        {
            auto* sample = block.getChannelPointer ((size_t) c) + n;
            const auto x = *sample;
            const auto dry = frame.dry * x;
            // One pop and one push per channel and frame keep the line's read and write positions
            // in step.
            const auto delayed = delayLine.popSample (c);
            // The input takes the feedback gain too: at a gain of 0.5 a single 1.0 repeats as 0.5,
            // 0.25, 0.125.
            delayLine.pushSample (c, frame.feedbackGain * (delayed + x));
            *sample = frame.wet * filter (c, delayed + dry) + dry;
        }
    }
}

void DelayEngine::processPingPong (juce::dsp::AudioBlock<float>& block, float bpm)
{
    // The even channels make the left side, the odd channels the right, at half their level. New
    // input enters the left line; every repeat crosses to the other side. With one channel there is
    // no other side: its repeats stay in its own line.
    const auto numChannels = static_cast<int> (block.getNumChannels());
    // Three channels make two even ones (0 and 2) and one odd. process() returns early on a block
    // without channels, so evenChannels is at least 1 when it divides below.
    const auto evenChannels = (numChannels + 1) / 2, oddChannels = numChannels / 2;

    for (size_t n = 0; n < block.getNumSamples(); ++n)
    {
        // All channels are summed before one is written, since input and output share the block.
        float sumEven = 0.0f, sumOdd = 0.0f;
        for (int c = 0; c < numChannels; ++c)
            ((c & 1) == 0 ? sumEven : sumOdd) += block.getSample (c, (int) n);

        const auto left = sumEven / (float) evenChannels;
        const auto right = oddChannels > 0 ? sumOdd / (2.0f * (float) oddChannels) : 0.0f;

        const auto frame = nextFrame (bpm);
        const auto dryLeft = frame.dry * left, dryRight = frame.dry * right;

        const auto delayedLeft = delayLine.popSample (0);
        if (oddChannels > 0)
        {
            const auto delayedRight = delayLine.popSample (1);
            // At a gain of 0.5, a single 1.0 on the left alone repeats as 0.5 left, 0.25 right,
            // 0.125 left.
            delayLine.pushSample (0, frame.feedbackGain * (left + right + delayedRight));
            delayLine.pushSample (1, frame.feedbackGain * delayedLeft);

            for (int c = 0; c < numChannels; ++c)
            {
                const auto even = (c & 1) == 0;
                const auto dry = even ? dryLeft : dryRight;
                // Channels of one side share the repeat, but each has its own filter state.
                const auto y = filter (c, (even ? delayedLeft : delayedRight) + dry);
                block.setSample (c, (int) n, frame.wet * y + dry);
            }
        }
        else
        {
            delayLine.pushSample (0, frame.feedbackGain * (left + delayedLeft));
            block.setSample (0, (int) n, frame.wet * filter (0, delayedLeft + dryLeft) + dryLeft);
        }
    }
}
