#include "game_types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/content/content_library.h"
#include "engine/scene/component.h"
#include "field_samples.h"

namespace {
using engine::Json;
using engine::Registry;

TEST(GameTypes, TheWholeRegistryBuildsOnceAndRefusesASecondBuild) {
  engine::RegistryScope scope;
  ASSERT_NO_THROW(RegisterGameTypes());
  EXPECT_NE(Registry::Get().Find("GameManager"), nullptr);
  EXPECT_THROW(RegisterGameTypes(), engine::RegistryError);
}

// Numbers within float precision (rotations pass through a quaternion), the rest exactly.
bool Near(const Json& a, const Json& b) {
  if (a.is_number() && b.is_number())
    return std::abs(a.get<double>() - b.get<double>()) <= 1e-3 * (1 + std::abs(a.get<double>()));
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_array()) {
    for (size_t i = 0; i < a.size(); ++i)
      if (!Near(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object()) {
    for (auto& [key, value] : a.items())
      if (!b.contains(key) || !Near(value, b[key])) return false;
    return true;
  }
  return a == b;
}

// One instance of a type content can make: a component on an inactive object (no hook
// of it runs), or a configuration asset.
struct Instance {
  void* self = nullptr;
  std::unique_ptr<engine::Object> asset;
};

Instance Make(const engine::TypeInfo& type, test::FieldSamples& links, const char* copy) {
  Instance made;
  if (type.createComponent) {
    made.self = links.Attach(type, type.name + " " + copy);
  } else {
    made.asset = type.createAsset();
    made.self = made.asset.get();
  }
  return made;
}

// State the dump shows that content cannot make true on its own: a rider mounts only a
// horse whose trigger offers its seat.
bool IsLiveState(const engine::TypeInfo& type, const engine::FieldInfo& field) {
  return type.name == "AnimalController" && field.name == "isMounted";
}

// Every field of every type content can make: a distinctive value read as content reads
// it, written as the state dump writes it, and read back into a fresh instance.
TEST(GameTypes, EveryFieldRoundTripsThroughContentAndTheDump) {
  engine::World world;
  engine::ContentLibrary library(std::string(SR_TEST_DATA_DIR) + "/field_samples");
  test::FieldSamples links(world, {{"Image.sprite", "dot.png"},
                                   {"Character.CharacterFace", "dot.png"},
                                   {"Material.mainTexture", "dot.png"},
                                   {"GifPlayer.gif", "dot.gif"},
                                   {"AudioSource.clip", "tick.wav"},
                                   {"Sound.clip", Json::array({"tick.wav"})},
                                   {"FootfallGait.clip", "tick.wav"},
                                   {"FootfallGait.leaveClip", "tick.wav"},
                                   {"MeshRenderer.mesh", "Sphere"},
                                   {"BoxCollider.size", Json::array({1.5, 2.5, 3.25})},
                                   {"MeshCollider.triangles", Json::array({0, 1, 1})},
                                   {"AnimatorController.parameters", Json::parse(R"([
                                      {"name": "Sitting", "value": false}])")},
                                   {"Animator.parameters", Json::parse(R"([
                                      {"name": "Sitting", "value": true}])")}});
  for (const auto& type : Registry::Get().types()) {
    if (!type->createComponent && !type->createAsset) continue;
    Instance first = Make(*type, links, "first"), fresh = Make(*type, links, "fresh");
    std::vector<const engine::FieldInfo*> fields;
    for (const engine::FieldInfo* f : type->AllFields())
      if (!IsLiveState(*type, *f)) fields.push_back(f);
    std::vector<Json> samples;
    for (const engine::FieldInfo* f : fields) {
      samples.push_back(links.Sample(*type, *f, f->get(first.self)));
      try {
        f->set(first.self, samples.back(), links);
      } catch (const std::exception& e) {
        ADD_FAILURE() << type->name << "." << f->name << " refuses " << samples.back() << ": "
                      << e.what();
      }
    }
    for (size_t i = 0; i < fields.size(); ++i) {
      const engine::FieldInfo& f = *fields[i];
      const Json written = f.get(first.self);
      EXPECT_TRUE(Near(written, samples[i]))
          << type->name << "." << f.name << " read " << samples[i] << ", wrote " << written;
      try {
        f.set(fresh.self, written, links);
      } catch (const std::exception& e) {
        ADD_FAILURE() << type->name << "." << f.name << " cannot read back " << written << ": "
                      << e.what();
      }
      EXPECT_TRUE(Near(f.get(fresh.self), written))
          << type->name << "." << f.name << " wrote " << written << ", read back "
          << f.get(fresh.self);
    }
  }
}

}  // namespace
