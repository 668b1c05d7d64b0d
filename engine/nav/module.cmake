# Navigation meshes built with Recast from level geometry, queried with Detour.
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
engine_library(engine_nav nav engine_physics engine_content ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
target_include_directories(engine_nav SYSTEM PRIVATE ${RECAST_INCLUDE_DIR})
