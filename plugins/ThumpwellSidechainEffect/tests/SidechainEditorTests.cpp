/*
 * Checks the sidechain editor against a real processor: where its controls sit, how label text and
 * parameters follow each other, and how the display is fed while blocks run. Controls are looked
 * up by their bounds, so the table of rectangles below ties a parameter id to its knob and label
 * for the tests that need one. The first three tests stay on one thread. The live test adds a
 * second thread that calls processBlock, and the last test runs blocks and message loop in turn on
 * the same thread.
 */
#include "source/AudioDisplay.h"
#include "tests/SidechainTestSupport.h"
#include "widgets/RotaryDotSlider.h"
#include "widgets/ValueLabel.h"

using namespace mg::test;
using namespace sidechain::test;

namespace
{
    // Bounds are in the editor's coordinates and must match exactly, as they are the key by which
    // knob and label are found; `id` is the parameter's id.
    struct Control { const char* id; juce::Rectangle<int> knob, label; const char* defaultText; };

    const std::vector<Control> controls {
        { "shape", { 153, 299, 194, 194 }, { 200, 273, 100, 16 }, "Classic" },
        { "rate", { 21, 426, 68, 68 }, { 5, 404, 100, 16 }, "1/4" },
        { "offset", { 411, 426, 68, 68 }, { 395, 404, 100, 16 }, "0 deg" },
        { "input", { 82, 582, 68, 68 }, { 67, 563, 100, 16 }, "0 dB" },
        { "mix", { 216, 582, 68, 68 }, { 200, 563, 100, 16 }, "100.00 %" },
        { "output", { 350, 582, 68, 68 }, { 334, 563, 100, 16 }, "0 dB" },
    };

    // The id must be one from the table, because the search result is dereferenced directly.
    const Control& control (const juce::String& id)
    {
        return *std::find_if (controls.begin(), controls.end(), [&] (const Control& c) { return id == c.id; });
    }

    // The reference belongs to the open editor, so it must not be kept after the handle has gone.
    juce::Label& labelOf (const EditorHandle& editor, const juce::String& id)
    {
        auto* label = editor.labelAt (control (id).label);
        jassert (label != nullptr);
        return *label;
    }

    /** Blocks on their own thread, as a host's audio thread runs them, until stopped. */
    class AudioThread : public juce::Thread
    {
    public:
        // The thread starts in the constructor body, when `blocks` and `processor` are already
        // initialised, so run() can use both at once.
        explicit AudioThread (juce::AudioProcessor& p) : juce::Thread ("audio"), processor (p) { startThread(); }
        // Waits up to five seconds for run() to leave its loop, before the members it uses are
        // destroyed.
        ~AudioThread() override { stopThread (5000); }

        void run() override
        {
            const auto noise = noiseSignal (2, 512);
            auto block = noise;
            juce::MidiBuffer midi;
            FixedPlayHead playing;
            processor.setPlayHead (&playing);
            while (! threadShouldExit())
            {
                // processBlock overwrites its buffer, so the noise is copied in again; otherwise
                // the next block would process the last one's output.
                block.makeCopyOf (noise, true);
                processor.processBlock (block, midi);
                ++blocks;
                juce::Thread::sleep (1);
            }
            // The play head lives on this thread's stack, so the processor has to let go of it
            // before run() returns.
            processor.setPlayHead (nullptr);
        }

        std::atomic<int> blocks { 0 };

    private:
        juce::AudioProcessor& processor;
    };
}

