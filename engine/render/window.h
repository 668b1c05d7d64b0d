#pragma once
#include <SDL.h>

#include <map>
#include <string>

#include "engine/render/gamepad.h"
#include "engine/render/screen_layer.h"

namespace engine {

// The game's window: SDL2 with an OpenGL 3.3 core context, resizable, in either
// orientation, with the game controllers. Polling turns SDL's events into the
// platform's terms.
class Window {
 public:
  // Keys arrive as OnKey with lower-case names: "a", "space", "left", "escape" ...
  class Listener : public GamepadListener {
   public:
    virtual void OnQuit() = 0;
    virtual void OnResize(int width, int height) = 0;
    virtual void OnPointer(const PointerEvent& event) = 0;
  };

  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False with SDL's message when no window or context can be had.
  bool Open(const std::string& title, int width, int height, std::string& error);
  void Close();
  void Poll(Listener& listener);
  // Turns one SDL event into the listener's terms (Poll's work; tests feed it events).
  void Dispatch(const SDL_Event& event, Listener& listener);
  void Swap();

  // The drawable area in pixels (more than the window's size on high-density screens).
  int width() const { return width_; }
  int height() const { return height_; }
  float dpi() const;

 private:
  Vec2 ToPixels(float x, float y) const;
  int TouchId(SDL_FingerID finger, bool release);
  void Pointer(const PointerEvent& event, Listener& listener);
  void LetGo(Listener& listener);
  void RefreshSize();

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  int width_ = 0, height_ = 0;
  std::map<SDL_FingerID, int> touches_;
  std::map<int, Vec2> held_;  // presses in progress by pointer id, where they are now
  Gamepads gamepads_;
};

}  // namespace engine
