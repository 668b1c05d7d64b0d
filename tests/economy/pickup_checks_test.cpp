/*
 * Runs the content checks for pickups over an authored level changed by small edits. Each case
 * puts a set with one item and one coin into the level, and names the file, object and field at
 * which a fault is expected. Coins and items share the trigger check, while the set has a check of
 * its own for what it lists.
 */
#include "economy/pickup_checks.h"

#include <gtest/gtest.h>

#include "authoring_content.h"
#include "economy/cash.h"
#include "economy/collectable.h"
#include "economy/collectable_controller.h"

namespace {
using test::AuthoringCase;
constexpr const char* kLevel = "templates/level.json";

class PickupChecks : public ::testing::TestWithParam<AuthoringCase> {};

TEST_P(PickupChecks, WantPickupsOnTriggersAndSetsOfItems) {
  engine::ContentChecks checks;
  checks.AddFor<Cash>(CheckPickupTrigger);
  checks.AddFor<Collectable>(CheckPickupTrigger);
  checks.AddFor<CollectableController>(CheckCollectableSet);
  test::AuthoringContent().ExpectFault(GetParam(), checks);
}

// A set on the level's sixth child: one item, and a coin beside it on a trigger.
std::vector<test::ContentEdit> Pickups(const char* itemCollider, const char* setList) {
  // The component text is joined straight into the JSON array, so itemCollider has to end with a
  // comma.
  const std::string item = std::string(R"({"name": "Item", "components": [)") + itemCollider +
                           R"({"type": "Collectable", "fields": {
      "collectableController": "/Level/Set", "TriggerParticle": "templates/character.json",
      "TriggerParticleInstantiatePos": "/Level/Set/Item"}}]})";
  const std::string coin =
      R"({"name": "Coin", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
      {"type": "Cash"}]})";
  // The item becomes child 0 of the set and the coin child 1. Paths in the cases rely on this
  // order and on the names Set, Item and Coin. setList is the text of a JSON array.
  return {{kLevel, "/children/5",
           std::string(R"({"name": "Set", "components": [{"type": "CollectableController",
               "fields": {"AllCollectables": )") +
               setList + "}}], \"children\": [" + item + ", " + coin + "]}"}};
}

constexpr const char* kTrigger = R"({"type": "BoxCollider", "fields": {"isTrigger": true}},)";
// A collider is present but isn't marked as a trigger, so the check has to look further than
// whether one exists.
constexpr const char* kSolid = R"({"type": "SphereCollider"},)";

// CoinWithoutACollider adds a second edit whose path leads through the set's child 1, the coin, to
// its component 0, the BoxCollider. It must follow the edit that creates the coin. SetListingACoin
// is faulted at the set, since the coin itself is well placed on a trigger.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickupChecks,
    ::testing::Values(AuthoringCase{"ItemsAndCoinsOnTriggers",
                                    Pickups(kTrigger, R"(["/Level/Set/Item"])"), "", "", ""},
                      // Without a trigger a pickup can never be taken.
                      AuthoringCase{"SolidItem", Pickups(kSolid, R"(["/Level/Set/Item"])"), kLevel,
                                    "/Level/Set/Item", "components"},
                      AuthoringCase{"CoinWithoutACollider",
                                    {Pickups(kTrigger, R"(["/Level/Set/Item"])")[0],
                                     {kLevel, "/children/5/children/1/components/0", ""}},
                                    kLevel,
                                    "/Level/Set/Coin",
                                    "components"},
                      AuthoringCase{"SetListingACoin",
                                    Pickups(kTrigger, R"(["/Level/Set/Item", "/Level/Set/Coin"])"),
                                    kLevel, "/Level/Set", "AllCollectables"}),
    test::CaseName);

}  // namespace
