# Animators with procedural clips, the animal character controller with its riding,
# AI control and stats.
engine_library(engine_anim anim engine_nav engine_camera engine_content)
