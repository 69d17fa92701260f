# Language level, warnings, sanitizers and everything that makes a rebuild quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(MOONPEBBLE_SANITIZERS "" CACHE STRING "Value of -fsanitize=, or empty")
option(MOONPEBBLE_WERROR "Treat warnings as errors" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Wnon-virtual-dtor -Wsuggest-override)
# Some libraries ask for -pthread, and a precompiled header only serves targets that agree on it.
add_compile_options(-pipe -pthread)
if(MOONPEBBLE_WERROR)
    add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # The optimiser of g++ 12 raises these falsely inside the standard library.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
endif()

if(MOONPEBBLE_SANITIZERS)
    add_compile_options(-fsanitize=${MOONPEBBLE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${MOONPEBBLE_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings precompiled headers are cached too, and checkouts share their results.
    # The inode cache saves hashing a precompiled header again for each source: half a second a file.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_INODECACHE=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
