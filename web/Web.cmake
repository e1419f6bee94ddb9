# The page: heartbow.js and heartbow.wasm, the content as a package preloaded into the page's file system,
# and the page's own files (web/page), all in <build>/web, the folder a static host serves. The target
# heartbow_web builds all of it.
set(HEARTBOW_WEB_OUT ${CMAKE_BINARY_DIR}/web)
file(GLOB_RECURSE HEARTBOW_WEB_CONTENT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
file(GLOB HEARTBOW_WEB_PAGE CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
set_target_properties(heartbow PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${HEARTBOW_WEB_OUT}
                      LINK_DEPENDS "${HEARTBOW_WEB_CONTENT}")
target_link_options(heartbow PRIVATE
    # The game's scenes grow the heap past any fixed size a phone would be asked for up front.
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web -sMAX_WEBGL_VERSION=2 -sEXIT_RUNTIME=0
    # Saves live in the browser's IndexedDB; the page mounts it and writes it back.
    -lidbfs.js -sFORCE_FILESYSTEM=1 "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ccall']"
    # SDL's audio resumes the page's sound on the first touch with these helpers (named in a file: their
    # names start with a dollar sign).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
    "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/content/GENERATED")

# The page's own files, the icons drawn for it, and compressed copies of everything it downloads.
set(HEARTBOW_WEB_FILES)
foreach(file ${HEARTBOW_WEB_PAGE})
    get_filename_component(name ${file} NAME)
    add_custom_command(OUTPUT ${HEARTBOW_WEB_OUT}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${HEARTBOW_WEB_OUT}/${name}
                       DEPENDS ${file} VERBATIM)
    list(APPEND HEARTBOW_WEB_FILES ${HEARTBOW_WEB_OUT}/${name})
endforeach()
set(HEARTBOW_WEB_ICONS ${HEARTBOW_WEB_OUT}/icon-180.png ${HEARTBOW_WEB_OUT}/icon-192.png
    ${HEARTBOW_WEB_OUT}/icon-512.png ${HEARTBOW_WEB_OUT}/icon-maskable-512.png)
add_custom_command(OUTPUT ${HEARTBOW_WEB_ICONS} COMMAND python3 ${CMAKE_SOURCE_DIR}/web/icons.py ${HEARTBOW_WEB_OUT}
                   DEPENDS ${CMAKE_SOURCE_DIR}/web/icons.py VERBATIM)
add_custom_command(OUTPUT ${HEARTBOW_WEB_OUT}/compressed.stamp
                   COMMAND python3 ${CMAKE_SOURCE_DIR}/web/compress.py ${HEARTBOW_WEB_OUT}
                   COMMAND ${CMAKE_COMMAND} -E touch ${HEARTBOW_WEB_OUT}/compressed.stamp
                   DEPENDS heartbow ${HEARTBOW_WEB_FILES} ${CMAKE_SOURCE_DIR}/web/compress.py VERBATIM)
add_custom_target(heartbow_web ALL DEPENDS ${HEARTBOW_WEB_OUT}/compressed.stamp ${HEARTBOW_WEB_ICONS})
