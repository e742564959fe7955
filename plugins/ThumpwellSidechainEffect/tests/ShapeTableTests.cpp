/*
 * Checks the embedded gain curves at three levels: the bytes of the WAV files, the tables decoded
 * from them, and the interpolated reading between frames. The curve test walks every table from
 * its first frame down to the minimum, up to full gain and through the final fall, comparing each
 * turning point with a measured list. Positions are fractions of one cycle, so they do not depend
 * on tempo or note length. The last two tests use small made-up data to cover failed loading and
 * the wrap at the table's end.
 */
#include "dsp/ShapeTable.h"
#include "tests/SidechainTestSupport.h"
#include "BinaryData.h"

using namespace mg::test;

namespace
{
    constexpr int frames = 44100;
    // On a cycle of 44100 frames this allows about 88 frames either way.
    constexpr double tolerance = 0.002;   // of the cycle and of the gain

    struct Shape
    {
        const char* name;
        // start, minimum and end are gains; the other six are positions in the cycle. fullFrom is
        // the first frame to reach 0.99 on the way up, and fullUntil is where the curve drops
        // below 0.99 again.
        double start, minimum, minimumFrom, minimumUntil, halfAt, ninetyAt, fullFrom, fullUntil, end;
        std::array<double, 13> gains;   // at 0, 0.025, 0.05, 0.075, 0.1, 0.15 ... 0.5 of the cycle
    };

    // Entry f here belongs to entry f of a shape's gains, so both lists must keep the same order
    // and length.
    const std::array<double, 13> fractions { 0, 0.025, 0.05, 0.075, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5 };

    // The order must follow the shape index, since the curve test uses the position in this list
    // to fetch the table.
    const std::vector<Shape> shapes {
        { "Classic", 0.392, 0.0, 0.0143, 0.1112, 0.311, 0.401, 0.465, 0.9925, 0.394,
          { 0.392, 0.000, 0.000, 0.000, 0.000, 0.015, 0.074, 0.211, 0.444, 0.707, 0.897, 0.980, 1.000 } },
        { "Punch", 0.130, 0.018, 0.0814, 0.0871, 0.223, 0.345, 0.422, 0.9901, 0.131,
          { 0.130, 0.062, 0.039, 0.020, 0.032, 0.185, 0.402, 0.613, 0.790, 0.910, 0.975, 0.999, 1.000 } },
        { "Quick", 0.137, 0.013, 0.0584, 0.0621, 0.192, 0.328, 0.414, 0.9951, 0.139,
          { 0.137, 0.050, 0.019, 0.038, 0.125, 0.332, 0.532, 0.706, 0.844, 0.934, 0.983, 0.999, 1.000 } },
        { "Short", 0.070, 0.0, 0.0192, 0.0361, 0.178, 0.276, 0.369, 0.9950, 0.071,
          { 0.070, 0.000, 0.006, 0.030, 0.080, 0.312, 0.637, 0.842, 0.936, 0.981, 0.998, 1.000, 1.000 } },
        { "Shorter", 0.066, 0.007, 0.0082, 0.0119, 0.105, 0.156, 0.225, 0.9950, 0.067,
          { 0.066, 0.017, 0.050, 0.130, 0.396, 0.883, 0.972, 0.998, 1.000, 1.000, 1.000, 1.000, 1.000 } },
        { "Tight", 0.244, 0.0, 0.0478, 0.0873, 0.318, 0.426, 0.568, 0.9925, 0.246,
          { 0.244, 0.002, 0.000, 0.000, 0.002, 0.017, 0.052, 0.131, 0.360, 0.708, 0.859, 0.927, 0.964 } },
        { "Tighter", 0.062, 0.0, 0.0185, 0.1634, 0.311, 0.364, 0.424, 0.9925, 0.063,
          { 0.062, 0.000, 0.000, 0.000, 0.000, 0.000, 0.012, 0.075, 0.359, 0.848, 0.969, 0.999, 1.000 } },
    };

    double cycleOf (int frame) { return (double) frame / frames; }

    /** True when the curve passes within the gain tolerance of `gain` somewhere within the cycle
        tolerance of `fraction`. */
    bool passesNear (const float* t, double fraction, double gain)
    {
        // The window is rounded outwards and kept inside the table: 0.1 searches frames 4321 to
        // 4499, and 0 searches 0 to 89. Searching along the cycle matters on steep parts, where a
        // tiny shift in position changes the gain by more than the tolerance.
        const auto first = juce::jmax (0, (int) std::floor ((fraction - tolerance) * frames));
        const auto last = juce::jmin (frames - 1, (int) std::ceil ((fraction + tolerance) * frames));
        for (int k = first; k <= last; ++k)
            if (std::abs (t[k] - gain) <= tolerance)
                return true;
        return false;
    }
}

