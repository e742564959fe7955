/*
 * Walks the registry of faces, draws each chosen one into an image in memory and writes it as a
 * PNG at its relative path under the given root. The first failed write ends the run with exit
 * code 1 and leaves the images already written in place; a missing root gives 2.
 */
#include "tools/skins/SkinPainter.h"

// Usage: marrowgate_skin_generator <repository root> [--plugin=<folder>...] [filter]
// With --plugin, only those plug-ins' images (and the shared ones) are drawn; with a filter, only the
// files whose path contains it.
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;

    if (argc < 2)
    {
        std::cerr << "usage: marrowgate_skin_generator <repository root> [--plugin=<folder>...] [filter]\n";
        return 2;
    }

    const juce::File root (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    juce::String filter;
    juce::StringArray pluginFolders;

    for (int i = 2; i < argc; ++i)
    {
        const juce::String argument (argv[i]);
        // "--plugin=HalvenorChorus" becomes "plugins/HalvenorChorus/"; the closing slash keeps it
        // from matching a longer folder name that starts the same. Of several filters, the last
        // one counts.
        if (argument.startsWith ("--plugin="))
            pluginFolders.add ("plugins/" + argument.fromFirstOccurrenceOf ("=", false, false) + "/");
        else
            filter = argument;
    }

    const auto chosen = [&] (const juce::String& path)
    {
        if (filter.isNotEmpty() && ! path.contains (filter))
            return false;
        if (pluginFolders.isEmpty() || ! path.startsWith ("plugins/"))
            return true;
        for (const auto& folder : pluginFolders)
            if (path.startsWith (folder))
                return true;
        return false;
    };

    int written = 0;

    for (const auto& face : skins::registry())
    {
        if (! chosen (face.relativePath))
            continue;

        juce::Image image (face.withAlpha ? juce::Image::ARGB : juce::Image::RGB, face.width, face.height, true);
        {
            // The inner scope ends the Graphics before encoding, so its drawing is complete in the
            // image.
            juce::Graphics g (image);
            face.draw (g);
        }

        auto file = root.getChildFile (face.relativePath);
        file.getParentDirectory().createDirectory();
        // An existing file would be appended to, leaving the old picture in front.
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
