// The wet path measured against its design: the low-pass (cut-off 12 kHz, Q 0.4), the sign and size
// of the feedback, and the delay sweep that depth and rate make (centre delay +- depth x 10 ms, one
// sweep per 1 / rate seconds). Everything runs at mix 100 and at small levels, where the soft clips
// and the wet saturation are close to straight lines.

#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    constexpr double rate = 48000.0;
    constexpr int samplesPerMs = 48;
    constexpr int settled = 9600; // 200 ms: the chorus's own 50 ms depth, rate and feedback ramps are over

    struct Settings { float depth = 0.0f, rateHz = 0.6f, delayMs = 20.0f, feedback = 0.0f; };

    /** A mono chorus at mix 100 with the settings, run over the signal in place. */
    void runWet (juce::AudioBuffer<float>& signal, Settings s)
    {
        auto chorus = createPlugin();
        setParameter (*chorus, "mix", 100.0f);
        setParameter (*chorus, "depth", s.depth);
        setParameter (*chorus, "rate", s.rateHz);
        setParameter (*chorus, "delay", s.delayMs);
        setParameter (*chorus, "feedback", s.feedback);
        prepare (*chorus, rate, 512, { 1, 1 });
        processInBlocks (*chorus, signal, 512);
    }

    /** The signed sum of the samples in [start, start + length): the area of an echo, which the
        low-pass (unity gain at 0 Hz) keeps. */
    float area (const juce::AudioBuffer<float>& signal, int start, int length)
    {
        float sum = 0.0f;
        for (int n = start; n < start + length; ++n)
            sum += signal.getSample (0, n);
        return sum;
    }

    /** Where the echo in [start, end) lies, to a fraction of a sample: the signed centroid around
        its largest sample (a linear fractional delay and the low-pass keep it). */
    double echoPosition (const juce::AudioBuffer<float>& signal, int start, int end)
    {
        int loudest = start;
        for (int n = start; n < end; ++n)
            if (std::abs (signal.getSample (0, n)) > std::abs (signal.getSample (0, loudest)))
                loudest = n;

        double weighted = 0.0, sum = 0.0;
        for (int n = loudest - 8; n <= loudest + 8; ++n)
        {
            weighted += n * (double) signal.getSample (0, n);
            sum += signal.getSample (0, n);
        }
        return weighted / sum;
    }

    /** Least-squares fit of y = c + a sin (w t) + b cos (w t); returns { c, sqrt (a^2 + b^2), rms residual }. */
    std::array<double, 3> fitSine (const std::vector<double>& t, const std::vector<double>& y, double w)
    {
        // Normal equations of the three columns 1, sin, cos, solved by Cramer's rule.
        double m[3][3] {}, v[3] {};
        for (size_t i = 0; i < t.size(); ++i)
        {
            const double column[3] { 1.0, std::sin (w * t[i]), std::cos (w * t[i]) };
            for (int r = 0; r < 3; ++r)
            {
                v[r] += column[r] * y[i];
                for (int c = 0; c < 3; ++c)
                    m[r][c] += column[r] * column[c];
            }
        }

        const auto det = [] (const double (&a)[3][3])
        {
            return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
                 + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        };
        double p[3];
        for (int k = 0; k < 3; ++k)
        {
            double replaced[3][3];
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    replaced[r][c] = c == k ? v[r] : m[r][c];
            p[k] = det (replaced) / det (m);
        }

        double squares = 0.0;
        for (size_t i = 0; i < t.size(); ++i)
            squares += std::pow (y[i] - (p[0] + p[1] * std::sin (w * t[i]) + p[2] * std::cos (w * t[i])), 2.0);
        return { p[0], std::hypot (p[1], p[2]), std::sqrt (squares / (double) t.size()) };
    }
}

TEST (ChorusWetPath, LowPassResponse)
{
    // Levels against 200 Hz of a 12 kHz low-pass with Q 0.4 at 48 kHz; at the cut-off the level is
    // the Q itself. Depth 0 holds the delay at a whole number of samples, which leaves the response
    // to the filter alone.
    struct Case { double frequency; float relativeLevel; };
    const std::vector<Case> cases { { 6000.0, 0.754f }, { 12000.0, 0.400f }, { 18000.0, 0.129f } };

    const auto level = [] (double frequency)
    {
        auto signal = sineSignal (1, settled + 4800, frequency, rate, 0.01f);
        runWet (signal, {});
        return rms (signal, 0, settled);
    };

    const auto reference = level (200.0);
    ASSERT_GT (reference, 0.005f);
    for (const auto& c : cases)
        EXPECT_NEAR (level (c.frequency) / reference, c.relativeLevel, 0.01f) << c.frequency << " Hz";
}

TEST (ChorusWetPath, FeedbackTurnsEveryEchoOver)
{
    // The chorus subtracts its fed-back output: each echo of a click is -feedback times the one before.
    for (const float feedback : { 0.0f, 50.0f, 90.0f })
    {
        auto signal = constantSignal (1, settled + 3 * 960 + 480, 0.0f);
        signal.setSample (0, settled, 0.005f);
        runWet (signal, { 0.0f, 0.6f, 20.0f, feedback });

        const auto first = area (signal, settled + 960 - 8, 48), second = area (signal, settled + 2 * 960 - 8, 48);
        ASSERT_GT (first, 0.005f);
        EXPECT_NEAR (second / first, -feedback / 100.0f, 0.01f) << feedback << " %";
    }
}

TEST (ChorusWetPath, DepthAndRateMakeTheDelaySweep)
{
    // A click every 50 ms (longer than the longest delay, so every echo belongs to one click): each
    // echo's lateness samples the delay at its arrival. The samples must lie on a sine of the rate,
    // around the centre delay, depth x 10 ms either side.
    const std::vector<Settings> cases {
        { 30.0f, 0.6f, 20.0f },  // the defaults
        { 100.0f, 5.0f, 30.0f },
        { 50.0f, 2.0f, 15.0f },
    };

    for (const auto& s : cases)
    {
        const int spacing = 50 * samplesPerMs;
        const int clicks = (int) (2.0 / s.rateHz * rate) / spacing + 1; // two sweeps
        auto signal = constantSignal (1, settled + (clicks + 1) * spacing, 0.0f);
        for (int k = 0; k < clicks; ++k)
            signal.setSample (0, settled + k * spacing, 0.005f);
        runWet (signal, s);

        std::vector<double> arrivals, delays;
        for (int k = 0; k < clicks; ++k)
        {
            const auto click = settled + k * spacing;
            const auto arrival = echoPosition (signal, click + 9, click + spacing);
            arrivals.push_back (arrival / rate);
            delays.push_back ((arrival - click) / samplesPerMs);
        }

        const auto [centre, sweep, residual] = fitSine (arrivals, delays, juce::MathConstants<double>::twoPi * s.rateHz);
        const auto what = juce::String (s.depth) + " % at " + juce::String (s.rateHz) + " Hz";
        EXPECT_NEAR (centre, s.delayMs, 0.05) << what;         // ms; the low-pass adds a fraction of a sample
        EXPECT_NEAR (sweep, s.depth / 10.0, 0.02 * s.depth / 10.0) << what;
        EXPECT_LT (residual, 0.02) << what;                    // ms: one sample is 0.021 ms
    }
}
