/*
 * Starts the test program: it registers the engine's types and the Recorder component before
 * GoogleTest runs any test, so tests can rely on both being registered.
 */
#include <gtest/gtest.h>

#include "engine/app/register_engine_types.h"
#include "engine/reflect/type_builder.h"
#include "recorder.h"

namespace test {
std::vector<std::string>& Recorder::Journal() {
  // Built on the first call and shared by the whole process, so entries stay from one test to the
  // next until something clears them.
  static std::vector<std::string> journal;
  return journal;
}
}  // namespace test

int main(int argc, char** argv) {
  engine::RegisterEngineTypes();
  engine::TypeBuilder<test::Recorder>("Recorder")
      .Field("recordFrames", &test::Recorder::recordFrames)
      .Field("number", &test::Recorder::number)
      .SceneIndexField("scene", &test::Recorder::scene)
      .Field("speed", &test::Recorder::speed)
      .Field("label", &test::Recorder::label)
      .Field("buddy", &test::Recorder::buddy)
      .Field("peer", &test::Recorder::peer)
      .Op("Ping", &test::Recorder::Ping)
      .Op("Say", &test::Recorder::Say)
      .Op("Count", &test::Recorder::Count);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
