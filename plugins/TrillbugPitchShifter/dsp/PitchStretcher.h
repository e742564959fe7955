#pragma once

#include <cstddef>
#include <memory>

/** The part of a real-time pitch stretcher that the shifting engine drives. The plug-in runs it on
    Rubber Band (makeRubberBandStretcher); the engine's tests drive it with a scripted stand-in. */
class PitchStretcher
{
public:
    enum FormantOption
    {
        formantShifted,
        formantPreserved
    };

    virtual ~PitchStretcher() = default;

    virtual void reset() = 0;
    virtual void setPitchScale (double scale) = 0;
    virtual void setFormantScale (double scale) = 0;
    virtual void setFormantOption (FormantOption option) = 0;

    /** Output delay after the preferred start pad, at the current pitch scale. */
    virtual std::size_t getStartDelay() const = 0;

    /** How many samples later the output comes at a pitch scale than at a pitch scale of 1 (negative
        when it comes earlier). */
    virtual double getShiftDelay (double pitchScale) const = 0;
    virtual std::size_t getSamplesRequired() const = 0;
    virtual void process (const float* const* input, std::size_t samples, bool final) = 0;
    virtual int available() const = 0;
    virtual std::size_t retrieve (float* const* output, std::size_t samples) const = 0;
};

/** Rubber Band's finer (R3) engine in real-time mode with high-consistency pitch shifting, at a time
    ratio and a pitch scale of 1. */
std::unique_ptr<PitchStretcher> makeRubberBandStretcher (int sampleRate, std::size_t channelCount);

/** What that stretcher's getShiftDelay answers at a sample rate. */
double rubberBandShiftDelay (int sampleRate, double pitchScale);
