# The window and the renderer: SDL2, OpenGL 3.3 through libepoxy, stb_image for
# textures and stb_image_write for screenshots.
find_package(SDL2 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SR_EPOXY REQUIRED IMPORTED_TARGET epoxy)
if(NOT TARGET PkgConfig::SR_STB)
  pkg_check_modules(SR_STB REQUIRED IMPORTED_TARGET stb)
endif()
engine_library(engine_render render engine_platform engine_physics engine_camera SDL2::SDL2 PkgConfig::SR_EPOXY PkgConfig::SR_STB)
