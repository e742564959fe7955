#include "dsp/BandFilterBank.h"
#include "tests/support/PluginTestSupport.h"
#include <complex>

using namespace mg::test;

namespace
{
    using Complex = std::complex<double>;

    /** A biquad's response at a frequency, from its own coefficient array { b0, b1, b2, a0, a1, a2 }. */
    Complex response (const std::array<float, 6>& c, double frequency, double sampleRate)
    {
        const auto z1 = std::polar (1.0, -juce::MathConstants<double>::twoPi * frequency / sampleRate);
        const auto z2 = z1 * z1;
        return (double (c[0]) + double (c[1]) * z1 + double (c[2]) * z2)
             / (double (c[3]) + double (c[4]) * z1 + double (c[5]) * z2);
    }

    double dbToGain (double db) { return std::pow (10.0, db / 20.0); }

    /** The bank's response written out band by band: gained bands summed, each band j+1's output
        run once more through band j's band-pass and taken off at -9 dB, all trimmed by -2.5 dB. */
    double expectedMagnitude (const std::array<float, 7>& values, double frequency, double sampleRate)
    {
        using Design = juce::dsp::IIR::ArrayCoefficients<float>;
        const double hz[] = { 10, 40, 160, 650, 2500, 5500 };

        std::array<Complex, 7> bands;
        for (size_t i = 0; i < 6; ++i)
            bands[i] = dbToGain (3.0 * values[i]) * response (Design::makeBandPass (sampleRate, (float) hz[i], 0.45f), frequency, sampleRate);
        bands[6] = dbToGain (3.0 * values[6] + 3.0) * response (Design::makeHighPass (sampleRate, 7000.0f, 0.65f), frequency, sampleRate);

        Complex sum, overlaps;
        for (size_t i = 0; i < 7; ++i)
            sum += bands[i];
        for (size_t j = 0; j < 5; ++j)
            overlaps += response (Design::makeBandPass (sampleRate, (float) hz[j], 0.45f), frequency, sampleRate) * bands[j + 1];

        return std::abs (dbToGain (-2.5) * (sum - dbToGain (-9.0) * overlaps));
    }

    /** The amplitude of a sine of a whole number of cycles in the buffer, from its Fourier coefficient. */
    double amplitudeAt (const juce::AudioBuffer<float>& buffer, int channel, int start, double frequency, double sampleRate)
    {
        Complex sum;
        const auto length = buffer.getNumSamples() - start;
        for (int n = 0; n < length; ++n)
            sum += double (buffer.getSample (channel, start + n))
                 * std::polar (1.0, -juce::MathConstants<double>::twoPi * frequency * n / sampleRate);
        return 2.0 * std::abs (sum) / length;
    }
}

TEST (BandFilterBank, CompensationConstants)
{
    EXPECT_NEAR (BandFilterBank::outputGain(), 0.749894f, 1.0e-6f);
    EXPECT_NEAR (BandFilterBank::overlapGain(), 0.354813f, 1.0e-6f);

    struct Case { int band; float value, gain; };
    const std::vector<Case> cases {
        { 0, 0.0f, 1.0f }, { 4, 0.0f, 1.0f }, { 5, 0.0f, 1.0f },  // the band-passes at unity
        { 0, 5.0f, 5.623413f }, { 3, -5.0f, 0.177828f },           // +-15 dB at the ends of the range
        { 6, 0.0f, 1.412538f }, { 6, 10.0f, 44.668359f },          // the high-pass sits 3 dB higher
        { 5, 10.0f, 31.622777f },
    };
    for (const auto& c : cases)
        EXPECT_NEAR (BandFilterBank::bandGain (c.band, c.value), c.gain, c.gain * 1.0e-5f) << c.band << " at " << c.value;
}

TEST (BandFilterBank, FrequenciesStayUnderTheSharedBound)
{
    struct Case { float sampleRate; int band; float frequency; };
    const std::vector<Case> cases {
        { 44100.0f, 6, 7000.0f }, { 22050.0f, 6, 7000.0f },
        { 8000.0f, 5, 3600.0f }, { 8000.0f, 6, 3600.0f }, { 8000.0f, 4, 2500.0f },
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (BandFilterBank::designFrequency (c.band, c.sampleRate), c.frequency) << c.sampleRate;

    for (const double rate : { 8000.0, 11025.0, 22050.0 })
    {
        BandFilterBank bank;
        for (int band = 0; band < BandFilterBank::numBands; ++band)
            bank.setTarget (band, 5.0f);
        bank.prepare (rate);
        auto signal = noiseSignal (2, 16384, 0.5f);
        bank.process (signal, 2);
        EXPECT_TRUE (allFinite (signal)) << rate;
        EXPECT_LT (peak (signal, 8192), 20.0f) << rate;
    }
}

TEST (BandFilterBank, MagnitudeMatchesTheSumOfItsBiquads)
{
    constexpr double rate = 48000.0;
    struct Setting { const char* name; std::array<float, 7> values; };
    const std::vector<Setting> settings {
        { "all at 0", { 0, 0, 0, 0, 0, 0, 0 } },
        { "650 Hz cut", { 0, 0, 0, -5, 0, 0, 0 } },
        { "high air up", { 0, 0, 0, 0, 0, 0, 8 } },
    };

    for (const auto& setting : settings)
    {
        for (const double frequency : { 25.0, 120.0, 650.0, 1500.0, 4000.0, 9000.0, 16000.0 })
        {
            BandFilterBank bank;
            for (size_t i = 0; i < 7; ++i)
                bank.setTarget ((int) i, setting.values[i]);
            bank.prepare (rate);

            // One second to settle, one second measured: whole cycles of every test frequency.
            auto signal = sineSignal (1, 96000, frequency, rate, 0.01f);
            bank.process (signal, 1);

            const auto measured = amplitudeAt (signal, 0, 48000, frequency, rate) / 0.01;
            EXPECT_NEAR (measured, expectedMagnitude (setting.values, frequency, rate), 2.0e-3 * measured)
                << setting.name << " at " << frequency << " Hz";
        }
    }
}

TEST (BandFilterBank, SubBandStaysStableAtTheHighestRates)
{
    // At these rates the 10 Hz band-pass sits within 2e-4 of z = 1; designed in single precision
    // it grows without bound at 256 kHz within three seconds.
    for (const double rate : { 176400.0, 256000.0, 352800.0, 384000.0 })
    {
        BandFilterBank bank;
        bank.setTarget (0, 5.0f);
        bank.prepare (rate);

        auto signal = sineSignal (1, (int) (3.0 * rate), 20.0, rate, 0.5f);
        const auto noise = noiseSignal (1, signal.getNumSamples(), 0.1f);
        signal.addFrom (0, 0, noise, 0, 0, signal.getNumSamples());
        bank.process (signal, 1);

        EXPECT_TRUE (allFinite (signal)) << rate;
        EXPECT_LT (peak (signal), 4.0f) << rate;
    }
}
