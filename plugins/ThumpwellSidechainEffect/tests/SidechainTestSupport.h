/*
 * Gives the sidechain tests a processor that is already prepared and owned by the caller, and
 * makes the shared message-loop runners available in their namespace.
 */
#pragma once

#include "source/PluginProcessor.h"
#include "tests/support/PluginTestSupport.h"

namespace sidechain::test
{
    using mg::test::runMessageLoopFor;
    using mg::test::runMessageLoopUntil;

    inline std::unique_ptr<MGPluginAudioProcessor> preparedSidechain (double sampleRate = 44100.0, int blockSize = 512,
                                                                     mg::test::Layout layout = {})
    {
        auto p = mg::test::createProcessor<MGPluginAudioProcessor>();
        mg::test::prepare (*p, sampleRate, blockSize, layout);
        return p;
    }
}
