/*
 * Loads VST3 bundles named on the command line, or found under a folder, and prints one table row
 * of timings for each. One plug-in instance serves all the processing and editor measurements of
 * its bundle, and each processing measurement prepares and releases it, so code that runs between
 * them cannot count on it still being prepared. A bundle that fails to load gets a message in
 * place of its row and the run goes on. Extra rows follow for plug-ins listed in the variants
 * table, and a comparison for the pitch shifter.
 */
#include "bench/BareStretcher.h"
#include "bench/Measurements.h"
#include "tests/host/HostedPlugin.h"
#include "tests/host/HostedReports.h"
#include "tests/host/WindowCapture.h"
#include <cstdio>

// usage: marrowgate_bench <build folder or .vst3 bundles...>
// Prints, for every plug-in at 48 kHz stereo: the real-time factor at 64- and 512-sample blocks,
// the slowest 64-sample block against its deadline, create + prepare + destroy time, and the time
// to open the editor.

namespace
{
    // An argument ending in .vst3 is taken as given, without a search. Anything else is searched
    // recursively for .vst3 directories, and only those with "_artefacts" in their full path
    // count, so a copy elsewhere in the tree is not measured as well.
    juce::Array<juce::File> findBundles (int argc, char** argv)
    {
        juce::Array<juce::File> bundles;
        for (int i = 1; i < argc; ++i)
        {
            // An absolute argument comes back from getChildFile unchanged, so both relative and
            // absolute paths work.
            const auto path = juce::File::getCurrentWorkingDirectory().getChildFile (argv[i]);
            if (path.hasFileExtension ("vst3"))
                bundles.add (path);
            else
                for (const auto& entry : juce::RangedDirectoryIterator (path, true, "*.vst3", juce::File::findDirectories))
                    if (entry.getFile().getFullPathName().contains ("_artefacts"))
                        bundles.addIfNotAlreadyThere (entry.getFile());
        }
        // Directory iteration has no guaranteed order; sorting keeps the rows in the same order
        // from run to run.
        bundles.sort();
        return bundles;
    }

    /** Settings worth measuring besides the defaults: a parameter (by name) and the values to try. */
    struct Variant { juce::String plugin, parameter; std::vector<juce::String> texts; };

    // Plug-in and parameter names are compared for exact equality with what the plug-in reports,
    // so an entry that matches nothing adds no rows. The texts are turned into values by the
    // parameter itself.
    const std::vector<Variant> variants {
        { "Grimshell Clipper", "Oversampling", { "2x", "4x", "8x", "16x" } },
    };

    // The worst-block column comes from the small block size alone. A time of -1 marks a failed
    // measurement, and 0 one that was not made.
    void row (const juce::String& name, const bench::ProcessingCost& small, const bench::ProcessingCost& large,
              double lifecycleMs, double editorMs)
    {
        std::printf ("%-36s %10.1f %10.1f %12.1f %14.2f %10.1f\n", name.toRawUTF8(), small.realTimeFactor,
                     large.realTimeFactor, small.worstBlockPercent, lifecycleMs, editorMs);
    }
}

