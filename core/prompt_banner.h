#pragma once
// The prompt banner: a one-line message strip that slides in after a delay and, in the
// show-and-hide mode, slides out again a while later. Its label is child 1 of the
// banner; it is moved through its world y, 0 shown and -500 hidden. Each scene has its
// own banner and its own way of showing it (PromptStyle).
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

struct PromptStyle {
  // Whether the label is emptied as soon as the prompt is asked for.
  bool clearAtStart = true;
  // Seconds the show-and-hide banner stays in view before it slides out.
  float showSeconds = 10;
  // Whether the banner is activated before its text is set (both in the same frame).
  bool activateFirst = false;
};

// The prompt routine, unstarted: show-and-hide when only IsShowAndHide is set,
// show-and-stay when only IsShowORHidePermanent is, otherwise hide.
engine::Routine ShowPromptBanner(engine::Ref<engine::SceneObject> banner, PromptStyle style,
                                 std::string message, bool IsShowORHidePermanent,
                                 bool IsShowAndHide, float delay);