TEST (ShapeTables, EmbeddedFilesHaveTheTableFormat)
{
    const std::vector<std::pair<const char*, int>> files {
        { BinaryData::Shape_Classic_wav, BinaryData::Shape_Classic_wavSize }, { BinaryData::Shape_Punch_wav, BinaryData::Shape_Punch_wavSize },
        { BinaryData::Shape_Quick_wav, BinaryData::Shape_Quick_wavSize }, { BinaryData::Shape_Short_wav, BinaryData::Shape_Short_wavSize },
        { BinaryData::Shape_Shorter_wav, BinaryData::Shape_Shorter_wavSize }, { BinaryData::Shape_Tight_wav, BinaryData::Shape_Tight_wavSize },
        { BinaryData::Shape_Tighter_wav, BinaryData::Shape_Tighter_wavSize },
    };

    for (const auto& [data, size] : files)
    {
        // The size is 80 bytes of headers plus 44100 frames of 4 bytes. The RIFF size field leaves
        // out its own first 8 bytes, giving 176472.
        ASSERT_EQ (size, 176480);
        const auto* bytes = reinterpret_cast<const unsigned char*> (data);
        const auto word = [&] (int at) { return juce::String (reinterpret_cast<const char*> (bytes + at), 4); };
        const auto number = [&] (int at) { return (int) juce::ByteOrder::littleEndianInt (bytes + at); };
        EXPECT_EQ (word (0), "RIFF");
        EXPECT_EQ (number (4), 176472);
        EXPECT_EQ (word (8), "WAVE");
        // The chunk at 12 has an 8-byte header and 28 bytes of content, which puts the format
        // chunk at 48. That one takes 8 + 16 bytes, so the data chunk starts at 72 and its samples
        // at 80.
        EXPECT_EQ (word (12), "JUNK");
        EXPECT_EQ (number (16), 28);
        EXPECT_EQ (word (48), "fmt ");
        EXPECT_EQ (number (52), 16);
        EXPECT_EQ (juce::ByteOrder::littleEndianShort (bytes + 56), 1);       // PCM
        EXPECT_EQ (juce::ByteOrder::littleEndianShort (bytes + 58), 2);       // channels
        EXPECT_EQ (number (60), 44100);
        EXPECT_EQ (number (64), 176400);
        // A frame is two channels of 2 bytes each, and 44100 such frames per second give the
        // 176400 checked above.
        EXPECT_EQ (juce::ByteOrder::littleEndianShort (bytes + 68), 4);
        EXPECT_EQ (juce::ByteOrder::littleEndianShort (bytes + 70), 16);
        EXPECT_EQ (word (72), "data");
        EXPECT_EQ (number (76), 176400);
    }
}

TEST (ShapeTables, AllSevenLoadAsOneSecondOfTwoEqualChannels)
{
    auto sidechain = createProcessor<MGPluginAudioProcessor>();
    for (int i = 0; i < 7; ++i)
    {
        const auto& table = sidechain->shapeTable (i);
        ASSERT_EQ (table.getNumChannels(), 2) << i;
        ASSERT_EQ (table.getNumSamples(), frames) << i;
        // Equal channels let the curve test read channel 0 alone and still speak for both.
        for (int k = 0; k < frames; ++k)
            ASSERT_EQ (table.getSample (0, k), table.getSample (1, k)) << i << " frame " << k;
        EXPECT_GE (table.findMinMax (0, 0, frames).getStart(), 0.0f);
        // The largest 16-bit sample is 32767 and is scaled by 32768, so the peak lies just under
        // 1.
        EXPECT_FLOAT_EQ (table.findMinMax (0, 0, frames).getEnd(), 32767.0f / 32768.0f);
    }
}

