#include "PitchCorrectionEngine.h"

#include <cmath>

namespace
{
// Brings a delay-line position back into [0, size), whatever its distance outside.
float wrapPosition (float position, float size) noexcept
{
    // With size 4096, position 4100 becomes 4 and -100 becomes 3996.
    if (position >= size || position < 0.0f)
        position -= size * std::floor (position / size);

    // Rounding can land a tiny negative value exactly on size.
    return position >= size || position < 0.0f ? 0.0f : position;
}

int rampLengthFor (float seconds, float sampleRate) noexcept
{
    // Half a tenth-second example aside, the product is formed in double and capped at 1e9 so the
    // cast to int cannot overflow; zero, negative or NaN products give 0, which means no ramp. For
    // 0.1 s at 44100 Hz the result is 4410 steps.
    const double samples = std::floor ((double) seconds * (double) sampleRate);
    return samples > 0.0 ? (int) juce::jmin (samples, 1.0e9) : 0;
}
} // namespace

PitchCorrectionEngine::PitchCorrectionEngine()
{
    for (auto& flag : noteEnabled)
        flag = true;

    rampLength = rampLengthFor (defaultSmoothingSeconds, getSampleRate());
}

void PitchCorrectionEngine::prepare (double newSampleRate)
{
    const float rate = std::isfinite (newSampleRate) && newSampleRate > 0.0 ? (float) newSampleRate : 44100.0f;
    sampleRate = rate;

    delayBuffer.setSize (1, bufferSize);
    delayBuffer.clear();
    analysisBuffer.setSize (1, 2 * analysisSize);
    analysisBuffer.clear();
    samplesSinceLoud = bufferSize;
    latestEstimate = 0.0f;

    // A few milliseconds, but no longer than the look-ahead: a position left by a backward jump then
    // reaches the write pointer no sooner than its fade ends.
    crossfadeLength = juce::jlimit (1, lookAhead, (int) (crossfadeSeconds * rate));
    numFadingTaps = 0;

    for (auto& flag : noteEnabled)
        flag = true;

    const int length = rampLengthFor (defaultSmoothingSeconds, rate);
    rampLength = length;
    resetRequested = false;
    ratio.reset (length);

    detector.setSampleRate ((float) (int) (rate / (float) decimation));

    using Design = juce::dsp::FilterDesign<float>;
    highPassSections = Design::designIIRHighpassHighOrderButterworthMethod (minFrequency, rate, filterOrder);
    lowPassSections = Design::designIIRLowpassHighOrderButterworthMethod (maxFrequency, rate, filterOrder);

    const int sectionsPerDesign = filterOrder / 2;

    for (int i = 0; i < sectionsPerDesign; ++i)
    {
        bandLimit.setSection ((size_t) i, highPassSections[i]->getRawCoefficients());
        bandLimit.setSection ((size_t) (i + sectionsPerDesign), lowPassSections[i]->getRawCoefficients());
    }

    bandLimit.reset();
}

void PitchCorrectionEngine::setSmoothing (float percent) noexcept
{
    const float seconds = percent / 100.0f * maxSmoothingSeconds;
    const int length = rampLengthFor (seconds, getSampleRate());

    // The exchange stores the new length and returns the old one in a single step. At 44100 Hz, 50
    // per cent means 0.1 s, or 4410 steps.
    if (rampLength.exchange (length) != length)
        resetRequested = true;
}

void PitchCorrectionEngine::setNoteEnabled (int pitchClass, bool enabled) noexcept
{
    if (juce::isPositiveAndBelow (pitchClass, NoteTable::notesPerOctave))
        noteEnabled[(size_t) pitchClass] = enabled;
}

bool PitchCorrectionEngine::isNoteEnabled (int pitchClass) const noexcept
{
    return juce::isPositiveAndBelow (pitchClass, NoteTable::notesPerOctave)
        && noteEnabled[(size_t) pitchClass].load();
}

