#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

namespace skins
{

/** The suite's typefaces (DM Sans, embedded). */
juce::Font regularFont (float height);
juce::Font boldFont (float height);

/** Draws the house-style pieces of a face. Every coordinate is in editor pixels; the painter scales
    them to the image (twice the editor's size, or four times where a face says so). */
class Painter
{
public:
    Painter (juce::Graphics& g, int editorWidth, int editorHeight, float scale, juce::Colour accent);

    juce::Graphics& graphics() { return g; }
    float scale() const { return pixelScale; }
    juce::Colour accent() const { return accentColour; }

    /** The dark charcoal panel with its gradient and bevel. */
    void panel();

    /** The plug-in name in large capitals top left, the maker mark top right, an accent rule. */
    void title (const juce::String& name, float x = 28.0f, float y = 22.0f, float height = 30.0f);

    /** A knob body under a JUCE rotary slider with these editor bounds, where the slider's text box
        sits `textBox` (above, below or none, as the editor sets it); label under or above it. */
    enum class TextBox { above, below, none };
    void knob (juce::Rectangle<int> sliderBounds, const juce::String& label, TextBox textBox = TextBox::above);

    /** A knob body of a given radius around a centre, with the value arc and tick marks. */
    void knobBody (juce::Point<float> centre, float radius, float orbitRadius);

    /** Small muted capitals centred at a point. */
    void label (const juce::String& text, juce::Point<float> centre, float height = 11.0f,
                juce::Colour colour = juce::Colour (0xffa3a6ae));

    /** A recessed rounded area (displays, keyboards, groups). */
    void well (juce::Rectangle<float> area, float corner = 8.0f);

    /** Where the centre of a JUCE rotary slider's knob lies, and the radius its thumb orbits at. */
    static juce::Point<float> rotaryCentre (juce::Rectangle<int> sliderBounds, TextBox textBox, float* orbitRadius = nullptr);

private:
    juce::Rectangle<float> scaled (juce::Rectangle<float> r) const { return r * pixelScale; }

    juce::Graphics& g;
    const int width, height;
    const float pixelScale;
    const juce::Colour accentColour;
};

/** A rounded toggle or push-button image: "on" lit in the accent, "off" neutral grey. */
juce::Image buttonImage (int width, int height, bool on, juce::Colour accent, const juce::String& caption);

/** One image the generator writes. */
struct Face
{
    juce::String relativePath;  // from the repository root, e.g. "plugins/HalvenorChorus/resources/Halvenor Chorus Skin.png"
    int width, height;
    bool withAlpha;
    std::function<void (juce::Graphics&)> draw;  // draws in image pixels
};

/** A face of `width` by `height` editor pixels drawn with a Painter at `scale`. */
Face editorFace (const juce::String& relativePath, int editorWidth, int editorHeight, float scale,
                 juce::Colour accent, std::function<void (Painter&)> draw);

/** A button or key image of a known size, made only when the generator draws it. */
Face imageFace (const juce::String& relativePath, int width, int height, std::function<juce::Image()> make);

/** A buttonImage() face. */
Face buttonFace (const juce::String& relativePath, int width, int height, bool on, juce::Colour accent,
                 const juce::String& caption = {});

std::vector<Face>& registry();

struct Registration
{
    explicit Registration (std::function<std::vector<Face>()> faces);
};

} // namespace skins

/** Registers the faces of one plug-in; the body returns them. */
#define MARROWGATE_SKIN_FACES(name) \
    static std::vector<skins::Face> name(); \
    static const skins::Registration name##Registration { name }; \
    static std::vector<skins::Face> name()
