#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Text;

// Shows another label's text on its own object's label, every layout: a second view of
// a counter (the cash total on the level-complete panel) that its code writes once.
class MirrorText : public Component, public LayoutListener {
 public:
  Ref<Text> source;

  void BeforeLayout() override;
};

}  // namespace engine
