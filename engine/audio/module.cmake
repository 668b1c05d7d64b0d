# Sound on OpenAL Soft, with a null device for headless runs and machines without an
# output; clips from WAV and Ogg Vorbis (stb_vorbis).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SR_OPENAL REQUIRED IMPORTED_TARGET openal)
if(NOT TARGET PkgConfig::SR_STB)
  pkg_check_modules(SR_STB REQUIRED IMPORTED_TARGET stb)
endif()
engine_library(engine_audio audio engine_anim engine_camera engine_content engine_service PkgConfig::SR_OPENAL PkgConfig::SR_STB)
