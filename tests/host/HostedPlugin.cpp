/*
 * Holds the test options and plays the host's part for a VST3 bundle: it lists the types, creates
 * an instance, sets its buses and prepares it. The options are shared by the whole process, so
 * parseOptions has to succeed before a test reads them. The last two helpers relate the host's
 * view of the parameters to the plug-in's own.
 */
#include "tests/host/HostedPlugin.h"

namespace mg::host
{

namespace
{
    Options currentOptions;
}

const Options& options() { return currentOptions; }
void setOptions (Options o) { currentOptions = std::move (o); }

bool parseOptions (int argc, char** argv, const std::function<bool (const juce::String&, const juce::String&)>& other)
{
    Options parsed;
    // Arguments are read in pairs from argv[1], so gtest's own flags must have been removed
    // beforehand.
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const juce::String key (argv[i]), value (juce::CharPointer_UTF8 (argv[i + 1]));
        // A relative path is resolved against the working directory; an absolute one is kept.
        const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (value);

        // `other` sees only keys not matched here. It is tested for being empty first, since
        // calling an empty std::function throws.
        if (key == "--bundle")
            parsed.bundle = file;
        else if (key == "--description")
            parsed.description = file;
        else if (key == "--artefacts")
            parsed.artefacts = file;
        else if (key == "--name")
            parsed.name = value;
        else if (key == "--version")
            parsed.version = value;
        else if (other == nullptr || ! other (key, value))
        {
            std::cerr << "unknown option " << key << "\n";
            return false;
        }
    }

    // Stored only once every key was accepted, so an unknown key leaves the current options as
    // they were.
    setOptions (std::move (parsed));
    return true;
}

juce::OwnedArray<juce::PluginDescription> typesInBundle (const juce::File& bundle)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, bundle.getFullPathName());
    return types;
}

std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::File& bundle, double sampleRate,
                                                       int blockSize, juce::String& error)
{
    const auto types = typesInBundle (bundle);
    if (types.isEmpty())
    {
        error = "no plug-in type found in " + bundle.getFullPathName();
        return {};
    }

    juce::VST3PluginFormat format;
    return format.createInstanceFromDescription (*types[0], sampleRate, blockSize, error);
}

bool prepareHosted (juce::AudioPluginInstance& plugin, double sampleRate, int blockSize, int inputs, int outputs)
{
    // 1 means mono, any other count stereo.
    const auto set = [] (int n) { return n == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo(); };
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (set (inputs));
    layout.outputBuses.add (set (outputs));

    // The layout has to be settled before prepareToPlay; if it is refused, the instance stays
    // unprepared.
    if (! plugin.setBusesLayout (layout))
        return false;

    plugin.setRateAndBufferSizeDetails (sampleRate, blockSize);
    plugin.prepareToPlay (sampleRate, blockSize);
    return true;
}

juce::Array<juce::AudioProcessorParameter*> ownParameters (juce::AudioPluginInstance& plugin)
{
    juce::Array<juce::AudioProcessorParameter*> result;
    // Without a bypass parameter this is nullptr, which matches no entry, so the whole list is
    // kept.
    auto* bypass = plugin.getBypassParameter();

    for (auto* parameter : plugin.getParameters())
        if (parameter != bypass)
            result.add (parameter);

    return result;
}

juce::String vst3ParameterID (const juce::String& parameterID)
{
    // JUCE's wrapper hashes the ID string and clears the top bit (for hosts that dislike negative IDs).
    const auto hash = static_cast<juce::uint32> (parameterID.hashCode()) & 0x7fffffffu;
    // A hash of -1, for example, becomes 2147483647.
    return juce::String (hash);
}

} // namespace mg::host
