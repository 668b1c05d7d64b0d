#pragma once
// Runs game code on behalf of a tween. Internal to the tween library.
#include <exception>
#include <string>

#include "engine/base/content_error.h"
#include "engine/base/log.h"
#include "engine/tween/tween_record.h"

namespace engine {

// A fault in a tween's callback or value accessor is logged with the tween's id and
// the frame goes on; content errors travel on to the application. False on a fault.
template <class F>
bool Guard(const TweenRecord& tween, const char* what, F&& body) {
  try {
    body();
    return true;
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& fault) {
    const std::string name = tween.id.empty() ? "tween" : "tween '" + tween.id + "'";
    Log::Error(name + ": " + what + ": " + fault.what());
    return false;
  }
}

}  // namespace engine
