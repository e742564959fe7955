#include "AutocorrelationPeaks.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
 #include <emmintrin.h>
#endif

AutocorrelationPeaks::AutocorrelationPeaks (size_t maxSequenceLength)
    : capacity (maxSequenceLength),
      // Positive regions are separated by at least one non-positive value.
      maxKeyMaxima (maxSequenceLength / 2 + 2),
      keyMaxima (maxKeyMaxima),
      estimates (maxSequenceLength / 2 + 2)
{
}

void AutocorrelationPeaks::addKeyMaximum (size_t position) noexcept
{
    if (numKeyMaxima < maxKeyMaxima)
        keyMaxima[numKeyMaxima++] = position;
}

namespace
{
// Bit j of nonPositive: x[j] <= 0; bit j of peaks: x[j] > 0 and a local maximum (x[j] > x[j - 1],
// x[j] >= x[j + 1]). Reads x[-1] to x[count]; count is at most 64.
void markPositions (const float* x, size_t count, std::uint64_t& nonPositive, std::uint64_t& peaks) noexcept
{
    size_t j = 0;

#if defined(__SSE2__)
    const auto zero = _mm_setzero_ps();

    for (; j + 4 <= count; j += 4)
    {
        const auto value = _mm_loadu_ps (x + j);
        const auto low = _mm_cmple_ps (value, zero);
        const auto rising = _mm_cmpgt_ps (value, _mm_loadu_ps (x + j - 1));
        const auto notFalling = _mm_cmpge_ps (value, _mm_loadu_ps (x + j + 1));
        const auto peak = _mm_andnot_ps (low, _mm_and_ps (rising, notFalling));
        nonPositive |= (std::uint64_t) _mm_movemask_ps (low) << j;
        peaks |= (std::uint64_t) _mm_movemask_ps (peak) << j;
    }
#endif

    for (; j < count; ++j)
    {
        const bool low = x[j] <= 0.0f;
        nonPositive |= (std::uint64_t) low << j;
        peaks |= (std::uint64_t) ((! low) & (x[j] > x[j - 1]) & (x[j] >= x[j + 1])) << j;
    }
}
} // namespace

void AutocorrelationPeaks::findKeyMaxima (const float* a, size_t length) noexcept
{
    numKeyMaxima = 0;

    if (length < 3)
        return;

    const size_t end = length - 1;
    size_t pos = 0;

    // Skip the positive lobe around lag 0, but never beyond a third of the sequence.
    while (pos < end / 3 && a[pos] > 0.0f)
        ++pos;

    while (pos < end && a[pos] <= 0.0f)
        ++pos;

    if (pos == 0)
        pos = 1;

    // The highest local maximum of each positive region (the first of equal ones); a region ends at
    // the first non-positive value after it. The first position is weighed whatever its sign.
    size_t candidate = 0;
    auto candidateValue = -std::numeric_limits<float>::infinity();

    if (pos < end)
    {
        if (a[pos] > a[pos - 1] && a[pos] >= a[pos + 1])
        {
            candidate = pos;
            candidateValue = a[pos];
        }

        ++pos;
    }

    // The sequence changes sign too irregularly for a branch predictor, so each stretch of 64
    // positions is first reduced to two bit masks without branches - where a region ends, where a
    // positive local maximum sits - and only those few positions are then visited in order.
    std::uint64_t previousNonPositive = 0;

    for (size_t base = pos; base < end; base += 64)
    {
        const size_t count = std::min<size_t> (64, end - base);
        std::uint64_t nonPositive = 0, peaks = 0;
        markPositions (a + base, count, nonPositive, peaks);

        const std::uint64_t regionEnds = nonPositive & ~((nonPositive << 1) | previousNonPositive);
        previousNonPositive = (nonPositive >> (count - 1)) & 1u;

        for (auto events = regionEnds | peaks; events != 0; events &= events - 1)
        {
            const auto j = (size_t) __builtin_ctzll (events);

            if ((regionEnds >> j) & 1u)
            {
                if (candidate > 0)
                    addKeyMaximum (candidate);

                candidate = 0;
                candidateValue = -std::numeric_limits<float>::infinity();
            }
            else if (a[base + j] > candidateValue)
            {
                candidate = base + j;
                candidateValue = a[base + j];
            }
        }
    }

    if (candidate > 0)
        addKeyMaximum (candidate);
}

float AutocorrelationPeaks::refineOnOverlap (const float* a, size_t length, size_t peak, size_t recordLength) noexcept
{
    const auto overlapNormalised = [a, length, recordLength] (size_t k)
    {
        const size_t lag = std::min (k, length - k);
        return lag < recordLength ? (double) a[k] / (double) (recordLength - lag) : 0.0;
    };

    // The bias stays well under a sample for every period the detector accepts, so the normalised
    // maximum lies within a step or two of the raw one.
    constexpr int maxSteps = 4;
    size_t q = peak;

    for (int step = 0; step < maxSteps; ++step)
    {
        if (q + 2 < length && overlapNormalised (q + 1) > overlapNormalised (q))
            ++q;
        else if (q > 1 && overlapNormalised (q - 1) > overlapNormalised (q))
            --q;
        else
            break;
    }

    const double before = overlapNormalised (q - 1), here = overlapNormalised (q), after = overlapNormalised (q + 1);
    const double den = after + before - 2.0 * here;

    if (! (den < 0.0))
        return (float) q;

    return (float) ((double) q + (before - after) / (2.0 * den));
}

float AutocorrelationPeaks::findPeriod (const float* a, size_t length, size_t recordLength) noexcept
{
    length = std::min (length, capacity);
    findKeyMaxima (a, length);
    numEstimates = 0;

    float highest = std::numeric_limits<float>::lowest();

    for (size_t i = 0; i < numKeyMaxima; ++i)
    {
        const size_t p = keyMaxima[i];
        highest = std::max (a[p], highest);

        if (a[p] > minimumPeakHeight)
        {
            const float den = a[p + 1] + a[p - 1] - 2.0f * a[p];
            const float delta = a[p - 1] - a[p + 1];
            Estimate estimate { (float) p, a[p], p };

            if (den != 0.0f)
                estimate = { (float) p + delta / (2.0f * den), a[p] - delta * delta / (8.0f * den), p };

            estimates[numEstimates++] = estimate;
            highest = std::max (estimate.height, highest);
        }
    }

    if (numEstimates == 0)
        return -1.0f;

    const auto cutoff = (float) ((double) highest * cutoffFraction);

    for (size_t i = 0; i < numEstimates; ++i)
    {
        if (estimates[i].height >= cutoff)
        {
            if (recordLength == 0)
                return estimates[i].position;

            return refineOnOverlap (a, length, estimates[i].peak, recordLength);
        }
    }

    return -1.0f;
}
