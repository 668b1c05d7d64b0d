# Cameras, camera rigs with the brain that drives a camera through them, and timelines.
engine_library(engine_camera camera engine_reflect)
