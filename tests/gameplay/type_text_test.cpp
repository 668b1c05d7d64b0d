#include "gameplay/type_text.h"

#include <gtest/gtest.h>

#include <cctype>

#include "engine/routine/scheduler.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace {

struct Line {
  const char* name;
  const char* text;
  // The label after each step; each step is one visible character and one delay.
  std::vector<std::string> steps;
};

const Line kLines[] = {
    {"plain", "abcde", {"a", "ab", "abc", "abcd", "abcde"}},
    {"one pair around two letters", "<b>ab</b>", {"<b>a</b>", "<b>a</b><b>b</b>"}},
    {"a letter before a pair", "x<i>y</i>", {"x", "x<i>y</i>"}},
    // With no '>' the tag runs to the end and is both the opening and the closing tag.
    {"a missing '>'", "a<bc", {"a", "a<bcb<bc", "a<bcb<bc<bcc<bc"}},
    {"an opening tag never closed", "<b>ab", {"<b>a", "<b>a<b>b"}},
    {"an empty line", "", {}},
};

class TypeTextTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::SceneObject* object = world.CreateObject("StoryText");
  engine::Text* label = nullptr;
  TypeText* typer = nullptr;

  // The label is typed when its object becomes active.
  void Show(const std::string& text) {
    object->SetActive(false);
    label = object->AddComponent<engine::Text>();
    label->SetText(text);
    typer = object->AddComponent<TypeText>();
    object->SetActive(true);
  }
  bool typing() { return RoutinesOf(world).runningCount() > 0; }
};

class TypeTextLines : public TypeTextTest, public ::testing::WithParamInterface<Line> {};

TEST_P(TypeTextLines, GrowsOneVisibleCharacterPerDelay) {
  const Line& line = GetParam();
  Show(line.text);
  EXPECT_EQ(typer->strtext, line.text);
  // One frame per delay: the first step is taken at once, the next one a delay later.
  for (size_t step = 0; step < line.steps.size(); ++step) {
    EXPECT_EQ(label->text, line.steps[step]) << "step " << step;
    EXPECT_TRUE(typing());
    world.Step(typer->delayTime);
  }
  EXPECT_EQ(label->text, line.steps.empty() ? "" : line.steps.back());
  EXPECT_FALSE(typing());
}

INSTANTIATE_TEST_SUITE_P(Lines, TypeTextLines, ::testing::ValuesIn(kLines), [](const auto& info) {
  std::string name;
  for (char c : std::string(info.param.name))
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
});

TEST_F(TypeTextTest, EachStepWaitsTheDelayInGameTime) {
  Show("ab");
  world.Step(0.01f);
  world.Step(0.01f);
  EXPECT_EQ(label->text, "a");
  world.Step(0.01f);  // 0.03 s: the 0.025 s delay is over
  EXPECT_EQ(label->text, "ab");
}

TEST_F(TypeTextTest, AnInactiveLabelIsNotTyped) {
  Show("ab");
  world.Step(1);
  typer->IsInitializeOnEnable = false;
  object->SetActive(false);
  label->SetText("cd");
  object->SetActive(true);  // not typed on enable any more
  EXPECT_EQ(label->text, "cd");
  object->SetActive(false);
  typer->StartDialog();  // its own flag is off
  EXPECT_FALSE(typing());
}

}  // namespace
