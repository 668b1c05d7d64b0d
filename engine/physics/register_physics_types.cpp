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
  // Geometry is checked against the world bound as it is read.
  TypeBuilder<Collider> collider("Collider");
  collider.Field("isTrigger", &Collider::isTrigger);
  collider.CheckedField("center", &Collider::center, CoordinateFault);
  TypeBuilder<BoxCollider> box("BoxCollider");
  box.Base<Collider>().CheckedField("size", &BoxCollider::size, SizeFault);
  TypeBuilder<SphereCollider> sphere("SphereCollider");
  sphere.Base<Collider>().CheckedField("radius", &SphereCollider::radius, LengthFault);
  TypeBuilder<CapsuleCollider> capsule("CapsuleCollider");
  capsule.Base<Collider>().CheckedField("radius", &CapsuleCollider::radius, LengthFault);
  capsule.CheckedField("height", &CapsuleCollider::height, LengthFault);
  capsule.Field("direction", &CapsuleCollider::direction);
  TypeBuilder<MeshCollider> mesh("MeshCollider");
  mesh.Base<Collider>().CheckedField("vertices", &MeshCollider::vertices,
                                     MeshCollider::VerticesFault);
  mesh.CheckedField("triangles", &MeshCollider::triangles, TriangleListFault);
  TypeBuilder<Rigidbody>("Rigidbody")
      .Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("freezeRotation", &Rigidbody::freezeRotation)
      .Property("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity)
      .Property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::SetAngularVelocity)
      .Op("AddImpulse", &Rigidbody::AddImpulse);
}

}  // namespace engine
