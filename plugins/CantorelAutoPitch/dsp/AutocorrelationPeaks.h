#pragma once

#include <cstddef>
#include <vector>

// Peak picking on an autocorrelation sequence, after the McLeod pitch method: one key maximum per
// positive region, parabolic refinement of the strong ones (height above 0.5), and the first refined
// peak that reaches 0.93 of the highest gives the period. Works on raw, unnormalised values.
// All storage is sized by the constructor; the calls never allocate for sequences up to that length.
class AutocorrelationPeaks
{
public:
    struct Estimate
    {
        float position; // lag in samples, fractional
        float height;
        size_t peak;    // the key maximum it was refined from
    };

    explicit AutocorrelationPeaks (size_t maxSequenceLength);

    // The period in samples (fractional), or -1 when no key maximum is strong enough.
    //
    // With recordLength L > 0 the sequence is taken as the linear autocorrelation of an L-sample
    // record (lag k at index k, mirrored above length / 2). The raw values shrink with the overlap
    // L - k, which leans every peak towards shorter lags; so the chosen peak's position is refined on
    // a[k] / (L - k) instead, while the choice itself stays on the raw values.
    float findPeriod (const float* sequence, size_t length, size_t recordLength = 0) noexcept;

    // Results of the last findPeriod call, in list order.
    const Estimate* getEstimates() const noexcept { return estimates.data(); }
    size_t getNumEstimates() const noexcept { return numEstimates; }
    const size_t* getKeyMaxima() const noexcept { return keyMaxima.data(); }
    size_t getNumKeyMaxima() const noexcept { return numKeyMaxima; }

    static constexpr float minimumPeakHeight = 0.5f;
    static constexpr double cutoffFraction = 0.93;

private:
    void findKeyMaxima (const float* a, size_t length) noexcept;
    void addKeyMaximum (size_t position) noexcept;
    static float refineOnOverlap (const float* a, size_t length, size_t peak, size_t recordLength) noexcept;

    size_t capacity;
    size_t maxKeyMaxima;
    std::vector<size_t> keyMaxima;
    std::vector<Estimate> estimates;
    size_t numKeyMaxima = 0;
    size_t numEstimates = 0;
};
