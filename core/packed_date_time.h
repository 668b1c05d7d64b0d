#pragma once
// Moments as the welcome-back timer stores them: one signed 64-bit number holding a
// tick count of 100 ns since 0001-01-01 in bits 0 to 61 and a kind in bits 62 and 63
// (0 unspecified, 1 UTC, 2 local, 3 local in an ambiguous hour).
#include <cstdint>
#include <optional>
#include <string>

struct PackedDateTime {
  static constexpr int64_t kTicksPerSecond = 10000000;
  static constexpr int64_t kTicksPerDay = 864000000000;
  // Ticks from 0001-01-01 to 1970-01-01.
  static constexpr int64_t kUnixEpochTicks = 621355968000000000;
  // Tick counts live below 2^62; a negative count is stored with 2^62 added.
  static constexpr int64_t kTicksWrap = int64_t{1} << 62;
  static constexpr uint64_t kTicksMask = uint64_t{kTicksWrap} - 1;

  enum class Kind { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguous = 3 };

  // Local time as ticks since 0001-01-01, and its kind.
  int64_t ticks = 0;
  Kind kind = Kind::Unspecified;

  // The packed form of the local moment `unixSeconds` (a UTC instant).
  static int64_t PackLocal(double unixSeconds);
  // Reads a packed number back as local ticks, the local zone offset of that instant
  // applied by `offsetMinutesAt` (minutes east of UTC for a UTC instant).
  static PackedDateTime Unpack(int64_t packed, int (*offsetMinutesAt)(double unixSeconds));
  // Parses the stored decimal text; nothing for anything but a signed 64-bit number.
  static std::optional<int64_t> Parse(const std::string& text);
};
