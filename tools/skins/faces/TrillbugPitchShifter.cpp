#include "tools/skins/SkinPainter.h"

// Trillbug Pitch Shifter: two large knobs for pitch and formant, the formant link switch under the
// formant knob (its images are the suite's shared toggle), three small knobs for the chain.
MARROWGATE_SKIN_FACES (trillbugPitchShifter)
{
    return { skins::editorFace ("plugins/TrillbugPitchShifter/resources/Trillbug Pitch Shifter Skin.png", 800, 400, 2.0f,
                                juce::Colour (0xffe85d9c),
                                [] (skins::Painter& p)
                                {
                                    p.title ("Trillbug Pitch Shifter");
                                    p.knob ({ 79, 82, 174, 174 }, "Pitch");
                                    p.knob ({ 548, 82, 174, 174 }, "Formant");
                                    p.well ({ 574.0f, 282.0f, 42.0f, 24.0f }, 6.0f);
                                    p.label ("Link", { 640.0f, 294.0f });
                                    p.knob ({ 265, 292, 80, 80 }, "Filter");
                                    p.knob ({ 361, 292, 80, 80 }, "Drive");
                                    p.knob ({ 456, 292, 80, 80 }, "Mix");
                                } ) };
}
