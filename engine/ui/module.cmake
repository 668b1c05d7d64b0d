# The interface: canvases, layout, hit testing and controls on the CPU (headless runs
# use them too), text through FreeType, drawn by the renderer as a screen layer.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SR_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
engine_library(engine_ui ui engine_render engine_platform engine_tween PkgConfig::SR_FREETYPE)
