// The diagnostics path: recorded on the processing side without I/O or allocation, printed with
// their exact lines when drained, dropped and counted when the queue is full.

#include "dsp/RubberBandR3PitchShifter.h"
#include "dsp/SingleProducerQueue.h"
#include "tests/DiagnosticsCapture.h"
#ifndef TRILLBUG_SANITIZED_BUILD
#include "tests/SystemAllocationCounter.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

using trillbug::test::printedOnlyWhenDrained;

namespace
{
/** A stretcher that neither allocates nor keeps anything: it offers `output` samples of silence
    and asks for `required` samples of input. */
class QuietStretcher final : public PitchStretcher
{
public:
    void reset() override {}
    void setPitchScale (double) override {}
    void setFormantScale (double) override {}
    void setFormantOption (FormantOption) override {}
    size_t getStartDelay() const override { return 0; }
    double getShiftDelay (double) const override { return 0.0; }
    // The tests change this between blocks; 0 means that the engine has nothing to feed.
    size_t getSamplesRequired() const override { return required; }
    void process (const float* const*, size_t, bool) override {}
    int available() const override { return output; }

    // Claims to deliver whatever is asked for, even beyond `output`, so a short count never comes
    // from here.
    size_t retrieve (float* const* destination, size_t samples) const override
    {
        for (size_t c = 0; c < channels; ++c)
            std::fill (destination[c], destination[c] + samples, 0.0f);
        return samples;
    }

    // With these defaults the stretcher takes input but never offers output, which makes the
    // engine run into an underrun.
    size_t channels = 1, required = 1024;
    int output = 0;
};

// An engine around a QuietStretcher, ready to run. The engine owns the stretcher, and the raw
// pointer stays behind so that a test can alter it between blocks.
struct QuietRig
{
    explicit QuietRig (ShifterDiagnostics* log = nullptr)
        : stretcher (new QuietStretcher()),
          engine (std::unique_ptr<PitchStretcher> (stretcher), 48000, 1, log),
          audio (4096, 0.0f)
    {
        // The block is processed in place in `audio`, so a run must not exceed its 4096 samples.
        engine.inputs[0] = engine.outputs[0] = audio.data();
    }

    // Declared before `engine`, whose initialiser reads it.
    QuietStretcher* stretcher; // owned by the engine
    RubberBandR3PitchShifter engine;
    std::vector<float> audio;
};

std::string lines (std::initializer_list<const char*> texts)
{
    std::string joined;
    for (const auto* text : texts)
        joined += text;
    return joined;
}

const char* const underrunOf1024 = "RubberBandR3PitchShifter::runImpl: buffer underrun: required = 1024, available = 0\n";
} // namespace

TEST (ShifterDiagnostics, AFullQueueKeepsTheFirstRecordsAndCountsTheRest)
{
    ShifterDiagnostics log;
    // Five more than fit, so exactly these five must turn up in the dropped count.
    const auto total = static_cast<int> (ShifterDiagnostics::capacity) + 5;
    // Each record carries its index, which shows in the printed line which records were kept and
    // in what order.
    for (int i = 0; i < total; ++i)
        log.record (ShifterDiagnostics::Kind::ringSkip, i, 0);

    std::vector<std::string> printed;
    // One more than the capacity, because the line about dropped records counts too.
    EXPECT_EQ (log.drain ([&printed] (const char* line) { printed.emplace_back (line); }), ShifterDiagnostics::capacity + 1);
    ASSERT_EQ (printed.size(), ShifterDiagnostics::capacity + 1);
    EXPECT_EQ (printed.front(), "WARNING: RingBuffer::skip: 0 requested, only 0 available\n");
    // The capacity is 256, so index 255 is the last record kept.
    EXPECT_EQ (printed[ShifterDiagnostics::capacity - 1], "WARNING: RingBuffer::skip: 255 requested, only 0 available\n");
    EXPECT_EQ (printed.back(), "RubberBandR3PitchShifter: 5 further diagnostics dropped (queue full)\n");

    // Room again, and the count starts over.
    log.record (ShifterDiagnostics::Kind::stretcherStalled, 3, 1024);
    // The action is empty because the record has already been made above.
    EXPECT_EQ (printedOnlyWhenDrained (log, [] {}), "RubberBandR3PitchShifter::runImpl: stretcher stalled: fed = 3, chunk = 1024\n");
    EXPECT_EQ (log.drainToStandardError(), 0u);
}

