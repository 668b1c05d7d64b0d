# Animators with procedural clips, the animal character controller with its riding,
# AI control and stats.
engine_module(engine_anim anim engine_physics engine_nav engine_camera)
