# The libraries of the browser build, under the names the desktop build finds them by, so that the
# libraries of src/ link the same way for both. Box2D is built from the source package of the
# desktop's version (scripts/setup-web fetches it); the header-only libraries are the system's
# own headers, seen through a folder of links so that no other system header mixes with the
# browser's C library. The image coder (stb_image) and the Ogg decoder are chosen here.

set(BRONTOVEX_WEB_DEPS ${CMAKE_SOURCE_DIR}/build/web-deps CACHE PATH "Where scripts/setup-web put the browser build's sources")
set(box2d_source ${BRONTOVEX_WEB_DEPS}/box2d)
if(NOT EXISTS ${box2d_source}/include/box2d/box2d.h)
  message(FATAL_ERROR "No Box2D source in ${box2d_source}; run scripts/setup-web")
endif()

# The game's code is C++ for both builds; the C++ library here needs the coroutine names and the
# Vorbis file interface from apps/brontovex-web/compat.
include_directories(BEFORE ${CMAKE_CURRENT_LIST_DIR}/compat)
# Its compiler finds the coroutine names through compat/coroutine, and says it would rather not.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# A routine that ends hands over to the one awaiting it by a tail call (symmetric transfer).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

set(system_headers ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${system_headers})
foreach(library nlohmann stb CLI)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "No /usr/include/${library}; run scripts/setup-web")
  endif()
  file(CREATE_LINK /usr/include/${library} ${system_headers}/${library} SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${system_headers})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${system_headers})

file(GLOB_RECURSE box2d_sources ${box2d_source}/src/*.cpp)
add_library(box2d STATIC ${box2d_sources})
target_include_directories(box2d SYSTEM PUBLIC ${box2d_source}/include PRIVATE ${box2d_source}/src)
target_compile_options(box2d PRIVATE -w)
add_library(box2d::box2d ALIAS box2d)

add_library(web_vorbisfile STATIC ${CMAKE_CURRENT_LIST_DIR}/VorbisFileOverStb.cpp)
target_include_directories(web_vorbisfile SYSTEM PUBLIC ${system_headers})
# stb_vorbis is one big C file written for many compilers; its warnings are not ours.
target_compile_options(web_vorbisfile PRIVATE -w)
add_library(PkgConfig::VORBISFILE ALIAS web_vorbisfile)

# C++ exceptions carry the game's errors (a broken save, a bad scene file), so they must be caught
# in the browser too; WebAssembly's own exceptions cost nothing until one is thrown.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The browser build's compiler crashes while splitting some routines at full optimisation (a
# routine whose branches await different things); these files are built at -O1.
foreach(file src/platform/framework/feedbacks/Feedback.cpp)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/${file} PROPERTIES COMPILE_OPTIONS -O1)
endforeach()
