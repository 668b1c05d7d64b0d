/*
 * Runs the date-time and zone-offset parsers over tables of accepted and refused text, and reads
 * the parsed fields back. Both parsers report success through their return value and write results
 * through reference arguments, so a result counts only after the returned bool has been looked at.
 */
#include "engine/base/wall_clock.h"

#include <gtest/gtest.h>

namespace {
using engine::LocalDateTime;
namespace WallClock = engine::WallClock;

TEST(WallClockText, LocalTimesAreCheckedFieldByField) {
  struct Case {
    const char* text;
    const char* error;  // "" when accepted
  } cases[] = {
      {"2024-02-29T23:59:59", ""},
      {"2024-06-01T08:30:00.25Z", ""},
      {"2024-06-01T08:30:00+05:30", ""},
      {"2024-06-01T08:30:60", ""},  // a leap second
      {"2024-02-30T00:00:00", "month 2 of 2024 has no day 30"},
      {"2023-02-29T00:00:00", "month 2 of 2023 has no day 29"},
      {"2024-04-31T00:00:00", "month 4 of 2024 has no day 31"},
      {"2024-13-01T00:00:00", "there is no month 13"},
      {"2024-01-01T24:00:00", "there is no time 24:00:00"},
      {"2024-02-30", "not of the form YYYY-MM-DDTHH:MM:SS"},
      {" 2024-01-01T00:00:00", "not of the form"},
      {"2024-1-01T00:00:00", "not of the form"},
      {"2024-01-01T00:00:00.", "no digits after the decimal point"},
      {"2024-01-01T00:00:00+1:00", "the zone must be Z, +HH:MM or -HH:MM, not +1:00"},
      {"2024-01-01T00:00:00+-1:00", "the zone must be"},
      {"2024-01-01T00:00:00Zulu", "the zone must be"},
  };
  for (const Case& c : cases) {
    LocalDateTime t;
    std::optional<int> zone;
    std::string error;
    EXPECT_EQ(WallClock::ParseLocal(c.text, t, zone, error), *c.error == '\0') << c.text;
    // An empty string is found in every string, so accepted rows pass here whatever the error
    // holds; refused rows need only contain the listed part.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
  }
}

TEST(WallClockText, TheFieldsAndTheZoneAreRead) {
  LocalDateTime t;
  std::optional<int> zone;
  std::string error;
  ASSERT_TRUE(WallClock::ParseLocal("2024-06-01T08:30:05.25-03:30", t, zone, error)) << error;
  EXPECT_EQ(t.year, 2024);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.second, 5);
  EXPECT_EQ(t.millisecond, 250);
  // The sign covers the hours and the minutes alike: -(3 * 60 + 30) = -210.
  EXPECT_EQ(zone, -210);
  // The zone still holds -210 from the first call, so a text without a zone has to clear it.
  ASSERT_TRUE(WallClock::ParseLocal("2024-06-01T08:30:05", t, zone, error));
  EXPECT_FALSE(zone.has_value());
}

TEST(WallClockText, OffsetsAreSignTwoDigitsColonTwoDigits) {
  struct Case {
    const char* text;
    std::optional<int> minutes;
  } cases[] = {
      {"+00:00", 0},
      {"+05:30", 330},
      {"-08:00", -480},
      {"+23:59", 1439},
      {"+24:00", std::nullopt},
      {"+-1:00", std::nullopt},
      {"+1:00", std::nullopt},
      {"05:30", std::nullopt},
      {"+05:30 ", std::nullopt},
      {"+05:60", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    int minutes = 0;
    const bool ok = WallClock::ParseUtcOffset(c.text, minutes);
    // Folds the bool and the written value into one optional, so a refused text compares equal to
    // nullopt whatever minutes holds.
    EXPECT_EQ(ok ? std::optional<int>(minutes) : std::nullopt, c.minutes) << c.text;
  }
}

}  // namespace
