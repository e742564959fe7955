#pragma once

#include <string>
#include <vector>

namespace wavetables
{

/** One duck-and-recover gain curve of the sidechain effect, given by the points that tell its shape
    (fractions of the cycle and gains). */
struct ShapeCurve
{
    std::string name;
    double start, minimum, minimumFrom, minimumUntil, halfAt, ninetyAt, fullFrom, fullUntil, end;
    std::vector<std::pair<double, double>> gains;   // further (fraction, gain) points on the way
};

/** The seven curves, in the order of the effect's "shape" parameter. */
const std::vector<ShapeCurve>& shapeCurves();

/** The curve sampled over one cycle of `frames` frames: a monotone cubic through its points down to
    the minimum and up to full gain, full gain held, then a straight fall back to the starting gain
    that meets frame 0 again, so the cycle is continuous across the wrap. Gains lie in [0, 1]. */
std::vector<double> sampleCurve (const ShapeCurve& curve, int frames);

/** A RIFF/WAVE file: a 28-byte JUNK chunk, then 16-bit PCM, two equal channels, 44.1 kHz, with each
    gain g stored as round (g x 32768) limited to [0, 32767]. */
std::vector<unsigned char> wavFile (const std::vector<double>& gains);

} // namespace wavetables
