/*
 * Checks the path from the history rings through the display link to an editor's callbacks. The
 * tests push blocks through a prepared processor and then run the message loop, which lets the
 * link's timer deliver. Until that loop runs, a filled pair stays waiting, and several tests use
 * this to control exactly when delivery happens. A receiver stands in for the editor and notes
 * both the values and the order of the calls.
 */
#include "tests/SidechainTestSupport.h"

using namespace mg::test;
using namespace sidechain::test;

namespace
{
    /** What an editor's two callbacks received, in order. */
    struct Receiver
    {
        std::vector<juce::String> order;
        std::vector<float> input, gain;

        // The callbacks hold this receiver's address, so the link must be closed or gone before
        // the receiver is destroyed.
        void listen (DisplayLink& link)
        {
            link.open ([this] (const std::vector<float>& v) { order.push_back ("input"); input = v; },
                       [this] (const std::vector<float>& v) { order.push_back ("gain"); gain = v; });
        }
    };

    void processBlocks (juce::AudioProcessor& p, int blocks, float value, int blockSize = 512)
    {
        auto block = constantSignal (2, blockSize, value);
        for (int b = 0; b < blocks; ++b)
        {
            // Processing overwrites the block, so it is refilled each time. Otherwise the second
            // block would start from the first one's output.
            juce::FloatVectorOperations::fill (block.getWritePointer (0), value, blockSize);
            juce::FloatVectorOperations::fill (block.getWritePointer (1), value, blockSize);
            process (p, block);
        }
    }
}

TEST (HistoryRing, KeepsTheNewestValuesInTimeOrder)
{
    HistoryRing ring;
    std::vector<float> snapshot ((size_t) HistoryRing::length);

    ring.copyInTimeOrder (snapshot.data());
    EXPECT_TRUE (std::all_of (snapshot.begin(), snapshot.end(), [] (float v) { return v == 0.0f; }));

    // More than a whole ring: only the last `length` values stay, oldest first.
    const auto written = HistoryRing::length + 1234;
    // Each value is its own write index, so after the wrap the snapshot must run from 1234 to
    // length + 1233.
    for (int i = 0; i < written; ++i)
        ring.write ((float) i);
    ring.copyInTimeOrder (snapshot.data());
    for (int j = 0; j < HistoryRing::length; ++j)
        ASSERT_EQ (snapshot[(size_t) j], (float) (written - HistoryRing::length + j)) << j;
    // The write position is the count of writes modulo the length. Clearing zeroes the values but
    // leaves this position alone, as checked again below.
    EXPECT_EQ (ring.position(), 1234);

    ring.clear();
    ring.copyInTimeOrder (snapshot.data());
    EXPECT_TRUE (std::all_of (snapshot.begin(), snapshot.end(), [] (float v) { return v == 0.0f; }));
    EXPECT_EQ (ring.position(), 1234);
    ring.write (5.0f);
    EXPECT_EQ (ring.newest(), 5.0f);
}

TEST (DisplayLink, NothingIsHandedOverWhileNoEditorListens)
{
    auto sidechain = preparedSidechain();
    processBlocks (*sidechain, 40, 0.5f);
    EXPECT_FALSE (sidechain->displayLink.isListening());
    EXPECT_EQ (sidechain->displayLink.handedOver(), 0);
    EXPECT_FALSE (sidechain->displayLink.isWaiting());
}

