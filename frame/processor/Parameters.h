#pragma once

#include "frame/processor/ParameterText.h"

namespace mg
{

using ParameterList = std::vector<std::unique_ptr<juce::RangedAudioParameter>>;

/** A float parameter of the suite: version hint 1 unless told, empty label, generic category. The
    attributes carry the text conversions (JUCE's default texts, guarded against non-finite typed
    text, unless the plug-in gives others). */
inline std::unique_ptr<juce::AudioParameterFloat> floatParameter (const juce::String& id,
                                                                  const juce::String& name,
                                                                  juce::NormalisableRange<float> range,
                                                                  float defaultValue,
                                                                  juce::AudioParameterFloatAttributes attributes = finiteTextAttributes(),
                                                                  int versionHint = 1)
{
    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, versionHint }, name,
                                                        range, defaultValue, attributes);
}

/** A float parameter with the suite's standard value-to-text and text-to-value conversions. */
inline std::unique_ptr<juce::AudioParameterFloat> standardFloatParameter (const juce::String& id,
                                                                          const juce::String& name,
                                                                          juce::NormalisableRange<float> range,
                                                                          float defaultValue,
                                                                          int versionHint = 1)
{
    return floatParameter (id, name, range, defaultValue, standardTextAttributes(), versionHint);
}

/** An on/off parameter of the suite. */
inline std::unique_ptr<juce::AudioParameterBool> boolParameter (const juce::String& id,
                                                                const juce::String& name,
                                                                bool defaultValue,
                                                                int versionHint = 1)
{
    return std::make_unique<juce::AudioParameterBool> (juce::ParameterID { id, versionHint }, name, defaultValue);
}

} // namespace mg
