# nlohmann_json, header-only, from Debian. Its package configuration names /usr/include, which
# must not reach the WebAssembly build's header search (the host's C library would shadow
# Emscripten's): there the library's own folder alone is put on the path.
if(EMSCRIPTEN)
  set(TALVORO_JSON_HEADERS /usr/include/nlohmann CACHE PATH "nlohmann_json's header folder")
  set(json_include ${CMAKE_BINARY_DIR}/json-include)
  file(MAKE_DIRECTORY ${json_include})
  file(CREATE_LINK ${TALVORO_JSON_HEADERS} ${json_include}/nlohmann SYMBOLIC)
  add_library(talvoro_json_headers INTERFACE)
  target_include_directories(talvoro_json_headers SYSTEM INTERFACE ${json_include})
  add_library(nlohmann_json::nlohmann_json ALIAS talvoro_json_headers)
else()
  find_package(nlohmann_json REQUIRED)
endif()