void PitchCorrectionEngine::process (juce::AudioBuffer<float>& buffer) noexcept
{
    if (buffer.getNumChannels() == 0 || delayBuffer.getNumSamples() != bufferSize)
        return;

    if (resetRequested.exchange (false))
        ratio.reset (rampLength.load());

    writePosition = wrapPosition (writePosition, (float) bufferSize);
    readPosition = wrapPosition (readPosition, (float) bufferSize);

    std::array<bool, NoteTable::notesPerOctave> allowed {};

    for (size_t p = 0; p < allowed.size(); ++p)
        allowed[p] = noteEnabled[p].load();

    if (allowedCount < 0 || allowed != allowedFlags)
    {
        allowedFlags = allowed;
        allowedCount = noteTable.buildAllowedList (allowed, allowedList);
    }
    followPitch();

    auto* samples = buffer.getWritePointer (0);
    auto* delay = delayBuffer.getWritePointer (0);

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        const float x = samples[i];
        filterAndDecimate (x);

        if (hopCounter >= hopSize)
        {
            if (samplesSinceLoud < bufferSize)
            {
                hopCounter = 0;
                currentPitch = detectPitch();
                followPitch();
            }
            else
            {
                // Quiet: keep the last pitch and look again half a hop later.
                hopCounter = juce::jlimit (0, hopSize, hopSize / 2);
            }
        }

        ratio.setTargetValue (targetRatio);

        delay[(int) writePosition] = x;
        samplesSinceLoud = std::abs (x) > gateLevel ? 0 : juce::jmin (samplesSinceLoud + 1, bufferSize);

        const int i0 = (int) readPosition;
        int i1 = (int) std::ceil (readPosition);

        if (i1 >= bufferSize)
            i1 = 0;

        const float y = (delay[i1] - delay[i0]) * (readPosition - (float) i0) + delay[i0];
        samples[i] = numFadingTaps > 0 ? readFadingTaps (delay, y) : y;

        advancePointers();
        ++hopCounter;
    }
}

void PitchCorrectionEngine::followPitch() noexcept
{
    targetRatio = NoteTable::correctionRatio (allowedList.data(), allowedCount, currentPitch);

    // Without a pitch the last period stays, for the collision guard while the ratio returns to 1.
    if (currentPitch != -1.0f)
        jumpPeriod = getSampleRate() / currentPitch;
}

void PitchCorrectionEngine::filterAndDecimate (float sample) noexcept
{
    // The filter has to see every sample, even those not stored, because its state advances at the
    // full rate. The low-pass comes before the thinning so that high content does not fold down
    // into the analysis band.
    sample = bandLimit.processSample (sample);
    const int position = (int) writePosition;

    if (position % decimation == 0)
    {
        // Every entry is written twice, a ring length apart, so the newest analysisSize entries always
        // lie side by side somewhere in the buffer.
        auto* ring = analysisBuffer.getWritePointer (0);
        ring[position / decimation] = sample;
        ring[position / decimation + analysisSize] = sample;
    }
}

float PitchCorrectionEngine::detectPitch() noexcept
{
    // The record is a ring whose newest entry sits at the current write index; its doubled copy hands
    // the detector the entries in time order, oldest first, without unrolling.
    const auto* ring = analysisBuffer.getReadPointer (0);
    // The slot after the newest is the oldest: write position 4095 has its newest entry at 1023,
    // so reading starts at 0.
    const int oldest = ((int) writePosition / decimation + 1) % analysisSize;

    float pitch = detector.getPitch (ring + oldest);

    if (pitch < minFrequency || pitch > maxFrequency)
        pitch = -1.0f;

    latestEstimate = pitch;

    if (pitch == -1.0f)
        return -1.0f;

    // Acceptance band of three semitones around the recent estimates (only the newest is kept, so
    // this passes every finite estimate and rejects a NaN).
    const float mean = latestEstimate;
    const float band = semitoneRatio * semitoneRatio * semitoneRatio;
    return pitch > mean / band && band * mean > pitch ? pitch : -1.0f;
}

