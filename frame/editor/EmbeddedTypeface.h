#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace mg
{

/** The suite's typeface, DM Sans Regular, made from the copy embedded in every plug-in. Hold it
    through SharedDMSans: it is made once for all holders and goes with the last of them, before JUCE
    shuts down (a typeface kept until the library unloads would outlive JUCE's leak checks). Fonts
    made from it keep it alive by themselves. */
struct DMSansRegular
{
    DMSansRegular();

    juce::Font withHeight (float height) const { return juce::Font (typeface).withHeight (height); }

    const juce::Typeface::Ptr typeface;
};

using SharedDMSans = juce::SharedResourcePointer<DMSansRegular>;

} // namespace mg