TEST (DisplayLink, SnapshotsArriveInputThenGainWithTheHistoryFromBeforeOpening)
{
    auto sidechain = preparedSidechain();
    FixedPlayHead head;
    sidechain->setPlayHead (&head);
    // These samples must still appear in the first snapshot, because the rings record whether or
    // not anyone listens.
    processBlocks (*sidechain, 1, 0.25f);   // before anyone listens

    Receiver receiver;
    receiver.listen (sidechain->displayLink);
    processBlocks (*sidechain, 1, 0.5f);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return receiver.order.size() >= 2; }));

    EXPECT_EQ (receiver.order, (std::vector<juce::String> { "input", "gain" }));
    ASSERT_EQ (receiver.input.size(), (size_t) HistoryRing::length);
    ASSERT_EQ (receiver.gain.size(), (size_t) HistoryRing::length);

    // Age counts back from the newest value at 0. With blocks of 512, ages 0 to 511 are the latest
    // block, 512 to 1023 the one before, and 1024 was never written.
    const auto newest = [] (const std::vector<float>& v, int age) { return v[v.size() - 1 - (size_t) age]; };
    EXPECT_FLOAT_EQ (newest (receiver.input, 0), 0.6875f);        // 0.5 after the input stage
    EXPECT_FLOAT_EQ (newest (receiver.input, 511), 0.6875f);
    // This is the clip formula for 0.25: 0.375 - 0.0078125 = 0.3671875.
    EXPECT_FLOAT_EQ (newest (receiver.input, 512), 0.25f * 1.5f - 0.5f * 0.25f * 0.25f * 0.25f);
    EXPECT_EQ (newest (receiver.input, 1024), 0.0f);
    EXPECT_FLOAT_EQ (newest (receiver.gain, 0), sidechain->gainHistory().newest());
    // The curve moves two table frames per sample here, so the 1024th sample reads frame 2046. The
    // count includes the block played before the receiver listened.
    EXPECT_FLOAT_EQ (newest (receiver.gain, 0), sidechain->shapeTable (0).getSample (0, 2 * 1023));

    // Stopped: the gain snapshot is all zeros while the input keeps moving.
    head.playing = false;
    // Emptying the order makes the wait below end on a new pair, not on the one already received.
    receiver.order.clear();
    processBlocks (*sidechain, 1, -0.5f);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return receiver.order.size() >= 2; }));
    EXPECT_TRUE (std::all_of (receiver.gain.begin(), receiver.gain.end(), [] (float g) { return g == 0.0f; }));
    EXPECT_EQ (newest (receiver.input, 0), 0.0f);                 // negative half-waves give 0
    EXPECT_FLOAT_EQ (newest (receiver.input, 512), 0.6875f);

    // The receiver and the play head are destroyed before the processor, which still holds
    // pointers to both, so they are detached first.
    sidechain->displayLink.close();
    sidechain->setPlayHead (nullptr);
}

TEST (DisplayLink, NothingIsDeliveredAfterTheReceiverOrTheProcessorIsGone)
{
    Receiver receiver;
    {
        auto sidechain = preparedSidechain();
        receiver.listen (sidechain->displayLink);
        // No message loop runs between these blocks. The first fills the pair and the other two
        // find it waiting, which is why the count below is 1.
        processBlocks (*sidechain, 3, 0.5f);
        EXPECT_TRUE (sidechain->displayLink.isWaiting());

        sidechain->displayLink.close();
        processBlocks (*sidechain, 3, 0.5f);
        // Gives a timer that was still running the time to deliver the dropped pair, which would
        // show up in the order.
        runMessageLoopFor (50);
        EXPECT_TRUE (receiver.order.empty());
        EXPECT_FALSE (sidechain->displayLink.isWaiting());
        EXPECT_EQ (sidechain->displayLink.handedOver(), 1);

        // Listening again: fills from the next block.
        receiver.listen (sidechain->displayLink);
        processBlocks (*sidechain, 1, 0.5f);
        ASSERT_TRUE (runMessageLoopUntil ([&] { return receiver.order.size() >= 2; }));

        // The processor goes while a pair is waiting and its link still listens.
        processBlocks (*sidechain, 1, 0.5f);
        // The receiver outlives the processor on purpose, so a delivery after the processor's end
        // would be recorded here.
        receiver.order.clear();
    }
    runMessageLoopFor (50);
    EXPECT_TRUE (receiver.order.empty());
}

TEST (DisplayLink, MemoryStaysFlatWhileTheMessageThreadIsBlocked)
{
    auto sidechain = preparedSidechain();
    FixedPlayHead playing;
    sidechain->setPlayHead (&playing);
    Receiver receiver;
    receiver.listen (sidechain->displayLink);

    // A minute of blocks with nobody taking the snapshots: one pair waits, the rest skip their copy.
    auto block = noiseSignal (2, 512);
    // The block and the MIDI buffer are made before counting starts, so that only the processing
    // calls are measured.
    juce::MidiBuffer midi;
    size_t allocations = 0;
    {
        AllocationScope scope;
        // The integer division gives 5167 blocks.
        for (int b = 0; b < 44100 * 60 / 512; ++b)
            sidechain->processBlock (block, midi);
        allocations = scope.count();
    }
    EXPECT_EQ (allocations, 0u);
    EXPECT_EQ (sidechain->displayLink.handedOver(), 1);
    EXPECT_TRUE (sidechain->displayLink.isWaiting());

    ASSERT_TRUE (runMessageLoopUntil ([&] { return receiver.order.size() >= 2; }));
    // The extra time would reveal a second delivery. No block has run since, so exactly one pair
    // may arrive.
    runMessageLoopFor (30);
    EXPECT_EQ (receiver.order.size(), 2u);

    // Delivery has freed the storage, so the next block can claim it and the count rises to 2.
    sidechain->processBlock (block, midi);
    EXPECT_EQ (sidechain->displayLink.handedOver(), 2);
    sidechain->displayLink.close();
    sidechain->setPlayHead (nullptr);
}
