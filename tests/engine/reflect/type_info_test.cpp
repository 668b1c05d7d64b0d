/*
 * Checks that a faulty registration throws RegistryError with a message that names the type and
 * member, and that a RegistryScope gives back the registry it found. A StrictCase pairs a callable
 * that makes the faulty registration with the words its error must hold. The parameterised test
 * opens a scope, registers Component, runs the callable and searches the error text. A separate
 * test compares the registry before, inside and after a scope.
 */
#include "engine/reflect/type_info.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/reflect/static_values.h"
#include "engine/reflect/type_builder.h"

namespace {
using engine::RegistryError;
using engine::TypeBuilder;

// The members differ in type on purpose: a case can reuse a name with another member pointer,
// which shows that the name alone causes the clash.
struct Saddle : engine::Component {
  int size = 0;
  float grip = 0;
  void Tighten() {}
  void Fit(int) {}
};
// The member is called size2, but the cases register it as "size", so it collides with the
// registered name of Saddle's field and not with a C++ member.
struct RacingSaddle : Saddle {
  int size2 = 0;
};
struct Stirrup : engine::Component {};
enum class Gait { Walk, Trot };

// The name becomes the suffix of the test's name, so it must be unique among the cases and keep to
// letters, digits and underscores.
struct StrictCase {
  const char* name;
  // Kept as a callable so that the registrations happen inside the running test, after its scope
  // has opened, and not while the case list is being built.
  std::function<void()> build;
  // Words the message must hold: the type and the member at fault.
  std::vector<std::string> message;
};

class StrictRegistration : public ::testing::TestWithParam<StrictCase> {};

// Each case registers into a registry of its own; the first registration past the
// component base is the fault.
TEST_P(StrictRegistration, FailsLoudlyNamingTypeAndMember) {
  // Must come before the first registration. As a local it also closes when the test leaves early
  // through FAIL.
  engine::RegistryScope scope;
  // SetEnabled is registered here so that the base type has an operation for
  // OperationOfTheBaseType to clash with.
  TypeBuilder<engine::Component>("Component").Op("SetEnabled", &engine::Component::SetEnabled);
  try {
    GetParam().build();
    // Reached when the callable returns without throwing. FAIL records the failure and returns, so
    // the handler below can't hide it.
    FAIL() << "no RegistryError";
  } catch (const RegistryError& e) {
    // Words are looked up one by one, so the message may order and join them freely, and each
    // missing word is reported.
    for (const std::string& word : GetParam().message)
      EXPECT_NE(std::string(e.what()).find(word), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrictRegistration,
    ::testing::Values(StrictCase{"TypeNameTwice",
                                 [] {
                                   TypeBuilder<Saddle>("Saddle");
                                   TypeBuilder<Stirrup>("Saddle");
                                 },
                                 {"type Saddle", "twice"}},
                      StrictCase{"SameTypeUnderTwoNames",
                                 [] {
                                   TypeBuilder<Saddle>("Saddle");
                                   // The name "Seat" is free, so what repeats is the C++ type. The
                                   // message has to give both the new name and the earlier one.
                                   TypeBuilder<Saddle>("Seat");
                                 },
                                 {"Seat", "already registered as Saddle"}},
                      StrictCase{"FieldTwice",
                                 [] {
                                   TypeBuilder<Saddle>("Saddle")
                                       .Field("size", &Saddle::size)
                                       .Field("size", &Saddle::grip);
                                 },
                                 {"type Saddle", "field \"size\""}},
                      StrictCase{"FieldOfTheBaseType",
                                 [] {
                                   // Saddle has to be registered first, or Base would fail for the
                                   // reason tested in BaseTypeNotYetRegistered.
                                   TypeBuilder<Saddle>("Saddle").Field("size", &Saddle::size);
                                   TypeBuilder<RacingSaddle>("RacingSaddle")
                                       .Base<Saddle>()
                                       .Field("size", &RacingSaddle::size2);
                                 },
                                 {"type RacingSaddle", "field \"size\"", "Saddle has it"}},
                      StrictCase{"BaseTypeOverAFieldItAlreadyHas",
                                 [] {
                                   TypeBuilder<Saddle>("Saddle").Field("size", &Saddle::size);
                                   // The same clash in the opposite order: the field is in place
                                   // before the base is known, so the check has to happen in Base
                                   // as well as in Field.
                                   TypeBuilder<RacingSaddle>("RacingSaddle")
                                       .Field("size", &RacingSaddle::size2)
                                       .Base<Saddle>();
                                 },
                                 {"type RacingSaddle", "field \"size\""}},
                      StrictCase{"OperationTwice",
                                 [] {
                                   // Fit takes an int and Tighten takes nothing, yet the second
                                   // call is refused: operations are told apart by name, without
                                   // overloads.
                                   TypeBuilder<Saddle>("Saddle")
                                       .Op("Tighten", &Saddle::Tighten)
                                       .Op("Tighten", &Saddle::Fit);
                                 },
                                 {"type Saddle", "operation \"Tighten\""}},
                      StrictCase{
                          "OperationOfTheBaseType",
                          [] { TypeBuilder<Saddle>("Saddle").Op("SetEnabled", &Saddle::Fit); },
                          {"type Saddle", "operation \"SetEnabled\"", "Component has it"}},
                      StrictCase{"BaseTypeNotYetRegistered",
                                 [] { TypeBuilder<RacingSaddle>("RacingSaddle").Base<Saddle>(); },
                                 {"type RacingSaddle", "Saddle", "not registered yet"}},
                      StrictCase{"EnumerationTwice",
                                 [] {
                                   // Both the names and the listed values differ, which leaves the
                                   // enum type as the one thing registered twice.
                                   engine::RegisterEnum<Gait>("Gait", {{"Walk", Gait::Walk}});
                                   engine::RegisterEnum<Gait>("Pace", {{"Trot", Gait::Trot}});
                                 },
                                 {"Pace", "already registered as Gait"}},
                      StrictCase{"StaticValueTwice",
                                 [] {
                                   engine::StaticValues::Register("Stable.Horses",
                                                                  [] { return engine::Json(2); });
                                   engine::StaticValues::Register("Stable.Horses",
                                                                  [] { return engine::Json(3); });
                                 },
                                 {"Stable.Horses", "twice"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegistryScope, LeavesTheProgramsRegistryAsItWas) {
  // Read before the scope opens, to be compared once it has closed.
  const size_t types = engine::Registry::Get().types().size();
  {
    engine::RegistryScope scope;
    // Does not clash with the Component of the outer registry, because a scope starts out empty;
    // hence the count of exactly 1.
    TypeBuilder<engine::Component>("Component");
    EXPECT_EQ(engine::Registry::Get().types().size(), 1u);
  }
  EXPECT_EQ(engine::Registry::Get().types().size(), types);
  // The inner Component is gone by now, so this finds the program's own entry and shows that the
  // scope did not take it along.
  EXPECT_NE(engine::Registry::Get().Find("Component"), nullptr);
}

}  // namespace
