/*
 * Drives collectables by calling their trigger handler directly and records what they ask of the
 * level. An animal's touch starts the effect and the vibration, takes the item out of its set, and
 * makes the set choose a message or an ending from how many items remain. The requests go to a
 * Recorder, found through the host locator, whose routines wait out their delay before noting the
 * call. Each test therefore steps the world past the longest delay before it reads the record.
 */
#include "economy/collectable.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/collectable_controller.h"
#include "economy/collectable_host.h"
#include "engine/base/time.h"
#include "engine/content/object_data.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"

namespace {
using engine::SceneObject;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60;
constexpr float kApart = 0.5f;  // seconds between two pickups

// The level's controller as the collectables see it: it notes what it is asked to do,
// and when each routine gets to do it (after its delay).
struct Recorder : CollectableHost {
  struct Call {
    std::string what;
    double at;
  };
  // In the order the delays ran out, which need not be the order of the requests.
  std::vector<Call> calls;
  int vibrations = 0;
  bool cutSceneAtComplete = false;

  void PlayVibration() override { ++vibrations; }
  engine::Routine ShowPrompt(std::string message, bool, bool, float delay) override {
    return Note("prompt " + message, delay);
  }
  engine::Routine FindTargetPath(float delay) override { return Note("path", delay); }
  engine::Routine ShowCutScene(int index, float delay) override {
    return Note("cut scene " + std::to_string(index), delay);
  }
  engine::Routine LevelComplete(float Waite) override { return Note("level complete", Waite); }
  bool IsCutSceneEnableAtLevelComplete() const override { return cutSceneAtComplete; }

  // The text is taken by value because the coroutine resumes after its caller has returned; a
  // reference could be dangling by then.
  engine::Routine Note(std::string what, float delay) {
    co_await engine::Wait::Seconds(delay);
    calls.push_back({std::move(what), engine::Time::time()});
  }
  std::vector<std::string> Named(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const Call& c : calls)
      if (c.what.rfind(prefix, 0) == 0) out.push_back(c.what);
    return out;
  }
  // Matches the whole text and returns the first hit, or null. The pointer goes into calls, so it
  // is good only until another call is noted or the list is cleared.
  const Call* Find(const std::string& what) const {
    for (const Call& c : calls)
      if (c.what == what) return &c;
    return nullptr;
  }
};

// The locator lambda captures nothing, so it reaches the current test's host through this pointer.
Recorder* recorder = nullptr;

class CollectableTest : public ::testing::Test {
 protected:
  engine::World world;
  Recorder host;
  std::shared_ptr<engine::TemplateData> sparkle = std::make_shared<engine::TemplateData>();
  // Body() creates the object in world, so world has to be declared before this member.
  engine::BoxCollider* horse = Body("Horse", "Animal");
  CollectableController* set = nullptr;
  std::vector<Collectable*> items;

  CollectableTest() {
    recorder = &host;
    CollectableHost::SetLocator([]() -> CollectableHost* { return recorder; });
    sparkle->file = "test/sparkle.json";
    sparkle->root.name = "Sparkle";
  }
  // host is declared after world and so is destroyed before it. Clearing the locator first keeps
  // the world's teardown from finding a host that is gone.
  ~CollectableTest() override { CollectableHost::SetLocator(nullptr); }

