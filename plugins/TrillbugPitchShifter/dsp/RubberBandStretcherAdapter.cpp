#include "dsp/PitchStretcher.h"

#include <rubberband/RubberBandStretcher.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
using Stretcher = RubberBand::RubberBandStretcher;

/** How much later (in samples) R3's real-time output comes at a pitch shift than at none, at -24,
    -18, ... 24 semitones: where a note after silence is first heard, the first sample reaching a tenth
    (-20 dB) of its peak, averaged over 48 places of the note against the stretcher's hop grid (the
    attack lands up to about 16 ms apart between them two octaves down, within about 2 ms a fifth or
    more up). The library's own start delay and pad figures differ from these by up to 20 ms, so the
    engine goes by the measurements.

    R3 sizes its windows in samples by the rate: its longest is the power of two at or above a
    sixteenth of the rate, so the delays stay close in samples across each band of rates that share
    one window size and roughly double from one band to the next. Every band is measured, at its
    ends and inside. */
struct MeasuredShiftDelays
{
    double sampleRate;
    std::array<double, 9> samples;
};

constexpr MeasuredShiftDelays measuredShiftDelays[] = {
    { 8000.0, { 2704.0, 1738.0, 929.0, 399.0, 0.0, -383.0, -654.0, -846.0, -978.0 } },
    { 11025.0, { 2582.0, 1627.0, 926.0, 428.0, 0.0, -353.0, -625.0, -834.0, -967.0 } },
    { 12000.0, { 2597.0, 1560.0, 923.0, 430.0, 0.0, -354.0, -628.0, -817.0, -952.0 } },
    { 16000.0, { 2588.0, 1606.0, 929.0, 428.0, 0.0, -359.0, -632.0, -832.0, -967.0 } },
    { 22050.0, { 2603.0, 1575.0, 872.0, 366.0, 0.0, -361.0, -623.0, -814.0, -952.0 } },
    { 24000.0, { 2578.0, 1569.0, 844.0, 365.0, 0.0, -364.0, -615.0, -808.0, -947.0 } },
    { 32000.0, { 2612.0, 1585.0, 866.0, 362.0, 0.0, -366.0, -618.0, -811.0, -942.0 } },
    { 44100.0, { 5481.0, 3560.0, 2005.0, 879.0, 0.0, -729.0, -1238.0, -1614.0, -1880.0 } },
    { 48000.0, { 5531.0, 3559.0, 2052.0, 882.0, 0.0, -691.0, -1182.0, -1571.0, -1865.0 } },
    { 64000.0, { 5512.0, 3556.0, 2055.0, 876.0, 0.0, -680.0, -1221.0, -1584.0, -1861.0 } },
    { 88200.0, { 11525.0, 7085.0, 3490.0, 1431.0, 0.0, -1729.0, -2987.0, -3858.0, -4485.0 } },
    { 96000.0, { 11802.0, 7297.0, 3573.0, 1426.0, 0.0, -1725.0, -2983.0, -3863.0, -4487.0 } },
    { 128000.0, { 11580.0, 7196.0, 3573.0, 1450.0, 0.0, -1725.0, -2984.0, -3875.0, -4507.0 } },
    { 160000.0, { 22926.0, 14242.0, 7005.0, 2841.0, 0.0, -3445.0, -5984.0, -7801.0, -9038.0 } },
    { 176400.0, { 22878.0, 14129.0, 6930.0, 2853.0, 0.0, -3444.0, -5992.0, -7804.0, -9037.0 } },
    { 192000.0, { 23509.0, 14550.0, 7158.0, 2844.0, 0.0, -3443.0, -5997.0, -7801.0, -9039.0 } },
};

constexpr double measuredStepSemitones = 6.0;

/** R3's longest window at a rate: the power of two at or above a sixteenth of it. */
int longestWindowAt (double rate)
{
    const auto sixteenth = static_cast<int> (std::ceil (rate / 16.0));
    int window = 1;
    while (window < sixteenth)
        window <<= 1;
    return window;
}

/** The delay at a measured rate, interpolated between its pitches along 1 / pitch scale, along
    which it runs nearly straight. */
