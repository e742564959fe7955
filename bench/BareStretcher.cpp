#include "bench/BareStretcher.h"
#include "bench/Measurements.h"
#include <juce_audio_basics/juce_audio_basics.h>
#include <rubberband/RubberBandStretcher.h>
#include <vector>

namespace bench
{

double bareStretcherRealTimeFactor (int block, double seconds)
{
    using RubberBand::RubberBandStretcher;
    constexpr int rate = 48000, channels = 2;
    constexpr size_t primingSilence = 8192; // what the plug-in feeds before its first block at 48 kHz

    // The plug-in runs its stretcher with the host's denormal mode switched off.
    juce::ScopedNoDenormals noDenormals;

    // The plug-in's stretcher at its default settings: real time, high pitch consistency, the finer
    // engine, pitch scale 1, formants shifted with a formant scale of 1, one stretcher for both channels.
    RubberBandStretcher stretcher (rate, channels,
                                   RubberBandStretcher::OptionProcessRealTime
                                       | RubberBandStretcher::OptionPitchHighConsistency
                                       | RubberBandStretcher::OptionEngineFiner,
                                   1.0, 1.0);
    stretcher.setPitchScale (1.0);
    stretcher.setFormantOption (RubberBandStretcher::OptionFormantShifted);
    stretcher.setFormantScale (1.0);

    const auto outputSize = (int) primingSilence * 4;
    std::vector<std::vector<float>> input (channels, std::vector<float> (primingSilence, 0.0f)),
                                    output (channels, std::vector<float> ((size_t) outputSize));
    std::vector<const float*> in ((size_t) channels);
    std::vector<float*> out;
    for (auto& channel : output)
        out.push_back (channel.data());

    // Feeds one block the way the plug-in does: pieces of at most what the stretcher asks for,
    // everything it has ready taken out after each piece.
    const auto feed = [&] (size_t samples)
    {
        for (size_t done = 0; done < samples;)
        {
            const auto piece = juce::jmin (stretcher.getSamplesRequired(), samples - done);
            for (int c = 0; c < channels; ++c)
                in[(size_t) c] = input[(size_t) c].data() + done;
            stretcher.process (in.data(), piece, false);
            done += piece;

            const auto available = juce::jmin (stretcher.available(), outputSize);
            if (available > 0)
                stretcher.retrieve (out.data(), (size_t) available);
            else if (piece == 0)
                break;
        }
    };

    feed (primingSilence);

    // The same noise and the same warm-up as the plug-in's measurement.
    juce::Random random (1);
    const auto fillNoise = [&]
    {
        for (auto& channel : input)
            for (int n = 0; n < block; ++n)
                channel[(size_t) n] = 0.25f * (random.nextFloat() * 2.0f - 1.0f);
    };

    fillNoise();
    for (int i = 0; i < 50; ++i)
        feed ((size_t) block);

    const auto blocks = (int) (seconds * rate / block);
    double cpu = 0;
    for (int i = 0; i < blocks; ++i)
    {
        fillNoise();
        const auto start = threadCpuSeconds();
        feed ((size_t) block);
        cpu += threadCpuSeconds() - start;
    }
    return (double) blocks * block / rate / juce::jmax (cpu, 1.0e-9);
}

} // namespace bench
