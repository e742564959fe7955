// The plug-in's printing side: what the engine recorded reaches the standard error stream from the
// message thread's timer, on releaseResources and when the processor goes.

#include "source/PluginProcessor.h"
#include "tests/support/PluginTestSupport.h"

#include <chrono>
#include <string>
#include <thread>

using namespace mg::test;

namespace
{
const char* const underrunLine = "RubberBandR3PitchShifter::runImpl: buffer underrun: required = 512, available = 3\n";

void recordUnderrun (TrillbugPitchShifterAudioProcessor& processor)
{
    processor.getDiagnostics().record (ShifterDiagnostics::Kind::bufferUnderrun, 512, 3);
}

/** Dispatches this (the message) thread's messages, timer callbacks among them, until something is
    printed; gives up after ten seconds so that a printer without a timer fails instead of hanging. */
std::string printedByTimers()
{
    std::string printed;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds (10);

    while (printed.empty() && std::chrono::steady_clock::now() < giveUp)
    {
        testing::internal::CaptureStderr();
        pumpMessages();
        printed += testing::internal::GetCapturedStderr();
        std::this_thread::sleep_for (std::chrono::milliseconds (10));
    }

    return printed;
}

std::string printedBy (const std::function<void()>& action)
{
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}
} // namespace

TEST (PitchShifterDiagnostics, RecordedLinesArePrintedByTheTimerOnReleaseAndOnDestruction)
{
    auto processor = createProcessor<TrillbugPitchShifterAudioProcessor>();
    ASSERT_NE (processor, nullptr);
    prepare (*processor, 48000.0, 512);

    recordUnderrun (*processor);
    EXPECT_EQ (printedByTimers(), underrunLine);

    recordUnderrun (*processor);
    EXPECT_EQ (printedBy ([&] { processor->releaseResources(); }), underrunLine);

    prepare (*processor, 48000.0, 512);
    recordUnderrun (*processor);
    EXPECT_EQ (printedBy ([&] { processor.reset(); }), underrunLine);
}

TEST (PitchShifterDiagnostics, ProcessingAtUsualSettingsPrintsNothing)
{
    auto processor = createProcessor<TrillbugPitchShifterAudioProcessor>();
    prepare (*processor, 48000.0, 512);
    setParameter (*processor, "pitch", 7.0f);
    auto signal = sineSignal (2, 8192 + 24000, 330.0, 48000.0);
    processInBlocks (*processor, signal, 512);

    EXPECT_EQ (printedBy ([&] { processor->releaseResources(); }), "");
}