float PitchCorrectionEngine::lagOf (float position) const noexcept
{
    const float lag = writePosition - position;
    return lag < 0.0f ? lag + (float) bufferSize : lag;
}

void PitchCorrectionEngine::advancePointers() noexcept
{
    const float r = ratio.getNextValue();
    const auto size = (float) bufferSize;

    // Without a pitch the jumps stop, except that a ratio still gliding back to 1 must not carry the
    // read pointer past the write pointer.
    if ((currentPitch != -1.0f || r != (float) unitStep) && jumpPeriod > 0.0f)
    {
        const float period = jumpPeriod;
        const auto horizon = (float) lookAhead;
        const float lag = lagOf (readPosition);

        if (lag <= horizon * (r - (float) unitStep))
            jump (-period); // would catch up within the look-ahead: one period back
        else if (size - lag <= horizon * ((float) unitStep - r))
            jump (period);  // the write pointer would lap it within the look-ahead: one period on
        else if (currentPitch != -1.0f && lag > period + horizon && numFadingTaps < maxFadingTaps - 1)
            jump (period);  // falling out of time with the input: one period on
    }

    if (numFadingTaps > 0)
        advanceFadingTaps (r);

    writePosition = wrapPosition (writePosition + (float) unitStep, size);
    readPosition = wrapPosition (readPosition + r, size);
}

void PitchCorrectionEngine::jump (float distance) noexcept
{
    float mainGain = 1.0f;

    for (int t = 0; t < numFadingTaps; ++t)
        mainGain -= fadingTaps[(size_t) t].gain;

    if (mainGain > 0.0f)
    {
        if (numFadingTaps == maxFadingTaps)
        {
            // Only jumps that cannot wait come here with every tap busy: the faintest one goes.
            int faintest = 0;

            for (int t = 1; t < numFadingTaps; ++t)
                if (fadingTaps[(size_t) t].gain < fadingTaps[(size_t) faintest].gain)
                    faintest = t;

            fadingTaps[(size_t) faintest] = fadingTaps[(size_t) --numFadingTaps];
        }

        fadingTaps[(size_t) numFadingTaps++] = { readPosition, mainGain, mainGain / (float) crossfadeLength };
    }

    readPosition = wrapPosition (readPosition + distance, (float) bufferSize);
}

float PitchCorrectionEngine::readFadingTaps (const float* delay, float mainSample) const noexcept
{
    float mainGain = 1.0f;
    float sum = 0.0f;

    for (int t = 0; t < numFadingTaps; ++t)
    {
        const auto& tap = fadingTaps[(size_t) t];
        const int i0 = (int) tap.position;
        const int i1 = i0 + 1 < bufferSize ? i0 + 1 : 0;
        sum += tap.gain * ((delay[i1] - delay[i0]) * (tap.position - (float) i0) + delay[i0]);
        mainGain -= tap.gain;
    }

    return sum + juce::jmax (0.0f, mainGain) * mainSample;
}

void PitchCorrectionEngine::advanceFadingTaps (float r) noexcept
{
    const auto size = (float) bufferSize;

    for (int t = 0; t < numFadingTaps;)
    {
        auto& tap = fadingTaps[(size_t) t];
        tap.gain -= tap.step;

        if (tap.gain <= 0.0f)
        {
            tap = fadingTaps[(size_t) --numFadingTaps];
            continue;
        }

        // It moves as the main read position would, but never onto a sample the ring no longer
        // holds or the write pointer has not reached.
        const float lag = juce::jlimit (0.0f, size - 2.0f, lagOf (tap.position) + (float) unitStep - r);
        tap.position = wrapPosition (writePosition + (float) unitStep - lag, size);
        ++t;
    }
}