namespace
{
    /** The pitch shifter against a bare stretcher loop at its default settings. The two are measured
        in turns, several rounds, and each keeps its best round, so that load from other processes
        on the machine falls on both alike. */
    void compareWithBareStretcher (juce::AudioPluginInstance& plugin, double seconds)
    {
        constexpr int rounds = 3;
        const int blocks[] = { 64, 512 };
        double pluginBest[2] {}, bareBest[2] {};

        for (int round = 0; round < rounds; ++round)
        {
            for (int b = 0; b < 2; ++b)
            {
                pluginBest[b] = juce::jmax (pluginBest[b], bench::measureProcessing (plugin, blocks[b], seconds).realTimeFactor);
                bareBest[b] = juce::jmax (bareBest[b], bench::bareStretcherRealTimeFactor (blocks[b], seconds));
            }
        }

        std::printf ("%-36s %10.1f %10.1f   (best of %d, in turns with the bare loop)\n", "  plug-in",
                     pluginBest[0], pluginBest[1], rounds);
        std::printf ("%-36s %10.1f %10.1f   (bare Rubber Band R3 loop, the plug-in's default settings)\n", "  bare stretcher",
                     bareBest[0], bareBest[1]);
        // Cost is the inverse of the real-time factor, so plug-in cost over bare cost is the bare
        // factor divided by the plug-in's: 50 bare against 40 for the plug-in prints 1.25.
        std::printf ("%-36s %10.2f %10.2f   (plug-in cost / bare cost)\n", "  overhead",
                     bareBest[0] / juce::jmax (pluginBest[0], 1.0e-9), bareBest[1] / juce::jmax (pluginBest[1], 1.0e-9));
    }
}

static int runBench (int argc, char** argv)
{
    // Declared first so that it is destroyed last: JUCE's message manager has to outlive the
    // plug-ins and editors created below.
    juce::ScopedJuceInitialiser_GUI juce;
    if (mg::host::displayAvailable())
        mg::host::ignoreXErrors();

    const auto bundles = findBundles (argc, argv);
    if (bundles.isEmpty())
    {
        std::fprintf (stderr, "usage: marrowgate_bench <build folder or .vst3 bundles...>\n");
        return 2;
    }

    constexpr double seconds = 10.0;
    std::printf ("48 kHz stereo, %.0f s of noise per measurement, best of 3; x RT = seconds of audio per CPU second\n\n", seconds);
    std::printf ("%-36s %10s %10s %12s %14s %10s\n", "plug-in", "x RT @64", "x RT @512", "worst@64 %", "create+prep ms", "editor ms");

    for (const auto& bundle : bundles)
    {
        juce::String error;
        auto plugin = mg::host::loadPlugin (bundle, 48000.0, 512, error);
        if (plugin == nullptr)
        {
            std::printf ("%-36s could not be loaded: %s\n", bundle.getFileNameWithoutExtension().toRawUTF8(), error.toRawUTF8());
            continue;
        }

        const auto name = plugin->getName();
        const auto small = bench::measureProcessingBestOf (*plugin, 64, seconds);
        const auto large = bench::measureProcessingBestOf (*plugin, 512, seconds);
        // The instance above is still alive here, which keeps the bundle's module loaded, so the
        // figure leaves out the cost of loading the library.
        const auto lifecycle = bench::measureLifecycleMs (bundle);
        // The processing measurements ended with releaseResources, so the plug-in is prepared
        // again before its editor opens.
        mg::host::prepareHosted (*plugin, 48000.0, 512, 2, 2);
        const auto editor = bench::measureEditorOpenMs (*plugin);
        row (name, small, large, lifecycle, editor);

        for (const auto& variant : variants)
        {
            if (variant.plugin != name)
                continue;
            for (auto* parameter : mg::host::ownParameters (*plugin))
            {
                if (parameter->getName (100) != variant.parameter)
                    continue;
                for (const auto& text : variant.texts)
                {
                    // setValue takes a normalised value from 0 to 1, which getValueForText works
                    // out from the text. Each measurement prepares the plug-in after this change.
                    // The parameter keeps the last text's value once the loop ends.
                    parameter->setValue (parameter->getValueForText (text));
                    row ("  " + variant.parameter + " " + text, bench::measureProcessingBestOf (*plugin, 64, seconds),
                         bench::measureProcessingBestOf (*plugin, 512, seconds), 0, 0);
                }
            }
        }

        if (name == "Trillbug Pitch Shifter")
            compareWithBareStretcher (*plugin, seconds);
    }

    return 0;
}

int main (int argc, char** argv)
{
    return mg::host::runWithHostedReportsFiltered ([&] { return runBench (argc, argv); });
}
