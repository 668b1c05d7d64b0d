# Rigid bodies, colliders, triggers and ray casts on Bullet. Bullet stays behind the
# .cpp files, so its headers are private to this library.
find_package(Bullet REQUIRED)
engine_library(engine_physics physics engine_service ${BULLET_LIBRARIES})
target_include_directories(engine_physics SYSTEM PRIVATE ${BULLET_ROOT_DIR}/${BULLET_INCLUDE_DIR})
