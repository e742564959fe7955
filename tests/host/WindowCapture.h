#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace mg::host
{

/** True when an X display can be opened. */
bool displayAvailable();

/** Makes X protocol errors (which a plug-in's window can cause on a bare server) harmless. */
void ignoreXErrors();

/** What the X server shows of a top-level window, child windows (an embedded editor) included. */
juce::Image captureWindow (juce::Component& window);

} // namespace mg::host
