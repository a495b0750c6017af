# What all of the project's own code is compiled with, and one precompiled header for all of it.
add_library(Basics INTERFACE)
target_include_directories(Basics INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(Basics INTERFACE fmt::fmt glm::glm Threads::Threads)
target_compile_definitions(Basics INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT
                                            GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
target_compile_options(Basics INTERFACE -pthread)

set(VORNHAL_PRECOMPILED_HEADERS
    <algorithm> <array> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <random> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# vornhal_precompile(<target> [<header>...]) makes a precompiled header that others can reuse.
function(vornhal_precompile target)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE Basics)
    target_precompile_headers(${target} PRIVATE ${VORNHAL_PRECOMPILED_HEADERS} ${ARGN})
endfunction()

vornhal_precompile(Precompiled)

# vornhal_layer(<name> [ON <layer>...] [USES <library>...]) builds src/<name> as one library.
function(vornhal_layer name)
    cmake_parse_arguments(layer "" "" "ON;USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${layer_ON})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC Basics ${layer_ON} PRIVATE ${layer_USES})
    target_precompile_headers(${name} REUSE_FROM Precompiled)
endfunction()
