#pragma once

namespace bench
{

/** Real-time factor of a bare Rubber Band R3 stretcher loop (real-time mode, high pitch consistency,
    the finer engine) shifting 48 kHz stereo noise in blocks of `block`: the pitch shifter's floor. */
double bareStretcherRealTimeFactor (int block, double seconds);

} // namespace bench