TEST (SidechainEditor, ControlsSitWhereTheSkinExpectsThemWithTheirTexts)
{
    auto sidechain = createPlugin();
    EditorHandle editor (*sidechain);
    EXPECT_EQ (editor->getWidth(), 500);
    EXPECT_EQ (editor->getHeight(), 700);

    // Child 0 is the rearmost in JUCE, so a display that fills the editor stays behind the knobs
    // and labels.
    auto* display = dynamic_cast<AudioDisplay*> (editor->getChildComponent (0));
    ASSERT_NE (display, nullptr) << "the display is the first child";
    EXPECT_EQ (display->getBounds(), editor->getLocalBounds());

    for (const auto& c : controls)
    {
        SCOPED_TRACE (c.id);
        auto* slider = editor.sliderAt (c.knob);
        ASSERT_NE (slider, nullptr);
        EXPECT_EQ (slider->getSliderStyle(), juce::Slider::RotaryVerticalDrag);
        EXPECT_EQ (slider->getTextBoxPosition(), juce::Slider::NoTextBox);
        EXPECT_NE (dynamic_cast<RotaryDotSlider*> (&slider->getLookAndFeel()), nullptr);
        // Nothing has been changed since the plug-in was created, so the current value is also the
        // default that a double-click should restore.
        EXPECT_DOUBLE_EQ (slider->getDoubleClickReturnValue(), parameterValue (*sidechain, c.id));

        auto* label = editor.labelAt (c.label);
        ASSERT_NE (label, nullptr);
        EXPECT_EQ (label->getText(), c.defaultText);
        EXPECT_NE (dynamic_cast<ValueLabel*> (&label->getLookAndFeel()), nullptr);
        EXPECT_TRUE (label->isEditableOnSingleClick());
    }

    // The shape knob has its own look, rate and offset share one, the level row another.
    EXPECT_NE (&editor.sliderAt (control ("shape").knob)->getLookAndFeel(), &editor.sliderAt (control ("rate").knob)->getLookAndFeel());
    // Addresses are compared, so this asks for one shared look-and-feel object and not just two of
    // the same class.
    EXPECT_EQ (&editor.sliderAt (control ("rate").knob)->getLookAndFeel(), &editor.sliderAt (control ("offset").knob)->getLookAndFeel());
    EXPECT_EQ (&editor.sliderAt (control ("input").knob)->getLookAndFeel(), &editor.sliderAt (control ("output").knob)->getLookAndFeel());
}

TEST (SidechainEditor, TypedTextSetsTheParameterAndIsRewritten)
{
    auto sidechain = createPlugin();
    EditorHandle editor (*sidechain);

    struct Typing { const char* id; const char* text; float value; const char* shown; };
    // The order matters, as the cases share one editor and each starts from the value the last one
    // left. The second "punch" finds shape already at 0, and "loud" can show a rewrite to "0 dB"
    // because "-3" moved output away from 0 first.
    const std::vector<Typing> cases {
        { "shape", "Punch", 1.0f, "Punch" },
        { "shape", "punch", 0.0f, "Classic" },      // names compare case-sensitively: -1, limited to 0
        { "shape", "punch", 0.0f, "punch" },        // already 0: no change, the typed text stays
        { "rate", "1 BAR", 6.0f, "1 BAR" },
        { "input", "6 dB", 6.0f, "6.00 dB" },
        { "input", "-3.5", -3.5f, "-3.50 dB" },
        { "input", "20", 12.0f, "12.00 dB" },
        { "output", "-3", -3.0f, "-3.00 dB" },
        { "output", "loud", 0.0f, "0 dB" },          // no number: 0
        { "offset", "90", 90.0f, "90 deg" },
        { "offset", "45.6 deg", 46.0f, "46 deg" },
        { "mix", "0.004", 0.0f, "0 %" },             // the 0.01 grid
        { "mix", "55.55 %", 55.55f, "55.55 %" },
        { "mix", "inf", 0.0f, "0 %" },               // never a non-finite value
    };

    for (const auto& c : cases)
    {
        auto& label = labelOf (editor, c.id);
        // The synchronous notification runs the label's listeners before setText returns, so value
        // and text can be checked without running a message loop.
        label.setText (c.text, juce::sendNotificationSync);
        EXPECT_NEAR (parameterValue (*sidechain, c.id), c.value, 1.0e-4f) << c.id << " <- " << c.text;
        EXPECT_EQ (label.getText(), c.shown) << c.id << " <- " << c.text;
    }
}

