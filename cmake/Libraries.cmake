# Every third-party library, each from a Debian package named in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(Yaml REQUIRED IMPORTED_TARGET yaml-cpp)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 epoxy)
pkg_check_modules(Vector REQUIRED IMPORTED_TARGET pangocairo pangoft2 librsvg-2.0)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Enet REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal sndfile)

# Recast ships neither CMake nor pkg-config files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(Recast::All INTERFACE IMPORTED)
target_include_directories(Recast::All INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name Recast Detour DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(Recast::All INTERFACE ${${name}_LIBRARY})
endforeach()
