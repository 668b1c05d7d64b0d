# Device services on SDL2: haptics, URL opening, device facts, network reachability,
# the app's settings, GIF decoding, HTTP downloads on libcurl; and the preference store
# on SQLite.
find_package(SDL2 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SR_GIF REQUIRED IMPORTED_TARGET libgif)
pkg_check_modules(SR_CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SR_SQLITE REQUIRED IMPORTED_TARGET sqlite3)
engine_library(engine_platform platform engine_content engine_service SDL2::SDL2 PkgConfig::SR_GIF PkgConfig::SR_CURL
  PkgConfig::SR_SQLITE)
