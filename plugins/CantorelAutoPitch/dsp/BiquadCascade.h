#pragma once

#include <array>
#include <cmath>
#include <cstddef>

// A chain of second-order sections in transposed direct form II, run one sample at a time. Each
// section's two state values are flushed to zero once they fall within +-1e-8, after every sample, so
// decaying tails never reach denormal range. The coefficients of a section are b0 b1 b2 a1 a2 (a0 = 1).
template <size_t numSections>
class BiquadCascade
{
public:
    void setSection (size_t index, const float* coefficients) noexcept
    {
        auto& s = sections[index];
        s.b0 = coefficients[0];
        s.b1 = coefficients[1];
        s.b2 = coefficients[2];
        s.a1 = coefficients[3];
        s.a2 = coefficients[4];
    }

    void reset() noexcept
    {
        for (auto& s : sections)
            s.z1 = s.z2 = 0.0f;
    }

    float processSample (float x) noexcept
    {
        for (auto& s : sections)
        {
            const float y = s.b0 * x + s.z1;
            s.z1 = flushed (s.b1 * x - s.a1 * y + s.z2);
            s.z2 = flushed (s.b2 * x - s.a2 * y);
            x = y;
        }

        return x;
    }

private:
    // A NaN fails the comparison and is cleared as well.
    static float flushed (float value) noexcept { return std::abs (value) > 1.0e-8f ? value : 0.0f; }

    struct Section
    {
        float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
        float z1 = 0.0f, z2 = 0.0f;
    };

    std::array<Section, numSections> sections {};
};