  engine::BoxCollider* Body(const char* name, const char* tag) {
    SceneObject* o = world.CreateObject(name);
    o->SetTag(tag);
    return o->AddComponent<engine::BoxCollider>();
  }
  Collectable* Item(const std::string& name, Vec3 at) {
    SceneObject* o = world.CreateObject(name);
    o->transform().SetPosition(at);
    auto* item = o->AddComponent<Collectable>();
    item->TriggerParticle = engine::Template(sparkle->file, sparkle);
    item->TriggerParticleInstantiatePos = o;
    return item;
  }
  // A set of `size` items, its first frame run.
  void Set(int size, std::optional<std::string> half, std::optional<std::string> all) {
    set = world.CreateObject("Crystals")->AddComponent<CollectableController>();
    set->MessageAtGetHalfCollectables = std::move(half);
    set->MessageAtGetAllCollectables = std::move(all);
    for (int i = 0; i < size; ++i) {
      items.push_back(Item("Crystal" + std::to_string(i), Vec3(i, 0, 0)));
      // The link is needed both ways: the item reports to its set, and the set counts the items it
      // lists.
      items.back()->collectableController = set;
      set->AllCollectables.emplace_back(&items.back()->gameObject());
    }
    Run(kFrame);
    // The total is in place after the first frame. It stays as the measure for the half while
    // AllCollectables shrinks.
    ASSERT_EQ(set->TotalCollectables, size);
  }
  void Run(float seconds) {
    // Half a frame is taken off so that rounding can't add a step: Run(0.5f) makes 30 steps,
    // stopping at 30/60 s because the limit is 29.5/60 s.
    const double until = engine::Time::time() + seconds - kFrame / 2;
    while (engine::Time::time() < until) world.Step(kFrame);
  }
  // Rides through every item, kApart seconds apart; the time of each pickup.
  std::vector<double> TakeAll() {
    std::vector<double> at;
    for (Collectable* item : items) {
      at.push_back(engine::Time::time());
      // The item is destroyed during the Run() that follows, so its pointer must not be used again
      // after this call.
      item->OnTriggerEnter(*horse);
      Run(kApart);
    }
    return at;
  }
  int Sparkles() const {
    int n = 0;
    for (SceneObject* o : world.AllObjects()) n += o->name() == "Sparkle";
    return n;
  }
};

