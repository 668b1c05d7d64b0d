#pragma once
#include <string>

namespace engine {

class World;
struct Options;
class ScriptCommands;
class DumpSections;

// What a starting service may plug into: the world, the command line, and the
// application's scenario commands and state-dump sections. Entries a service adds are
// tagged with it and removed when it stops.
struct ServiceContext {
  World& world;
  const Options& options;
  ScriptCommands& commands;
  DumpSections& dumpSections;
};

// A platform service that the application starts before the first scene and stops
// after the last frame (window and renderer, audio, input, physics ...).
class Service {
 public:
  virtual ~Service() = default;
  // False with a message when the service cannot start (the run then ends).
  virtual bool Start(ServiceContext& context, std::string& error) = 0;
  virtual void Stop() {}
  // The window's frame loop asks whether the user closed it.
  virtual bool WantsQuit() const { return false; }
};

}  // namespace engine
