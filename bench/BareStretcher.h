#pragma once

namespace bench
{

/** Real-time factor of a bare Rubber Band R3 stretcher loop shifting 48 kHz stereo noise in blocks
    of `block`, at the pitch shifter's default settings and fed the way the pitch shifter feeds it
    (primed with its silence, pieces of at most what the stretcher asks for, output taken after each
    piece, denormals off, the same noise and warm-up as measureProcessing): the pitch shifter's floor. */
double bareStretcherRealTimeFactor (int block, double seconds);

} // namespace bench
