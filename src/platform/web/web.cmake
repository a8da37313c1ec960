# The page: the program built by emscripten for the browser (see web.sh), with the
# browser backend in place of the window. The page's own files are copied beside it.
zar_layer(zar_platform_web platform/web zar_platform)

set(ZAR_WEB_OUT ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page is written")
set(web_dir ${CMAKE_SOURCE_DIR}/src/platform/web)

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
  -lidbfs.js
  --js-library=${web_dir}/web_storage.js
  --js-library=${web_dir}/web_library.js)
set_property(TARGET zar APPEND PROPERTY LINK_DEPENDS ${web_dir}/web_storage.js ${web_dir}/web_library.js)

foreach(file index.html zar-page.js)
  configure_file(${web_dir}/${file} ${ZAR_WEB_OUT}/${file} COPYONLY)
endforeach()
