/*
 * Drives a plug-in through the calls a host makes, for GoogleTest cases: it creates the processor,
 * prepares it, feeds it generated signals and measures what comes back. Audio is processed in
 * place, and prepare() has to run before process() or processInBlocks(). Parameters are looked up
 * by ID and set with host notification, while the editor helpers search the component tree by type
 * and bounds and compare it with tables. The message-loop helpers turn JUCE's queue by hand, which
 * is how posted clicks and asynchronous updates get delivered during a test.
 */
#include "tests/support/PluginTestSupport.h"

namespace juce
{
    // JUCE's own pump of the message queue (Linux).
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace mg::test
{

std::unique_ptr<juce::AudioProcessor> createPlugin()
{
    // createPluginFilter() returns a raw pointer that the caller owns, so it goes straight into a
    // unique_ptr.
    return std::unique_ptr<juce::AudioProcessor> (createPluginFilter());
}

static juce::AudioChannelSet channelSet (int channels)
{
    return channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::canonicalChannelSet (channels);
}

bool setLayout (juce::AudioProcessor& processor, Layout layout)
{
    // Describes exactly one input bus and one output bus. A refused layout comes back as false,
    // and the caller decides whether that fails the test.
    juce::AudioProcessor::BusesLayout buses;
    buses.inputBuses.add (channelSet (layout.inputs));
    buses.outputBuses.add (channelSet (layout.outputs));
    return processor.setBusesLayout (buses);
}

void prepare (juce::AudioProcessor& processor, double sampleRate, int blockSize, Layout layout)
{
    // A refused layout records a failure but does not stop here: preparation goes on with the
    // layout the processor kept.
    EXPECT_TRUE (setLayout (processor, layout)) << layout.toString();
    // Stores the values that getSampleRate() and getBlockSize() return. prepareToPlay() does not
    // store them itself, so this goes first for code in it that reads them.
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

void process (juce::AudioProcessor& processor, juce::AudioBuffer<float>& buffer)
{
    // Each call gets a fresh, empty MIDI buffer, so events the processor adds are dropped and
    // cannot reach the next block.
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
}

void processInBlocks (juce::AudioProcessor& processor, juce::AudioBuffer<float>& signal, int blockSize)
{
    for (int start = 0; start < signal.getNumSamples(); start += blockSize)
    {
        // The last block is shortened to what is left: 1000 samples in blocks of 512 run as 512
        // and then 488. The block size must be positive, or the loop would not advance.
        const auto length = juce::jmin (blockSize, signal.getNumSamples() - start);
        // This buffer refers to the signal's own memory from `start` on and copies nothing, so the
        // output replaces the input in `signal`.
        juce::AudioBuffer<float> block (signal.getArrayOfWritePointers(), signal.getNumChannels(), start, length);
        process (processor, block);
    }
}

juce::AudioBuffer<float> constantSignal (int channels, int samples, float value)
{
    juce::AudioBuffer<float> buffer (channels, samples);
    for (int c = 0; c < channels; ++c)
        juce::FloatVectorOperations::fill (buffer.getWritePointer (c), value, samples);
    return buffer;
}

juce::AudioBuffer<float> sineSignal (int channels, int samples, double frequency, double sampleRate, float amplitude)
{
    juce::AudioBuffer<float> buffer (channels, samples);
    // The phase is computed afresh from the sample index in double precision, so no rounding error
    // builds up over long signals. Every channel gets the same wave, starting at zero: 1000 Hz at
    // 8000 Hz reaches the full amplitude at sample 2.
    for (int c = 0; c < channels; ++c)
        for (int n = 0; n < samples; ++n)
            buffer.setSample (c, n, amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * frequency * n / sampleRate));
    return buffer;
}

juce::AudioBuffer<float> noiseSignal (int channels, int samples, float amplitude, juce::int64 seed)
{
    // One seeded generator fills the channels in turn, so a seed gives the same noise on each run
    // while the channels differ from each other. A draw of 0.75 at amplitude 0.5 becomes 0.5 *
    // (1.5 - 1) = 0.25.
    juce::Random random (seed);
    juce::AudioBuffer<float> buffer (channels, samples);
    for (int c = 0; c < channels; ++c)
        for (int n = 0; n < samples; ++n)
            buffer.setSample (c, n, amplitude * (2.0f * random.nextFloat() - 1.0f));
    return buffer;
}

bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int c = 0; c < buffer.getNumChannels(); ++c)
        for (int n = 0; n < buffer.getNumSamples(); ++n)
            if (! std::isfinite (buffer.getSample (c, n)))
                return false;
    return true;
}

int firstDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return 0;

    // Frames are the outer loop so that the result is the earliest difference on any channel;
    // going channel by channel would report channel 0's first difference even when another channel
    // differs sooner. NaN counts as different, even from NaN.
    for (int n = 0; n < a.getNumSamples(); ++n)
        for (int c = 0; c < a.getNumChannels(); ++c)
            if (a.getSample (c, n) != b.getSample (c, n))
                return n;
    return -1;
}

float peak (const juce::AudioBuffer<float>& buffer, int startSample)
{
    float result = 0;
    // Takes the largest absolute value from `startSample` to the end, which lets a test skip an
    // onset. `startSample` must lie within the buffer.
    for (int c = 0; c < buffer.getNumChannels(); ++c)
        result = juce::jmax (result, buffer.getMagnitude (c, startSample, buffer.getNumSamples() - startSample));
    return result;
}

float rms (const juce::AudioBuffer<float>& buffer, int channel, int startSample)
{
    return buffer.getRMSLevel (channel, startSample, buffer.getNumSamples() - startSample);
}

juce::RangedAudioParameter* findParameter (juce::AudioProcessor& processor, const juce::String& id)
{
    // Only ranged parameters carry the ID and range used here, so other kinds are passed over.
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            if (ranged->getParameterID() == id)
                return ranged;
    return nullptr;
}

void setParameter (juce::AudioProcessor& processor, const juce::String& id, float plainValue)
{
    auto* parameter = findParameter (processor, id);
    // The assertion leaves only this function; the calling test carries on with the failure
    // recorded.
    ASSERT_NE (parameter, nullptr) << id;
    // The conversion snaps the plain value to the parameter's range and interval first, so a value
    // beyond the end lands on the end.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

float parameterValue (juce::AudioProcessor& processor, const juce::String& id)
{
    auto* parameter = findParameter (processor, id);
    // NaN equals nothing, so a comparison with an expected value fails for an unknown ID instead
    // of matching by chance.
    return parameter != nullptr ? parameter->convertFrom0to1 (parameter->getValue()) : std::numeric_limits<float>::quiet_NaN();
}

std::vector<float> normalisedValues (juce::AudioProcessor& processor)
{
    std::vector<float> values;
    for (auto* parameter : processor.getParameters())
        values.push_back (parameter->getValue());
    return values;
}

void randomiseParameters (juce::AudioProcessor& processor, juce::Random& random)
{
    // Values on each parameter's own grid (on/off parameters at 0 or 1), as a host or a saved state
    // leaves them.
    for (auto* parameter : processor.getParameters())
    {
        auto value = random.nextFloat();
        // Going to the plain value and back snaps the draw: on a linear range of 0 to 10 in steps
        // of 5, 0.7 becomes 7, then 5, then 0.5.
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            value = ranged->convertTo0to1 (ranged->convertFrom0to1 (value));
        parameter->setValueNotifyingHost (value);
    }
}

void expectParameters (juce::AudioProcessor& processor, const std::vector<ExpectedParameter>& expected)
{
    const auto& parameters = processor.getParameters();
    // The table is matched by position, so a wrong count ends the check before the loop could
    // index past the parameters.
    ASSERT_EQ ((size_t) parameters.size(), expected.size());

    for (size_t i = 0; i < expected.size(); ++i)
    {
        const auto& want = expected[i];
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[(int) i]);
        ASSERT_NE (parameter, nullptr);
        SCOPED_TRACE (want.id);

        EXPECT_EQ (parameter->getParameterID(), want.id);
        EXPECT_EQ (parameter->getName (1024), want.name);
        const auto& range = parameter->getNormalisableRange();
        EXPECT_FLOAT_EQ (range.start, want.start);
        EXPECT_FLOAT_EQ (range.end, want.end);
        if (want.interval > 0)
        {
            EXPECT_FLOAT_EQ (range.interval, want.interval);
        }
        EXPECT_NEAR (parameter->convertFrom0to1 (parameter->getDefaultValue()), want.defaultValue, 1.0e-4f);
        // The current value must equal the default too, so this check belongs on an instance whose
        // parameters have not been changed yet.
        EXPECT_NEAR (parameter->convertFrom0to1 (parameter->getValue()), want.defaultValue, 1.0e-4f);
    }
}

juce::Optional<juce::AudioPlayHead::PositionInfo> FixedPlayHead::getPosition() const
{
    // Position and time do not advance between calls; a test changes the public fields to move
    // them. An empty tempo or ppq is passed on as absent.
    PositionInfo info;
    info.setBpm (bpm);
    info.setIsPlaying (playing);
    info.setTimeInSamples (timeInSamples);
    info.setPpqPosition (ppq);
    return info;
}

EditorHandle::EditorHandle (juce::AudioProcessor& p) : processor (p), editor (p.createEditorIfNeeded())
{
}

EditorHandle::~EditorHandle()
{
    // The processor must forget its active editor before the editor is destroyed, which happens
    // when the unique_ptr member goes after this body. The handle therefore has to be destroyed
    // before the processor.
    if (editor != nullptr)
        processor.editorBeingDeleted (editor.get());
}

