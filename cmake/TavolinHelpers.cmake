# SPDX-License-Identifier: MIT
# Functions shared by the CMake files of the project.

# Copies the lamp pictures beside the programs in folder, as the program finds them when installed.
function(tavolin_copy_lamps folder)
    foreach(lamp red.bmp black.bmp)
        configure_file(${PROJECT_SOURCE_DIR}/assets/${lamp} ${folder}/${lamp} COPYONLY)
    endforeach()
endfunction()

# Registers a GoogleTest program. Under an emulator the test list comes back with
# CR LF line ends that discovery would take into the names, so there the whole
# program is one test. TIMEOUT seconds, when given, end each test that takes longer.
function(tavolin_add_gtest target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "")
    set(properties)
    if(arg_TIMEOUT)
        set(properties PROPERTIES TIMEOUT ${arg_TIMEOUT})
    endif()
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
        if(properties)
            set_tests_properties(${target} ${properties})
        endif()
    else()
        include(GoogleTest)
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST ${properties})
    endif()
endfunction()

# Registers Qt Test programs of one folder (GROUP.Name in CTest), offscreen, with the
# lamp files beside them as the program has them.
function(tavolin_add_widget_tests group)
    foreach(test ${ARGN})
        qt_add_executable(${test} ${test}.cpp)
        target_link_libraries(${test} PRIVATE tavolin_qt tavolin_fakes Qt6::Test)
        add_test(NAME ${group}.${test} COMMAND ${test})
        set_tests_properties(${group}.${test} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endforeach()
    tavolin_copy_lamps(${CMAKE_CURRENT_BINARY_DIR})
endfunction()
