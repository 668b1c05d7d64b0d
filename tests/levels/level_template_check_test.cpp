/*
 * Each case edits a copy of the shipped level data, runs CheckLevelTemplates over it and compares
 * the outcome with the file, object and field the case names. The helpers build JSON edits that
 * put another level's script in the first component slot of the template, where the practice
 * script sits, and add the children that script refers to. One argument of each helper is left
 * open, so the same builder yields a sound level and one with a single wrong reference. Sound and
 * faulty cases go in pairs, which shows that the reported fault comes from that reference and not
 * from the swapped script.
 */
#include <gtest/gtest.h>

#include "authoring_content.h"
#include "gameplay/game_manager.h"
#include "levels/level_template_check.h"

namespace {
using test::AuthoringCase;
// Every helper edits this one template. Its children are addressed by index, so the cases depend
// on their order: 0 is edited for the second level script, 1 is HorsePos, 2 is Destination, 3 is
// CutScenes and 4 is Bounds. New children start at index 5.
constexpr const char* kLevel = "templates/level.json";
// The table row that goes with the template. It is edited only where a case needs the row's own
// settings to change what the check asks of the template.
constexpr const char* kRow = "assets/level.json";
// JSON pointer to the cut scene list, which the cases extend with an entry's index: "/1" is the
// level-complete entry and "/2" the level-failed one. Entry 0 is the start-up cut scene, and its
// object is the first child of CutScenes.
constexpr const char* kCutScenes = "/children/3/components/0/fields/AllCutScenes";
// The stream level's script in place of the practice one, with a camera rig to aim:
// it has start marks but no guidance path.
constexpr const char* kStreamCamera =
    R"({"name": "Camera", "components": [{"type": "CameraRig"}]})";
// The raw string stops inside the open quote of HorsePos, so `horsePos` goes in as it is, and the
// tail closes the string, the fields and the script in that order. Both camera fields name
// /Level/Camera, which exists only when kStreamCamera is added as child 5, so the two edits belong
// together.
std::string StreamScript(const char* horsePos) {
  return std::string(R"({"type": "ShimmeringStream", "fields": {"PlayerPos": "/Level/PlayerPos",
      "LevelFailedPoint": "/Level/PlayerPos", "VirtualCamera": "/Level/Camera",
      "FailedVirtualCamera": "/Level/Camera", "Path": "/Level/Destination", "HorsePos": ")") +
         horsePos + "\"}}";
}

// Holds no state of its own: everything that differs between cases travels in the AuthoringCase,
// so no case can affect the next.
class LevelTemplate : public ::testing::TestWithParam<AuthoringCase> {};

// The net level's script in place of the practice one, every reference it needs set,
// with its path end at `pathEnd`; its sounds sit on a sixth child of the level.
std::vector<test::ContentEdit> BrokenStarlight(const std::string& pathEnd) {
  // The text is only the inside of the fields object. The braces are added where the script is put
  // together, so every later piece has to begin with a comma.
  std::string fields = R"("PlayerPos": "/Level/PlayerPos", "HorsePos": "/Level/HorsePos",
      "DestinationTarget": ")" +
                       pathEnd + R"(", "decreaseRate": 8)";
  // The horse mark stands in for all five objects, which is enough for the sound case to pass.
  // That leaves `pathEnd` as the only reference that can decide the outcome.
  for (const char* object :
       {"NetObject", "ShakeObjectNet", "ActionTriggers", "Waypoint", "MagicStick"})
    fields += std::string(R"(, ")") + object + R"(": "/Level/HorsePos")";
  // These point at one shared object with an AudioSource, which the second edit below adds.
  // Without that edit the five references would name an object the template does not have.
  for (const char* sound :
       {"HandWorkSound", "LaserSound", "NetExplosionSound", "StickPickSound", "StickDropSound"})
    fields += std::string(R"(, ")") + sound + R"(": "/Level/Sounds")";
  return {
      {kLevel, "/components/0",
       R"({"type": "BrokenStarlightManager", "fields": {)" + fields + "}}"},
      {kLevel, "/children/5", R"({"name": "Sounds", "components": [{"type": "AudioSource"}]})"}};
}

// The witch level's script in place of the practice one, every reference it needs set,
// its door at `door`; the door and the witch in the room are the sixth and seventh
// children of the level, each with an animator.
std::vector<test::ContentEdit> WitchTrick(const std::string& door) {
  // CryingAnimation names an asset file, while the other values are object paths. Witch2 and
  // DoorAnimation are kept out of the loop below because they point at the objects added with
  // animators.
  std::string fields = R"("PlayerPos": "/Level/PlayerPos", "HorsePos": "/Level/HorsePos",
      "CryingAnimation": "assets/crying.json", "Witch2": "/Level/WitchInRoom", "DoorAnimation": ")" +
                       door + "\"";
  for (const char* object : {"InRoomCamera", "InRoomPosition", "Canvas", "LevelObjects", "Apple",
                             "DoorCollider", "Witch1"})
    fields += std::string(R"(, ")") + object + R"(": "/Level/Destination")";
  // The tail of an object whose name is still open: it starts with the closing quote. Put after
  // {"name": "Door it gives {"name": "Door", "components": [{"type": "Animator"}]}.
  const char* animated = R"(", "components": [{"type": "Animator"}]})";
  // The door takes index 5 before the witch takes index 6, so the children stay consecutive. The
  // script refers to both by name, so renaming either here means changing the matching path in the
  // fields.
  return {{kLevel, "/components/0", R"({"type": "WitchTrickManager", "fields": {)" + fields + "}}"},
          {kLevel, "/children/5", std::string(R"({"name": "Door)") + animated},
          {kLevel, "/children/6", std::string(R"({"name": "WitchInRoom)") + animated}};
}

// A guiding witch on the horse's start mark, with `parts` beside her.
test::ContentEdit GuidingWitch(const std::string& parts) {
  // This replaces the whole component list of the horse mark. `parts` is pasted straight in front
  // of the script's object, so it has to end with a comma, or the array would not parse.
  return {kLevel, "/children/1/components",
          "[" + parts +
              R"({"type": "WitchAIManager", "fields": {"waypoints": ["/Level/PlayerPos"]}}])"};
}

// The glowing-path or the stardust level's script in place of the practice one, its
// marks on the horse mark, with its path end at `pathEnd`. The stardust level's flower
// and failure set are the template's sixth and seventh children.
std::vector<test::ContentEdit> RidingLevel(const std::string& type, const std::string& pathEnd,
                                           const std::string& failedSet = "/Level/FailedSet") {
  // The part both levels share. Here too the closing braces come later, so each branch can still
  // add its own fields.
  std::string fields =
      R"("PlayerPos": "/Level/PlayerPos", "HorsePos": "/Level/HorsePos", "DestinationTarget": ")" +
      pathEnd + R"(", "Waypoint": "/Level/HorsePos")";
  // Only the glowing-path script takes this branch, and it returns early with one edit because its
  // marks all exist in the template already. `failedSet` has no effect here; any other type falls
  // through to the stardust fields.
  if (type == "PathofLightManager") {
    for (const char* mark : {"LevelStartPath", "LevelFailedPoint", "LevelCompletePoint"})
      fields += std::string(R"(, ")") + mark + R"(": "/Level/HorsePos")";
    return {
        {kLevel, "/components/0", R"({"type": ")" + type + R"(", "fields": {)" + fields + "}}"}};
  }
  // With the default, FailedObjects names the set that has the two children Open and Shut. Passing
  // "/Level/FailedSet/Open" names a leaf inside that set instead, and the check is expected to
  // fault the field.
  fields += R"(, "Flower": "/Level/Flower", "FailedObjects": ")" + failedSet + "\"";
  return {{kLevel, "/components/0", R"({"type": ")" + type + R"(", "fields": {)" + fields + "}}"},
          {kLevel, "/children/5", R"({"name": "Flower", "components": [{"type": "Animator"}]})"},
          {kLevel, "/children/6",
           R"({"name": "FailedSet", "children": [{"name": "Open"}, {"name": "Shut"}]})"}};
}

// The extra edit goes last because it may change something an earlier edit creates. The flower
// case empties the components of child 5, and that child is there only once RidingLevel's own edit
// has added it.
std::vector<test::ContentEdit> Plus(std::vector<test::ContentEdit> edits, test::ContentEdit more) {
  edits.push_back(std::move(more));
  return edits;
}

// The check is registered for GameManager, so it runs where that component is found and reaches
// the templates from there. The list of checks is built anew for each case.
TEST_P(LevelTemplate, IsCheckedForEveryRowOfTheLevelTable) {
  engine::ContentChecks checks;
  checks.AddFor<GameManager>(CheckLevelTemplates);
  test::AuthoringContent().ExpectFault(GetParam(), checks);
}

// A case reads: name, edits, then the file, object and field of the expected fault, with the last
// three empty when the content is sound. The object named is the one holding the bad reference,
// not its target. In PathEndWithoutPathDrawScript the components of Destination are emptied, yet
// the fault is expected on /Level at DestinationTarget. Missing components are reported on the
// object that lacks them, as with /Level/HorsePos for the walker without an agent.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTemplate,
    ::testing::Values(
        AuthoringCase{"Sound", {}, "", "", ""},
        AuthoringCase{"TwoLevelScripts",
                      {{kLevel, "/children/0/components", R"([{"type": "PracticeLevelManager"}])"}},
                      kLevel,
                      "/Level",
                      "components"},
        AuthoringCase{
            "NoLevelScript", {{kLevel, "/components/0", ""}}, kLevel, "/Level", "components"},
        AuthoringCase{"NoCutSceneManager",
                      {{kLevel, "/children/3/components/0", ""}},
                      kLevel,
                      "/Level",
                      "components"},
        AuthoringCase{"NoLevelFailedCutScene",
                      {{kLevel, std::string(kCutScenes) + "/2", ""}},
                      kLevel,
                      "/Level/CutScenes",
                      "AllCutScenes"},
        AuthoringCase{"LevelCompleteEntryIsNoCutScene",
                      {{kLevel, std::string(kCutScenes) + "/1", "\"/Level/PlayerPos\""}},
                      kLevel,
                      "/Level/CutScenes",
                      "AllCutScenes"},
        AuthoringCase{"StartUpCutSceneWithoutController",
                      {{kLevel, "/children/3/children/0/components", "[]"}},
                      kLevel,
                      "/Level/CutScenes",
                      "AllCutScenes"},
        // Without a start-up cut scene in its row, entry 0 is not needed.
        AuthoringCase{"StartUpCutSceneNotAskedFor",
                      {{kRow, "/fields/IsCutSceneEnableAtStartUp", "false"},
                       {kLevel, "/children/3/children/0/components", "[]"}},
                      "",
                      "",
                      ""},
        AuthoringCase{"StartMarkOutsideTheTemplate",
                      {{kLevel, "/components/0/fields/HorsePos", "\"scene:/GameManager\""}},
                      kLevel,
                      "/Level",
                      "HorsePos"},
        AuthoringCase{"NoFallGuard",
                      {{kLevel, "/children/4/components", "[]"}},
                      kLevel,
                      "/Level",
                      "components"},
        AuthoringCase{"FallRespawnOutsideTheTemplate",
                      {{kLevel, "/children/4/components/0/fields/respawns/1/point",
                        "\"scene:/GameManager\""}},
                      kLevel,
                      "/Level/Bounds",
                      "respawns"},
        AuthoringCase{"StreamLevel",
                      {{kLevel, "/components/0", StreamScript("/Level/HorsePos")},
                       {kLevel, "/children/5", kStreamCamera}},
                      "",
                      "",
                      ""},
        AuthoringCase{"StreamStartMarkOutsideTheTemplate",
                      {{kLevel, "/components/0", StreamScript("scene:/GameManager")},
                       {kLevel, "/children/5", kStreamCamera}},
                      kLevel,
                      "/Level",
                      "HorsePos"},
        AuthoringCase{"BrokenStarlightSound", BrokenStarlight("/Level/Destination"), "", "", ""},
        AuthoringCase{"BrokenStarlightPathEndWithoutPathDrawScript",
                      BrokenStarlight("/Level/PlayerPos"), kLevel, "/Level", "DestinationTarget"},
        AuthoringCase{"PathOfLightSound", RidingLevel("PathofLightManager", "/Level/Destination"),
                      "", "", ""},
        AuthoringCase{"PathOfLightPathEndWithoutPathDrawScript",
                      RidingLevel("PathofLightManager", "/Level/PlayerPos"), kLevel, "/Level",
                      "DestinationTarget"},
        AuthoringCase{"WhisperingSound", RidingLevel("WhisperingManager", "/Level/Destination"), "",
                      "", ""},
        AuthoringCase{"WhisperingPathEndWithoutPathDrawScript",
                      RidingLevel("WhisperingManager", "/Level/PlayerPos"), kLevel, "/Level",
                      "DestinationTarget"},
        AuthoringCase{"WhisperingFlowerWithoutAnimator",
                      Plus(RidingLevel("WhisperingManager", "/Level/Destination"),
                           {kLevel, "/children/5/components", "[]"}),
                      kLevel, "/Level", "Flower"},
        AuthoringCase{
            "WhisperingFailureSetWithOneChild",
            RidingLevel("WhisperingManager", "/Level/Destination", "/Level/FailedSet/Open"), kLevel,
            "/Level", "FailedObjects"},
        AuthoringCase{"PathEndWithoutPathDrawScript",
                      {{kLevel, "/children/2/components", "[]"}},
                      kLevel,
                      "/Level",
                      "DestinationTarget"},
        // A net blast hanging beside the whole net, in a level that is not its own.
        AuthoringCase{"NetBlastOutsideItsLevel",
                      {{kLevel, "/children/2/children",
                        R"([{"name": "Knot"}, {"name": "Pieces", "components": [{"type": )"
                        R"("BlastAndDestroy"}]}, {"name": "WholeNet"}])"}},
                      kLevel,
                      "/Level/Destination/Pieces",
                      "components"},
        AuthoringCase{"WalkerWithItsAgent",
                      {{kLevel, "/children/1/components",
                        R"([{"type": "NavAgent"}, {"type": "TestScript", "fields": )"
                        R"({"transforms": "/Level/PlayerPos"}}])"}},
                      "",
                      "",
                      ""},
        AuthoringCase{
            "WalkerWithoutAnAgent",
            {{kLevel, "/children/1/components",
              R"([{"type": "TestScript", "fields": {"transforms": "/Level/PlayerPos"}}])"}},
            kLevel,
            "/Level/HorsePos",
            "components"},
        AuthoringCase{"WitchLevel", WitchTrick("/Level/Door"), "", "", ""},
        AuthoringCase{"WitchLevelDoorWithoutAnimator", WitchTrick("/Level/PlayerPos"), kLevel,
                      "/Level", "DoorAnimation"},
        AuthoringCase{
            "GuidingWitch",
            {GuidingWitch(R"({"type": "NavAgent"}, {"type": "Animator"}, {"type": "Rigidbody"},)")},
            "",
            "",
            ""},
        AuthoringCase{"GuidingWitchWithoutAnAgent",
                      {GuidingWitch(R"({"type": "Animator"}, {"type": "Rigidbody"},)")},
                      kLevel,
                      "/Level/HorsePos",
                      "components"}),
    test::CaseName);

}  // namespace
