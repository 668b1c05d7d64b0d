#include "engine/ui/ui_service.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/service/dump.h"
#include "engine/service/script_commands.h"
#include "engine/service/target.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {
// The centre of the target's rectangle on the screen.
Vec2 CentreOf(const ScriptLine& line) {
  const std::string at = "line " + std::to_string(line.number) + ": ";
  if (line.words.empty()) throw ScriptError(at + "usage: " + line.command + " TARGET");
  SceneObject* object = ObjectOf(ResolveTarget(line.words[0]));
  if (!object) throw ScriptError(at + line.words[0] + " is not a scene object");
  const RectTransform* rect = object->GetComponent<RectTransform>();
  if (!rect)
    throw ScriptError(at + line.words[0] + " is not an interface element (no RectTransform)");
  UiLayout::LayOutAll();
  const Vec2 centre = rect->WorldCenter();
  // Whatever lies on top gets the event, as a finger there would; say so when it is
  // not the element, since a script usually means the element itself.
  if (EventSystem::Get().ReachesCentre(*object)) return centre;
  const Graphic* hit = EventSystem::Get().Raycast(centre);
  Log::Warning(
      line.command + " " + line.words[0] + ": the element's centre is " +
      (hit ? "covered by " + hit->gameObject().Path() : "not on anything that takes touches"));
  return centre;
}

void Send(PointerEvent::Phase phase, Vec2 position) {
  EventSystem::Get().OnPointer({phase, -1, position});
}

// Each drawn element: its path, its screen rectangle [left, bottom, right, top] in
// pixels from the lower-left corner, whether it is seen (not fully transparent) and
// takes touches, and what it is: a control (it handles the pointer), a label (its
// text) or a picture.
Json UiSection() {
  UiLayout::LayOutAll();
  Json elements = Json::array();
  UiLayout::ForEachDrawn([&](SceneObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const Graphic* graphic = object.GetComponent<Graphic>();
    if (!rect || !graphic || !graphic->enabled()) return;
    Vec2 low(1e30f), high(-1e30f);
    for (const Vec3& corner : rect->GetWorldCorners()) {
      low = glm::min(low, Vec2(corner));
      high = glm::max(high, Vec2(corner));
    }
    Json entry = {{"path", object.Path()},
                  {"rect", {low.x, low.y, high.x, high.y}},
                  {"touch", graphic->raycastTarget},
                  {"visible", graphic->drawnColor().a > 0}};
    for (const auto& c : object.components())
      if (dynamic_cast<const PointerHandler*>(c.get()) && c->enabled()) entry["control"] = true;
    if (const Text* text = dynamic_cast<const Text*>(graphic)) entry["text"] = text->text;
    elements.push_back(std::move(entry));
  });
  return Json{{"elements", std::move(elements)}};
}
}  // namespace

bool UiService::Start(ServiceContext& context, std::string&) {
  ScriptCommands& commands = context.commands;
  commands.Register(
      "tap",
      [](const ScriptLine& line, ScriptHost&) {
        const Vec2 centre = CentreOf(line);
        Send(PointerEvent::Phase::Down, centre);
        Send(PointerEvent::Phase::Up, centre);
      },
      this);
  commands.Register(
      "press",
      [](const ScriptLine& line, ScriptHost&) { Send(PointerEvent::Phase::Down, CentreOf(line)); },
      this);
  commands.Register(
      "release",
      [](const ScriptLine& line, ScriptHost&) { Send(PointerEvent::Phase::Up, CentreOf(line)); },
      this);
  context.dumpSections.Add("ui", UiSection, this);
  context.world.AddSystem(this);
  return true;
}

void UiService::PollInput() {
  KeyShortcut::DispatchAll();
}

}  // namespace engine
