/*
 * Turns key presses into taps and holds on buttons. DispatchAll gathers the enabled shortcuts on
 * drawn objects, asks each what this frame's keys mean for it, and only then sends the results to
 * the EventSystem. Due answers for Press, Hold and Release shortcuts, Grip for the Grip ones.
 * Since armed_ carries state from one frame to the next, each shortcut is asked once per pass.
 */
#include "engine/ui/key_shortcut.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/base/log.h"
#include "engine/content/content_checks.h"
#include "engine/input/input.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {
template <class Test>
std::vector<std::string> KeysWhere(const std::vector<std::string>& keys, Test test) {
  std::vector<std::string> out;
  std::copy_if(keys.begin(), keys.end(), std::back_inserter(out), test);
  return out;
}

bool Claimed(const std::set<std::string>& claimed, const std::vector<std::string>& keys) {
  return std::any_of(keys.begin(), keys.end(),
                     [&](const std::string& k) { return claimed.count(k) > 0; });
}
}  // namespace

void KeyShortcut::Awake() {
  if (!gameObject().GetComponent<Button>())
    Log::Error(gameObject().Path() + ": KeyShortcut needs a Button on its object");
}

// A gripped button that goes (hidden by the game) is let go of without a word: its
// owner hid it and has already ended what the hold did.
void KeyShortcut::OnDisable() {
  if (trigger == ShortcutTrigger::Grip && armed_) EventSystem::Get().ForgetKeyHold(gameObject());
  // Disarming lets a Hold shortcut act again if it is enabled while its key is still down.
  armed_ = false;
}

KeyShortcut::GripChange KeyShortcut::Grip() {
  const bool held = !KeysWhere(keys, Input::GetKey).empty();
  // Letting go does not ask Reachable, so a button covered during the grip still gets its release.
  // With two keys held, lifting one changes nothing; the second one ends the grip.
  if (armed_ && !held) {
    armed_ = false;
    return GripChange::Up;
  }
  if (!armed_ && !KeysWhere(keys, Input::GetKeyDown).empty() && Reachable()) {
    armed_ = true;
    return GripChange::Down;
  }
  return GripChange::None;
}

bool KeyShortcut::Reachable() const {
  const Button* button = gameObject().GetComponent<Button>();
  return button && button->IsInteractable() && EventSystem::Get().ReachesCentre(gameObject());
}

std::vector<std::string> KeyShortcut::Due() {
  std::vector<std::string> due;
  switch (trigger) {
    case ShortcutTrigger::Press:
      due = KeysWhere(keys, Input::GetKeyDown);
      break;
    case ShortcutTrigger::Release:
      // Lifting one of two held keys gives nothing; lifting the last gives only the keys that came
      // up in this frame.
      if (KeysWhere(keys, Input::GetKey).empty()) due = KeysWhere(keys, Input::GetKeyUp);
      break;
    case ShortcutTrigger::Grip:
      return {};  // pressed and let go by DispatchAll through Grip()
    case ShortcutTrigger::Hold: {
      const std::vector<std::string> held = KeysWhere(keys, Input::GetKey);
      const bool wasArmed = armed_;
      // Reachability is part of the armed state: a button that gets covered disarms the shortcut,
      // and uncovering it with the key still down counts as a new start.
      armed_ = !held.empty() && Reachable();
      const bool pressedAgain = !KeysWhere(keys, Input::GetKeyDown).empty();
      return armed_ && (!wasArmed || pressedAgain) ? held : std::vector<std::string>{};
    }
  }
  if (!due.empty() && !Reachable()) due.clear();
  return due;
}

// Shortcuts are gathered before any acts, so a press that shows another button (RUN
// showing WALK) does not reach that button in the same frame.
void KeyShortcut::DispatchAll() {
  if (!Input::AnyKey()) return;
  std::vector<Ref<KeyShortcut>> shortcuts;
  UiLayout::ForEachDrawn([&](SceneObject& object) {
    for (auto& c : object.components())
      if (auto* s = dynamic_cast<KeyShortcut*>(c.get()); s && s->enabled())
        shortcuts.emplace_back(s);
  });
  std::set<std::string> claimed;
  std::vector<Ref<SceneObject>> tapped, gripped, released;
  // Walking backwards lets the shortcut drawn last claim its keys first. A single shared key is
  // enough to drop a later one: if the upper is due on "escape", a lower one due on "escape" and
  // "space" does nothing this frame.
  for (auto it = shortcuts.rbegin(); it != shortcuts.rend(); ++it) {
    KeyShortcut* s = it->get();
    // Grip shortcuts neither claim keys nor yield to claims.
    if (s && s->trigger == ShortcutTrigger::Grip) {
      const GripChange change = s->Grip();
      if (change != GripChange::None)
        (change == GripChange::Down ? gripped : released).emplace_back(&s->gameObject());
      continue;
    }
    const std::vector<std::string> due = s ? s->Due() : std::vector<std::string>{};
    if (due.empty() || Claimed(claimed, due)) continue;
    claimed.insert(due.begin(), due.end());
    tapped.emplace_back(&s->gameObject());
  }
  for (Ref<SceneObject>& object : released)
    if (SceneObject* o = object.get()) EventSystem::Get().KeyUp(*o);
  // A handler that ran just before may have destroyed or hidden this object, so the reference and
  // the active state are looked at again right before each call.
  for (Ref<SceneObject>& object : tapped)
    if (SceneObject* o = object.get(); o && o->activeInHierarchy()) EventSystem::Get().Tap(*o);
  for (Ref<SceneObject>& object : gripped)
    if (SceneObject* o = object.get(); o && o->activeInHierarchy()) EventSystem::Get().KeyDown(*o);
}

std::string KeyNameFault(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // An empty string counts as blank, because all_of is true for an empty range. The unsigned
    // char parameter matters: isspace is undefined for negative values other than EOF.
    const bool blank =
        std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) return "a key name is empty";
    if (name != Input::KeyName(name))
      return "key name " + Quoted(name) + " must be lower case, as the input names keys";
  }
  return "";
}

}  // namespace engine
