/*
 * Runs the whole plug-in on generated signals and checks its parameters and its sound: the dry
 * path, the added harmonics, the output ceiling, silence, channel separation and frequency
 * changes. Most tests build an instance with preparedExciter() and compare its output with a
 * formula, a spectrum or a second instance.
 */
#include "tests/support/PluginTestSupport.h"
#include <juce_dsp/juce_dsp.h>

using namespace mg::test;

namespace
{
    // The defaults equal the plug-in's own, so {} means an instance at its default settings.
    struct Settings { float intensity = 50.0f, freq = 80.0f, gain = 0.0f; };

    // Parameters set before preparing take effect without a ramp.
    std::unique_ptr<juce::AudioProcessor> preparedExciter (Settings s, Layout layout = {}, int block = 512)
    {
        auto exciter = createPlugin();
        setParameter (*exciter, "intensity", s.intensity);
        setParameter (*exciter, "freq", s.freq);
        setParameter (*exciter, "gain", s.gain);
        prepare (*exciter, 48000.0, block, layout);
        return exciter;
    }

    // The transform has 16384 points, which makes a bin about 2.93 Hz wide at 48 kHz.
    constexpr int fftOrder = 14, fftSize = 1 << fftOrder;

    // Windowed magnitude spectrum of the channel's last fftSize samples.
    std::vector<float> spectrum (const juce::AudioBuffer<float>& signal, int channel)
    {
        // JUCE's frequency-only transform works in place and needs room for twice its size.
        std::vector<float> data ((size_t) fftSize * 2, 0.0f);
        // The signal must have at least fftSize samples, or the start would be negative. Reading
        // the end leaves out the settling at the beginning.
        const auto start = signal.getNumSamples() - fftSize;
        for (int n = 0; n < fftSize; ++n)
            data[(size_t) n] = signal.getSample (channel, start + n);

        // The window is not normalised, which does not matter here because levels are only
        // compared with each other.
        juce::dsp::WindowingFunction<float> (fftSize, juce::dsp::WindowingFunction<float>::hann, false)
            .multiplyWithWindowingTable (data.data(), fftSize);
        juce::dsp::FFT (fftOrder).performFrequencyOnlyForwardTransform (data.data());
        // The bins below half the sample rate are kept, 8192 in all.
        data.resize (fftSize / 2);
        return data;
    }

    float levelAround (const std::vector<float>& magnitudes, int bin)
    {
        // Takes the largest of five bins, bin - 2 to bin + 2, since the Hann window spreads a sine
        // over its neighbours. The bin must be at least 2.
        return *std::max_element (magnitudes.begin() + bin - 2, magnitudes.begin() + bin + 3);
    }
}

TEST (BassProcessor, ParameterTable)
{
    auto exciter = createPlugin();
    EXPECT_EQ (exciter->getName(), "Boomvale Bass Enhancer");
    expectParameters (*exciter, {
        { "intensity", "Intensity", 0.0f, 100.0f, 50.0f, 0.01f },
        { "freq", "Freq", 30.0f, 300.0f, 80.0f, 0.01f },
        { "gain", "Gain", -24.0f, 0.0f, 0.0f, 0.01f },
    });
    // The parameter's own text has no unit; the editor adds " Hz".
    EXPECT_EQ (findParameter (*exciter, "freq")->getCurrentValueAsText(), "80.00");
}

TEST (BassProcessor, IntensityZeroIsTanhTimesGain)
{
    for (const float gain : { 0.0f, -6.0f, -24.0f })
    {
        // At intensity 0 the filtered signal is multiplied by zero, which leaves tanh of the input
        // times the gain. The gain was set before preparing, so no ramp disturbs the first
        // samples.
        auto exciter = preparedExciter ({ 0.0f, 80.0f, gain });
        const auto input = noiseSignal (2, 4096, 2.0f);
        auto output = input;
        processInBlocks (*exciter, output, 512);

        // The scale is 1 for 0 dB, about 0.501 for -6 dB and about 0.063 for -24 dB.
        const auto scale = std::pow (10.0f, gain / 20.0f);
        for (int c = 0; c < 2; ++c)
            for (int n = 0; n < input.getNumSamples(); ++n)
                ASSERT_NEAR (output.getSample (c, n), std::tanh (input.getSample (c, n)) * scale, 1.0e-6f) << gain << " " << n;
    }
}

TEST (BassProcessor, AddsHarmonicsOfALowSine)
{
    // A quiet sine on FFT bin 20 (58.6 Hz at 48 kHz): tanh alone makes no even harmonics, the
    // exciter's polynomial makes a strong second one and raises the third.
    const double frequency = 20.0 * 48000.0 / fftSize;
    // Two thirds of the signal let the filters settle, and the last third is analysed. It holds
    // exactly 20 periods of the sine.
    const auto input = sineSignal (1, 3 * fftSize, frequency, 48000.0, 0.1f);

    std::vector<float> levels[2];
    for (const int i : { 0, 1 })
    {
        // The first pass has intensity 0 and serves as reference, the second has 100; both run
        // mono.
        auto exciter = preparedExciter ({ i == 0 ? 0.0f : 100.0f, 80.0f, 0.0f }, { 1, 1 });
        auto output = input;
        processInBlocks (*exciter, output, 512);
        ASSERT_TRUE (allFinite (output));
        levels[i] = spectrum (output, 0);
    }

    const auto fundamental = levelAround (levels[0], 20);
    // Bin 40 is the second harmonic and bin 60 the third. tanh is an odd function and makes a
    // third harmonic by itself, so that one is compared with the reference level and not with the
    // fundamental.
    EXPECT_LT (levelAround (levels[0], 40), fundamental * 1.0e-4f);
    EXPECT_GT (levelAround (levels[1], 40), fundamental * 0.1f);
    EXPECT_GT (levelAround (levels[1], 60), levelAround (levels[0], 60) * 10.0f);
}

