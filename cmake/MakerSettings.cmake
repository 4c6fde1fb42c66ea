# SPDX-License-Identifier: MIT
# The maker's texts and addresses, fixed when the program is built. Change them with
# -DTAVOLIN_MAKER_NAME=... and friends; they reach the code through MakerInfo.h.
set(TAVOLIN_MAKER_NOTICE "Free software from Tavolin" CACHE STRING "Notice line on the welcome and about windows")
set(TAVOLIN_MAKER_CREDIT "By the Tavolin team" CACHE STRING "Credit line on the welcome window")
set(TAVOLIN_MAKER_NAME "The Tavolin project" CACHE STRING "The maker's name")
set(TAVOLIN_MAKER_STREET "No postal address" CACHE STRING "The maker's street address")
set(TAVOLIN_MAKER_CITY "Web only" CACHE STRING "The maker's city line")
set(TAVOLIN_MAKER_PHONE "No telephone" CACHE STRING "The maker's telephone number")
set(TAVOLIN_MAKER_LEGAL "Tavolin comes with no warranty of any kind." CACHE STRING "One-sentence legal notice")
set(TAVOLIN_MAKER_WEB_HOST "tavolin.example.org" CACHE STRING "Host of the maker's web pages")
set(TAVOLIN_MAKER_HOME_PAGE "https://tavolin.example.org/" CACHE STRING "The maker's home page")
# Reverse-DNS name of the maker's web host plus the program: names the desktop entry, the AppStream
# file and the icon, and tells the desktop which entry a running window belongs to.
set(TAVOLIN_APP_ID "org.example.tavolin.Tavolin" CACHE STRING "Application ID for desktop integration")
set(TAVOLIN_PACKAGE_MAINTAINER "${TAVOLIN_MAKER_NAME} <packages@${TAVOLIN_MAKER_WEB_HOST}>" CACHE STRING
    "Maintainer named in the Debian package")

configure_file(${CMAKE_CURRENT_LIST_DIR}/MakerInfo.h.in ${CMAKE_BINARY_DIR}/generated/forms/MakerInfo.h @ONLY)
add_library(tavolin_maker INTERFACE)
target_include_directories(tavolin_maker INTERFACE ${CMAKE_BINARY_DIR}/generated)
