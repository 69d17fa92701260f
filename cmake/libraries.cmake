# How a top folder becomes a library.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# Sources still include what they use: these lists only make that cheap.
set(MOONPEBBLE_LIBRARY_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <boost/describe.hpp>)
set(MOONPEBBLE_HOST_HEADERS
    <host/core/log.h> <host/core/result.h> <host/core/services.h> <host/core/time.h> <host/ui/ui.h>)

function(moonpebble_use_basics target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC fmt::fmt glm::glm Boost::headers Threads::Threads)
endfunction()

# These checks of UBSan double the size of a file's code. They stay on where raw memory is handled; above the host
# there is none, and AddressSanitizer still reports a null pointer.
if(MOONPEBBLE_SANITIZERS MATCHES undefined)
    set(MOONPEBBLE_UPPER_FLOOR_OPTIONS -fno-sanitize=null,alignment,pointer-overflow)
endif()

# moonpebble_shared_headers(<name> <header>...): precompiles the headers once for all targets that reuse them.
function(moonpebble_shared_headers name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    moonpebble_use_basics(${name})
    target_compile_options(${name} PRIVATE ${MOONPEBBLE_UPPER_FLOOR_OPTIONS})
    target_precompile_headers(${name} PRIVATE ${MOONPEBBLE_LIBRARY_HEADERS} ${MOONPEBBLE_HOST_HEADERS} ${ARGN})
endfunction()

function(moonpebble_reuse_headers target headers)
    moonpebble_use_basics(${target})
    target_compile_options(${target} PRIVATE ${MOONPEBBLE_UPPER_FLOOR_OPTIONS})
    target_precompile_headers(${target} REUSE_FROM ${headers})
endfunction()

moonpebble_shared_headers(app_headers)

# moonpebble_library(<name>): every source below the current folder, except the programs' main files.
function(moonpebble_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    add_library(${name} STATIC ${sources})
    if(name MATCHES "^(host|standin)$")
        moonpebble_use_basics(${name})
        target_precompile_headers(${name} PRIVATE ${MOONPEBBLE_LIBRARY_HEADERS})
    else()
        moonpebble_reuse_headers(${name} app_headers)
    endif()
endfunction()

# moonpebble_link_packages(<target> <pkg-config name>...): links system libraries privately.
function(moonpebble_link_packages target)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "pkg_${package}" prefix)
        pkg_check_modules(${prefix} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        target_link_libraries(${target} PRIVATE PkgConfig::${prefix})
    endforeach()
endfunction()
