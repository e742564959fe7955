#include "tools/skins/SkinPainter.h"
#include "plugins/TrillbugPitchShifter/source/EditorLayout.h"

using namespace TrillbugPitchShifterLayout;

// Trillbug Pitch Shifter: two large knobs for pitch and formant, the formant link switch under the
// formant knob (its images are the suite's shared toggle), three small knobs for the chain.
MARROWGATE_SKIN_FACES (trillbugPitchShifter)
{
    return { skins::editorFace ("plugins/TrillbugPitchShifter/resources/Trillbug Pitch Shifter Skin.png", editorWidth, editorHeight, 2.0f,
                                juce::Colour (0xffe85d9c),
                                [] (skins::Painter& p)
                                {
                                    p.title ("Trillbug Pitch Shifter");
                                    p.knob (pitchKnob, "Pitch");
                                    p.knob (formantKnob, "Formant");
                                    p.well (formantLinkSwitch.toFloat().expanded (4.0f), 6.0f);
                                    p.label ("Link", { (float) formantLinkSwitch.getRight() + 28.0f, (float) formantLinkSwitch.getCentreY() });
                                    p.knob (filterKnob, "Filter");
                                    p.knob (driveKnob, "Drive");
                                    p.knob (mixKnob, "Mix");
                                } ) };
}
