# How a top folder becomes a library.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

set(MOONPEBBLE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <boost/describe.hpp>)

# moonpebble_library(<name>): every source below the current folder, except the programs' main files.
function(moonpebble_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC fmt::fmt glm::glm Boost::headers Threads::Threads)
    target_precompile_headers(${name} PRIVATE ${MOONPEBBLE_COMMON_HEADERS})
endfunction()

# moonpebble_link_packages(<target> <pkg-config name>...): links system libraries privately.
function(moonpebble_link_packages target)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "pkg_${package}" prefix)
        pkg_check_modules(${prefix} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        target_link_libraries(${target} PRIVATE PkgConfig::${prefix})
    endforeach()
endfunction()
