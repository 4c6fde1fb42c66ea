# SPDX-License-Identifier: MIT
# Writes SITE/sw.js from TEMPLATE once the page is built: the cache it keeps is named by the files'
# contents and lists FILES (the files the build makes, joined by commas), the page once: as './',
# which the worker also answers for index.html. The lamp files are kept as they are fetched, and the
# site may lack one.
string(REPLACE "," ";" files "${FILES}")
list(SORT files)
# A file an older build left in the site would be served and put in the web ZIP: it goes.
file(GLOB_RECURSE present RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM present ${files} sw.js red.bmp black.bmp)
foreach(stale ${present})
    message(STATUS "Removing ${stale}, which this build does not make, from the site")
    file(REMOVE ${SITE}/${stale})
endforeach()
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
