# Cameras, camera rigs with the brain that drives a camera through them, and timelines.
engine_module(engine_camera camera)
