# SPDX-License-Identifier: MIT
# Runs the program with command-line options that must be answered without any display:
# cmake -DPROGRAM=path -P CommandLine.cmake
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
set(ENV{QT_QPA_PLATFORM} "")

function(expect arguments code output_pattern error_pattern)
    execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE result OUTPUT_VARIABLE out
                    ERROR_VARIABLE err TIMEOUT 10)
    if(NOT result EQUAL code)
        message(FATAL_ERROR "'${arguments}': status ${result}, not ${code}\n${out}${err}")
    endif()
    if(NOT out MATCHES "${output_pattern}")
        message(FATAL_ERROR "'${arguments}': output\n${out}\ndoes not match ${output_pattern}")
    endif()
    if(NOT err MATCHES "${error_pattern}")
        message(FATAL_ERROR "'${arguments}': error output\n${err}\ndoes not match ${error_pattern}")
    endif()
    message(STATUS "'${arguments}': status ${result} as expected")
endfunction()

expect("--version" 0 "^tavolin 2\\.0\\.0\n$" "^$")
expect("--help" 0 "^Usage: tavolin \\[--help\\] \\[--version\\]\n.*--version" "^$")
expect("--bogus" 2 "^$" "^tavolin: Unknown option 'bogus'\\.\nTry 'tavolin --help'\\.\n$")
expect("stray" 2 "^$" "unexpected argument 'stray'")
