#pragma once

#include "dsp/HistoryRing.h"
#include <juce_events/juce_events.h>
#include <atomic>
#include <functional>

/** Hands the processor's two history rings (input level and applied gain) to an open editor.

    While an editor listens, each block on the audio thread offers its rings; when no snapshot is
    waiting, they are copied, input then gain, into storage made once here, and marked ready. The
    message thread takes a ready pair and passes it to the editor's callbacks, input first, then
    frees the storage for the next block. So the audio thread never allocates, locks or posts, at
    most one pair ever waits, and blocks that find a pair still waiting simply skip their copy.

    The callbacks are installed, called and removed on the message thread only. Once `close()` has
    returned, or the link (with its processor) is gone, nothing is delivered any more. */
class DisplayLink : private juce::Timer
{
public:
    using Callback = std::function<void (const std::vector<float>&)>;

    DisplayLink();
    ~DisplayLink() override;

    // Message thread ------------------------------------------------------------------------------
    /** Installs the callbacks, then starts listening (snapshots travel from the next block on). */
    void open (Callback inputDisplayCallback, Callback gainDisplayCallback);

    /** Stops listening and removes the callbacks; a pair still waiting is dropped. */
    void close();

    /** Passes a waiting pair to the callbacks (the link's timer does this every few milliseconds). */
    void deliverWaiting();

    // Audio thread --------------------------------------------------------------------------------
    /** After the block's input levels are written: claims the storage and copies the input ring. */
    void offerInput (const HistoryRing& inputRing) noexcept;

    /** After the block's gains are written: copies the gain ring and marks the pair ready. */
    void offerGain (const HistoryRing& gainRing) noexcept;

    // Any thread ----------------------------------------------------------------------------------
    bool isListening() const noexcept { return editorOpen.load(); }

    /** How many pairs have been handed over since the link was made. */
    int handedOver() const noexcept { return pairsHandedOver.load(); }

    /** True while a pair waits for the message thread. */
    bool isWaiting() const noexcept { return state.load() == ready; }

private:
    void timerCallback() override { deliverWaiting(); }

    enum State { idle, filling, ready };

    Callback inputDisplayCallback, gainDisplayCallback;
    std::atomic<bool> editorOpen { false };
    std::atomic<int> state { idle };
    std::atomic<int> pairsHandedOver { 0 };
    std::vector<float> inputSnapshot, gainSnapshot;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DisplayLink)
};
