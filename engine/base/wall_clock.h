#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A local date and time as a wall clock shows it.
struct LocalDateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The wall clock the game reads: the system's, or one set by --clock and --utc-offset
// that runs on with the frames' unscaled time, so headless runs repeat.
namespace WallClock {
// Seconds since 1970-01-01 UTC.
double UnixSeconds();
int UtcOffsetMinutes();
LocalDateTime Local();
// Reads "YYYY-MM-DDTHH:MM:SS[.fff][Z|±HH:MM]": digits exactly where the form has them,
// a day that exists in its month. `zone` is set when the text names one. False with
// `error` saying what is wrong.
bool ParseLocal(const std::string& iso8601, LocalDateTime& out, std::optional<int>& zone,
                std::string& error);
// Reads "±HH:MM" (hours up to 23) as minutes east of UTC.
bool ParseUtcOffset(const std::string& offset, int& minutes);
// Sets the local time (and the zone when the text names one); false if malformed.
bool SetLocal(const std::string& iso8601);
// Sets the zone, keeping the local time already set; false if malformed.
bool SetUtcOffset(const std::string& offset);
void Advance(double seconds);
// Converts a UTC instant to the local date and time at `offsetMinutes`.
LocalDateTime ToLocal(double unixSeconds, int offsetMinutes);
double FromLocal(const LocalDateTime& local, int offsetMinutes);
void Reset();
}  // namespace WallClock

}  // namespace engine
