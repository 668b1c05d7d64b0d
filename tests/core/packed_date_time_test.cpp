/*
 * Checks how a moment is packed into one signed 64-bit number, with marks for its kind in the top
 * two bits and a tick count below them. Packing keeps the UTC moment and unpacking shifts it by
 * the offset a caller's function returns, so the tests pass fixed offsets and don't depend on the
 * machine's zone.
 */
#include "core/packed_date_time.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/base/wall_clock.h"

namespace {
constexpr double kNewYear2024 = 1704067200;  // 2024-01-01 00:00:00 UTC

// Offsets are in minutes east of UTC, so 120 reads midnight UTC as 02:00.
int UtcPlus2(double) {
  return 120;
}
int UtcMinus5(double) {
  return -300;
}

int64_t LocalTicks(int year, int month, int day, int hour) {
  engine::LocalDateTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  return PackedDateTime::kUnixEpochTicks +
         static_cast<int64_t>(engine::WallClock::FromLocal(t, 0)) * PackedDateTime::kTicksPerSecond;
}

TEST(PackedDateTime, StoresTheWorkedExample) {
  const int64_t packed = PackedDateTime::PackLocal(kNewYear2024);
  // The sign bit marks Local: -9223372036854775808 + 638396640000000000 ticks =
  // -8584975396854775808.
  EXPECT_EQ(std::to_string(packed), "-8584975396854775808");
}

TEST(PackedDateTime, ReadsBackAsLocalTimeInTheReadersZone) {
  const int64_t packed = *PackedDateTime::Parse("-8584975396854775808");
  const PackedDateTime east = PackedDateTime::Unpack(packed, UtcPlus2);
  EXPECT_EQ(east.kind, PackedDateTime::Kind::Local);
  EXPECT_EQ(east.ticks, LocalTicks(2024, 1, 1, 2));
  EXPECT_EQ(PackedDateTime::Unpack(packed, UtcMinus5).ticks, LocalTicks(2023, 12, 31, 19));
}

TEST(PackedDateTime, OtherKindsKeepTheirTicks) {
  // Bit 62 marks Utc, and the tick count is below 2^62, so the two combine without overlap. With
  // neither mark, as in 5 below, the kind is Unspecified.
  const int64_t utcKind = (int64_t{1} << 62) | 638396640000000000;
  const PackedDateTime utc = PackedDateTime::Unpack(utcKind, UtcPlus2);
  EXPECT_EQ(utc.kind, PackedDateTime::Kind::Utc);
  EXPECT_EQ(utc.ticks, 638396640000000000);
  EXPECT_EQ(PackedDateTime::Unpack(5, UtcPlus2).kind, PackedDateTime::Kind::Unspecified);
}

int NoOffset(double) {
  return 0;
}

// Only tick counts above 2^62 minus one day are moments before 0001-01-01.
TEST(PackedDateTime, WrapsOnlyTicksAboveTheLastDayBelow2To62) {
  constexpr int64_t kWrap = PackedDateTime::kTicksWrap;
  constexpr int64_t kLocalKind = std::numeric_limits<int64_t>::min();
  // Past the edge a value reads as itself less kWrap, so kWrap - 1 becomes -1. The edge value
  // itself, kWrap minus one day, is still read unchanged.
  const struct {
    int64_t stored;
    int64_t read;
  } cases[] = {
      {kWrap - PackedDateTime::kTicksPerDay - 1, kWrap - PackedDateTime::kTicksPerDay - 1},
      {kWrap - PackedDateTime::kTicksPerDay, kWrap - PackedDateTime::kTicksPerDay},
      {kWrap - PackedDateTime::kTicksPerDay + 1, -PackedDateTime::kTicksPerDay + 1},
      {kWrap - 1, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PackedDateTime::Unpack(kLocalKind | c.stored, NoOffset).ticks, c.read) << c.stored;
}

TEST(PackedDateTime, ParsesOnlyWholeSigned64BitNumbers) {
  EXPECT_EQ(PackedDateTime::Parse("-8584975396854775808"), -8584975396854775808LL);
  for (const char* bad : {"", "12x", "99999999999999999999", "1.5", "--1"})
    EXPECT_FALSE(PackedDateTime::Parse(bad).has_value()) << bad;
}

}  // namespace
