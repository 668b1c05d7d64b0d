/*
 * Tests the menu's authored content against the positions and components its code relies on, and
 * reports each mismatch through CheckContext::Fault. Every check starts from one component's
 * authored fields, follows a path in a field to the object it names, then looks at that object's
 * children or components. A path that is unset or leads to no object is skipped, so these checks
 * add no second fault for it. They keep no state between calls and can run in any order.
 */
#include "frontend/main_menu_checks.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animal_controller.h"
#include "engine/content/content_library.h"
#include "engine/content/object_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {
using engine::Json;
using engine::ObjectData;

// Null means either that the field holds no path or that Find yielded nothing; callers treat both
// as nothing to check.
const ObjectData* Referenced(const engine::CheckedFields& item, const char* field) {
  const Json& path = item.value(field);
  return path.is_string() ? item.Find(path.get<std::string>()) : nullptr;
}

void CheckIds(const Json& list, const engine::CheckedFields& menu, engine::CheckContext& context) {
  for (size_t place = 0; place < list.size(); ++place) {
    if (!list[place].is_string()) continue;  // an unset entry is the loader's fault
    const std::string file = list[place].get<std::string>();
    // A file without an authored ID counts as ID 0, so leaving it out passes at place 0 and is a
    // fault at any later place.
    const Json id = context.library().AuthoredFields(file).value("ID", Json(0));
    // The file at place 2 with ID 3 is a fault. JSON values are compared, so an ID written as the
    // text "1" does not equal the number 1.
    if (id != Json(place))
      context.Fault(menu, "AllCharactersInfo",
                    "character " + std::to_string(place) + " (" + file + ") has ID " + id.dump() +
                        ": an ID must equal its place in the list");
  }
}

void CheckFaces(size_t characters, const engine::CheckedFields& menu,
                engine::CheckContext& context) {
  const ObjectData* strip = Referenced(menu, "CharactersFacesParent");
  if (!strip) return;
  const auto& faces = engine::Contents(*strip).children;
  // Fewer faces than characters are allowed; five faces for four characters are not, since the
  // fifth would have no character to show.
  if (faces.size() > characters)
    context.Fault(menu, "CharactersFacesParent",
                  std::to_string(faces.size()) + " faces for " + std::to_string(characters) +
                      " characters: each face shows the character at its place");
  for (const ObjectData& face : faces)
    if (!engine::Carries(face, typeid(engine::Image)))
      context.Fault(menu.file, face.path, "components", "a character face must carry Image");
}

// The tutorial's last menu step locks level button 0 and points at level button 1
// through that button's hand gesture at child 2.
void CheckTutorialLevels(const engine::CheckedFields& menu, engine::CheckContext& context) {
  const ObjectData* levels = Referenced(menu, "LevelsParent");
  // Without a tutorial nothing points at the second level, so a map with a single button is then
  // valid.
  if (!levels || !menu.value("tutorialMainMenu").is_string()) return;
  const auto& buttons = engine::Contents(*levels).children;
  // The count is tested first because the other branch reads buttons[1].
  if (buttons.size() < 2)
    context.Fault(menu, "LevelsParent",
                  "the tutorial leads to the second level: the map needs at least two buttons");
  else if (!engine::ChildAt(buttons[1], 2))
    context.Fault(menu.file, buttons[1].path, "children",
                  "the tutorial points at this level button through its hand gesture at child 2");
}

void CheckChildText(const engine::CheckedFields& ui, const char* field, const char* role,
                    engine::CheckContext& context) {
  const ObjectData* control = Referenced(ui, field);
  if (!control) return;
  const ObjectData* label = engine::ChildAt(*control, 1);
  // A missing child and a child without Text give the same fault; the null test must come first
  // because Carries needs an object.
  if (!label || !engine::Carries(*label, typeid(engine::Text)))
    context.Fault(ui, field, std::string(role) + " must be a Text at child 1");
}
}  // namespace

void CheckCharacterList(const engine::CheckedFields& menu, engine::CheckContext& context) {
  const Json& list = menu.value("AllCharactersInfo");
  if (!list.is_array()) return;  // an unset list is a required-field fault
  CheckIds(list, menu, context);
  // The list's full size is the number of characters, so entries that CheckIds skipped as unset
  // still count here.
  CheckFaces(list.size(), menu, context);
  CheckTutorialLevels(menu, context);
}

void CheckCharacterModels(const engine::CheckedFields& character, engine::CheckContext& context) {
  for (const char* field : {"CharacterPrefab", "PlayerPrefab"}) {
    const Json& path = character.value(field);
    if (!path.is_string()) continue;
    const auto model = context.library().LoadTemplate(path.get<std::string>());
    // Only the template's root is looked at. A template that yields no model is passed over.
    if (model && !engine::Carries(model->root, typeid(engine::AnimalController)))
      context.Fault(character, field,
                    "the shop shows this model through the AnimalController at its root, which "
                    "it lacks");
  }
}

void CheckMenuControls(const engine::CheckedFields& ui, engine::CheckContext& context) {
  for (const char* field : {"BuyCharacterButton", "NextCharacterSelectionButton",
                            "NextCharacterButton", "PreviousCharacterButton", "SelectButton"}) {
    const ObjectData* control = Referenced(ui, field);
    if (!control) continue;
    // The two tests are independent: a button may lack its Button, its gesture or both.
    if (!engine::Carries(*control, typeid(engine::Button)))
      context.Fault(ui, field, "a shop button must carry Button");
    if (!engine::ChildAt(*control, 0))
      context.Fault(ui, field, "a shop button needs its hand gesture at child 0");
  }
  // SelectButton is looked at twice, for its gesture at child 0 above and for its label at child 1
  // here.
  CheckChildText(ui, "SelectButton", "the select button's label", context);
  CheckChildText(ui, "PromptMessage", "the prompt banner's message", context);
}
