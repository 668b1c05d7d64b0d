/*
 * Counts every vibration asked for and passes it to a game controller if one is open. Devices
 * start out disallowed, so SetDevicesAllowed must come before Initialize for one to be opened.
 * Shutdown returns everything to that first state, counts included.
 */
#include "engine/platform/haptics.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/log.h"

namespace engine::Haptics {
namespace {
struct State {
  bool allowed = false;
  bool subsystemOpen = false;
  SDL_GameController* controller = nullptr;
  int count = 0;
  int lastMs = 0;
};
State& state() {
  static State s;
  return s;
}

SDL_GameController* OpenRumbleController() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(i);
    // The open handle passes to the caller; controllers without rumble are closed again.
    if (controller && SDL_GameControllerHasRumble(controller)) return controller;
    if (controller) SDL_GameControllerClose(controller);
  }
  return nullptr;
}
}  // namespace

void SetDevicesAllowed(bool allowed) {
  state().allowed = allowed;
}

void Initialize() {
  State& s = state();
  if (!s.allowed || s.controller) return;
  if (!s.subsystemOpen) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      Log::Warning(std::string("haptics: no controller support: ") + SDL_GetError());
      // Keeps later calls from trying again and repeating the warning.
      s.allowed = false;
      return;
    }
    s.subsystemOpen = true;
  }
  // If none is found, the next call searches again, so a controller plugged in later can be picked
  // up.
  s.controller = OpenRumbleController();
}

void Vibrate(int milliseconds) {
  State& s = state();
  // A negative length would turn into a huge unsigned one: -1 would be 4294967295 ms.
  milliseconds = std::max(milliseconds, 0);
  ++s.count;
  s.lastMs = milliseconds;
  if (s.controller)
    SDL_GameControllerRumble(s.controller, 0xFFFF, 0xFFFF, static_cast<Uint32>(milliseconds));
}

bool hasDevice() {
  return state().controller != nullptr;
}
int vibrationCount() {
  return state().count;
}
int lastVibrationMs() {
  return state().lastMs;
}

void Shutdown() {
  State& s = state();
  if (s.controller) SDL_GameControllerClose(s.controller);
  if (s.subsystemOpen) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  s = State{};
}

}  // namespace engine::Haptics
