# SPDX-License-Identifier: MIT
# Installs the build into an empty prefix and checks what the desktop and the program will look
# for there. Called with -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DPROBE=...
function(fail)
    message(FATAL_ERROR ${ARGV})
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    fail("cmake --install failed: ${result}")
endif()

set(program_dir "${PREFIX}/lib/tavolin")
foreach(path IN ITEMS
        lib/tavolin/tavolin lib/tavolin/red.bmp lib/tavolin/black.bmp
        share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
        share/icons/hicolor/scalable/apps/${APP_ID}.svg)
    if(NOT EXISTS "${PREFIX}/${path}")
        fail("not installed: ${path}")
    endif()
endforeach()

# The command on the PATH must lead to the program inside this prefix, not to a fixed location.
if(NOT IS_SYMLINK "${PREFIX}/bin/tavolin")
    fail("bin/tavolin is not a link")
endif()
file(REAL_PATH "${PREFIX}/bin/tavolin" command_target)
file(REAL_PATH "${program_dir}/tavolin" program)
if(NOT command_target STREQUAL program)
    fail("bin/tavolin leads to '${command_target}', not to '${program}'")
endif()

# Each hicolor size folder must hold a PNG of that size: width and height are bytes 16..23.
foreach(size IN ITEMS 16 32 48 64 128 256)
    set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
    if(NOT EXISTS "${png}")
        fail("not installed: ${png}")
    endif()
    file(READ "${png}" signature LIMIT 8 HEX)
    file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        fail("${png} is not a ${size}x${size} PNG (${width}x${height})")
    endif()
endforeach()

# Started through a link in another folder, from yet another working folder, the program must
# still read its lamps from its own installed folder.
file(COPY "${PROBE}" DESTINATION "${program_dir}")
get_filename_component(probe_name "${PROBE}" NAME)
file(CREATE_LINK "../lib/tavolin/${probe_name}" "${PREFIX}/bin/${probe_name}" SYMBOLIC)
execute_process(COMMAND "${PREFIX}/bin/${probe_name}" WORKING_DIRECTORY "${PREFIX}/share"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(REAL_PATH "${program_dir}" expected_folder)
set(expected "folder: ${expected_folder}\nred.bmp: loaded\nblack.bmp: loaded\n")
if(NOT result EQUAL 0 OR NOT output STREQUAL expected)
    fail("started through bin/${probe_name} (exit ${result}):\n${output}${errors}\nexpected:\n${expected}")
endif()

# Moved to a folder whose name is no UTF-8 (it holds the byte 0xFF), the program still reads its
# lamps from beside it.
string(ASCII 255 not_utf8)
file(REAL_PATH "${PREFIX}" real_prefix)
set(moved_dir "${real_prefix}/lamps-${not_utf8}")
file(COPY "${program_dir}/" DESTINATION "${moved_dir}")
execute_process(COMMAND "${moved_dir}/${probe_name}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
set(expected "folder: ${moved_dir}\nred.bmp: loaded\nblack.bmp: loaded\n")
if(NOT result EQUAL 0 OR NOT output STREQUAL expected)
    fail("started from a folder whose name is no UTF-8 (exit ${result}):\n${output}${errors}\nexpected:\n${expected}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
