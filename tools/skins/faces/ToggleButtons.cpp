#include "tools/skins/SkinPainter.h"

// The suite's on/off switch, shared by every editor with a toggle: neutral grey off, lit green on.
// No caption: the editors show the switch only 15 to 20 pixels high, where a word would not read.
// The faces are spelled out with their size so that nothing is drawn while the generator's statics
// are still being set up (fonts need the running JUCE).
namespace
{
    skins::Face toggleFace (const juce::String& path, bool on)
    {
        constexpr int width = 1080, height = 512;
        return { path, width, height, true,
                 [on] (juce::Graphics& g)
                 {
                     g.drawImageAt (skins::buttonImage (width, height, on, juce::Colour (0xff4cc76a), {}), 0, 0);
                 } };
    }
}

MARROWGATE_SKIN_FACES (toggleButtons)
{
    return { toggleFace ("resources/Toggle Button Off.png", false),
             toggleFace ("resources/Toggle Button On.png", true) };
}