void EditorHandle::collect (juce::Component& parent, const std::function<void (juce::Component&)>& visit)
{
    for (auto* child : parent.getChildren())
    {
        // A child is visited before its own children, which gives find() its depth-first order.
        // The parent passed in is not visited itself.
        visit (*child);
        collect (*child, visit);
    }
}

juce::Slider* EditorHandle::sliderAt (juce::Rectangle<int> bounds) const
{
    for (auto* slider : find<juce::Slider>())
        if (slider->getBounds() == bounds)
            return slider;
    return nullptr;
}

juce::Label* EditorHandle::labelAt (juce::Rectangle<int> bounds) const
{
    for (auto* label : find<juce::Label>())
        if (label->getBounds() == bounds)
            return label;
    return nullptr;
}

juce::Image EditorHandle::snapshot (const juce::String& fileName) const
{
    auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
    auto file = artefactsFolder().getChildFile (fileName);
    // FileOutputStream appends to an existing file, so an old picture has to go first or the new
    // one would be written after it.
    file.deleteFile();
    if (juce::FileOutputStream out (file); out.openedOk())
        juce::PNGImageFormat().writeImageToStream (image, out);
    return image;
}

void expectKnobs (juce::AudioProcessor& processor, const EditorHandle& editor, const std::vector<ExpectedKnob>& knobs)
{
    const auto sliders = editor.find<juce::Slider>();
    // Sliders and table rows are paired by index, so differing counts must stop the check here.
    ASSERT_EQ (sliders.size(), knobs.size());

    for (size_t i = 0; i < knobs.size(); ++i)
    {
        const auto& want = knobs[i];
        auto* slider = sliders[i];
        SCOPED_TRACE (want.id);

        EXPECT_EQ (slider->getBounds(), want.bounds);
        EXPECT_EQ (slider->getSliderStyle(), juce::Slider::RotaryVerticalDrag);
        EXPECT_EQ (slider->getTextBoxPosition(), want.textBox);
        if (want.textBox != juce::Slider::NoTextBox)
        {
            EXPECT_TRUE (slider->isTextBoxEditable());
            // Compares the text for the slider's present value, so the parameters must still be at
            // their defaults.
            EXPECT_EQ (shownText (*slider), want.defaultText);
        }

        auto* parameter = findParameter (processor, want.id);
        ASSERT_NE (parameter, nullptr);
        EXPECT_TRUE (slider->isDoubleClickReturnEnabled());
        // The slider works in plain values while getDefaultValue() is normalised, hence the
        // conversion.
        EXPECT_NEAR (slider->getDoubleClickReturnValue(), parameter->convertFrom0to1 (parameter->getDefaultValue()), 1.0e-4);
    }
}

juce::String shownText (juce::Slider& slider)
{
    return slider.getTextFromValue (slider.getValue());
}

void expectImageToggle (juce::ImageButton& button, juce::Rectangle<int> bounds)
{
    EXPECT_EQ (button.getBounds(), bounds);
    EXPECT_TRUE (button.getClickingTogglesState());
    EXPECT_EQ (button.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));
    ASSERT_TRUE (button.getNormalImage().isValid());
    ASSERT_TRUE (button.getDownImage().isValid());
    EXPECT_EQ (button.getNormalImage().getBounds(), button.getDownImage().getBounds());
    // The call goes through the Component base, where hitTest() is public, and still reaches the
    // button's own override. The point is one pixel in from the top-left corner.
    EXPECT_TRUE (static_cast<juce::Component&> (button).hitTest (1, 1));
}

void typeInto (juce::Slider& slider, const juce::String& text)
{
    for (auto* child : slider.getChildren())
        if (auto* box = dynamic_cast<juce::Label*> (child))
            box->setText (text, juce::sendNotificationSync);
}

void pumpMessages()
{
    // Returns once the queue is empty, so messages posted by the handlers themselves are delivered
    // as well.
    while (juce::dispatchNextMessageOnSystemQueue (true)) {}
}

bool runMessageLoopUntil (const std::function<bool()>& done, int deadlineMs)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) deadlineMs;
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // deadline of 0.
    while (! done())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;
        // Sleeps only when nothing was waiting, which keeps an idle wait from taking a whole core.
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }
    return true;
}

void runMessageLoopFor (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
}

void clickButton (juce::Button& button)
{
    button.triggerClick();
    // triggerClick() only posts the click; without this, the button's handlers would not have run
    // when the function returns.
    pumpMessages();
}

juce::File artefactsFolder()
{
    juce::File folder (MARROWGATE_TEST_ARTEFACTS);
    folder.createDirectory();
    return folder;
}

} // namespace mg::test
