/*
 * Turns an exception from a component into one log line with the object's path, the component's
 * class, the place and the message.
 */
#include "engine/scene/guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

std::string TypeNameOf(const Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter. If demangling
  // fails, the mangled name is used.
  std::unique_ptr<char, void (*)(void*)> plain(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && plain ? plain.get() : mangled;
  // Keeps what follows the last "::", so "game::Door" becomes "Door".
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The pointer must be null or still point at an object in memory. Null, or a component whose Refs
// are already severed, is logged as destroyed, without touching its scene object.
void ReportFault(const Component* component, const char* where, const std::exception& fault) {
  std::string who = component && component->alive()
                        ? component->gameObject().Path() + " " + TypeNameOf(*component)
                        : "(destroyed component)";
  Log::Error(who + ": " + where + ": " + fault.what());
}

}  // namespace engine
