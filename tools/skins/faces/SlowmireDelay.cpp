/*
 * Supplies three images: the editor background and the off and on faces of the Ping Pong button.
 * One accent and one resource folder serve them all, and a helper builds both button faces, so
 * they share size and caption.
 */
#include "tools/skins/SkinPainter.h"
#include "plugins/SlowmireDelay/source/EditorLayout.h"

using namespace SlowmireDelayLayout;

// Slowmire Delay: amber.
namespace
{
    const juce::Colour slowmireAmber { 0xffe8a33d };
    const juce::String slowmireResources { "plugins/SlowmireDelay/resources/" };

    skins::Face pingPongFace (const juce::String& file, bool on)
    {
        // The folder string already ends in a slash, so callers pass a bare file name; only that
        // name and the flag differ between the two states.
        return skins::buttonFace (slowmireResources + file, 800, 300, on, slowmireAmber, "Ping Pong");
    }
}

MARROWGATE_SKIN_FACES (slowmireDelay)
{
    using TextBox = skins::Painter::TextBox;

    return {
        skins::editorFace (slowmireResources + "Slowmire Delay Skin.png", editorWidth, editorHeight, 2.0f, slowmireAmber,
                           [] (skins::Painter& p)
                           {
                               p.title ("Slowmire Delay");

                               // The value labels sit above the knobs; the names go under them.
                               p.well ({ 240.0f, 274.0f, 320.0f, 116.0f }, 10.0f);
                               // No knob here asks for a text box, since the values are shown
                               // above.
                               p.knob (timeKnob, "Time", TextBox::none);
                               p.knob (feedbackKnob, "Feedback", TextBox::none);
                               p.knob (lowCutKnob, "Low Cut", TextBox::none);
                               p.knob (highCutKnob, "High Cut", TextBox::none);
                               p.knob (mixKnob, "Mix", TextBox::none);
                           }),
        pingPongFace ("Slowmire Delay Ping Pong Off.png", false),
        pingPongFace ("Slowmire Delay Ping Pong On.png", true),
    };
}
