// The rider's and the horse's animators as the game ships them: which gait plays at
// which speed, that the feet keep pace with the ground, and the legs' phase order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>

#include "engine/anim/animator.h"
#include "engine/base/content_error.h"
#include "engine/content/content_library.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "tests/support/temp_dir.h"

namespace {
namespace fs = std::filesystem;
using engine::AnimatorController;
using engine::SceneObject;
using engine::Vec3;

constexpr float kLegLength = 0.95f;  // hip to hoof or sole
constexpr float kFrame = 1.0f / 240;

// A character with every part its animator names, at rest at its origin unless
// `joints` places it.
class Character {
 public:
  Character(engine::World& world, AnimatorController* controller,
            const std::map<std::string, Vec3>& joints = {})
      : world_(world), root_(world.CreateObject("Character")) {
    for (const auto& s : controller->states)
      for (const auto& m : s.motions) Part(m.part);
    for (const auto& [path, at] : joints) Part(path).SetLocalPosition(at);
    animator = root_->AddComponent<engine::Animator>();
    animator->SetController(controller);
  }
  engine::Transform& Part(const std::string& path) {
    engine::Transform* at = &root_->transform();
    size_t from = 0;
    while (from <= path.size()) {
      const size_t to = std::min(path.find('/', from), path.size());
      const std::string name = path.substr(from, to - from);
      engine::Transform* next = at->Find(name);
      at = next ? next : &world_.CreateObject(name, at)->transform();
      from = to + 1;
    }
    return *at;
  }
  // Where a leg's foot is from its hip joint's rest, in the frame of the leg's parent.
  Vec3 Foot(const std::string& leg) {
    const engine::Transform& t = Part(leg);
    return t.localPosition() + t.localRotation() * Vec3(0, -kLegLength, 0);
  }

  engine::Animator* animator = nullptr;

 private:
  engine::World& world_;
  SceneObject* root_;
};

class ShippedAnimators : public ::testing::Test {
 protected:
  engine::ContentLibrary library{SR_CONTENT_DIR};
  engine::World world;

