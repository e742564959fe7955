/*
 * Turns a table of gain readings over one cycle into evenly spaced samples and packs such samples
 * into a 16-bit stereo WAV image. A curve from shapeCurves goes to sampleCurve, which sorts its
 * readings into knots, checks them, fits a monotone cubic and adds a straight final fall. The
 * resulting gains can go to wavFile, which returns bytes and leaves writing them to the caller.
 * Positions are fractions of the cycle, and gains stay between 0 and 32767 / 32768.
 */
#include "tools/wavetables/ShapeCurves.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace wavetables
{

namespace
{
    // The highest value a 16-bit table can hold, as the effect reads it back (s / 32768).
    constexpr double fullGain = 32767.0 / 32768.0;

    // x is the position in the cycle from 0 to 1, y the gain there.
    struct Knot { double x, y; };

    // Fritsch-Carlson tangents: a cubic Hermite through monotone data stays monotone.
    std::vector<double> monotoneTangents (const std::vector<Knot>& k)
    {
        const auto n = k.size();
        // At least two knots with strictly increasing x are needed: the size n - 1 and the
        // divisions below depend on it. Tangents start at zero, which the loop keeps for flat
        // spots and turning points.
        std::vector<double> secant (n - 1), tangent (n, 0.0);
        for (size_t i = 0; i + 1 < n; ++i)
            secant[i] = (k[i + 1].y - k[i].y) / (k[i + 1].x - k[i].x);

        tangent[0] = secant[0];
        for (size_t i = 1; i + 1 < n; ++i)
        {
            // Where the slope changes sign or one side is flat, a nonzero tangent would carry the
            // cubic past the knot.
            if (secant[i - 1] * secant[i] <= 0.0)
                continue;

            const auto h0 = k[i].x - k[i - 1].x, h1 = k[i + 1].x - k[i].x;
            // A weighted harmonic mean of the two slopes, which leans towards the smaller one and
            // never exceeds three times it. With equal spacing, slopes 1 and 3 give 1.5.
            tangent[i] = 3.0 * (h0 + h1) / ((2.0 * h1 + h0) / secant[i - 1] + (h1 + 2.0 * h0) / secant[i]);
        }
        tangent[n - 1] = 0.0;   // full gain is reached flat
        return tangent;
    }

    // Evaluates the cubic on the segment that contains x. The search finds the first knot beyond x
    // and steps back one; the clamp keeps i + 1 valid at or past the last knot. Tangents are
    // slopes per unit of x, so they are multiplied by h to match t, which runs from 0 to 1.
    double hermite (const std::vector<Knot>& k, const std::vector<double>& m, double x)
    {
        const auto upper = std::upper_bound (k.begin(), k.end(), x, [] (double v, const Knot& knot) { return v < knot.x; });
        const auto i = (size_t) std::clamp<std::ptrdiff_t> (upper - k.begin() - 1, 0, (std::ptrdiff_t) k.size() - 2);
        const auto h = k[i + 1].x - k[i].x, t = (x - k[i].x) / h;
        const auto t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * k[i].y + (t3 - 2 * t2 + t) * h * m[i]
             + (-2 * t3 + 3 * t2) * k[i + 1].y + (t3 - t2) * h * m[i + 1];
    }

    std::vector<Knot> knotsOf (const ShapeCurve& c, double fallStart)
    {
        std::vector<Knot> knots { { 0.0, c.start }, { c.minimumFrom, c.minimum }, { c.minimumUntil, c.minimum + 0.001 },
                                  { c.halfAt, 0.5 }, { c.ninetyAt, 0.9 }, { c.fullFrom, 0.99 }, { fallStart, fullGain } };
        // A reading at 0 would duplicate the start knot. The cap matters because a table value of
        // 1.000 lies above fullGain, and the last knot would then count as a fall and be rejected.
        for (const auto& [x, y] : c.gains)
            if (x > 0.0)
                knots.push_back ({ x, std::min (y, fullGain) });

        // The named points and the table readings interleave, and the check below compares
        // neighbours.
        std::sort (knots.begin(), knots.end(), [] (const Knot& a, const Knot& b) { return a.x < b.x; });

        // Gains may not rise up to minimumFrom nor fall after it. Equal neighbouring gains pass,
        // but two knots at the same x throw, since they would make a segment of zero width.
        for (size_t i = 1; i < knots.size(); ++i)
        {
            const auto falling = knots[i].x <= c.minimumFrom;
            if (knots[i].x <= knots[i - 1].x || (falling ? knots[i].y > knots[i - 1].y : knots[i].y < knots[i - 1].y))
                throw std::runtime_error (c.name + ": the points are not monotone at " + std::to_string (knots[i].x));
        }
        return knots;
    }
}

const std::vector<ShapeCurve>& shapeCurves()
{
    // start, minimum, minimum from, within 0.001 of it until, 0.5 at, 0.9 at, 0.99 from, 0.99 until,
    // gain at the last frame; then the gains at 0.025 to 0.5 of the cycle.
    static const std::vector<double> at { 0.025, 0.05, 0.075, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5 };
    // Pairs each value with the position of the same index, so a list must not be longer than the
    // twelve positions.
    const auto gains = [] (std::vector<double> values)
    {
        std::vector<std::pair<double, double>> points;
        for (size_t i = 0; i < values.size(); ++i)
            points.emplace_back (at[i], values[i]);
        return points;
    };

    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<ShapeCurve> curves {
        { "Classic", 0.392, 0.0, 0.0143, 0.1112, 0.311, 0.401, 0.465, 0.9925, 0.394,
          gains ({ 0.000, 0.000, 0.000, 0.000, 0.015, 0.074, 0.211, 0.444, 0.707, 0.897, 0.980, 1.000 }) },
        { "Punch", 0.130, 0.018, 0.0814, 0.0871, 0.223, 0.345, 0.422, 0.9901, 0.131,
          gains ({ 0.062, 0.039, 0.020, 0.032, 0.185, 0.402, 0.613, 0.790, 0.910, 0.975, 0.999, 1.000 }) },
        { "Quick", 0.137, 0.013, 0.0584, 0.0621, 0.192, 0.328, 0.414, 0.9951, 0.139,
          gains ({ 0.050, 0.019, 0.038, 0.125, 0.332, 0.532, 0.706, 0.844, 0.934, 0.983, 0.999, 1.000 }) },
        { "Short", 0.070, 0.0, 0.0192, 0.0361, 0.178, 0.276, 0.369, 0.9950, 0.071,
          gains ({ 0.000, 0.006, 0.030, 0.080, 0.312, 0.637, 0.842, 0.936, 0.981, 0.998, 1.000, 1.000 }) },
        { "Shorter", 0.066, 0.007, 0.0082, 0.0119, 0.105, 0.156, 0.225, 0.9950, 0.067,
          gains ({ 0.017, 0.050, 0.130, 0.396, 0.883, 0.972, 0.998, 1.000, 1.000, 1.000, 1.000, 1.000 }) },
        { "Tight", 0.244, 0.0, 0.0478, 0.0873, 0.318, 0.426, 0.568, 0.9925, 0.246,
          gains ({ 0.002, 0.000, 0.000, 0.002, 0.017, 0.052, 0.131, 0.360, 0.708, 0.859, 0.927, 0.964 }) },
        { "Tighter", 0.062, 0.0, 0.0185, 0.1634, 0.311, 0.364, 0.424, 0.9925, 0.063,
          gains ({ 0.000, 0.000, 0.000, 0.000, 0.000, 0.012, 0.075, 0.359, 0.848, 0.969, 0.999, 1.000 }) },
    };
    return curves;
}

// The last frame must lie after fullUntil, or the slope below is negative or divides by zero. For
// a curve with fullUntil at 0.9951 that takes at least 205 frames.
std::vector<double> sampleCurve (const ShapeCurve& curve, int frames)
{
    // The final fall is one straight line through (0.99 until, 0.99) down to the last frame, which
    // lies one small step above the start: the next cycle carries on falling from there. The line
    // leaves full gain a little before the 0.99 point.
    const auto lastFrame = (double) (frames - 1) / frames;
    // A positive steepness, subtracted later. For Classic with 2048 frames it is 0.596 / 0.00701,
    // about 85, so the fall starts near 0.99238 instead of 0.9925.
    const auto slope = (0.99 - curve.end) / (lastFrame - curve.fullUntil);
    const auto fallStart = curve.fullUntil - (fullGain - 0.99) / slope;

    // Until the minimum is first reached the curve stays at least one 16-bit step above it.
    const auto aboveMinimum = curve.minimum + 1.0 / 32768.0;

    const auto knots = knotsOf (curve, fallStart);
    const auto tangents = monotoneTangents (knots);

    std::vector<double> gains ((size_t) frames);
    for (int n = 0; n < frames; ++n)
    {
        const auto x = (double) n / frames;
        // Both branches give fullGain at fallStart, so the curve has no jump there.
        auto y = x >= fallStart ? fullGain - slope * (x - fallStart) : hermite (knots, tangents, x);
        if (x < curve.minimumFrom)
            y = std::max (y, aboveMinimum);

        // Also catches small rounding errors of the cubic around a minimum of 0.
        gains[(size_t) n] = std::clamp (y, 0.0, fullGain);
    }
    return gains;
}

// Builds the whole file in memory, in chunk order RIFF, JUNK, fmt, data. The headers take 80
// bytes, so samples start at offset 80.
std::vector<unsigned char> wavFile (const std::vector<double>& gains)
{
    std::vector<unsigned char> bytes;
    const auto text = [&] (const char* fourCC) { bytes.insert (bytes.end(), fourCC, fourCC + 4); };
    // Writes the low bytes first, as RIFF requires: 44100 in four bytes becomes 44 AC 00 00.
    const auto number = [&] (std::uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes.push_back ((unsigned char) ((value >> (8 * i)) & 0xff));
    };

    constexpr std::uint32_t channels = 2, rate = 44100, bytesPerFrame = 4, junkSize = 28;
    const auto dataSize = (std::uint32_t) gains.size() * bytesPerFrame;

    text ("RIFF");
    // Counts what follows this field, 72 bytes plus the samples. For 2048 frames that is 72 + 8192
    // = 8264.
    number (4 + (8 + junkSize) + (8 + 16) + (8 + dataSize), 4);
    text ("WAVE");
    text ("JUNK");
    number (junkSize, 4);
    bytes.insert (bytes.end(), junkSize, 0);
    text ("fmt ");
    number (16, 4);
    number (1, 2);                          // PCM
    number (channels, 2);
    number (rate, 4);
    number (rate * bytesPerFrame, 4);
    number (bytesPerFrame, 2);
    number (16, 2);
    text ("data");
    number (dataSize, 4);

    for (const auto gain : gains)
    {
        // The inverse of reading back s / 32768: fullGain gives exactly 32767, and the clamp keeps
        // a gain of 1.0 from wrapping to a negative sample.
        const auto sample = (std::uint32_t) std::clamp (std::lround (gain * 32768.0), 0L, 32767L);
        // The same sample goes to left and right, matching the two channels declared in the
        // header.
        number (sample, 2);
        number (sample, 2);
    }
    return bytes;
}

} // namespace wavetables
