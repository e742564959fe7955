/*
 * Builds the typeface from font bytes compiled into the binary, so text needs no installed font.
 */
#include "frame/editor/EmbeddedTypeface.h"
#include "MarrowgateFonts.h"

namespace mg
{

DMSansRegular::DMSansRegular()
    : typeface (juce::Typeface::createSystemTypefaceFor (MarrowgateFonts::DMSansRegular_ttf,
                                                         static_cast<size_t> (MarrowgateFonts::DMSansRegular_ttfSize)))
{
}

} // namespace mg
