/*
 * Reports a content fault when an item's object is known but carries no Button; an item without an
 * object passes without a report.
 */
#include "engine/ui/key_shortcut_check.h"

#include "engine/content/object_data.h"
#include "engine/ui/button.h"

namespace engine {

void CheckKeyShortcutButton(const CheckedFields& item, CheckContext& context) {
  if (item.object && !Carries(Contents(*item.object), typeid(Button)))
    context.Fault(item, "keys",
                  "a KeyShortcut presses the Button on its own object, and " + item.objectPath() +
                      " has none");
}

}  // namespace engine
