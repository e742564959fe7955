// The built VST3 bundle, loaded the way a host loads it, against what the processor says of itself.

#include "tests/host/HostedPlugin.h"
#include "tests/host/WindowCapture.h"
#include "tests/support/PluginDescription.h"
#include <gtest/gtest.h>

using namespace mg::host;

namespace
{
    // Gives every test its own description and its own plug-in instance, so parameter changes in
    // one test do not reach the next. A fatal failure in SetUp keeps the test body from running,
    // so the bodies use the plug-in without checking it again.
    class HostedPluginTest : public testing::Test
    {
    protected:
        void SetUp() override
        {
            const auto described = mg::test::PluginDescription::readFrom (options().description);
            ASSERT_TRUE (described.has_value()) << "no description at " << options().description.getFullPathName();
            description = *described;

            juce::String error;
            plugin = loadPlugin (options().bundle, 48000.0, 512, error);
            ASSERT_NE (plugin, nullptr) << error;
        }

        // A further instance with the fixture's settings. ASSERT macros return without a value, so
        // a function with a result has to use EXPECT.
        std::unique_ptr<juce::AudioPluginInstance> load()
        {
            juce::String error;
            auto instance = loadPlugin (options().bundle, 48000.0, 512, error);
            EXPECT_NE (instance, nullptr) << error;
            return instance;
        }

        // The texts come in the order of ownParameters, so lists from two instances can be
        // compared index by index.
        static juce::StringArray texts (juce::AudioPluginInstance& instance)
        {
            juce::StringArray result;
            for (auto* parameter : ownParameters (instance))
                result.add (parameter->getCurrentValueAsText());
            return result;
        }

        mg::test::PluginDescription description;
        std::unique_ptr<juce::AudioPluginInstance> plugin;
    };
}

TEST_F (HostedPluginTest, FactoryDescribesThePlugin)
{
    const auto types = typesInBundle (options().bundle);
    // Fatal, because the next line takes the first entry.
    ASSERT_EQ (types.size(), 1);
    const auto& type = *types[0];

    EXPECT_EQ (type.name, description.name);
    // The name and version are optional on the command line; left out, they are not compared.
    if (options().name.isNotEmpty())
    {
        EXPECT_EQ (type.name, options().name);
    }
    if (options().version.isNotEmpty())
    {
        EXPECT_EQ (type.version, options().version);
    }
    EXPECT_EQ (type.manufacturerName, "Marrowgate");
    EXPECT_EQ (type.pluginFormatName, "VST3");
    // A VST3 category can carry subcategories after a bar, as in "Fx|Delay", so its start is
    // compared.
    EXPECT_TRUE (type.category.startsWith ("Fx")) << type.category;
    EXPECT_FALSE (type.isInstrument);
}

TEST_F (HostedPluginTest, ParametersMatchTheProcessor)
{
    const auto parameters = ownParameters (*plugin);
    // Parameters are paired by index below, so a different count has to end the test here.
    ASSERT_EQ ((size_t) parameters.size(), description.parameters.size());
    // Looked up separately, since ownParameters leaves the bypass out.
    EXPECT_NE (plugin->getBypassParameter(), nullptr);

    for (int i = 0; i < parameters.size(); ++i)
    {
        auto* parameter = parameters[i];
        const auto& want = description.parameters[(size_t) i];
        SCOPED_TRACE (want.id);

        if (auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (parameter))
        {
            EXPECT_EQ (hosted->getParameterID(), vst3ParameterID (want.id));
        }

        EXPECT_EQ (parameter->getName (1024), want.name);
        // Values are normalised to 0..1; the tolerance allows for rounding on the way through the
        // host.
        EXPECT_NEAR (parameter->getDefaultValue(), want.defaultValue, 1.0e-6f);
        EXPECT_NEAR (parameter->getValue(), want.defaultValue, 1.0e-6f);
        // getText converts a given value without moving the parameter, so both ends of the range
        // can be checked while it stays at its default.
        EXPECT_EQ (parameter->getText (0.0f, 1024), want.textAtStart);
        EXPECT_EQ (parameter->getText (want.defaultValue, 1024), want.textAtDefault);
        EXPECT_EQ (parameter->getText (1.0f, 1024), want.textAtEnd);
    }
}

