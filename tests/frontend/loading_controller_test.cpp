/*
 * Tests the loading controller's bar, percentage label and scene hand-over against a scene source
 * whose preparation can be held half way. The fixture steps the world by hand at 60 frames a
 * second, while scenes are prepared on another thread in real time. Tests of real loads therefore
 * pause briefly to let that thread catch up before they step on and check the timing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/base/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/loading_controller.h"

namespace {
using engine::World;

// 0.125 is exact in binary, so 12.5 is a true half and gives 13%. The last case, 1.008, gives
// 101%, which shows that the text isn't capped at 100.
TEST(PercentageText, RoundsTheFillToAWholePercentHalvesAwayFromZero) {
  struct Case {
    float fill;
    const char* text;
  } cases[] = {{0, "0%"},        {0.125f, "13%"}, {0.004f, "0%"},  {0.5f, "50%"},
               {0.999f, "100%"}, {1, "100%"},     {1.008f, "101%"}};
  for (const Case& c : cases) EXPECT_EQ(PercentageText(c.fill), c.text) << c.fill;
}

// Scenes "s0" to "s2"; preparing holds at half way until released.
class HeldSource : public engine::SceneSource {
 public:
  // Atomic because the test writes it while Prepare polls it on the reading thread. It starts
  // true, so a load is instant unless a test clears it first.
  std::atomic<bool> release{true};
  int SceneCount() const override { return 3; }
  std::string SceneName(int i) const override { return "s" + std::to_string(i); }
  std::unique_ptr<engine::PreparedScene> Prepare(
      int, const std::function<void(float)>& progress) override {
    // Reported before the wait, so a held load shows exactly half of its preparation done.
    progress(0.5f);
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    progress(1.0f);
    return std::make_unique<engine::PreparedScene>();
  }
  void Build(engine::PreparedScene&, engine::Scene& scene) override {
    // Gives each scene one root object named after it, such as "roots2".
    World::current().CreateObject("root" + scene.name, nullptr, &scene);
  }
};

class LoadingControllerTest : public ::testing::Test {
 protected:
  World world;
  HeldSource source;
  LoadingController* loading = nullptr;
  engine::Image* bar = nullptr;
  engine::Text* label = nullptr;

  LoadingControllerTest() {
    world.sceneManager().SetSource(&source);
    // Puts "s0" in place as the scene that a later load has to replace.
    world.sceneManager().LoadNow(0);
    engine::SceneObject* root = world.CreateObject("Loading");
    // Kept inactive while the fields below are filled in; Start activates it once they are set.
    root->SetActive(false);
    loading = root->AddComponent<LoadingController>();
    // Off by default so that only the test of the automatic menu load gets one without asking.
    loading->IsSceneLoader = false;
    loading->CirlceLoadingPanel = world.CreateObject("Circle", &root->transform());
    loading->BarLoadingPanel = world.CreateObject("Bar", &root->transform());
    bar = world.CreateObject("Fill", &root->transform())->AddComponent<engine::Image>();
    label = world.CreateObject("Percent", &root->transform())->AddComponent<engine::Text>();
    loading->LoadingSlider = bar;
    loading->LoadingPercentageText = label;
  }
  // The time scale is static, so the 0 set by the fake bar test would otherwise carry over into
  // later tests.
  ~LoadingControllerTest() override { engine::Time::SetTimeScale(1); }
  void Start() { loading->gameObject().SetActive(true); }
  void Seconds(float s) {
    // Adding 0.5 rounds to the nearest frame: 0.05 s gives 3.5, cut to 3 frames. Plain truncation
    // could lose a frame to float error.
    for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) world.Step(1.0f / 60);
  }
  // The frames run far faster than the clock here; give the load's reading thread
  // the moment a frame would give it.
  static void LetTheReaderRun() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }
  bool Loaded(const std::string& name) const {
    for (auto& scene : world.scenes())
      if (scene->name == name) return true;
    return false;
  }
};

TEST_F(LoadingControllerTest, TheIndicatorIsChosenWhenTheLoaderIsCreated) {
  for (bool circle : {false, true}) {
    loading->IsCircleLoadingEnable = circle;
    // Called directly on the same controller for both settings, so each pass must switch one panel
    // on and the other off.
    loading->Awake();
    EXPECT_EQ(loading->CirlceLoadingPanel->activeSelf(), circle);
    EXPECT_EQ(loading->BarLoadingPanel->activeSelf(), !circle);
  }
}

// An instant load: the bar still climbs for 2 s, holds 1 s at 100%, then the scene
// replaces the old one.
TEST_F(LoadingControllerTest, AnInstantLoadStillClimbsForTwoSecondsAndHoldsOne) {
  Start();
  // A leftover fill, to show that starting a load puts the bar back to zero.
  bar->SetFillAmount(0.7f);
  loading->StartRoutine(loading->LoadYourAsyncScene(2, 3));
  EXPECT_EQ(label->text, "0%");
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
  // The second argument is a 3 s wait, so nothing moves at 2.95 s. Counted from the end of that
  // wait, the bar is half full at 1 s and full at 2.05 s; the scene is still absent at 2.95 s and
  // present at 3.15 s.
  Seconds(2.95f);
  EXPECT_EQ(label->text, "0%");
  Seconds(0.05f);
  LetTheReaderRun();
  Seconds(1);
  EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.03f);
  Seconds(1.05f);
  EXPECT_EQ(label->text, "100%");
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
  EXPECT_FALSE(Loaded("s2"));
  Seconds(0.9f);
  EXPECT_FALSE(Loaded("s2"));
  Seconds(0.2f);
  EXPECT_TRUE(Loaded("s2"));
  EXPECT_FALSE(Loaded("s0"));
}

TEST_F(LoadingControllerTest, ASlowLoadKeepsTheBarAtTheReportedProgress) {
  // Must be cleared before the load starts, or Prepare would run straight through.
  source.release = false;
  Start();
  loading->StartRoutine(loading->LoadYourAsyncScene(2, 0));
  Seconds(0.05f);
  LetTheReaderRun();
  Seconds(3);
  // The engine reports 0.45 of its 0.9: the bar waits just past half.
  EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.01f);
  const std::string waiting = label->text;
  EXPECT_TRUE(waiting == "50%" || waiting == "51%") << waiting;
  Seconds(2);
  EXPECT_EQ(label->text, waiting);
  source.release = true;
  LetTheReaderRun();
  Seconds(2);
  EXPECT_EQ(label->text, "100%");
  Seconds(1.1f);
  EXPECT_TRUE(Loaded("s2"));
}

TEST_F(LoadingControllerTest, TheFirstSceneLoadsTheMenuByItselfAfterItsWait) {
  // Set before Start, since activation is what sets off the automatic load.
  loading->IsSceneLoader = true;
  Start();
  Seconds(9.9f);
  EXPECT_FALSE(Loaded("s1"));
  // Brings the total to 10.05 s, just past the 10 s wait. The 3.1 s below then covers the 2 s
  // climb and the 1 s hold.
  Seconds(0.15f);
  LetTheReaderRun();
  Seconds(3.1f);
  EXPECT_TRUE(Loaded("s1"));
}

TEST_F(LoadingControllerTest, TheFakeBarFillsInRealTimeAndReportsOnce) {
  Start();
  // With scaled time stopped, the bar can move only if FakeLoad counts unscaled time.
  engine::Time::SetTimeScale(0);
  std::vector<bool> reports;
  loading->StartRoutine(loading->FakeLoad(2, [&](bool done) { reports.push_back(done); }));
  EXPECT_EQ(label->text, "0%");
  Seconds(1.05f);
  EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.03f);
  EXPECT_TRUE(reports.empty());
  Seconds(1.05f);
  EXPECT_EQ(label->text, "100%");
  Seconds(1);
  // Comparing the whole list after an extra second also catches a second callback.
  EXPECT_EQ(reports, std::vector<bool>{true});
}

}  // namespace
