#pragma once

#include <juce_dsp/juce_dsp.h>
#include <array>

namespace mg
{

/** Several second-order IIR sections side by side, one per lane, stepped together one sample at a
    time in SIMD registers (juce::dsp::SIMDRegister, which falls back to plain scalar code where
    there is no vector unit).

    Each lane computes exactly what juce::dsp::IIR::Filter<float>::processSample() computes with the
    same coefficients (transposed direct form II, the same operations in the same order), so a
    lane's output equals that filter's bit for bit. A lane without coefficients outputs 0; the lanes
    are rounded up to whole registers, and those beyond NumLanes never get any. */
template <size_t NumLanes>
class ParallelBiquads
{
public:
    using Register = juce::dsp::SIMDRegister<float>;
    static constexpr size_t lanesPerRegister = Register::SIMDNumElements;
    static constexpr size_t numRegisters = (NumLanes + lanesPerRegister - 1) / lanesPerRegister;

    /** One value per lane, in registers. */
    using Lanes = std::array<Register, numRegisters>;

    ParallelBiquads() noexcept
    {
        for (auto* lanes : { &b0, &b1, &b2, &a1, &a2 })
            fill (*lanes, 0.0f);
        reset();
    }

    /** Sets a lane's coefficients from a design { b0, b1, b2, a0, a1, a2 } (JUCE's ArrayCoefficients),
        normalised by a0 as juce::dsp::IIR::Coefficients does. The lane's state is kept. */
    void setCoefficients (size_t lane, const std::array<float, 6>& design) noexcept
    {
        const auto a0Inv = design[3] != 0.0f ? 1.0f / design[3] : 0.0f;
        setLane (b0, lane, design[0] * a0Inv);
        setLane (b1, lane, design[1] * a0Inv);
        setLane (b2, lane, design[2] * a0Inv);
        setLane (a1, lane, design[4] * a0Inv);
        setLane (a2, lane, design[5] * a0Inv);
    }

    /** Clears every lane's state. */
    void reset() noexcept
    {
        fill (s1, 0.0f);
        fill (s2, 0.0f);
    }

    /** One step of every lane: `in` holds each lane's input sample, `out` receives its output. */
    void process (const Lanes& in, Lanes& out) noexcept
    {
        for (size_t r = 0; r < numRegisters; ++r)
        {
            const auto x = in[r];
            const auto y = (b0[r] * x) + s1[r];
            s1[r] = (b1[r] * x) - (a1[r] * y) + s2[r];
            s2[r] = (b2[r] * x) - (a2[r] * y);
            out[r] = y;
        }
    }

    /** One step of every lane, all fed the same sample. */
    void process (float in, Lanes& out) noexcept
    {
        Lanes inputs;
        fill (inputs, in);
        process (inputs, out);
    }

    static void fill (Lanes& lanes, float value) noexcept
    {
        for (auto& r : lanes)
            r = Register::expand (value);
    }

    static void setLane (Lanes& lanes, size_t lane, float value) noexcept
    {
        lanes[lane / lanesPerRegister].set (lane % lanesPerRegister, value);
    }

    static float lane (const Lanes& lanes, size_t lane) noexcept
    {
        return lanes[lane / lanesPerRegister].get (lane % lanesPerRegister);
    }

private:
    Lanes b0, b1, b2, a1, a2, s1, s2;
};

} // namespace mg