TEST_F (HostedPluginTest, ProcessesMonoAndStereo)
{
    for (const int channels : { 1, 2 })
    {
        // A new instance for each layout, so the stereo run starts without state from the mono
        // run.
        auto instance = load();
        ASSERT_TRUE (prepareHosted (*instance, 48000.0, 512, channels, channels)) << channels;

        // A fixed seed repeats the same noise on every run.
        juce::Random random (channels);
        juce::AudioBuffer<float> buffer (channels, 512);
        juce::MidiBuffer midi;
        for (int block = 0; block < 100; ++block)
        {
            // processBlock writes its output over the input, so the buffer needs new noise for
            // each block. The range is -0.5 to 0.5: a random 0.75 gives 0.25.
            for (int c = 0; c < channels; ++c)
                for (int n = 0; n < 512; ++n)
                    buffer.setSample (c, n, 0.5f * (random.nextFloat() * 2.0f - 1.0f));

            instance->processBlock (buffer, midi);

            for (int c = 0; c < channels; ++c)
                for (int n = 0; n < 512; ++n)
                    ASSERT_TRUE (std::isfinite (buffer.getSample (c, n))) << "block " << block;
        }
        instance->releaseResources();
    }
}

TEST_F (HostedPluginTest, ReportsTheProcessorsTail)
{
    // The tail crosses the VST3 interface in whole samples.
    using Description = mg::test::PluginDescription;
    ASSERT_TRUE (prepareHosted (*plugin, Description::hostSampleRate, Description::hostBlockSize, 2, 2));
    // Without this a plug-in and a description that both report no tail would pass.
    EXPECT_GT (description.tailSeconds, 0.0);
    // Rounding to whole samples can move the tail by less than one sample period, which is the
    // tolerance.
    EXPECT_NEAR (plugin->getTailLengthSeconds(), description.tailSeconds, 1.0 / Description::hostSampleRate);
    plugin->releaseResources();
}

TEST_F (HostedPluginTest, StateRoundTripThroughTheHost)
{
    juce::Random random (3);
    for (auto* parameter : ownParameters (*plugin))
        parameter->setValueNotifyingHost (random.nextFloat());

    juce::MemoryBlock state;
    plugin->getStateInformation (state);
    ASSERT_GT (state.getSize(), 0u);

    // The new instance starts at its defaults, so the random values can reach it only through the
    // state.
    auto restored = load();
    restored->setStateInformation (state.getData(), (int) state.getSize());

    // The host's own copies hold what it sent; the plug-in snapped them to its steps: compare what
    // the plug-in shows.
    const auto want = texts (*plugin), got = texts (*restored);
    ASSERT_EQ (want.size(), got.size());
    for (int i = 0; i < want.size(); ++i)
        EXPECT_EQ (got[i], want[i]) << description.parameters[(size_t) i].id;
}

TEST_F (HostedPluginTest, EditorOpensInAWindow)
{
    if (! displayAvailable())
        GTEST_SKIP() << "no X display: the hosted editor is not opened";

    ASSERT_TRUE (prepareHosted (*plugin, 48000.0, 512, 2, 2));
    std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getWidth(), description.editorWidth);
    EXPECT_EQ (editor->getHeight(), description.editorHeight);

    editor->setTopLeftPosition (0, 0);
    editor->addToDesktop (0);
    editor->setVisible (true);
    // The window is shown and painted by messages, and the test runs on the message thread, so the
    // loop has to turn before the capture.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (1500);

    const auto picture = captureWindow (*editor);
    EXPECT_EQ (picture.getWidth(), description.editorWidth);
    EXPECT_EQ (picture.getHeight(), description.editorHeight);
    options().artefacts.createDirectory();
    auto file = options().artefacts.getChildFile (description.name + " (hosted).png");
    // FileOutputStream appends to an existing file, so an old picture has to go first.
    file.deleteFile();
    if (juce::FileOutputStream out (file); out.openedOk() && picture.isValid())
        juce::PNGImageFormat().writeImageToStream (picture, out);

    editor->setVisible (false);
    editor->removeFromDesktop();

    // The processor must let go of its pointer to the editor before the editor is deleted.
    plugin->editorBeingDeleted (editor.get());
    editor.reset();
    // Lets messages left over from closing the window run while the plug-in still exists.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
}
