#pragma once
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

// The typewriter of a rich text label: the label's text appears one visible character
// per delayTime. A character inside a tag pair is appended wrapped in its own copy of
// the pair, so the growing text keeps the pair's style; one level of tags only.
class TypeText : public engine::Component {
 public:
  bool IsInitializeOnEnable = true;
  float delayTime = 0.025f;
  engine::Ref<engine::Text> paragraph;
  std::string strtext;
  // The sound of each typed character but spaces (empty: typed silently).
  std::string tickSound;

  void OnEnable() override;

  // Takes the label's current text and types it again from nothing.
  void Initialize();
  void StartDialog();
  engine::Routine SetTextRoutine(std::string text);
};
