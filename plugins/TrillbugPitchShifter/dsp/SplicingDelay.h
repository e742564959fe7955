#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

/** A multichannel delay whose length changes at chosen moments by a short crossfade.

    A new length is scheduled to take effect once a given number of samples more has passed through.
    When that moment comes the output crossfades over `fadeSeconds` (raised cosine) from the tap at
    the old length to the tap at the new one: the read position never runs off speed, so a change of
    length neither bends the pitch nor clicks. A change due less than one fade after the one before
    it gives that one its length instead (at the earlier moment), so fades never overlap; changes are
    scheduled at most `longestSchedule` samples ahead, which sizes the queue. Storage is sized at
    construction; process allocates nothing.

    Instead of a length, a change may choose the bypass: from then on the output is a second signal
    the caller gives for the same samples (process's `bypass`), reached and left by the same crossfade.
    The delay line goes on taking its input meanwhile, so a later length finds it full. */
class SplicingDelay
{
public:
    static constexpr double fadeSeconds = 0.005;

    SplicingDelay (std::size_t channels, std::size_t longestDelay, double sampleRate, std::size_t longestSchedule)
        : size (longestDelay + 1),
          storage (std::max<std::size_t> (channels, 1), std::vector<float> (size, 0.0f)),
          fade (std::max<std::size_t> (1, static_cast<std::size_t> (std::lround (fadeSeconds * sampleRate)))),
          pending (longestSchedule / fade.size() + 2)
    {
        constexpr double pi = 3.141592653589793;
        for (std::size_t i = 0; i < fade.size(); ++i)
            fade[i] = static_cast<float> (0.5 - 0.5 * std::cos (pi * (static_cast<double> (i) + 0.5) / static_cast<double> (fade.size())));
        fadePosition = fade.size();
    }

    /** Takes a length (or the bypass) at once, dropping whatever was scheduled; a length is kept
        within 0 ... the longest delay. */
    void jumpTo (double samples, bool bypassed = false) noexcept
    {
        current = { clampedLength (samples), bypassed };
        pendingCount = pendingHead = 0;
        fadePosition = fade.size();
    }

    /** Changes the length (or goes to or from the bypass) once `after` more samples have been processed. */
    void schedule (double samples, std::size_t after, bool bypassed = false) noexcept
    {
        const Tap tap { clampedLength (samples), bypassed };
        const auto due = processed + after;

        if (pendingCount > 0)
        {
            auto& last = pending[(pendingHead + pendingCount - 1) % pending.size()];
            if (due < last.due + fade.size() || pendingCount == pending.size())
            {
                last.tap = tap;
                return;
            }
        }

        pending[(pendingHead + pendingCount) % pending.size()] = { due, tap };
        ++pendingCount;
    }

    /** Delays n samples of every channel in place, starting at `offset`. While the bypass is chosen
        the output is `bypass` (n samples of each channel from its start; null reads the delay line). */
    void process (float* const* channels, std::size_t channelCount, std::size_t offset, std::size_t n,
                  const float* const* bypass = nullptr) noexcept
    {
        channelCount = std::min (channelCount, storage.size());

        for (std::size_t i = 0; i < n; ++i)
        {
            if (fadePosition == fade.size() && pendingCount > 0 && pending[pendingHead].due <= processed)
                startFade();

            for (std::size_t c = 0; c < channelCount; ++c)
            {
                auto& line = storage[c];
                line[writeIndex] = channels[c][offset + i];
                const auto tapped = [&] (const Tap& tap) {
                    return tap.bypassed && bypass != nullptr ? bypass[c][i] : at (line, tap.length);
                };
                channels[c][offset + i] = fadePosition < fade.size() ? tapped (previous) + fade[fadePosition] * (tapped (current) - tapped (previous))
                                                                     : tapped (current);
            }

            fadePosition = std::min (fadePosition + 1, fade.size());
            writeIndex = writeIndex + 1 == size ? 0 : writeIndex + 1;
            ++processed;
        }
    }

private:
    struct Tap
    {
        std::size_t length = 0;
        bool bypassed = false;

        bool operator== (const Tap& other) const noexcept { return length == other.length && bypassed == other.bypassed; }
    };

    struct Change
    {
        std::uint64_t due = 0;
        Tap tap;
    };

    std::size_t clampedLength (double samples) const noexcept
    {
        return static_cast<std::size_t> (std::clamp (std::round (samples), 0.0, static_cast<double> (size - 1)));
    }

    void startFade() noexcept
    {
        previous = current;
        current = pending[pendingHead].tap;
        pendingHead = (pendingHead + 1) % pending.size();
        --pendingCount;
        fadePosition = previous == current ? fade.size() : 0;
    }

    float at (const std::vector<float>& line, std::size_t back) const noexcept { return line[(writeIndex + size - back) % size]; }

    const std::size_t size;
    std::vector<std::vector<float>> storage;
    std::vector<float> fade;
    std::vector<Change> pending;
    std::size_t pendingHead = 0, pendingCount = 0;
    Tap current, previous;
    std::size_t fadePosition = 0;
    std::size_t writeIndex = 0;
    std::uint64_t processed = 0;
};
