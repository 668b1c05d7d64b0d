/*
 * Feeds command lines to ParseOptions and checks both its verdict and the exact text of its error.
 * A table of OptionCase rows drives one parameterised test: the row's arguments are appended to a
 * program name, parsed into a fresh Options, and compared with the row's error. The table says
 * nothing about the values that end up in Options, so a separate test reads the stored device and
 * network fields after a successful parse.
 */
#include "engine/service/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using engine::Options;

// One row of the table. The arguments leave out the program name, which the test body puts in
// front.
struct OptionCase {
  const char* name;
  std::vector<const char*> args;
  const char* error;  // "" when the command line is accepted
};
// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter, so a failing row shows its name instead of a dump of its bytes.
void PrintTo(const OptionCase& c, std::ostream* out) {
  *out << c.name;
}

class OptionValues : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionValues, AreCheckedAndABadOneIsNamed) {
  const OptionCase& c = GetParam();
  // Element 0 is the program name, as in main, so the row's arguments start at index 1 and the
  // count passed on includes it.
  std::vector<const char*> argv = {"stardust-riders"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  Options options;
  std::string error;
  // The expected verdict is derived from the error text: an empty string means the parse must
  // return true, any other text means it must return false.
  EXPECT_EQ(engine::ParseOptions(static_cast<int>(argv.size()), argv.data(), options, error),
            *c.error == '\0');
  // This compares the whole message, so a change of wording in the parser must be repeated in the
  // table. For accepted rows it also checks that error stays empty.
  EXPECT_EQ(error, c.error);
}

// Several rows sit on an edge. 4294967298 is 2^32 + 2, which would pass as scene 2 if it were cut
// to 32 bits; 2147483647 is the largest scene accepted. 2024-02-29 is a real leap day and
// 2024-02-30 is not. The date without a time also names day 30 but must get the complaint about
// the form, so the form is judged before the calendar.
const OptionCase kOptions[] = {
    {"Accepted",
     {"--headless", "--scene", "2147483647", "--seed", "42", "--dt", "0.02", "--clock",
      "2024-02-29T12:00:00", "--utc-offset", "-03:30", "--log", "log.txt", "--window", "960x720"},
     ""},
    {"ScenePastTwoToThe32",
     {"--scene", "4294967298"},
     "bad value for --scene: 4294967298: not a whole number from 0 to 2147483647"},
    {"SceneNegative",
     {"--scene", "-1"},
     "bad value for --scene: -1: not a whole number from 0 to 2147483647"},
    {"SeedNegative",
     {"--seed", "-1"},
     "bad value for --seed: -1: not a whole number from 0 to 9223372036854775807"},
    {"FrameTimeInfinite",
     {"--dt", "inf"},
     "bad value for --dt: inf: not a number of seconds above 0 and at most 1"},
    {"FrameTimeNan",
     {"--dt", "nan"},
     "bad value for --dt: nan: not a number of seconds above 0 and at most 1"},
    {"FrameTimeZero",
     {"--dt", "0"},
     "bad value for --dt: 0: not a number of seconds above 0 and at most 1"},
    {"FrameTimeLong",
     {"--dt", "2"},
     "bad value for --dt: 2: not a number of seconds above 0 and at most 1"},
    {"ClockNoSuchDay",
     {"--clock", "2024-02-30T00:00:00"},
     "bad value for --clock: 2024-02-30T00:00:00: month 2 of 2024 has no day 30"},
    {"ClockDateOnly",
     {"--clock", "2024-02-30"},
     "bad value for --clock: 2024-02-30: not of the form YYYY-MM-DDTHH:MM:SS"},
    {"OffsetTwoSigns",
     {"--utc-offset", "+-1:00"},
     "bad value for --utc-offset: +-1:00: not of the form +HH:MM or -HH:MM"},
    {"WindowNoHeight",
     {"--window", "1280"},
     "bad value for --window: 1280: not of the form WxH with each side from 64 to 8192 pixels"},
    {"WindowZeroWide",
     {"--window", "0x720"},
     "bad value for --window: 0x720: not of the form WxH with each side from 64 to 8192 pixels"},
    {"WindowTooTall",
     {"--window", "1280x9000"},
     "bad value for --window: 1280x9000: not of the form WxH with each side from 64 to 8192 "
     "pixels"},
    {"WindowThreeSides",
     {"--window", "1280x720x24"},
     "bad value for --window: 1280x720x24: not of the form WxH with each side from 64 to 8192 "
     "pixels"},
    {"DeviceAllThree", {"--device", "memory=3000,cpus=8,gpu=Mali-G76 MP10"}, ""},
    {"DeviceGpuOnly", {"--device", "gpu="}, ""},
    {"DeviceZeroMemory",
     {"--device", "memory=0"},
     "bad value for --device: memory=0: not of the form memory=MB,cpus=N,gpu=NAME (any of them; "
     "memory from 1 to 1048576, cpus from 1 to 1024)"},
    {"DeviceCpusTwice",
     {"--device", "cpus=8,cpus=4"},
     "bad value for --device: cpus=8,cpus=4: not of the form memory=MB,cpus=N,gpu=NAME (any of "
     "them; memory from 1 to 1048576, cpus from 1 to 1024)"},
    {"DeviceUnknownFact",
     {"--device", "ram=4000"},
     "bad value for --device: ram=4000: not of the form memory=MB,cpus=N,gpu=NAME (any of them; "
     "memory from 1 to 1048576, cpus from 1 to 1024)"},
    {"DeviceTrailingComma",
     {"--device", "cpus=8,"},
     "bad value for --device: cpus=8,: not of the form memory=MB,cpus=N,gpu=NAME (any of them; "
     "memory from 1 to 1048576, cpus from 1 to 1024)"},
    {"NetworkAccepted", {"--network", "carrier"}, ""},
    {"NetworkUnknown",
     {"--network", "wifi"},
     "bad value for --network: wifi: not one of none, carrier, lan"},
    {"PacedHeadless", {"--paced", "--headless"}, "--paced needs a window, and --headless has none"},
    {"MissingValue", {"--dt"}, "--dt needs a value"},
    {"UnknownOption", {"--fast"}, "unknown option --fast"},
};
// The row's name becomes the last part of the test's name. GoogleTest wants these names unique and
// made of letters, digits and underscores, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Options, OptionValues, ::testing::ValuesIn(kOptions),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks what is stored: the facts may come in any order, and a fact left out stays unset instead
// of becoming zero.
TEST(DeviceOption, KeepsTheFactsItNamesAndLeavesTheRest) {
  // The device name holds blanks and parentheses and ends at the comma, where the next fact
  // starts.
  const char* argv[] = {"stardust-riders", "--device", "gpu=Adreno (TM) 640,memory=6000",
                        "--network", "none"};
  Options options;
  std::string error;
  // Five is the number of entries in argv, the program name included; change it along with the
  // array.
  ASSERT_TRUE(engine::ParseOptions(5, argv, options, error)) << error;
  EXPECT_EQ(options.device.memoryMB, 6000);
  EXPECT_FALSE(options.device.processors);
  EXPECT_EQ(options.device.graphicsDeviceName, "Adreno (TM) 640");
  EXPECT_EQ(options.network, engine::NetworkClaim::None);
}

}  // namespace
