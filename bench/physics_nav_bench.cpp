// The cost of the simulation parts on a level-sized scene: one navigation path query
// across a 200 m terrain with scattered rocks (microseconds per query), and one fixed
// physics step of a level with terrain, scenery, trigger zones, riders and falling
// pieces (microseconds per step).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/base/time.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace {
using engine::SceneObject;
using engine::Vec3;

constexpr float kHalfSize = 100.0f;
constexpr int kGrid = 100;  // quads along each side of the terrain

// Gently rolling ground, the same on every run.
float Height(float x, float z) {
  return 0.6f * std::sin(x * 0.05f) * std::cos(z * 0.04f);
}

SceneObject* Terrain(engine::World& world, engine::Transform* parent) {
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  // 2 * 100 / 100 gives quads 2 m wide; kHalfSize being a float keeps the division from
  // truncating.
  const float step = 2 * kHalfSize / kGrid;
  // Both bounds are inclusive because 100 quads need 101 vertices along a side: 10,201 vertices in
  // all, for 20,000 triangles.
  for (int i = 0; i <= kGrid; ++i)
    for (int j = 0; j <= kGrid; ++j) {
      const float x = -kHalfSize + i * step, z = -kHalfSize + j * step;
      vertices.emplace_back(x, Height(x, z), z);
    }
  for (int i = 0; i < kGrid; ++i)
    for (int j = 0; j < kGrid; ++j) {
      // Vertices are stored with z running fastest, so the next x row starts kGrid + 1 entries
      // later: i = 1, j = 0 gives a = 101, b = 102, c = 202, d = 203. Both triangles share the
      // diagonal a-d and are wound the same way, with (second - first) x (third - first) pointing
      // up; keep that order when changing the indices.
      const int a = i * (kGrid + 1) + j, b = a + 1, c = a + kGrid + 1, d = c + 1;
      triangles.insert(triangles.end(), {a, b, d, a, d, c});
    }
  SceneObject* ground = world.CreateObject("Terrain", parent);
  ground->AddComponent<engine::MeshCollider>()->SetMesh(std::move(vertices), std::move(triangles));
  return ground;
}

// Rocks on a jittered grid, every 16 m.
void Rocks(engine::World& world, engine::Transform* parent) {
  for (int i = -5; i <= 5; ++i)
    for (int j = -5; j <= 5; ++j) {
      // Leaving out the middle cell makes 120 rocks of the 11 by 11 grid.
      if (i == 0 && j == 0) continue;
      // The shift is at most 3 m on each axis, so the outermost centres stay within 83 m, inside
      // the terrain's 100 m half size.
      const float x = i * 16.0f + 3.0f * std::sin(j * 1.7f),
                  z = j * 16.0f + 3.0f * std::cos(i * 2.3f);
      SceneObject* rock = world.CreateObject("Rock", parent);
      rock->transform().SetPosition(Vec3(x, Height(x, z) + 1, z));
      // The remainder keeps the sign of its operand, so the yaw lies between -89 and 89 degrees: i
      // = j = -5 gives -240 % 90 = -60.
      rock->transform().SetEulerAngles(Vec3(0, (i * 37 + j * 11) % 90, 0));
      // Adding 10 keeps the operand from going negative, since i + j is at least -10; the depth is
      // therefore 2, 3 or 4 m.
      rock->AddComponent<engine::BoxCollider>()->SetSize(Vec3(3, 2, 2 + (i + j + 10) % 3));
    }
}

// Terrain and rocks hang under one root, which lets the path benchmark put its NavMeshSurface on
// that single object.
SceneObject* Level(engine::World& world) {
  SceneObject* level = world.CreateObject("Level");
  Terrain(world, &level->transform());
  Rocks(world, &level->transform());
  return level;
}

