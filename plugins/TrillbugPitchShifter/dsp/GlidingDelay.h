#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

/** A multichannel delay whose length glides to a new target instead of jumping.

    While the length moves, the read position runs a little faster or slower than the write position
    (at most `maximumSpeedChange` away from 1) and the output is read between samples with cubic
    interpolation, so a change of length never clicks or drops out; it approaches its target
    exponentially (time constant `glideSeconds`, the last samples at `minimumSpeedChange`) and then
    sits on it exactly. While everything the delay holds is silence, a new length is taken at once.
    Storage is sized at construction; process allocates nothing. */
class GlidingDelay
{
public:
    static constexpr double glideSeconds = 0.05;
    static constexpr double maximumSpeedChange = 0.25;
    static constexpr double minimumSpeedChange = 0.002; // the last few samples of a glide, about 3 cents

    GlidingDelay (std::size_t channels, std::size_t longestDelay, double sampleRate)
        : size (longestDelay + 4),
          storage (std::max<std::size_t> (channels, 1), std::vector<float> (size, 0.0f)),
          approach (1.0 / std::max (1.0, glideSeconds * sampleRate))
    {
    }

    /** The length to glide to, in samples; kept within 0 ... the longest delay. */
    void setTarget (double samples) noexcept
    {
        target = std::clamp (std::round (samples), 0.0, static_cast<double> (size - 4));
    }

    /** Takes the target length at once. */
    void jumpToTarget() noexcept { current = target; }

    double getTarget() const noexcept { return target; }
    double getCurrent() const noexcept { return current; }

    /** Delays n samples of every channel in place, starting at `offset`. */
    void process (float* const* channels, std::size_t channelCount, std::size_t offset, std::size_t n) noexcept
    {
        channelCount = std::min (channelCount, storage.size());

        for (std::size_t i = 0; i < n; ++i)
        {
            bool silent = true;
            for (std::size_t c = 0; c < channelCount; ++c)
                silent = silent && channels[c][offset + i] == 0.0f;

            silentRun = silent ? std::min (silentRun + 1, size) : 0;
            advance();

            for (std::size_t c = 0; c < channelCount; ++c)
            {
                auto& line = storage[c];
                line[writeIndex] = channels[c][offset + i];
                channels[c][offset + i] = read (line);
            }

            writeIndex = writeIndex + 1 == size ? 0 : writeIndex + 1;
        }
    }

private:
    void advance() noexcept
    {
        const auto distance = target - current;

        if (distance == 0.0)
            return;

        // Everything that could be read between the two lengths is silence: nothing to glide over.
        if (static_cast<double> (silentRun) > std::max (current, target) + 3.0)
        {
            current = target;
            return;
        }

        const auto speedChange = std::clamp (std::abs (distance) * approach, minimumSpeedChange, maximumSpeedChange);
        current = std::abs (distance) <= speedChange ? target : current + std::copysign (speedChange, distance);
    }

    float read (const std::vector<float>& line) const noexcept
    {
        const auto whole = static_cast<std::size_t> (current);
        const auto fraction = static_cast<float> (current - static_cast<double> (whole));
        const auto at = [&] (std::size_t back) { return line[(writeIndex + size - back) % size]; };

        if (fraction == 0.0f)
            return at (whole);

        // Catmull-Rom between the samples `whole` and `whole + 1` back; `whole - 1` may be the one
        // just written.
        const auto y0 = at (whole == 0 ? 0 : whole - 1), y1 = at (whole), y2 = at (whole + 1), y3 = at (whole + 2);
        const auto t = fraction;
        return y1 + 0.5f * t * ((y2 - y0) + t * ((2.0f * y0 - 5.0f * y1 + 4.0f * y2 - y3) + t * (3.0f * (y1 - y2) + y3 - y0)));
    }

    const std::size_t size;
    std::vector<std::vector<float>> storage;
    const double approach;
    double target = 0.0, current = 0.0;
    std::size_t writeIndex = 0, silentRun = 0;
};
