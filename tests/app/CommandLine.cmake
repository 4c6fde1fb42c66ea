# SPDX-License-Identifier: MIT
# Runs the program where no window can be opened: the command-line options are answered without any
# display, a start without one ends with one line that says so, and an answer that cannot be written
# is a failure; a display that never answers ends it too. cmake -DPROGRAM=path -DSILENT_DISPLAY=path -P
# CommandLine.cmake (SILENT_DISPLAY: tests/app/SilentDisplay.cpp)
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
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${launcher} ${PROGRAM} ${arguments}
                    RESULT_VARIABLE result ${into} ERROR_VARIABLE err TIMEOUT 10)
    string(SUBSTRING "${arguments}" 0 80 shown)
    set(what "'${shown}' (${environment})")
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
expect("-display" 2 "^$" "^tavolin: Missing value after '-display'\\.\nTry 'tavolin --help'\\.\n$")
# The refusal in the learner's language, both its lines.
run("LANGUAGE=de;LANG=de_DE.UTF-8" "--bogus" "" 2 "^$"
    "^tavolin: Unbekannte Option „bogus“\\.\nMehr erfahren Sie mit „tavolin --help“\\.\n$")
# What was typed is echoed as one short line: a long argument cut, a line break and an escape
# sequence shown as escapes.
string(REPEAT "a" 122880 long)
string(REPEAT "a" 60 sixty)
expect("${long}" 2 "^$" "^tavolin: unexpected argument '${sixty}…'\nTry 'tavolin --help'\\.\n$")
expect("--${long}" 2 "^$" "^tavolin: Unknown option '${sixty}…'\\.\n")
string(ASCII 27 escape)
expect("two\nlines${escape}[2J" 2 "^$" "^tavolin: unexpected argument 'two\\\\nlines\\\\x1b\\[2J'\nTry")

# An answer written to a full disk.
foreach(option --version --help)
    run("" "${option}" /dev/full 1 "^$" "^tavolin: cannot write to the standard output: [^\n]+\n$")
endforeach()

# A start with no display to reach: no window, no abort, one line that names the display.
set(no_window "^tavolin: cannot open a window: ")
run("" "" "" 1 "^$" "${no_window}no display is set\n$")
run("DISPLAY=" "" "" 1 "^$" "${no_window}no display is set\n$")
# The first display number from FIRST on that no X server here listens on.
function(free_display first out)
    math(EXPR last "${first} + 100")
    foreach(number RANGE ${first} ${last})
        if(NOT EXISTS /tmp/.X11-unix/X${number})
            set(${out} ":${number}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "no free display number from ${first} to ${last}")
endfunction()
free_display(4242 free)
run("DISPLAY=${free}" "" "" 1 "^$" "${no_window}no display \"${free}\" could be reached\n$")
run("DISPLAY=no display::at all" "" "" 1 "^$" "${no_window}no display \"no display::at all\" could be reached\n$")
# -display names the display tried, in place of DISPLAY's.
free_display(4343 other)
run("DISPLAY=${free}" "-display;${other}" "" 1 "^$" "${no_window}no display \"${other}\" could be reached\n$")
# Both window systems Qt may try, each with its display; one it cannot start at all.
run("DISPLAY=${free};WAYLAND_DISPLAY=tavolin-none" "" "" 1 "^$"
    "${no_window}no display \"${free}\" or \"tavolin-none\" could be reached\n$")
run("" "-platform;tavolin-none" "" 1 "^$" "${no_window}the window system \"tavolin-none\" could not be started\n$")
# In the learner's language.
set(german "LANGUAGE=de;LANG=de_DE.UTF-8")
set(kein_fenster "^tavolin: Fenster kann nicht geöffnet werden: ")
run("${german}" "" "" 1 "^$" "${kein_fenster}kein Display festgelegt\n$")
run("${german};DISPLAY=${free}" "" "" 1 "^$" "${kein_fenster}das Display „${free}“ ist nicht erreichbar\n$")
run("${german}" "--version" /dev/full 1 "^$" "^tavolin: Schreiben in die Standardausgabe nicht möglich: [^\n]+\n$")

# A display that takes the connection and never answers: one line after a few seconds, not a wait
# for ever; with -display naming another, that other one is tried and DISPLAY's is not waited on.
set(launcher ${SILENT_DISPLAY})
run("" "" "" 1 "^$" "${no_window}the display \"127\\.0\\.0\\.1:[0-9]+\" did not answer within 5 seconds\n$")
run("" "-display;${other}" "" 1 "^$" "${no_window}no display \"${other}\" could be reached\n$")
unset(launcher)
