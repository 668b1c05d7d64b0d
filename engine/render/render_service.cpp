/*
 * Ties the window and the renderer to the frame loop. Start loads the settings, registers the dump
 * section and the script command, and in a windowed run opens the window and joins the world's
 * frame systems. PollInput then lets the window call back into the private listener methods, which
 * pass events to Input, Screen and the layers, while Render draws the world with the layers and
 * swaps. renderer_ is null unless the window opened, and the drawing methods check it first.
 */
#include "engine/render/render_service.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_info.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_layer.h"
#include "engine/render/screenshot.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/service/dump.h"
#include "engine/service/options.h"
#include "engine/service/script_commands.h"

namespace engine {
namespace {
// Quality values are written last, so a key present in both captures ends up with the quality one.
Json RenderSection() {
  Json section = RenderSettings::Capture();
  const Json quality = QualitySettings::Capture();
  for (auto& [key, value] : quality.items()) section[key] = value;
  return section;
}
}  // namespace

RenderService::RenderService() = default;
RenderService::~RenderService() = default;

bool RenderService::Start(ServiceContext& context, std::string& error) {
  World& world = context.world;
  const Options& options = context.options;
  world_ = &world;
  // A paced script draws every frame; only an unpaced one lets Render skip frames.
  scripted_ = !options.script.empty() && !options.paced;
  QualitySettings::Load();
  RenderSettings::Reset();
  // A scene's render settings go with it: once no scene is left, the defaults return.
  world.sceneManager().AddUnloadedListener([&world](Scene&) {
    // The persistent scene and scenes that are not loaded do not count. If one of two loaded
    // scenes goes, the settings stay.
    for (auto& scene : world.scenes())
      if (scene->buildIndex != kPersistentSceneIndex && scene->isLoaded) return;
    RenderSettings::Reset();
  });
  context.dumpSections.Add("render", RenderSection, this);
  RegisterCommands(context.commands);
  // A headless run succeeds here without a window, so renderer_ stays null and this system is
  // never added to the world.
  return options.headless || OpenWindow(world, error);
}

bool RenderService::OpenWindow(World& world, std::string& error) {
  const AppSettings& settings = AppInfo::settings();
  if (!window_.Open(settings.title, static_cast<int>(settings.screenSize.x),
                    static_cast<int>(settings.screenSize.y), error))
    return false;
  renderer_ = std::make_unique<GlRenderer>();
  // Init needs the window opened first, because that creates the GL context and makes it current.
  if (!renderer_->Init(error)) {
    error = "the renderer cannot start: " + error;
    // The renderer goes before the window, as in Stop: closing the window deletes the GL context,
    // and GL objects can only be released while it exists.
    renderer_.reset();
    window_.Close();
    return false;
  }
  // glGetString may return null, hence the fallback name.
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  SystemInfo::SetGraphicsDeviceName(name ? name : "OpenGL");
  // OnResize reports only later changes, so the first size is set here.
  Screen::Set(window_.width(), window_.height(), window_.dpi());
  Log::Info(std::string("renderer: ") + (name ? name : "OpenGL") + ", " +
            std::to_string(window_.width()) + "x" + std::to_string(window_.height()));
  // Joining comes last, so a failed start leaves no pointer to this service in the world's
  // systems.
  world.AddSystem(this);
  return true;
}

void RenderService::Stop() {
  renderer_.reset();
  window_.Close();
}

void RenderService::RegisterCommands(ScriptCommands& commands) {
  commands.Register(
      "screenshot",
      [this](const ScriptLine& line, ScriptHost&) {
        const std::string at = "line " + std::to_string(line.number) + ": ";
        if (line.rest.empty()) throw ScriptError(at + "usage: screenshot FILE");
        if (!renderer_)
          throw ScriptError(at + "screenshot needs a window, and this run is headless");
        std::string error;
        if (!Screenshot(line.rest, error)) throw ScriptError(at + error);
      },
      this);
}

void RenderService::PollInput() {
  window_.Poll(*this);
}

void RenderService::Render() {
  if (!renderer_) return;
  // The counter is read before it goes up, so with kScriptedDrawEvery at 4, frames 0, 4 and 8 are
  // drawn and 1 to 3 are skipped.
  if (scripted_ && frames_++ % kScriptedDrawEvery != 0) return;
  renderer_->RenderFrame(window_.width(), window_.height(), layers_);
  renderer_->Present(0);
  window_.Swap();
}

bool RenderService::Screenshot(const std::string& file, std::string& error) {
  if (!renderer_) {
    error = "no window to take a screenshot of";
    return false;
  }
  // Draws afresh, since the last Render may have been skipped. Nothing is presented or swapped, so
  // the window keeps its picture.
  renderer_->RenderFrame(window_.width(), window_.height(), layers_);
  int width = 0, height = 0;
  const std::vector<uint8_t> pixels = renderer_->ReadFrame(width, height);
  if (!WritePng(file, width, height, pixels, error)) return false;
  Log::Info("screenshot " + file);
  return true;
}

void RenderService::OnResize(int width, int height) {
  Screen::Set(width, height, window_.dpi());
}

void RenderService::OnKey(const std::string& name, bool down) {
  Input::SetKey(name, down);
}

void RenderService::OnStick(GamepadStick stick, Vec2 value) {
  if (stick == GamepadStick::Left)
    Input::SetStick(value);
  else
    Input::SetLookStick(value);
}

void RenderService::OnPointer(const PointerEvent& event) {
  // Every layer gets the event; OnPointer returns nothing, so one layer cannot keep it from the
  // next.
  for (ScreenLayer* layer : layers_) layer->OnPointer(event);
}

}  // namespace engine
