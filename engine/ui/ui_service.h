#pragma once
#include "engine/scene/frame_system.h"
#include "engine/service/service.h"

namespace engine {

// Adds the scenario commands that touch the interface: `tap TARGET` (press and
// release), `press TARGET` and `release TARGET`, each a pointer event at the centre of
// the element's rectangle, sent through the same path as a real touch. Its dump
// section "ui" lists every element drawn this frame, in drawing order, with its
// rectangle on the screen, so tests can check a layout at any window size without
// pixels. At step 1 of each frame, after the window's events, it runs the buttons'
// key shortcuts.
class UiService : public Service, public FrameSystem {
 public:
  bool Start(ServiceContext& context, std::string& error) override;
  void PollInput() override;
};

}  // namespace engine
