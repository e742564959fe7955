#include "tools/skins/SkinPainter.h"

// The suite's on/off switch, shared by every editor with a toggle: neutral grey off, lit green on.
// No caption: the editors show the switch only 15 to 20 pixels high, where a word would not read.
MARROWGATE_SKIN_FACES (toggleButtons)
{
    const juce::Colour lit { 0xff4cc76a };
    return { skins::buttonFace ("resources/Toggle Button Off.png", 1080, 512, false, lit),
             skins::buttonFace ("resources/Toggle Button On.png", 1080, 512, true, lit) };
}
