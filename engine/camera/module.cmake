# Cameras, camera rigs with the brain that drives a camera through them, and timelines.
# The player's rig casts against the physics world to keep out of the scenery.
engine_library(engine_camera camera engine_physics)