double delayAt (const MeasuredShiftDelays& measured, double semitones)
{
    const auto lastNode = static_cast<int> (measured.samples.size()) - 1;
    const auto node = std::min (static_cast<int> (std::floor ((semitones + 24.0) / measuredStepSemitones)), lastNode - 1);
    const auto inverseScaleAt = [] (int n) { return std::pow (2.0, (24.0 - measuredStepSemitones * n) / 12.0); };

    const auto fraction = (std::pow (2.0, -semitones / 12.0) - inverseScaleAt (node)) / (inverseScaleAt (node + 1) - inverseScaleAt (node));
    const auto at = [&] (int n) { return measured.samples[static_cast<std::size_t> (n)]; };
    return at (node) + fraction * (at (node + 1) - at (node));
}

/** Between the measured rates of a window band the delay is interpolated along the rate; beyond
    the band's first or last measured rate it is that rate's. Outside 8 ... 192 kHz the stretcher sets
    itself up for the nearer of the two, and so does this. */
double shiftDelayFor (double rate, double pitchScale)
{
    if (! (rate > 0.0 && pitchScale > 0.0))
        return 0.0;

    const auto sampleRate = std::clamp (rate, 8000.0, 192000.0);
    const auto semitones = std::clamp (12.0 * std::log2 (pitchScale), -24.0, 24.0);
    const auto band = longestWindowAt (sampleRate);

    const MeasuredShiftDelays* below = nullptr;
    const MeasuredShiftDelays* above = nullptr;
    for (const auto& measured : measuredShiftDelays)
    {
        if (longestWindowAt (measured.sampleRate) != band)
            continue;
        if (measured.sampleRate <= sampleRate)
            below = &measured;
        if (measured.sampleRate >= sampleRate && above == nullptr)
            above = &measured;
    }

    if (below == nullptr || above == nullptr || below == above)
        return delayAt (below != nullptr ? *below : *above, semitones);

    const auto fraction = (sampleRate - below->sampleRate) / (above->sampleRate - below->sampleRate);
    return delayAt (*below, semitones) + fraction * (delayAt (*above, semitones) - delayAt (*below, semitones));
}

class RubberBandStretcherAdapter final : public PitchStretcher
{
public:
    RubberBandStretcherAdapter (int sampleRate, std::size_t channelCount)
        : rate (static_cast<double> (sampleRate)),
          stretcher (static_cast<std::size_t> (sampleRate), channelCount,
                     Stretcher::OptionProcessRealTime | Stretcher::OptionPitchHighConsistency | Stretcher::OptionEngineFiner,
                     1.0, 1.0)
    {
    }

    void reset() override { stretcher.reset(); }
    void setPitchScale (double scale) override { stretcher.setPitchScale (scale); }
    double getShiftDelay (double pitchScale) const override { return shiftDelayFor (rate, pitchScale); }
    void setFormantScale (double scale) override { stretcher.setFormantScale (scale); }

    void setFormantOption (FormantOption option) override
    {
        // Any value other than formantPreserved selects shifted formants.
        stretcher.setFormantOption (option == formantPreserved ? Stretcher::OptionFormantPreserved
                                                               : Stretcher::OptionFormantShifted);
    }

    std::size_t getStartDelay() const override { return stretcher.getStartDelay(); }
    std::size_t getSamplesRequired() const override { return stretcher.getSamplesRequired(); }
    void process (const float* const* input, std::size_t samples, bool final) override { stretcher.process (input, samples, final); }
    int available() const override { return stretcher.available(); }
    std::size_t retrieve (float* const* output, std::size_t samples) const override { return stretcher.retrieve (output, samples); }

private:
    const double rate;
    Stretcher stretcher;
};
} // namespace

std::unique_ptr<PitchStretcher> makeRubberBandStretcher (int sampleRate, std::size_t channelCount)
{
    return std::make_unique<RubberBandStretcherAdapter> (sampleRate, channelCount);
}

double rubberBandShiftDelay (int sampleRate, double pitchScale)
{
    return shiftDelayFor (static_cast<double> (sampleRate), pitchScale);
}
