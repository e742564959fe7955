/*
 * Hands pairs of input and gain histories from the audio thread to the editor without a lock. One
 * state guards both snapshots: offerInput claims it and copies the input, offerGain adds the gain
 * and marks the pair ready, and deliverWaiting passes it on and frees the state. Until then, new
 * offers are dropped.
 */
#include "source/DisplayLink.h"

namespace
{
    // Often enough for the display, which repaints every 8 ms.
    constexpr int deliveryIntervalMs = 8;
}

DisplayLink::DisplayLink()
    : inputSnapshot ((size_t) HistoryRing::length, 0.0f),
      gainSnapshot ((size_t) HistoryRing::length, 0.0f)
{
}

DisplayLink::~DisplayLink()
{
    stopTimer();
}

void DisplayLink::open (Callback input, Callback gain)
{
    inputDisplayCallback = std::move (input);
    gainDisplayCallback = std::move (gain);

    // A pair left from an earlier editor is stale.
    auto waiting = (int) ready;
    // Only a finished pair is dropped; a state of `filling` stays with the audio thread.
    state.compare_exchange_strong (waiting, idle);

    editorOpen.store (true);
    startTimer (deliveryIntervalMs);
}

void DisplayLink::close()
{
    editorOpen.store (false);
    stopTimer();
    inputDisplayCallback = {};
    gainDisplayCallback = {};

    auto waiting = (int) ready;
    state.compare_exchange_strong (waiting, idle);
}

void DisplayLink::deliverWaiting()
{
    if (state.load (std::memory_order_acquire) != ready)
        return;

    if (editorOpen.load() && inputDisplayCallback)
        inputDisplayCallback (inputSnapshot);

    if (editorOpen.load() && gainDisplayCallback)
        gainDisplayCallback (gainSnapshot);

    // Freed only after both callbacks, because the audio thread may overwrite the snapshots from
    // here on.
    state.store (idle, std::memory_order_release);
}

void DisplayLink::offerInput (const HistoryRing& inputRing) noexcept
{
    if (! editorOpen.load())
        return;

    auto expected = (int) idle;
    if (! state.compare_exchange_strong (expected, filling, std::memory_order_acquire))
        return;

    inputRing.copyInTimeOrder (inputSnapshot.data());
}

void DisplayLink::offerGain (const HistoryRing& gainRing) noexcept
{
    // Only the audio thread moves the state away from `filling`.
    if (state.load (std::memory_order_relaxed) != filling)
        return;

    if (! editorOpen.load())
    {
        state.store (idle, std::memory_order_relaxed);
        return;
    }

    gainRing.copyInTimeOrder (gainSnapshot.data());
    pairsHandedOver.fetch_add (1);
    // The release pairs with the acquire in deliverWaiting, which then sees both copies complete.
    state.store (ready, std::memory_order_release);
}
