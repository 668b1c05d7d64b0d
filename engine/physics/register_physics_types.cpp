/*
 * Tells the reflection system about the physics types by name, so that content can set their
 * fields and the state dump can read them. Each property pairs a getter with a setter, and the
 * checked ones also carry a function that looks for a fault in a value. Collider is described
 * first and the four shapes name it as their base, so the shared properties are listed once.
 */
#include "engine/physics/register_physics_types.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/world_bound.h"
#include "engine/reflect/type_builder.h"

namespace engine {
namespace {
// Content may give the triangles before the vertices, so only negatives are refused
// here; an index past the vertices is logged when the mesh is used.
std::string TriangleListFault(const std::vector<int>& triangles) {
  // The cast gives the largest size_t as the vertex count, a bound no int index can reach, so a
  // triangle 0, 1, 500 passes while the mesh still has no vertices.
  return MeshCollider::TrianglesFault(triangles, static_cast<size_t>(-1));
}
}  // namespace

void RegisterPhysicsTypes() {
  RegisterEnum<CapsuleAxis>("CapsuleAxis",
                            {{"X", CapsuleAxis::X}, {"Y", CapsuleAxis::Y}, {"Z", CapsuleAxis::Z}});
  RegisterEnum<ForceMode>("ForceMode", {{"Force", ForceMode::Force},
                                        {"Impulse", ForceMode::Impulse},
                                        {"Acceleration", ForceMode::Acceleration},
                                        {"VelocityChange", ForceMode::VelocityChange}});
  // Geometry is checked against the world bound as it is read. The values go through
  // the setters, which have the physics world rebuild the shape of a live collider.
  TypeBuilder<Collider> collider("Collider");
  // Either value of a bool is valid, so this needs no fault function, unlike the center below.
  collider.Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);
  collider.CheckedProperty("center", &Collider::center, &Collider::SetCenter, CoordinateFault);
  TypeBuilder<BoxCollider> box("BoxCollider");
  box.Base<Collider>().CheckedProperty("size", &BoxCollider::size, &BoxCollider::SetSize,
                                       SizeFault);
  TypeBuilder<SphereCollider> sphere("SphereCollider");
  sphere.Base<Collider>().CheckedProperty("radius", &SphereCollider::radius,
                                          &SphereCollider::SetRadius, LengthFault);
  TypeBuilder<CapsuleCollider> capsule("CapsuleCollider");
  capsule.Base<Collider>().CheckedProperty("radius", &CapsuleCollider::radius,
                                           &CapsuleCollider::SetRadius, LengthFault);
  capsule.CheckedProperty("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight,
                          LengthFault);
  capsule.Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
  TypeBuilder<MeshCollider> mesh("MeshCollider");
  mesh.Base<Collider>().CheckedProperty("vertices", &MeshCollider::vertices,
                                        &MeshCollider::SetVertices, MeshCollider::VerticesFault);
  // TriangleListFault stands in for MeshCollider::TrianglesFault because that one also wants a
  // vertex count, while a check here is given the value alone.
  mesh.CheckedProperty("triangles", &MeshCollider::triangles, &MeshCollider::SetTriangles,
                       TriangleListFault);
  // The velocities are stored directly by their setters, while the other properties go through
  // SetPhysicsValue. AddImpulse is the form of AddForce with the mode fixed, so the operation
  // takes just one vector.
  TypeBuilder<Rigidbody>("Rigidbody")
      .Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)
      .Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag)
      .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag)
      .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
      .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
      .Property("freezeRotation", &Rigidbody::freezeRotation, &Rigidbody::SetFreezeRotation)
      .Property("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity)
      .Property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::SetAngularVelocity)
      .Op("AddImpulse", &Rigidbody::AddImpulse);
}

}  // namespace engine
