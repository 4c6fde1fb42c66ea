# SPDX-License-Identifier: MIT
# Writes SITE/sw.js from TEMPLATE once the page is built: the cache it keeps is named by the files'
# contents and lists every file of the site but itself and the lamp files, the page once: as './',
# which the worker also answers for index.html.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
# The lamp files are kept as they are fetched, and the site may lack one.
list(REMOVE_ITEM files sw.js red.bmp black.bmp)
list(SORT files)
set(all "")
set(listed "'./'")
foreach(file ${files})
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND all "${file}:${hash}\n")
    if(NOT file STREQUAL "index.html")
        string(APPEND listed ", '${file}'")
    endif()
endforeach()
string(SHA256 site_hash "${all}")
string(SUBSTRING ${site_hash} 0 16 TAVOLIN_SITE_HASH)
set(TAVOLIN_SITE_FILES ${listed})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
