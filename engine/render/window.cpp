/*
 * Opens an SDL window with an OpenGL 3.3 core context and turns SDL's events into Listener calls.
 * Poll empties the event queue into Dispatch, which offers each event to the gamepads first and
 * handles the rest itself. Mouse and touch both pass through Pointer, which notes in held_ where
 * each pressed pointer is, so that LetGo can end the presses when the focus is lost. Positions
 * reach the listener in drawable pixels with y running upwards.
 */
#include "engine/render/window.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/input/input.h"

namespace engine {

Window::~Window() {
  Close();
}

bool Window::Open(const std::string& title, int width, int height, std::string& error) {
  // Touches arrive as touches; SDL's mouse copies of them would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open the display: ") + SDL_GetError();
    return false;
  }
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // No depth buffer is asked for on the window itself, so drawing that needs depth must bring its
  // own target.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    // Close copes with a half-finished opening, so each failure from here on can use it to undo
    // the earlier steps.
    Close();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
    Close();
    return false;
  }
  // The frame loop holds the target frame rate itself.
  SDL_GL_SetSwapInterval(0);
  // On a high-DPI display the drawable can be larger than the size asked for.
  RefreshSize();
  // Plugged-in controllers are announced as added with the first events.
  std::string padError;
  // Missing controller support is only a warning; the window works without it.
  if (!gamepads_.Open(padError)) Log::Warning("no game controllers: " + padError);
  return true;
}

// The context is deleted before the window it belongs to. Both pointers are then cleared, so a
// second call, such as the destructor's after Stop, does not delete them again.
void Window::Close() {
  gamepads_.Close();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  // The SDL_WasInit test covers a failed window creation, where the video subsystem is up but
  // neither pointer is set.
  if (context_ || window_ || SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  context_ = nullptr;
  window_ = nullptr;
}

float Window::dpi() const {
  float diagonal = 0, horizontal = 0, vertical = 0;
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  // Some displays report no density or zero; 96 then stands in.
  if (SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) != 0 || diagonal <= 0)
    return 96;
  return diagonal;
}

void Window::RefreshSize() {
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
}

// Window points to drawable pixels, with y turned to run upwards.
Vec2 Window::ToPixels(float x, float y) const {
  // With an 800x600 window and a 1600x1200 drawable, the point (100, 50) becomes (200, 1100). The
  // lower limit of 1 avoids dividing by zero.
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  const float sx = static_cast<float>(width_) / std::max(w, 1);
  const float sy = static_cast<float>(height_) / std::max(h, 1);
  return Vec2(x * sx, height_ - y * sy);
}

// Gives a finger the lowest number not in use and keeps it until release. With 0 and 1 down,
// lifting 0 lets the next finger take 0 while the other stays 1. The number is returned even on
// release, so the Up event carries the same one as its Down.
int Window::TouchId(SDL_FingerID finger, bool release) {
  auto it = touches_.find(finger);
  int id = 0;
  if (it != touches_.end()) {
    id = it->second;
  } else {
    while (std::any_of(touches_.begin(), touches_.end(), [&](auto& t) { return t.second == id; }))
      ++id;
    touches_[finger] = id;
  }
  if (release) touches_.erase(finger);
  return id;
}

void Window::Poll(Listener& listener) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Dispatch(e, listener);
}

void Window::Pointer(const PointerEvent& event, Listener& listener) {
  // Only a Down starts a hold. A Move or Up that arrives after LetGo still reaches the listener
  // but does not bring the hold back.
  if (event.phase == PointerEvent::Phase::Down) held_[event.pointerId] = event.position;
  if (auto it = held_.find(event.pointerId); it != held_.end()) {
    // Kept current so that LetGo can end the press at the last known position.
    it->second = event.position;
    if (event.phase == PointerEvent::Phase::Up) held_.erase(it);
  }
  listener.OnPointer(event);
}

// Once the window has lost the focus, the releases of presses in progress may never
// come: end them where they are, so a held joystick does not walk on by itself. (SDL
// lets go of the keyboard's keys itself.)
void Window::LetGo(Listener& listener) {
  gamepads_.LetGo(listener);
  // The presses are taken out first, so held_ is already empty while the listener runs. A
  // moved-from map has no guaranteed content, hence the clear.
  const std::map<int, Vec2> held = std::move(held_);
  held_.clear();
  touches_.clear();
  for (const auto& [id, position] : held)
    listener.OnPointer({PointerEvent::Phase::Up, id, position});
}

void Window::Dispatch(const SDL_Event& e, Listener& listener) {
  if (gamepads_.Handle(e, listener)) return;
  switch (e.type) {
    case SDL_QUIT:
      listener.OnQuit();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        RefreshSize();
        listener.OnResize(width_, height_);
      }
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LetGo(listener);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats from a held key are dropped, so the listener hears one down and one up for each
      // press.
      if (!e.key.repeat) {
        const std::string name = Input::KeyName(SDL_GetKeyName(e.key.keysym.sym));
        // Keys for which Input gives no name are ignored.
        if (!name.empty()) listener.OnKey(name, e.type == SDL_KEYDOWN);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Only the left button counts, and mouse events made from touches are skipped because the
      // finger events already report them.
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        Pointer(
            {e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Phase::Down : PointerEvent::Phase::Up,
             -1, ToPixels(e.button.x, e.button.y)},
            listener);
      break;
    case SDL_MOUSEMOTION:
      // Motion is passed on only while the left button is down, so layers never see the mouse
      // hover.
      if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
        Pointer({PointerEvent::Phase::Move, -1, ToPixels(e.motion.x, e.motion.y)}, listener);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      int w = 1, h = 1;
      // SDL gives finger positions as fractions of the window, while ToPixels expects window
      // points: 0.5 across an 800-point window is 400.
      SDL_GetWindowSize(window_, &w, &h);
      const PointerEvent::Phase phase = e.type == SDL_FINGERDOWN ? PointerEvent::Phase::Down
                                        : e.type == SDL_FINGERUP ? PointerEvent::Phase::Up
                                                                 : PointerEvent::Phase::Move;
      Pointer({phase, TouchId(e.tfinger.fingerId, e.type == SDL_FINGERUP),
               ToPixels(e.tfinger.x * w, e.tfinger.y * h)},
              listener);
      break;
    }
    default:
      break;
  }
}

void Window::Swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace engine
