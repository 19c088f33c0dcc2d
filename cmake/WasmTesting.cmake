# GoogleTest for the WebAssembly build, compiled from the sources that Debian's libgtest-dev
# ships (its libraries are native code), and the link options that let a test run under node.
set(TALVORO_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for builds without a usable binary")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${TALVORO_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# Node 18 and later have fetch(), which this Emscripten would use on a file path (emscripten-core/
# emscripten issue 16913): compile the module synchronously from the file instead. NODERAWFS lets
# a test open the real files.
add_link_options(-sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
