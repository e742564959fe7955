/*
 * Connects the PitchStretcher interface to the Rubber Band library. The factory at the end builds
 * an adapter that owns one library stretcher, and the engine then drives it through virtual calls
 * that are forwarded directly. Only the formant option needs translating, from the interface's
 * enum to the library's flags, which keeps library types out of the shared header.
 */
#include "dsp/PitchStretcher.h"

#include <rubberband/RubberBandStretcher.h>

namespace
{
using Stretcher = RubberBand::RubberBandStretcher;

class RubberBandStretcherAdapter final : public PitchStretcher
{
public:
    // The engine changes the pitch scale between chunks, which is what the real-time and
    // high-consistency options are for.
    RubberBandStretcherAdapter (int sampleRate, std::size_t channelCount)
        : stretcher (static_cast<std::size_t> (sampleRate), channelCount,
                     Stretcher::OptionProcessRealTime | Stretcher::OptionPitchHighConsistency | Stretcher::OptionEngineFiner,
                     1.0, 1.0)
    {
    }

    void reset() override { stretcher.reset(); }
    void setPitchScale (double scale) override { stretcher.setPitchScale (scale); }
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
    Stretcher stretcher;
};
} // namespace

std::unique_ptr<PitchStretcher> makeRubberBandStretcher (int sampleRate, std::size_t channelCount)
{
    return std::make_unique<RubberBandStretcherAdapter> (sampleRate, channelCount);
}
