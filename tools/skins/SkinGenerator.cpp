/*
 * Renders the registered skin faces to PNG files below the given root, skipping paths that lack
 * the filter text. It returns 2 for missing arguments, 1 at the first file it cannot write, and 0
 * otherwise.
 */
#include "tools/skins/SkinPainter.h"

// Usage: marrowgate_skin_generator <repository root> [only files containing this text]
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;

    if (argc < 2)
    {
        std::cerr << "usage: marrowgate_skin_generator <repository root> [filter]\n";
        return 2;
    }

    const juce::File root (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    const juce::String filter (argc > 2 ? argv[2] : "");
    int written = 0;

    for (const auto& face : skins::registry())
    {
        if (filter.isNotEmpty() && ! face.relativePath.contains (filter))
            continue;

        juce::Image image (face.withAlpha ? juce::Image::ARGB : juce::Image::RGB, face.width, face.height, true);
        {
            // The inner scope ends the Graphics object before the image is encoded.
            juce::Graphics g (image);
            face.draw (g);
        }

        auto file = root.getChildFile (face.relativePath);
        file.getParentDirectory().createDirectory();
        // A FileOutputStream on an existing file starts at its end, so without this the new PNG
        // would be appended to the old one.
        file.deleteFile();
        juce::FileOutputStream out (file);
        if (! out.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, out))
        {
            std::cerr << "could not write " << file.getFullPathName() << "\n";
            return 1;
        }
        std::cout << face.relativePath << " (" << face.width << " x " << face.height << ")\n";
        ++written;
    }

    std::cout << written << " images written\n";
    return 0;
}