// The mesh is built once, before the timed loop, and the same path object is reused by every
// query, so only the queries are measured.
void BM_NavPathQueryAcrossALevel(benchmark::State& state) {
  engine::World world;
  Level(world)->AddComponent<engine::NavMeshSurface>()->Build();
  const Vec3 ends[][2] = {{Vec3(-90, 0, -90), Vec3(90, 0, 90)},
                          {Vec3(-90, 0, 85), Vec3(88, 0, -90)},
                          {Vec3(-5, 0, -90), Vec3(5, 0, 90)}};
  engine::NavMeshPath path;
  size_t query = 0, corners = 0;
  for (auto _ : state) {
    // Cycling through the three routes makes the reported time an average over them. The same
    // counter later divides the corner total.
    const auto& pair = ends[query++ % 3];
    if (!engine::NavMesh::CalculatePath(pair[0], pair[1], path)) state.SkipWithError("no path");
    corners += path.corners.size();
  }
  state.counters["corners"] = static_cast<double>(corners) / static_cast<double>(query);
}
BENCHMARK(BM_NavPathQueryAcrossALevel)->Unit(benchmark::kMicrosecond);

// With capsule set, makes a rider: rotation is frozen so that it stays upright, and a trigger box
// accompanies the solid capsule. Otherwise makes a loose 0.4 m cube that is free to tumble.
SceneObject* Body(engine::World& world, const char* name, Vec3 at, bool capsule) {
  SceneObject* o = world.CreateObject(name);
  o->transform().SetPosition(at);
  auto* body = o->AddComponent<engine::Rigidbody>();
  if (capsule) {
    body->SetFreezeRotation(true);
    auto* shape = o->AddComponent<engine::CapsuleCollider>();
    shape->SetCenter(Vec3(0, 1, 0));
    shape->SetRadius(0.4f);
    o->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  } else {
    o->AddComponent<engine::BoxCollider>()->SetSize(Vec3(0.4f));
  }
  return o;
}

void BM_PhysicsStepOfALevel(benchmark::State& state) {
  engine::World world;
  engine::PhysicsWorld physics(world);
  Level(world);
  for (int i = 0; i < 20; ++i) {  // pickups and zones
    SceneObject* zone = world.CreateObject("Zone");
    // The 20 zones stand 8 m apart from x = -80 to x = 72; the riders start at the centres of the
    // first three and move along this row.
    zone->transform().SetPosition(Vec3(i * 8.0f - 80, 1, 10));
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetSize(Vec3(2));
    box->SetIsTrigger(true);
  }
  std::vector<engine::Rigidbody*> riders;
  for (int i = 0; i < 3; ++i)
    riders.push_back(
        Body(world, "Rider", Vec3(i * 8.0f - 80, 1, 10), true)->GetComponent<engine::Rigidbody>());
  for (int i = 0; i < 60; ++i)  // the pieces of a broken rock, falling and settling
    Body(world, "Piece", Vec3(i % 6 * 0.5f, 3 + i / 6 * 0.5f, i % 4 * 0.5f), false);
  // These untimed steps let the pieces begin falling before measurement starts.
  for (int i = 0; i < 50; ++i) physics.FixedStep(engine::Time::kFixedDeltaTime);
  long steps = 0;
  for (auto _ : state) {
    // Setting the speed again before each step stops contacts from slowing the riders, while
    // keeping the y velocity leaves their falling to the simulation.
    for (engine::Rigidbody* r : riders) r->SetVelocity(Vec3(4, r->velocity().y, 0));
    physics.FixedStep(engine::Time::kFixedDeltaTime);
    // At 4 m/s, 500 steps cover 40 m if a step is 0.02 s, which is the distance taken back here;
    // change the speed, the count and the shift together.
    if (++steps % 500 == 0)  // back to the start of the row of zones
      for (engine::Rigidbody* r : riders) r->transform().Translate(Vec3(-40, 0, 0));
  }
}
BENCHMARK(BM_PhysicsStepOfALevel)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
