# SPDX-License-Identifier: MIT
# Runs the program where no window can be opened: the command-line options are answered without any
# display, a start without one ends with one line that says so, and an answer that cannot be written
# is a failure. cmake -DPROGRAM=path -P CommandLine.cmake
foreach(variable DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE)
    unset(ENV{${variable}})
endforeach()

# Runs the program with the environment settings (NAME=VALUE, as cmake -E env takes them) and the
# arguments; its standard output goes to output_file, or is read when that is empty.
function(run environment arguments output_file code output_pattern error_pattern)
    set(out "")
    set(into OUTPUT_VARIABLE out)
    if(output_file)
        set(into OUTPUT_FILE ${output_file})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${PROGRAM} ${arguments}
                    RESULT_VARIABLE result ${into} ERROR_VARIABLE err TIMEOUT 10)
    set(what "'${arguments}' (${environment})")
    if(NOT result EQUAL code)
        message(FATAL_ERROR "${what}: status ${result}, not ${code}\n${out}${err}")
    endif()
    if(NOT out MATCHES "${output_pattern}")
        message(FATAL_ERROR "${what}: output\n${out}\ndoes not match ${output_pattern}")
    endif()
    if(NOT err MATCHES "${error_pattern}")
        message(FATAL_ERROR "${what}: error output\n${err}\ndoes not match ${error_pattern}")
    endif()
    message(STATUS "${what}: status ${result} as expected")
endfunction()

function(expect arguments code output_pattern error_pattern)
    run("" "${arguments}" "" ${code} "${output_pattern}" "${error_pattern}")
endfunction()

expect("--version" 0 "^tavolin 2\\.0\\.0\n$" "^$")
expect("--help" 0 "^Usage: tavolin \\[--help\\] \\[--version\\]\n.*--version" "^$")
expect("--bogus" 2 "^$" "^tavolin: Unknown option 'bogus'\\.\nTry 'tavolin --help'\\.\n$")
expect("stray" 2 "^$" "unexpected argument 'stray'")

# An answer written to a full disk.
foreach(option --version --help)
    run("" "${option}" /dev/full 1 "^$" "^tavolin: cannot write to the standard output: [^\n]+\n$")
endforeach()

# A start with no display to reach: no window, no abort, one line that names the display.
set(no_window "^tavolin: cannot open a window: ")
run("" "" "" 1 "^$" "${no_window}no display is set\n$")
run("DISPLAY=" "" "" 1 "^$" "${no_window}no display is set\n$")
# A display number no X server here listens on.
foreach(number RANGE 4242 4342)
    if(NOT EXISTS /tmp/.X11-unix/X${number})
        set(free ":${number}")
        break()
    endif()
endforeach()
run("DISPLAY=${free}" "" "" 1 "^$" "${no_window}no display \"${free}\" could be reached\n$")
run("DISPLAY=no display::at all" "" "" 1 "^$" "${no_window}no display \"no display::at all\" could be reached\n$")
