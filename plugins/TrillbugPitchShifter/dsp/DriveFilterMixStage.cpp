/*
 * Runs the stage behind the pitch shifter one frame at a time: smoothed controls first, then for
 * each channel drive, dry delay, mix and filter. prepare() has to come before the processing
 * calls, as it sizes the delay and gives the filters their coefficients. process() and
 * processBypassed() push into the same delay line, so the dry signal carries on when bypass is
 * switched.
 */
#include "dsp/DriveFilterMixStage.h"
#include "frame/dsp/FilterLimits.h"
#include "frame/dsp/GainStages.h"

#include <cmath>

namespace
{
using Coefficients = juce::dsp::IIR::ArrayCoefficients<float>;

// As amplitudes, the two drive constants are +24 dB and -12 dB.
constexpr float driveGain = 15.848933f;      // 10^1.2
constexpr float driveLevel = 0.25118864f;    // 10^-0.6
constexpr float highPassBottom = 30.0f;
constexpr float lowPassTop = 10000.0f;
} // namespace

void DriveFilterMixStage::prepare (const juce::dsp::ProcessSpec& spec, int latency)
{
    sampleRate = static_cast<float> (spec.sampleRate);

    for (auto* smoother : { &filterSmoothed, &driveSmoothed, &mixSmoothed })
        smoother->prepare (spec.sampleRate, 0.02);

    const auto driveCutoff = mg::clampFilterFrequency (driveLowPassCutoff, sampleRate);
    mg::prepareFilter (driveLowPass, Coefficients::makeLowPass (sampleRate, driveCutoff, 0.7f));
    driveLowPassActive = false;

    // Give every filter its coefficients now (the first assignment sizes them), then clear them.
    appliedHighPassCutoff = appliedLowPassCutoff = -1.0f;
    // The -1 above equals no real cut-off, so the call below writes both filters. Storing the
    // current value spares process() a second update on its first frame.
    lastFilterValue = filterSmoothed.current();
    updateFilters (lastFilterValue);
    for (auto* filters : { &highPass, &lowPass })
        for (auto& filter : *filters)
            filter.reset();

    dryDelay.prepare (spec);
    // The maximum is set first because setDelay must stay within it. At 44.1 kHz it is at least
    // 132300 samples, or the latency if that is longer.
    dryDelay.setMaximumDelayInSamples (juce::jmax (latency, static_cast<int> (sampleRate * 3.0f)));
    dryDelay.setDelay (static_cast<float> (latency));
    dryDelay.reset();
}

void DriveFilterMixStage::updateFilters (float filterValue)
{
    if (filterValue > 0.0f)
    {
        const auto bottom = std::log10 (highPassBottom);
        // Interpolates between logarithms, so equal control steps are equal frequency ratios: 50
        // gives sqrt (30 * 8000), about 490 Hz, and 100 gives 8000 Hz.
        highPassCutoff = std::pow (10.0f, (filterValue / 100.0f) * (std::log10 (highPassTop) - bottom) + bottom);
    }
    else if (filterValue < 0.0f)
    {
        const auto bottom = std::log10 (lowPassBottom);
        // Runs the other way, from 10000 Hz near 0 down to 800 Hz at -100; -50 gives about 2828
        // Hz.
        lowPassCutoff = std::pow (10.0f, ((100.0f - std::abs (filterValue)) / 100.0f) * (std::log10 (lowPassTop) - bottom) + bottom);
    }

    if (highPassCutoff != appliedHighPassCutoff)
    {
        appliedHighPassCutoff = highPassCutoff;
        mg::setCoefficients (highPass, Coefficients::makeHighPass (sampleRate, mg::clampFilterFrequency (highPassCutoff, sampleRate)));
    }

    if (lowPassCutoff != appliedLowPassCutoff)
    {
        appliedLowPassCutoff = lowPassCutoff;
        mg::setCoefficients (lowPass, Coefficients::makeLowPass (sampleRate, mg::clampFilterFrequency (lowPassCutoff, sampleRate)));
    }
}

void DriveFilterMixStage::process (const juce::dsp::ProcessContextReplacing<float>& main,
                                   const juce::dsp::ProcessContextReplacing<float>& wet)
{
    auto& output = main.getOutputBlock();
    const auto& shifted = wet.getInputBlock();
    const auto numChannels = juce::jmin (output.getNumChannels(), shifted.getNumChannels());
    const auto numSamples = juce::jmin (output.getNumSamples(), shifted.getNumSamples());

    for (auto* smoother : { &filterSmoothed, &driveSmoothed, &mixSmoothed })
        smoother->beginBlock();

    for (size_t i = 0; i < numSamples; ++i)
    {
        const auto f = filterSmoothed.next();
        // The exact comparison keeps the costly coefficient update to frames where the smoothed
        // value really moved.
        if (f != lastFilterValue)
        {
            lastFilterValue = f;
            updateFilters (f);
        }

        const auto d = driveSmoothed.next() / 100.0f;
        const auto m = mixSmoothed.next() / 100.0f;
        driveLowPassActive = driveLowPassActive || d != 0.0f;

        for (size_t channel = 0; channel < numChannels; ++channel)
        {
            const auto c = static_cast<int> (channel);
            const auto p = channel % 2;
            auto* out = output.getChannelPointer (channel);
            const auto x = out[i];
            const auto w = shifted.getChannelPointer (channel)[i];

            // At a drive of 0 the drive path adds exactly 0; its low-pass still runs on that 0 once
            // it has been driven, so that its state decays as it always does.
            auto wetOut = w;
            if (driveLowPassActive)
            {
                // tanh of a sine stays within about 0.762 either way, however loud the input is.
                const auto s = d != 0.0f ? std::tanh (std::sin (d * driveGain * w)) : 0.0f;
                // Drive scales the signal both before and after the low-pass, so 50 % leaves a
                // quarter of the full level, apart from its effect inside the sine.
                wetOut = d * driveLowPass[p].processSample (d * driveLevel * s) + w;
            }

            dryDelay.pushSample (c, x);
            // Popping also moves the read position on, so each push needs one pop on the same
            // channel to hold the delay at the latency.
            const auto delayed = dryDelay.popSample (c);
            auto y = mg::dryWetMix (delayed, wetOut, m);

            // At exactly 0 neither filter runs, and both keep their state until the control leaves
            // 0.
            if (f < 0.0f)
                y = lowPass[p].processSample (y);
            else if (f > 0.0f)
                y = highPass[p].processSample (y);

            out[i] = y;
        }
    }
}

void DriveFilterMixStage::processBypassed (juce::dsp::AudioBlock<float> block)
{
    for (size_t i = 0; i < block.getNumSamples(); ++i)
    {
        for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
        {
            auto* samples = block.getChannelPointer (channel);
            dryDelay.pushSample (static_cast<int> (channel), samples[i]);
            // Filters and smoothers stand still here; only the delay line moves on.
            samples[i] = dryDelay.popSample (static_cast<int> (channel));
        }
    }
}
