#pragma once

#include <algorithm>
#include <array>
#include <juce_dsp/juce_dsp.h>

namespace mg
{

/** The highest frequency any filter of the suite is set to: a safe margin under half the sample
    rate, where the bilinear designs stay stable. */
template <typename T>
inline T maxFilterFrequency (T sampleRate) noexcept
{
    return static_cast<T> (0.45) * sampleRate;
}

/** A filter frequency limited to (0, maxFilterFrequency]. */
template <typename T>
inline T clampFilterFrequency (T frequency, T sampleRate) noexcept
{
    return std::clamp (frequency, static_cast<T> (1.0e-3), maxFilterFrequency (sampleRate));
}

/** Writes new coefficient values into a filter's existing coefficients object. Allocates only the
    first time a filter receives coefficients of a new size, so call it once in prepare. */
template <typename SampleType, size_t N>
inline void setCoefficients (juce::dsp::IIR::Filter<SampleType>& filter,
                             const std::array<SampleType, N>& values) noexcept
{
    *filter.coefficients = values;
}

/** setCoefficients() for each of a set of filters that share one design (one filter per channel
    group, say). */
template <typename SampleType, size_t NumFilters, size_t N>
inline void setCoefficients (std::array<juce::dsp::IIR::Filter<SampleType>, NumFilters>& filters,
                             const std::array<SampleType, N>& values) noexcept
{
    for (auto& filter : filters)
        setCoefficients (filter, values);
}

/** setCoefficients() followed by clearing the filter's state: for prepare. */
template <typename SampleType, size_t N>
inline void prepareFilter (juce::dsp::IIR::Filter<SampleType>& filter,
                           const std::array<SampleType, N>& values)
{
    setCoefficients (filter, values);
    filter.reset();
}

/** prepareFilter() for each of a set of filters that share one design. */
template <typename SampleType, size_t NumFilters, size_t N>
inline void prepareFilter (std::array<juce::dsp::IIR::Filter<SampleType>, NumFilters>& filters,
                           const std::array<SampleType, N>& values)
{
    for (auto& filter : filters)
        prepareFilter (filter, values);
}

} // namespace mg
