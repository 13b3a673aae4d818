# The browser build (emcmake, see scripts/web.sh): the engine, the game and the window's front
# end as WebAssembly, against the SDL family that scripts/web/deps.sh built into
# PIMBLE_WEB_PREFIX. The browser's device layer (src/device/web/) takes the place of curl's
# HTTP client and of the desktop's devices; everything else is the same code as the desktop's.
set(PIMBLE_WEB_PREFIX "" CACHE PATH "Install prefix of the browser libraries (scripts/web/deps.sh)")
if(NOT PIMBLE_WEB_PREFIX)
  message(FATAL_ERROR "the browser build needs -DPIMBLE_WEB_PREFIX: use scripts/web.sh")
endif()

find_package(nlohmann_json 3 CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
# SDL2_image reads PNG through its own stb_image here, yet its CMake file still asks for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
add_library(pimble_web_spng STATIC IMPORTED)
set_target_properties(pimble_web_spng PROPERTIES IMPORTED_LOCATION ${PIMBLE_WEB_PREFIX}/lib/libspng.a
  INTERFACE_INCLUDE_DIRECTORIES ${PIMBLE_WEB_PREFIX}/include INTERFACE_COMPILE_DEFINITIONS SPNG_STATIC
  INTERFACE_LINK_LIBRARIES ${PIMBLE_WEB_PREFIX}/lib/libz.a)

# Each source file here spends most of its compile in the same headers (the standard library,
# nlohmann-json, the engine's), so the browser build compiles them sixteen to a unit: a
# quarter of the processor time. The desktop build still compiles every file on its own, which
# keeps each one's includes honest.
set(CMAKE_UNITY_BUILD ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)

# scripts/web.sh --sanitize: AddressSanitizer and UndefinedBehaviorSanitizer in the page, for
# a test run (their reports go to the page's console, which the browser test watches).
if(PIMBLE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# JavaScript exceptions: the engine reports bad data through them (nlohmann-json, std::thread).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The same folders as the desktop build, less what the browser replaces.
file(GLOB_RECURSE web_engine CONFIGURE_DEPENDS src/engine/*.cpp)
list(REMOVE_ITEM web_engine ${CMAKE_SOURCE_DIR}/src/engine/net/http.cpp ${CMAKE_SOURCE_DIR}/src/engine/net/redirect_rule.cpp)
file(GLOB web_device CONFIGURE_DEPENDS src/device/web/*.cpp)
add_library(pimble_engine STATIC ${web_engine} ${web_device})
target_include_directories(pimble_engine PUBLIC src)
target_link_libraries(pimble_engine PUBLIC nlohmann_json::nlohmann_json pugixml::pugixml pimble_web_spng)

file(GLOB_RECURSE web_sdl CONFIGURE_DEPENDS src/device/sdl/*.cpp)
add_library(pimble_sdl STATIC ${web_sdl})
target_link_libraries(pimble_sdl PUBLIC pimble_engine SDL2_image::SDL2_image-static SDL2_mixer::SDL2_mixer-static
  SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static)

set(web_game "")
foreach(dir flow interaction cleaning tool_actions feeding painting dressup photo audio ads policy game)
  file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS src/${dir}/*.cpp)
  list(APPEND web_game ${dir_sources})
endforeach()
add_library(pimble_game STATIC ${web_game})
target_link_libraries(pimble_game PUBLIC pimble_engine)

file(GLOB web_runner CONFIGURE_DEPENDS src/app/runner/*.cpp)
file(GLOB web_frontend CONFIGURE_DEPENDS src/app/frontend/*.cpp)
list(REMOVE_ITEM web_frontend ${CMAKE_SOURCE_DIR}/src/app/frontend/desktop_devices.cpp)
add_library(pimble_frontend STATIC ${web_runner} ${web_frontend})
target_link_libraries(pimble_frontend PUBLIC pimble_game pimble_sdl)
target_compile_definitions(pimble_frontend PRIVATE PIMBLE_DATA_DIR="/data")

# emcc's JavaScript passes need Debian's acorn, which a Node.js of the machine's own does not see.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The program: pimbletot.js and pimbletot.wasm; scripts/web/site.py adds the page, the data
# packages, the manifest and the service worker.
add_executable(pimbletot src/app/web/main.cpp)
set_target_properties(pimbletot PROPERTIES SUFFIX .js)
target_link_libraries(pimbletot PRIVATE pimble_frontend)
set(web_js_library ${CMAKE_SOURCE_DIR}/src/device/web/web_device.js)
set_property(TARGET pimbletot APPEND PROPERTY LINK_DEPENDS ${web_js_library})
target_link_options(pimbletot PRIVATE
  --js-library=${web_js_library} -lidbfs.js
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sEXIT_RUNTIME=0 -sMAX_WEBGL_VERSION=2
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','UTF8ToString','callMain','addRunDependency','removeRunDependency']"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']")
