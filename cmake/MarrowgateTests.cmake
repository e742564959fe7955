# Test registration shared by every plug-in.

set(MARROWGATE_TEST_ARTEFACTS "${PROJECT_BINARY_DIR}/test-artefacts" CACHE PATH "Where tests leave their pictures")
set(MARROWGATE_WITH_DISPLAY "${PROJECT_SOURCE_DIR}/tests/with-display.sh")

# Fail a test on JUCE's assertion and leak reports, which only print in a debug build.
function(marrowgate_fail_on_juce_reports test)
    set_tests_properties(${test} PROPERTIES
        FAIL_REGULAR_EXPRESSION "JUCE Assertion failure;Leaked objects detected")
endfunction()

# marrowgate_add_plugin_tests(<Target> NAME <product name> VERSION <version> [STRESS_CEILING <peak>]
#                             [STRESS_EXTENDED_SECONDS <seconds>] SOURCES <test sources...>)
# <Target>_tests: the plug-in's own tests, the frame's conformance tests and the allocation guard,
# linked against the plug-in's code (one plug-in per program: two plug-ins may share class names).
# <Target>.host: the built VST3 bundle loaded through JUCE's VST3 hosting, compared with what the
# processor itself describes.
function(marrowgate_add_plugin_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;VERSION;STRESS_CEILING;STRESS_EXTENDED_SECONDS" "SOURCES")
    set(tests ${target}_tests)
    add_executable(${tests} ${arg_SOURCES})
    target_link_libraries(${tests} PRIVATE ${target} marrowgate_test_support marrowgate_warnings)
    target_compile_definitions(${tests} PRIVATE
        MARROWGATE_TEST_ARTEFACTS="${MARROWGATE_TEST_ARTEFACTS}"
        MARROWGATE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

    add_test(NAME ${target}.unit COMMAND ${tests} --gtest_filter=-StateFuzz.*)
    marrowgate_fail_on_juce_reports(${target}.unit)

    # Damaged state blocks: JUCE's XML parser reports malformed names in a debug build, which is
    # expected here; what counts is that nothing crashes (the sanitizer build) and the checks hold.
    add_test(NAME ${target}.fuzz COMMAND ${tests} --gtest_filter=StateFuzz.*)
    add_dependencies(marrowgate_unit_tests ${tests})

    if(MARROWGATE_SANITIZE)
        return()
    endif()

    set(description "${MARROWGATE_TEST_ARTEFACTS}/${target}.description")
    add_test(NAME ${target}.describe COMMAND ${tests} --describe "${description}")
    set_tests_properties(${target}.describe PROPERTIES FIXTURES_SETUP ${target}_description)

    add_test(NAME ${target}.host
        COMMAND "${MARROWGATE_WITH_DISPLAY}" $<TARGET_FILE:marrowgate_host_tests>
            --bundle "$<GENEX_EVAL:$<TARGET_PROPERTY:${target}_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>"
            --description "${description}"
            --artefacts "${MARROWGATE_TEST_ARTEFACTS}"
            --name "${arg_NAME}"
            --version "${arg_VERSION}")
    set_tests_properties(${target}.host PROPERTIES FIXTURES_REQUIRED ${target}_description)
    marrowgate_fail_on_juce_reports(${target}.host)

    # The largest output sample the plug-in may produce under random automation of every
    # parameter: twelve decibels over full scale unless the plug-in says otherwise.
    set(ceiling 4.0)
    if(arg_STRESS_CEILING)
        set(ceiling ${arg_STRESS_CEILING})
    endif()
    # Seconds of automation at 8, 11.025, 352.8 and 384 kHz: ten unless the plug-in costs several
    # cores at the highest rates and asks for a shorter run.
    set(extended_seconds 10)
    if(arg_STRESS_EXTENDED_SECONDS)
        set(extended_seconds ${arg_STRESS_EXTENDED_SECONDS})
    endif()
    add_test(NAME ${target}.stress
        COMMAND "${MARROWGATE_WITH_DISPLAY}" $<TARGET_FILE:marrowgate_stress_tests>
            --bundle "$<GENEX_EVAL:$<TARGET_PROPERTY:${target}_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>"
            --ceiling ${ceiling}
            --extended-seconds ${extended_seconds})
    marrowgate_fail_on_juce_reports(${target}.stress)
endfunction()