TEST (SidechainEditor, HostChangesRewriteTheLabels)
{
    auto sidechain = createPlugin();
    EditorHandle editor (*sidechain);

    // Values are in the parameter's own units, here the index of the last rate. The label is read
    // straight afterwards, so it has to follow without waiting for a timer.
    setParameter (*sidechain, "rate", 6.0f);
    EXPECT_EQ (labelOf (editor, "rate").getText(), "1 BAR");
    setParameter (*sidechain, "output", -3.5f);
    EXPECT_EQ (labelOf (editor, "output").getText(), "-3.50 dB");
    setParameter (*sidechain, "shape", 6.0f);
    EXPECT_EQ (labelOf (editor, "shape").getText(), "Tighter");
}

TEST (SidechainEditor, OpensReceivesClosesAndReopensWhileTheProcessorRuns)
{
    auto sidechain = createProcessor<MGPluginAudioProcessor>();
    // Preparing must be finished before the audio thread is constructed, since that starts calling
    // processBlock at once. The thread is declared after the processor and so stops before the
    // processor is destroyed.
    prepare (*sidechain, 44100.0, 512);
    AudioThread audio (*sidechain);

    // Repeating on the same processor shows that a closed editor leaves it in a state where the
    // next one can connect and receive again.
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE (round);
        {
            EditorHandle editor (*sidechain);
            auto* display = dynamic_cast<AudioDisplay*> (editor->getChildComponent (0));
            ASSERT_NE (display, nullptr);
            EXPECT_TRUE (sidechain->displayLink.isListening());

            // Noise in: the input levels arrive, and the curve's gains while the host plays.
            const auto recent = [] (const std::vector<float>& v) { return std::any_of (v.end() - 512, v.end(), [] (float x) { return x > 0.0f; }); };
            ASSERT_TRUE (runMessageLoopUntil ([&] { return recent (display->inputLevels) && recent (display->gainCurve); }));
            editor.snapshot ("Thumpwell Sidechain Effect (live).png");
        }

        EXPECT_FALSE (sidechain->displayLink.isListening());
        const auto handedOver = sidechain->displayLink.handedOver();
        const auto blocks = audio.blocks.load();
        // Waits for more than five further blocks after closing, so that the processor has had
        // real chances to hand something over to an editor that is gone.
        ASSERT_TRUE (runMessageLoopUntil ([&] { return audio.blocks.load() > blocks + 5; }));
        EXPECT_LE (sidechain->displayLink.handedOver(), handedOver + 1);   // at most one that was under way
        EXPECT_FALSE (sidechain->displayLink.isWaiting());
    }
}

TEST (SidechainEditor, AnOpenEditorAddsNoAllocationToTheBlocks)
{
    for (const Layout layout : { Layout { 1, 1 }, Layout { 2, 2 } })
    {
        auto sidechain = createProcessor<MGPluginAudioProcessor>();
        prepare (*sidechain, 48000.0, 512, layout);
        FixedPlayHead playing;
        sidechain->setPlayHead (&playing);
        EditorHandle editor (*sidechain);

        auto block = noiseSignal (layout.outputs, 512);
        juce::MidiBuffer midi;
        // The fixed seed gives the same settings in each run, so a failure can be repeated.
        juce::Random random (3);
        const auto& parameters = sidechain->getParameters();
        size_t allocations = 0;
        for (int round = 0; round < 8; ++round)
        {
            // New settings between rounds (the editor's controls follow them on this thread).
            for (auto* parameter : parameters)
                parameter->setValueNotifyingHost (random.nextFloat());
            {
                // The scope encloses the processBlock calls alone; parameter changes and the
                // message loop stay outside, because they may allocate.
                AllocationScope scope;
                for (int b = 0; b < 16; ++b)
                    sidechain->processBlock (block, midi);
                allocations += scope.count();
            }
            runMessageLoopFor (20);   // snapshots are taken, and handed over again
        }
        EXPECT_EQ (allocations, 0u) << layout.toString();
        // Without hand-overs the zero above would say little, so this proves that the editor was
        // being fed during the run.
        EXPECT_GE (sidechain->displayLink.handedOver(), 2) << layout.toString();
        // `playing` is declared after the processor and is destroyed before it, so the pointer is
        // cleared first.
        sidechain->setPlayHead (nullptr);
    }
}
