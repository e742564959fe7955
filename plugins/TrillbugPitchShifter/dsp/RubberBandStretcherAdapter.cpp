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
    (-20 dB) of its peak, averaged over 24 places of the note against the stretcher's hop grid (the
    attack lands up to about 16 ms apart between them two octaves down, within about 2 ms a fifth or
    more up). The library's own start delay and pad figures differ from these by up to 20 ms, so the
    engine goes by the measurements. */
struct MeasuredShiftDelays
{
    double sampleRate;
    std::array<double, 9> samples;
};

constexpr MeasuredShiftDelays measuredShiftDelays[] = {
    { 44100.0, { 5493.0, 3550.0, 2010.0, 879.0, 0.0, -726.0, -1237.0, -1614.0, -1879.0 } },
    { 48000.0, { 5523.0, 3576.0, 2047.0, 881.0, 0.0, -691.0, -1183.0, -1568.0, -1866.0 } },
    { 96000.0, { 11783.0, 7293.0, 3565.0, 1421.0, 0.0, -1724.0, -2982.0, -3864.0, -4485.0 } },
};

constexpr double measuredStepSemitones = 6.0;

/** Between the measured pitches the delay is interpolated along 1 / pitch scale, along which it runs
    nearly straight; other rates scale the delays of the nearest measured rate. Outside 8 ... 192 kHz
    the stretcher sets itself up for the nearer of the two, and so does this. */
double shiftDelayFor (double rate, double pitchScale)
{
    if (! (rate > 0.0 && pitchScale > 0.0))
        return 0.0;

    const auto sampleRate = std::clamp (rate, 8000.0, 192000.0);

    const auto* nearest = &measuredShiftDelays[0];
    for (const auto& measured : measuredShiftDelays)
        if (std::abs (std::log (measured.sampleRate / sampleRate)) < std::abs (std::log (nearest->sampleRate / sampleRate)))
            nearest = &measured;

    const auto lastNode = static_cast<int> (nearest->samples.size()) - 1;
    const auto semitones = std::clamp (12.0 * std::log2 (pitchScale), -24.0, 24.0);
    const auto node = std::min (static_cast<int> (std::floor ((semitones + 24.0) / measuredStepSemitones)), lastNode - 1);
    const auto inverseScaleAt = [] (int n) { return std::pow (2.0, (24.0 - measuredStepSemitones * n) / 12.0); };

    const auto fraction = (std::pow (2.0, -semitones / 12.0) - inverseScaleAt (node)) / (inverseScaleAt (node + 1) - inverseScaleAt (node));
    const auto delay = nearest->samples[static_cast<std::size_t> (node)]
                     + fraction * (nearest->samples[static_cast<std::size_t> (node + 1)] - nearest->samples[static_cast<std::size_t> (node)]);
    return delay * sampleRate / nearest->sampleRate;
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
