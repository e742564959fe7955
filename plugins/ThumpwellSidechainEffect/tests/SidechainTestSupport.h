#pragma once

#include "source/PluginProcessor.h"
#include "tests/support/PluginTestSupport.h"

namespace juce
{
    // JUCE's own step of the message loop (Linux): dispatches one message, waiting for one unless told not to.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace sidechain::test
{
    /** Runs the message loop until `done` holds or a generous deadline passes; true when it held. */
    template <typename Condition>
    bool runMessageLoopUntil (Condition&& done, int deadlineMs = 5000)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) deadlineMs;
        while (! done())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            if (! juce::dispatchNextMessageOnSystemQueue (true))
                juce::Thread::sleep (1);
        }
        return true;
    }

    /** Runs the message loop for a while, handling whatever arrives. */
    inline void runMessageLoopFor (int ms)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) ms;
        while (juce::Time::getMillisecondCounter() < end)
            if (! juce::dispatchNextMessageOnSystemQueue (true))
                juce::Thread::sleep (1);
    }

    inline std::unique_ptr<MGPluginAudioProcessor> preparedSidechain (double sampleRate = 44100.0, int blockSize = 512,
                                                                     mg::test::Layout layout = {})
    {
        auto p = mg::test::createProcessor<MGPluginAudioProcessor>();
        mg::test::prepare (*p, sampleRate, blockSize, layout);
        return p;
    }
}
