# The browser build (emscripten): where its WebAssembly libraries are, and the flags every
# target shares. The libraries are built by scripts/web-deps into POCKET_ARCADE_WEB_DEPS.

set(POCKET_ARCADE_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web/deps/prefix"
    CACHE PATH "Prefix of the WebAssembly builds of Bullet, SQLite, stb and nlohmann_json")
if(NOT EXISTS "${POCKET_ARCADE_WEB_DEPS}/lib/pkgconfig/bullet.pc")
  message(FATAL_ERROR "No WebAssembly libraries in ${POCKET_ARCADE_WEB_DEPS}: run scripts/web-deps")
endif()

# pkg-config and find_package look only at the browser's libraries, never at the host's.
set(ENV{PKG_CONFIG_LIBDIR} "${POCKET_ARCADE_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH "${POCKET_ARCADE_WEB_DEPS}")
set(nlohmann_json_DIR "${POCKET_ARCADE_WEB_DEPS}/share/cmake/nlohmann_json" CACHE PATH "" FORCE)

# Scripts' errors are caught as exceptions; coroutines need the compatibility header.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
include_directories(SYSTEM "${CMAKE_SOURCE_DIR}/platform/web/compat")
add_link_options(-fexceptions)

# The app as a web site in build/web/site: the page, its scripts and styles, the privacy page,
# and the program (pocket-arcade.js and .wasm).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(pa_web_site target)
  set(site "${CMAKE_SOURCE_DIR}/build/web/site")
  set(web "${CMAKE_SOURCE_DIR}/platform/web")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${site}" SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web -sEXIT_RUNTIME=0
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS
    -lidbfs.js --js-library "${web}/js/library_page.js" --pre-js "${web}/js/pre.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
               "${web}/js/library_page.js" "${web}/js/pre.js")
  file(GLOB_RECURSE pages CONFIGURE_DEPENDS "${web}/site/*")
  add_custom_target(web_site ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory "${site}"
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${web}/site" "${site}"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/assets/privacy.html" "${site}/"
    COMMAND ${Python3_EXECUTABLE} "${web}/make_icons.py" "${site}"
    DEPENDS ${pages} "${web}/make_icons.py"
    COMMENT "Laying out the web site")
  add_dependencies(${target} web_site)
endfunction()
