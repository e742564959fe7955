# Build helpers shared by every Marrowgate plug-in.

set(MARROWGATE_MANUFACTURER "Marrowgate")
set(MARROWGATE_MANUFACTURER_CODE "Mrgt")

# Warnings for our own sources only: JUCE's module sources are compiled without them.
add_library(marrowgate_warnings INTERFACE)
target_link_libraries(marrowgate_warnings INTERFACE juce::juce_recommended_warning_flags)

# marrowgate_add_juce_library(<name> [extra compile definitions...])
# A static library holding the JUCE modules that every plug-in and test program uses. Optimisation
# comes from the build type's own flags (JUCE's recommended set would force -O0 on the checked build).
function(marrowgate_add_juce_library name)
    add_library(${name} STATIC)
    target_link_libraries(${name}
        PRIVATE
            juce::juce_audio_utils
            juce::juce_audio_processors
            juce::juce_audio_formats
            juce::juce_dsp
            juce::juce_gui_extra
        PUBLIC
            juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
    target_compile_definitions(${name}
        PUBLIC
            JUCE_WEB_BROWSER=0
            JUCE_USE_CURL=0
            JUCE_VST3_CAN_REPLACE_VST2=0
            JUCE_DISPLAY_SPLASH_SCREEN=0
            JUCE_USE_FLAC=0
            JUCE_USE_OGGVORBIS=0
            JUCE_STRICT_REFCOUNTEDPOINTER=1
            ${ARGN}
        INTERFACE
            $<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>)
    target_include_directories(${name} INTERFACE $<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>)
    # GCC 12 misreads a reference count inside JUCE's filter design at -O2 (a false positive).
    target_compile_options(${name} PRIVATE -Wno-stringop-overflow)
    set_target_properties(${name} PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        VISIBILITY_INLINES_HIDDEN ON
        C_VISIBILITY_PRESET hidden
        CXX_VISIBILITY_PRESET hidden)
endfunction()

# marrowgate_add_plugin(<Target>
#     PRODUCT_NAME "Halvenor Chorus" CODE Hvch VERSION 3.3.0
#     SOURCES <processor, editor and dsp sources>
#     [RESOURCES <images, wave tables...>]      embedded as namespace BinaryData, header BinaryData.h
#     [LIBRARIES <extra libraries>]             e.g. PkgConfig::RUBBERBAND
#     [TESTS <test sources>]                    the plug-in's own tests; the frame's tests join them
#     [STRESS_CEILING <peak>] [STRESS_EXTENDED_SECONDS <seconds>])  see marrowgate_add_plugin_tests
#
# Builds <Target>_VST3 (the bundle lands in <build>/plugins/<Target>/<Target>_artefacts/<Config>/VST3)
# and, with tests on, <Target>_tests plus the host test of the built bundle.
function(marrowgate_add_plugin target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRODUCT_NAME;CODE;VERSION;STRESS_CEILING;STRESS_EXTENDED_SECONDS" "SOURCES;RESOURCES;LIBRARIES;TESTS")

    # JUCE embeds resources only when they exist at configure time. A skin not drawn yet leaves the
    # plug-in out of this tree: the skins target draws it, and the next build configures it in.
    set(missing_resources)
    foreach(resource IN LISTS arg_RESOURCES)
        get_filename_component(resource_path "${resource}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        if(NOT EXISTS "${resource_path}")
            file(RELATIVE_PATH resource_path "${PROJECT_SOURCE_DIR}" "${resource_path}")
            list(APPEND missing_resources "${resource_path}")
        endif()
    endforeach()
    if(missing_resources)
        list(JOIN missing_resources "\", \"" missing_text)
        message(WARNING "${target} is left out of this build: \"${missing_text}\" not drawn yet. Run\n"
                        "  cmake --build ${CMAKE_BINARY_DIR} --target skins\n"
                        "and build again: the tree then configures ${target} in by itself.")
        return()
    endif()

    string(REPLACE " " "" bundle_suffix "${arg_PRODUCT_NAME}")
    juce_add_plugin(${target}
        PRODUCT_NAME "${arg_PRODUCT_NAME}"
        VERSION "${arg_VERSION}"
        COMPANY_NAME "${MARROWGATE_MANUFACTURER}"
        COMPANY_WEBSITE "${MARROWGATE_COMPANY_WEBSITE}"
        COMPANY_EMAIL "${MARROWGATE_COMPANY_EMAIL}"
        BUNDLE_ID "${MARROWGATE_BUNDLE_ID_PREFIX}.${bundle_suffix}"
        PLUGIN_MANUFACTURER_CODE "${MARROWGATE_MANUFACTURER_CODE}"
        PLUGIN_CODE "${arg_CODE}"
        FORMATS VST3
        VST3_CATEGORIES Fx
        IS_SYNTH FALSE
        NEEDS_MIDI_INPUT FALSE
        NEEDS_MIDI_OUTPUT FALSE
        IS_MIDI_EFFECT FALSE
        EDITOR_WANTS_KEYBOARD_FOCUS FALSE
        COPY_PLUGIN_AFTER_BUILD FALSE)

    target_sources(${target} PRIVATE ${arg_SOURCES})
    target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    # The bundled VST3 SDK says 3.7.2; the factory reports the SDK version the suite was certified with.
    target_compile_definitions(${target} PUBLIC kVstVersionString="VST 3.7.8")

    if(arg_RESOURCES)
        juce_add_binary_data(${target}_Resources
            HEADER_NAME BinaryData.h
            NAMESPACE BinaryData
            SOURCES ${arg_RESOURCES})
        set_target_properties(${target}_Resources PROPERTIES POSITION_INDEPENDENT_CODE ON)
        target_link_libraries(${target} PUBLIC ${target}_Resources)
    endif()

    target_link_libraries(${target}
        PUBLIC marrowgate_frame marrowgate_fonts ${arg_LIBRARIES}
        PRIVATE marrowgate_warnings)

    if(MARROWGATE_BUILD_TESTS)
        marrowgate_add_plugin_tests(${target}
            NAME "${arg_PRODUCT_NAME}" VERSION "${arg_VERSION}" STRESS_CEILING "${arg_STRESS_CEILING}"
            STRESS_EXTENDED_SECONDS "${arg_STRESS_EXTENDED_SECONDS}"
            SOURCES ${arg_TESTS})
    endif()
endfunction()
