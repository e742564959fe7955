#include "bench/BareStretcher.h"
#include "bench/Measurements.h"
#include <rubberband/RubberBandStretcher.h>
#include <random>
#include <vector>

namespace bench
{

double bareStretcherRealTimeFactor (int block, double seconds)
{
    using RubberBand::RubberBandStretcher;
    constexpr int rate = 48000, channels = 2;

    RubberBandStretcher stretcher (rate, channels,
                                   RubberBandStretcher::OptionProcessRealTime
                                       | RubberBandStretcher::OptionPitchHighConsistency
                                       | RubberBandStretcher::OptionEngineFiner,
                                   1.0, 1.0);

    std::vector<std::vector<float>> input (channels, std::vector<float> ((size_t) block)),
                                    output (channels, std::vector<float> ((size_t) block * 4));
    std::vector<const float*> in;
    std::vector<float*> out;
    for (int c = 0; c < channels; ++c)
    {
        in.push_back (input[(size_t) c].data());
        out.push_back (output[(size_t) c].data());
    }

    std::minstd_rand random (1);
    std::uniform_real_distribution<float> noise (-0.25f, 0.25f);
    const auto blocks = (int) (seconds * rate / block);

    const auto start = threadCpuSeconds();
    for (int i = 0; i < blocks; ++i)
    {
        for (auto& channel : input)
            for (auto& sample : channel)
                sample = noise (random);

        stretcher.process (in.data(), (size_t) block, false);
        while (stretcher.available() > 0)
            stretcher.retrieve (out.data(), (size_t) juce::jmin (stretcher.available(), block * 4));
    }
    return (double) blocks * block / rate / juce::jmax (threadCpuSeconds() - start, 1.0e-9);
}

} // namespace bench