  AnimatorController* Load(const std::string& name) {
    auto* c = dynamic_cast<AnimatorController*>(library.LoadAsset("assets/anim/" + name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  // Each leg's foot every frame for `seconds`.
  std::map<std::string, std::vector<Vec3>> Record(Character& c,
                                                  const std::vector<std::string>& legs,
                                                  float seconds) {
    std::map<std::string, std::vector<Vec3>> out;
    for (int i = 0; i * kFrame < seconds; ++i) {
      world.Step(kFrame);
      for (const auto& leg : legs) out[leg].push_back(c.Foot(leg));
    }
    return out;
  }
};

// The frames at which a foot is at its foremost.
std::vector<int> Foremost(const std::vector<Vec3>& foot) {
  std::vector<float> ahead;
  for (const Vec3& f : foot) ahead.push_back(f.z);
  std::vector<int> peaks;
  for (size_t i = 1; i + 1 < ahead.size(); ++i)
    if (ahead[i] > ahead[i - 1] && ahead[i] >= ahead[i + 1] && ahead[i] > 0.01f)
      peaks.push_back(static_cast<int>(i));
  return peaks;
}

// A foot on the ground sweeps back from its foremost to its hindmost point while the
// character moves over the ground: its speed back is the ground speed, or it slides.
float FootSpeedBack(const std::vector<Vec3>& foot) {
  const std::vector<int> peaks = Foremost(foot);
  if (peaks.size() < 2) return 0;
  const auto further = [](const Vec3& a, const Vec3& b) { return a.z < b.z; };
  const auto back = std::min_element(foot.begin() + peaks[0], foot.begin() + peaks[1], further);
  const float frames = static_cast<float>(back - (foot.begin() + peaks[0]));
  return (foot[peaks[0]].z - back->z) / (frames * kFrame);
}

// How much higher a foot passes under its hip swinging forward than standing: a foot
// that swings forward at ground level scrapes along it.
float SwingClearance(const std::vector<Vec3>& foot) {
  float swinging = 1e9f, standing = -1e9f;
  for (size_t i = 1; i < foot.size(); ++i) {
    if (foot[i - 1].z < 0 && foot[i].z >= 0) swinging = std::min(swinging, foot[i].y);
    if (foot[i - 1].z > 0 && foot[i].z <= 0) standing = std::max(standing, foot[i].y);
  }
  return swinging - standing;
}

TEST_F(ShippedAnimators, TheGaitFollowsTheSpeedAndTheFeetKeepPaceWithTheGroundAndClearIt) {
  const struct {
    const char* asset;
    const char* flag;
    float speed;
    const char* state;
    const char* leg;  // a leg on the ground in this gait, or none
  } cases[] = {
      {"horse_animator.json", "Locomotion", 0.1f, "Idle", nullptr},
      {"horse_animator.json", "Locomotion", 1.0f, "Walk", "Body/Legs/LegFL"},
      {"horse_animator.json", "Locomotion", 2.4f, "Walk", "Body/Legs/LegBR"},
      {"horse_animator.json", "Locomotion", 3.0f, "Trot", "Body/Legs/LegFL"},
      {"horse_animator.json", "Locomotion", 5.0f, "Trot", "Body/Legs/LegBL"},
      {"horse_animator.json", "Locomotion", 6.0f, "Gallop", "Body/Legs/LegFR"},
      {"horse_animator.json", "Locomotion", 8.0f, "Gallop", "Body/Legs/LegBL"},
      {"horse_animator.json", "Locomotion", 11.0f, "Gallop", "Body/Legs/LegFL"},
      {"rider_animator.json", "Locomotion", 1.0f, "Walk", "Body/LegL"},
      {"rider_animator.json", "Locomotion", 2.0f, "Walk", "Body/LegR"},
      {"rider_animator.json", "Locomotion", 4.5f, "Run", "Body/LegL"},
      {"rider_animator.json", "Mounted", 0.0f, "Ride", nullptr},
      {"rider_animator.json", "Mounted", 1.5f, "RideWalk", nullptr},
      {"rider_animator.json", "Mounted", 4.0f, "RideTrot", nullptr},
      {"rider_animator.json", "Mounted", 8.0f, "RideGallop", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.asset) + " at " + std::to_string(c.speed) + " m/s");
    Character character(world, Load(c.asset));
    character.animator->SetBool(c.flag, true);
    character.animator->SetGroundSpeed(c.speed);
    if (!c.leg) {
      world.Step(kFrame);
      EXPECT_EQ(character.animator->state, c.state);
      continue;
    }
    const auto foot = Record(character, {c.leg}, 5.0f)[c.leg];  // two strides at least
    EXPECT_EQ(character.animator->state, c.state);
    EXPECT_NEAR(FootSpeedBack(foot), c.speed, 0.05f * c.speed);
    EXPECT_GT(SwingClearance(foot), 0.05f);
  }
}

TEST_F(ShippedAnimators, EachGaitMovesTheLegsInItsOrder) {
  AnimatorController* horse = Load("horse_animator.json");
  const std::vector<std::string> legs = {"LegBL", "LegFL", "LegBR", "LegFR"};
  // Where in the stride each leg reaches forward, from the left hind's reach.
  const struct {
    const char* gait;
    float speed;
    std::vector<float> at;  // left hind, left fore, right hind, right fore
  } cases[] = {
      {"Walk", 1.8f, {0, 0.25f, 0.5f, 0.75f}},  // four beats, evenly
      {"Trot", 4.0f, {0, 0.5f, 0.5f, 0}},       // the diagonals together
      {"Gallop", 8.0f, {0, 0.3f, 0.1f, 0.4f}},  // hinds, then fores, then a flight
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gait);
    Character character(world, horse);
    character.animator->SetBool("Locomotion", true);
    character.animator->SetGroundSpeed(c.speed);
    std::vector<std::string> paths;
    for (const auto& leg : legs) paths.push_back("Body/Legs/" + leg);
    auto feet = Record(character, paths, 3.0f);
    ASSERT_EQ(character.animator->state, c.gait);
    const std::vector<int> hind = Foremost(feet[paths[0]]);
    ASSERT_GE(hind.size(), 3u);
    const float stride = static_cast<float>(hind[2] - hind[1]);
    for (size_t i = 0; i < legs.size(); ++i) {
      const std::vector<int> peaks = Foremost(feet[paths[i]]);
      const int next = *std::lower_bound(peaks.begin(), peaks.end(), hind[1]);
      const float at = std::fmod((next - hind[1]) / stride, 1.0f);
      EXPECT_NEAR(std::min(std::abs(at - c.at[i]), 1 - std::abs(at - c.at[i])), 0, 0.02f)
          << legs[i];
    }
  }
}

// The saddle is the barrel's sibling: whatever the barrel does, the saddle, and the
// rider on it, must go along and stay on the horse's back.
TEST_F(ShippedAnimators, TheSaddleStaysOnTheHorsesBackInEveryState) {
  AnimatorController* horse = Load("horse_animator.json");
  const Vec3 barrel(0, 1.05f, 0), seat(0, 1.38f, -0.05f);
  for (const auto& s : horse->states) {
    SCOPED_TRACE(s.name);
    Character character(world, horse, {{"Body/Legs", barrel}, {"Body/Saddle", seat}});
    for (const auto& condition : s.when)
      character.animator->SetBool(condition.name, condition.value);
    character.animator->SetGroundSpeed(std::max(s.minSpeed, s.referenceSpeed));
    float worstShift = 0, worstTurn = 0;
    for (int i = 0; i * kFrame < 1.5f; ++i) {
      world.Step(kFrame);
      const engine::Transform& back = character.Part("Body/Legs");
      const engine::Transform& saddle = character.Part("Body/Saddle");
      worstShift = std::max(worstShift,
                            glm::distance(saddle.position(), back.TransformPoint(seat - barrel)));
      worstTurn = std::max(
          worstTurn, glm::degrees(glm::angle(glm::inverse(back.rotation()) * saddle.rotation())));
    }
    EXPECT_EQ(character.animator->state, s.name);
    EXPECT_LT(worstShift, 0.01f);
    EXPECT_LT(worstTurn, 0.5f);
  }
}

// A broken animator file names the field at fault.
TEST(AnimatorAsset, OutOfRangeValuesNameTheirField) {
  const test::TempDir folder("anim");
  const fs::path& root = folder.path();
  const auto state = [](const std::string& fields) {
    return R"({"states": [{"name": "Walk", )" + fields + "}]}";
  };
  const struct {
    std::string fields, field;
  } cases[] = {
      {R"({"blendTime": -0.1})", "blendTime"},
      {R"({"glideTime": 30})", "glideTime"},
      {R"({"glideLift": -1})", "glideLift"},
      {state(R"("minSpeed": -2)"), "minSpeed"},
      {state(R"("referenceSpeed": 1e9)"), "referenceSpeed"},
      {state(R"("motions": [{"part": "Body", "frequency": -3}])"), "frequency"},
  };
  for (const auto& c : cases) {
    fs::create_directories(root / "assets");
    std::ofstream(root / "assets/a.json")
        << R"({"type": "AnimatorController", "fields": )" + c.fields + "}";
    engine::ContentLibrary library(root);
    try {
      library.LoadAsset("assets/a.json");
      ADD_FAILURE() << "no error for " << c.fields;
    } catch (const engine::ContentError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.field + ": "), std::string::npos) << message;
      EXPECT_NE(message.find("is outside"), std::string::npos) << message;
    }
  }
}

}  // namespace
