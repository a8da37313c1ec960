# The page: the program built by emscripten for the browser (see web.sh), with the
# browser backend in place of the window. The page's own files are copied beside it,
# its icon is drawn by a program of the build run under node, and its service worker
# is written last, with the digest of all of them as its version.
zar_layer(zar_platform_web platform/web zar_platform)

set(ZAR_WEB_OUT ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page is written")
set(web_dir ${CMAKE_SOURCE_DIR}/src/platform/web)
set(web_libraries web_storage.js web_touch.js web_library.js)

add_executable(zar src/app/zar_web_main.cpp)
target_link_libraries(zar PRIVATE zar_app zar_platform_web)
set_target_properties(zar PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${ZAR_WEB_OUT})
target_link_options(zar PRIVATE
  # Delays and polls sleep in the page's event loop instead of blocking it.
  -sASYNCIFY
  "-sASYNCIFY_IMPORTS=['zar_web_wait','zar_web_end']"
  -sASYNCIFY_STACK_SIZE=65536
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH
  -lidbfs.js)
foreach(library ${web_libraries})
  target_link_options(zar PRIVATE --js-library=${web_dir}/${library})
  set_property(TARGET zar APPEND PROPERTY LINK_DEPENDS ${web_dir}/${library})
endforeach()

foreach(file index.html zar-page.js manifest.webmanifest)
  configure_file(${web_dir}/${file} ${ZAR_WEB_OUT}/${file} COPYONLY)
endforeach()

add_executable(zar-page-icon src/app/zar_page_icon_main.cpp)
target_link_libraries(zar-page-icon PRIVATE zar_app)
set_target_properties(zar-page-icon PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
# One file, the wasm inside: node's own fetch cannot load it from a path.
target_link_options(zar-page-icon PRIVATE -sENVIRONMENT=node -sNODERAWFS -sSINGLE_FILE)
# Run by node itself: the emulator the toolchain names passes options this node refuses.
find_program(ZAR_NODE NAMES node nodejs REQUIRED)
add_custom_command(OUTPUT ${ZAR_WEB_OUT}/zar-icon.svg
  COMMAND ${ZAR_NODE} $<TARGET_FILE:zar-page-icon> ${ZAR_WEB_OUT}/zar-icon.svg
  DEPENDS zar-page-icon VERBATIM)

set(kept_files index.html zar-page.js zar.js zar.wasm manifest.webmanifest zar-icon.svg)
add_custom_command(OUTPUT ${ZAR_WEB_OUT}/zar-sw.js
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${web_dir}/zar-sw.js -DOUT=${ZAR_WEB_OUT}/zar-sw.js -DDIR=${ZAR_WEB_OUT}
          "-DFILES=${kept_files}" -P ${web_dir}/service_worker.cmake
  DEPENDS zar ${ZAR_WEB_OUT}/zar-icon.svg ${web_dir}/zar-sw.js ${web_dir}/service_worker.cmake
          ${web_dir}/index.html ${web_dir}/zar-page.js ${web_dir}/manifest.webmanifest
  VERBATIM)
add_custom_target(zar-page ALL DEPENDS ${ZAR_WEB_OUT}/zar-sw.js)