TEST (ShapeTables, CurvesMeetTheirTellingPointsAndGains)
{
    auto sidechain = createProcessor<MGPluginAudioProcessor>();

    for (size_t i = 0; i < shapes.size(); ++i)
    {
        const auto& shape = shapes[i];
        SCOPED_TRACE (shape.name);
        // The pointer leads into the processor's own table, so the processor has to live through
        // the whole loop.
        const auto* t = sidechain->shapeTable ((int) i).getReadPointer (0);

        EXPECT_NEAR (t[0], shape.start, tolerance);
        EXPECT_NEAR (t[frames - 1], shape.end, tolerance);

        // Down to the minimum, monotonically.
        const auto lowest = std::min_element (t, t + frames) - t;
        EXPECT_NEAR (t[lowest], shape.minimum, tolerance);
        EXPECT_NEAR (cycleOf ((int) lowest), shape.minimumFrom, tolerance);
        // Equal neighbours are allowed, because a slow curve stored in 16 bits has runs of the
        // same value.
        for (auto k = 1; k <= lowest; ++k)
            ASSERT_LE (t[k], t[k - 1]) << "falling at " << k;

        // Near the minimum until, then monotonically up to 0.99.
        int until = (int) lowest;
        // Stops at the last frame before the curve first climbs more than 0.001 above its minimum,
        // which is about 33 steps of a 16-bit sample.
        while (t[until + 1] <= t[lowest] + 0.001f)
            ++until;
        EXPECT_NEAR (cycleOf (until), shape.minimumUntil, tolerance);

        // The search starts at the minimum so that it measures the rising side. It has no end
        // check, so the level must be one the curve reaches after that point.
        const auto firstAtLeast = [&] (float level) { int k = (int) lowest; while (t[k] < level) ++k; return k; };
        const auto full = firstAtLeast (0.99f);
        for (auto k = (int) lowest + 1; k <= full; ++k)
            ASSERT_GE (t[k], t[k - 1]) << "rising at " << k;
        EXPECT_NEAR (cycleOf (firstAtLeast (0.5f)), shape.halfAt, tolerance);
        EXPECT_NEAR (cycleOf (firstAtLeast (0.9f)), shape.ninetyAt, tolerance);
        EXPECT_NEAR (cycleOf (full), shape.fullFrom, tolerance);

        // Full gain held, then the final fall: steep, monotone, back near the start.
        int fallFrom = full;
        // Ends on the last frame still at 0.99 or more, so the frame after it is compared with
        // fullUntil. For Classic, 0.9925 of the cycle is near frame 43769, leaving some 330 frames
        // for the fall.
        while (t[fallFrom + 1] >= 0.99f)
            ++fallFrom;
        EXPECT_NEAR (cycleOf (fallFrom + 1), shape.fullUntil, tolerance);
        for (int k = fallFrom + 1; k < frames; ++k)
            ASSERT_LT (t[k], t[k - 1]) << "final fall at " << k;
        // Reading interpolates from the last frame to the first, so a larger gap here would be a
        // jump in gain once per cycle.
        EXPECT_NEAR (t[frames - 1], t[0], 0.005) << "continuous across the wrap";

        for (size_t f = 0; f < fractions.size(); ++f)
            EXPECT_TRUE (passesNear (t, fractions[f], shape.gains[f])) << "gain " << shape.gains[f] << " at " << fractions[f];
    }
}

TEST (ShapeTables, UnreadableDataLeavesTheTableEmpty)
{
    juce::AudioFormatManager formats;
    formats.registerFormat (new juce::WavAudioFormat(), true);
    // A thousand equal letters contain no WAV header, so no reader can be made for them.
    const std::vector<char> garbage (1000, 'x');

    // The table starts with content on purpose: the test then shows that a failed load empties it
    // and does not merely leave it as it was.
    juce::AudioBuffer<float> table (2, 10);
    loadShapeTable (formats, garbage.data(), garbage.size(), table);
    EXPECT_EQ (table.getNumChannels(), 0);
    EXPECT_EQ (table.getNumSamples(), 0);
}

TEST (ShapeTables, GainInterpolatesAndWrapsToTheFirstFrame)
{
    juce::AudioBuffer<float> table (1, 4);
    for (int k = 0; k < 4; ++k)
        table.setSample (0, k, 0.2f * (float) (k + 1));   // 0.2 0.4 0.6 0.8

    // Position 1.5 lies halfway between 0.4 and 0.6. Past frame 3 the neighbour is frame 0, so
    // 3.75 gives 0.25 * 0.8 + 0.75 * 0.2 = 0.35.
    struct Case { float position, gain; };
    for (const auto& c : { Case { 0.0f, 0.2f }, Case { 1.5f, 0.5f }, Case { 3.0f, 0.8f }, Case { 3.5f, 0.5f }, Case { 3.75f, 0.35f } })
        EXPECT_NEAR (shapeGainAt (table, c.position), c.gain, 1.0e-6f) << c.position;
}
