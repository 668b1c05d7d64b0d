#pragma once
#include <exception>
#include <string>

#include "engine/base/content_error.h"

namespace engine {

class Component;

// Reports an exception escaping a component's code (normally a MissingReference, an
// authoring fault) as an error line naming the object, the component and the hook.
void ReportFault(const Component* component, const char* where, const std::exception& fault);
// The C++ class name of a component, without namespaces.
std::string TypeNameOf(const Component& component);

// Runs `body` for `component`; a fault is logged and the frame goes on. Content errors
// are not one component's fault and travel on to the application.
template <class F>
void Guarded(const Component* component, const char* where, F&& body) {
  try {
    body();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& fault) {
    ReportFault(component, where, fault);
  }
}

}  // namespace engine
