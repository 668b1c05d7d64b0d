# The interface: canvases, layout, hit testing and controls on the CPU (headless runs
# use them too), text through FreeType, drawn by the renderer as a screen layer.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SR_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
engine_module(engine_ui ui engine_render engine_platform PkgConfig::SR_FREETYPE)
# Its services plug into the application (script commands, state dump sections); the
# two static libraries need each other, which CMake links in a cycle.
target_link_libraries(engine_ui PUBLIC engine_app)