TEST (BassProcessor, OutputIsBoundedByTheGain)
{
    for (const float gain : { 0.0f, -6.0f, -24.0f })
        for (const float freq : { 30.0f, 300.0f })
        {
            // Full intensity at both ends of the frequency range drives tanh hard, yet its result
            // never exceeds 1, so the peak cannot pass the gain factor.
            auto exciter = preparedExciter ({ 100.0f, freq, gain });
            auto signal = noiseSignal (2, 16384, 1.0f);
            processInBlocks (*exciter, signal, 512);
            EXPECT_TRUE (allFinite (signal));
            EXPECT_LE (peak (signal), std::pow (10.0f, gain / 20.0f)) << gain << " " << freq;
        }
}

TEST (BassProcessor, SilenceInGivesSilenceOut)
{
    // The polynomial has no constant term and the filters start cleared, so zero in must give
    // exactly zero out, even at full intensity.
    auto exciter = preparedExciter ({ 100.0f, 300.0f, 0.0f });
    auto block = constantSignal (2, 512, 0.0f);
    for (int i = 0; i < 20; ++i)
    {
        // The block is processed in place, so each output is the next input, over 10240 samples in
        // all.
        process (*exciter, block);
        ASSERT_EQ (peak (block), 0.0f) << i;
    }
}

TEST (BassProcessor, ChannelsShareDesignsButNotState)
{
    // The same signal on both sides gives the same output as mono; a different right channel leaves
    // the left alone.
    const auto left = noiseSignal (1, 8192, 0.5f, 1), right = noiseSignal (1, 8192, 0.5f, 2);

    auto mono = preparedExciter ({}, { 1, 1 });
    auto monoOut = left;
    processInBlocks (*mono, monoOut, 512);

    // The first pass puts the same signal on both sides, the second a different one on the right.
    for (const auto* other : { &left, &right })
    {
        auto stereo = preparedExciter ({}, { 2, 2 });
        juce::AudioBuffer<float> stereoOut (2, 8192);
        stereoOut.copyFrom (0, 0, left, 0, 0, 8192);
        stereoOut.copyFrom (1, 0, *other, 0, 0, 8192);
        processInBlocks (*stereo, stereoOut, 512);

        for (int n = 0; n < 8192; ++n)
        {
            // Exact equality is right here: the left channel goes through the same arithmetic as
            // the mono instance, so any difference would mean that the right channel leaked in.
            ASSERT_EQ (stereoOut.getSample (0, n), monoOut.getSample (0, n)) << n;
            // Only with equal inputs must the right side match the mono output too.
            if (other == &left)
            {
                ASSERT_EQ (stereoOut.getSample (1, n), monoOut.getSample (0, n)) << n;
            }
        }
    }
}

TEST (BassProcessor, FreqStartsAtItsValueAndSettlesWithinTwentyMilliseconds)
{
    const auto input = noiseSignal (2, 48000, 0.5f, 9);

    // A new instance at its defaults filters at 80 Hz from the first block: the block size makes no
    // difference.
    auto small = createPlugin(), large = createPlugin();
    // The frequency steps once per block, so a ramp at the start would give different filters for
    // blocks of 64 and 512 and break the equality below.
    prepare (*small, 48000.0, 64);
    prepare (*large, 48000.0, 512);
    auto smallOut = input, largeOut = input;
    processInBlocks (*small, smallOut, 64);
    processInBlocks (*large, largeOut, 512);
    for (int n = 0; n < input.getNumSamples(); ++n)
        ASSERT_EQ (smallOut.getSample (0, n), largeOut.getSample (0, n)) << n;

    // A change to 300 Hz at 0.1 s: 0.1 s later the output is that of an instance set to 300 Hz
    // from the start (the filters' memory of the ramp has died away).
    auto moved = preparedExciter ({}, {}, 64), reference = preparedExciter ({ 50.0f, 300.0f, 0.0f }, {}, 64);
    auto movedOut = input, referenceOut = input;
    // Both buffers refer to the memory of movedOut, so the two parts together fill it. The first
    // 4800 samples are 0.1 s, or 75 blocks of 64.
    juce::AudioBuffer<float> head (movedOut.getArrayOfWritePointers(), 2, 0, 4800);
    juce::AudioBuffer<float> tail (movedOut.getArrayOfWritePointers(), 2, 4800, 48000 - 4800);
    processInBlocks (*moved, head, 64);
    setParameter (*moved, "freq", 300.0f);
    processInBlocks (*moved, tail, 64);
    processInBlocks (*reference, referenceOut, 64);

    // The check starts 4800 samples after the change. The ramp takes 960 of them (0.02 s), and the
    // other 3840 let the filters forget it; the tolerance allows for the small remainder.
    for (int n = 9600; n < input.getNumSamples(); ++n)
        ASSERT_NEAR (movedOut.getSample (0, n), referenceOut.getSample (0, n), 1.0e-4f) << n;
}
