#include "AutocorrelationPeaks.h"

#include <algorithm>
#include <limits>

AutocorrelationPeaks::AutocorrelationPeaks (size_t maxSequenceLength)
    : capacity (maxSequenceLength),
      // Positive regions are separated by at least one non-positive value.
      keyMaxima (maxSequenceLength / 2 + 2),
      estimates (maxSequenceLength / 2 + 2)
{
}

void AutocorrelationPeaks::addKeyMaximum (size_t position) noexcept
{
    if (numKeyMaxima < keyMaxima.size())
        keyMaxima[numKeyMaxima++] = position;
}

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

    size_t candidate = 0;

    while (pos < end)
    {
        if (a[pos] > a[pos - 1] && a[pos] >= a[pos + 1] && (candidate == 0 || a[pos] > a[candidate]))
            candidate = pos;

        ++pos;

        if (pos < end && a[pos] <= 0.0f)
        {
            if (candidate > 0)
            {
                addKeyMaximum (candidate);
                candidate = 0;
            }

            while (pos < end && a[pos] <= 0.0f)
                ++pos;
        }
    }

    if (candidate > 0)
        addKeyMaximum (candidate);
}

float AutocorrelationPeaks::findPeriod (const float* a, size_t length) noexcept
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
            Estimate estimate { (float) p, a[p] };

            if (den != 0.0f)
                estimate = { (float) p + delta / (2.0f * den), a[p] - delta * delta / (8.0f * den) };

            estimates[numEstimates++] = estimate;
            highest = std::max (estimate.height, highest);
        }
    }

    if (numEstimates == 0)
        return -1.0f;

    const auto cutoff = (float) ((double) highest * cutoffFraction);

    for (size_t i = 0; i < numEstimates; ++i)
        if (estimates[i].height >= cutoff)
            return estimates[i].position;

    return -1.0f;
}