TEST_F(CollectableTest, PromptsAtHalfTheSetThreeSecondsLateAndAtTheWholeSetAtOnce) {
  struct Expected {
    const char* message;
    int afterPickup;  // 1 for the first
    float delay;
  };
  struct Case {
    int size;
    std::optional<std::string> half, all;
    std::vector<Expected> expected;
  };
  // The half message comes when the items left equal the total divided by two, rounded down. Of 4
  // items, 2 are left after the second pickup; of 5, 5 / 2 = 2 are left after the third.
  const std::vector<Case> cases = {
      {4, "Half", "All", {{"Half", 2, 3}, {"All", 4, 0}}},
      {5, "Half", "All", {{"Half", 3, 3}, {"All", 5, 0}}},
      // One item leaves 0 = 1 / 2: the half message is chosen over the whole set's.
      {1, "Half", "All", {{"Half", 1, 3}}},
      {1, std::nullopt, "All", {{"All", 1, 0}}},
      {4, std::nullopt, std::nullopt, {}},
      // An authored empty text is a message all the same.
      {2, "", std::nullopt, {{"", 1, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("a set of " + std::to_string(c.size));
    host.calls.clear();
    // The items of the case before have been destroyed, and Set() appends, so their pointers have
    // to be dropped first.
    items.clear();
    Set(c.size, c.half, c.all);
    const std::vector<double> at = TakeAll();
    // Long enough for a half message, due 3 s after its pickup, to be recorded.
    Run(4);
    EXPECT_EQ(host.Named("prompt Excellent Pickup").size(), static_cast<size_t>(c.size));
    // Each pickup also shows its own standard prompt; what is left without those are the set's
    // messages.
    std::vector<std::string> messages;
    for (const std::string& what : host.Named("prompt "))
      if (what != "prompt Excellent Pickup") messages.push_back(what);
    ASSERT_EQ(messages.size(), c.expected.size());
    for (const Expected& e : c.expected) {
      const Recorder::Call* shown = host.Find(std::string("prompt ") + e.message);
      ASSERT_NE(shown, nullptr) << e.message;
      // The item's routines resume on the frame after the pickup.
      EXPECT_NEAR(shown->at, at[e.afterPickup - 1] + kFrame + e.delay, 0.02) << e.message;
    }
    EXPECT_TRUE(set->AllCollectables.empty());
    EXPECT_EQ(host.Named("path").size(), static_cast<size_t>(c.size));
    EXPECT_TRUE(host.Named("cut scene").empty() && host.Named("level complete").empty())
        << "a set that does not win ends nothing";
  }
}

TEST_F(CollectableTest, APickupBuzzesSparklesForThreeSecondsAndGoesAtTheEndOfTheNextFrame) {
  Set(2, std::nullopt, std::nullopt);
  // Reads as false once the object is destroyed, where a plain pointer would dangle.
  engine::Ref<SceneObject> taken(&items[0]->gameObject());
  items[0]->OnTriggerEnter(*horse);
  // The horse's second collider in the same step counts nothing more.
  items[0]->OnTriggerEnter(*Body("HorseTrigger", "Animal"));
  EXPECT_EQ(host.vibrations, 1);
  EXPECT_EQ(Sparkles(), 1);
  world.Step(kFrame);
  EXPECT_FALSE(taken) << "destroyed at the end of the frame after the pickup";
  EXPECT_EQ(set->AllCollectables.size(), 1u);
  EXPECT_EQ(host.Named("prompt Excellent Pickup").size(), 1u);
  EXPECT_EQ(host.Named("path").size(), 0u) << "the path is refreshed 0.2 s later";
  Run(0.25f);
  EXPECT_EQ(host.Named("path").size(), 1u);
  // At 60 frames a second this makes 1 + 15 + 162 = 178 frames, or 2.97 s since the pickup. Six
  // more frames bring it to 3.07 s, past the effect's life.
  Run(2.7f);
  EXPECT_EQ(Sparkles(), 1);
  Run(0.1f);
  EXPECT_EQ(Sparkles(), 0) << "the effect lives 3 s";
}

TEST_F(CollectableTest, OnlyAnAnimalPicksUpAndAnItemOutsideASetStays) {
  Set(1, "Half", "All");
  // The tag is compared with its case, so "animal" is refused as well.
  for (const char* tag : {"Player", "animal", "Untagged"})
    items[0]->OnTriggerEnter(*Body("Walker", tag));
  // Gives a delayed prompt or path refresh time to show up if one had been started by mistake.
  Run(1);
  EXPECT_EQ(host.vibrations, 0);
  EXPECT_EQ(Sparkles(), 0);
  EXPECT_EQ(set->AllCollectables.size(), 1u);
  EXPECT_TRUE(host.calls.empty());

  // No collectableController is assigned here, which is what leaves the item outside a set.
  Collectable* loose = Item("Loose", Vec3(0, 2, 5));
  loose->OnTriggerEnter(*horse);
  Run(0.5f);
  EXPECT_EQ(host.vibrations, 1);
  ASSERT_EQ(Sparkles(), 1);
  for (SceneObject* o : world.AllObjects())
    if (o->name() == "Sparkle") {
      // Item() names the item itself as the place for the effect.
      EXPECT_EQ(o->transform().position(), Vec3(0, 2, 5));
    }
  EXPECT_TRUE(loose->gameObject().activeSelf()) << "no set: the item stays";
  EXPECT_TRUE(host.calls.empty()) << "no prompt, no path refresh";
  EXPECT_EQ(set->AllCollectables.size(), 1u);
}

TEST_F(CollectableTest, AnItemWithoutItsEffectIsReportedAndStillCounts) {
  Set(1, std::nullopt, "All");
  // An empty template makes the effect fail. The log must name the object, the handler and the
  // field, and the failure must not keep the item from being counted.
  items[0]->TriggerParticle = engine::Template();
  ::testing::internal::CaptureStderr();
  items[0]->OnTriggerEnter(*horse);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("/Crystal0 Collectable: OnTriggerEnter: "), std::string::npos) << log;
  EXPECT_NE(log.find("TriggerParticle"), std::string::npos) << log;
  Run(0.5f);
  EXPECT_TRUE(set->AllCollectables.empty());
  EXPECT_NE(host.Find("prompt All"), nullptr);
}

TEST_F(CollectableTest, TheLastItemOfAWinningSetEndsTheLevel) {
  struct Case {
    bool cutScene;
    const char* expected;
    float delay;
  };
  // The host's flag picks the ending: cut scene 1 after 2 s, or level completion after 1.5 s.
  for (const Case& c : {Case{true, "cut scene 1", 2}, Case{false, "level complete", 1.5f}}) {
    SCOPED_TRACE(c.expected);
    host.calls.clear();
    items.clear();
    host.cutSceneAtComplete = c.cutScene;
    Set(3, std::nullopt, "All");
    // Set after the first frame has run and still obeyed, so the flag is read at pickup time, not
    // when the set starts.
    set->IsWinOnCollectables = true;
    const std::vector<double> at = TakeAll();
    Run(3);
    const Recorder::Call* end = host.Find(c.expected);
    ASSERT_NE(end, nullptr);
    EXPECT_NEAR(end->at, at.back() + kFrame + c.delay, 0.02);
    // The two endings exclude each other, so one call in total is expected.
    EXPECT_EQ(host.Named("cut scene").size() + host.Named("level complete").size(), 1u);
  }
}

}  // namespace