TEST (ShifterDiagnostics, QueueBetweenTwoThreadsKeepsOrderAndLosesOnlyWhatItCounts)
{
    // Far more values than the 64 slots, so the queue wraps round many times and may drop some
    // whenever the reader falls behind.
    constexpr std::uint64_t total = 1'000'000;
    SingleProducerQueue<std::uint64_t, 64> queue;
    std::atomic<bool> finished { false };

    std::thread producer ([&] {
        for (std::uint64_t i = 0; i < total; ++i)
            queue.push (i);
        finished.store (true);
    });

    std::uint64_t received = 0, outOfOrder = 0, next = 0, value = 0;
    for (auto done = false; ! done;)
    {
        done = finished.load(); // read before the last pops, so nothing pushed is missed
        while (queue.pop (value))
        {
            // Gaps are allowed, as dropped values leave them; repeats and steps back are not.
            // After 7 `next` is 8, so 12 passes and another 7 is counted.
            outOfOrder += value < next ? 1 : 0;
            next = value + 1;
            ++received;
        }
        std::this_thread::yield();
    }
    // The producer has to be finished before the dropped count is taken, or the sum below could
    // miss late drops.
    producer.join();

    EXPECT_EQ (outOfOrder, 0u);
    EXPECT_EQ (received + queue.takeDroppedCount(), total);
}

TEST (ShifterDiagnostics, EngineRecordsIntoTheLogItIsGiven)
{
    ShifterDiagnostics shared;
    QuietRig rig (&shared);
    // No output is offered, so the run must leave one underrun line in the log passed in.
    EXPECT_EQ (printedOnlyWhenDrained (shared, [&rig] { rig.engine.runBlock (2048); }), underrunOf1024);
    EXPECT_EQ (rig.engine.drainDiagnostics(), 0u);
}

#ifndef TRILLBUG_SANITIZED_BUILD // the sanitizer's allocator replaces the counting one
TEST (ShifterDiagnostics, RecordingNeitherPrintsNorAllocates)
{
    QuietRig rig;
    ShifterDiagnostics ringLog;
    // Reports to its own log, which keeps its lines apart from the engine's.
    RingBuffer<float> ring (4, ringLog);
    float sample = 0.0f;

    size_t allocations = 0;
    const auto engineLines = printedOnlyWhenDrained ([&] {
        // Opened inside the action, so the strings of the stderr capture around it are not
        // counted.
        trillbug::test::SystemAllocationScope scope;
        rig.engine.runBlock (2048);   // no output at all: an underrun
        // Zero required samples leave nothing to feed, hence "fed = 0" in the stall line, and 1 <<
        // 20 is the chunk of 1048576 that does not fit into 17408.
        rig.stretcher->required = 0;  // wants nothing, offers more than the rings hold: overflow and stall
        rig.stretcher->output = 1 << 20;
        rig.engine.runBlock (1024);
        ring.read (&sample, 1);
        ring.skip (2);
        // Read while the scope is still open and stored outside, so that the check can wait until
        // the capture is over.
        allocations = scope.count();
    }, [&rig] { rig.engine.drainDiagnostics(); });

    EXPECT_EQ (allocations, 0u);
    EXPECT_EQ (engineLines, lines ({ underrunOf1024,
        "RubberBandR3PitchShifter::runImpl: buffer is not large enough: size = 17408, chunk = 1048576, space = 17408 (buffer contains 0 unread)\n",
        "RubberBandR3PitchShifter::runImpl: stretcher stalled: fed = 0, chunk = 1024\n" }));
    // Drained separately: the read and the skip on the empty ring each leave one line, in the
    // order of the calls.
    EXPECT_EQ (printedOnlyWhenDrained (ringLog, [] {}), lines ({ "WARNING: RingBuffer::read: 1 requested, only 0 available\n",
                                                                "WARNING: RingBuffer::skip: 2 requested, only 0 available\n" }));
}
#endif
