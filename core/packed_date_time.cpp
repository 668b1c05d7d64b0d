/*
 * Converts between UTC seconds, the packed 64-bit number and local ticks. PackLocal stores UTC
 * ticks with the local kind; the zone offset is added only in Unpack.
 */
#include "core/packed_date_time.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

int64_t PackedDateTime::PackLocal(double unixSeconds) {
  // The UTC ticks of the instant; kind 2 (local) sets bit 63.
  const double whole = std::floor(unixSeconds);
  // Whole seconds and fraction are converted apart, as a double cannot hold a full tick count
  // exactly. For -0.25, whole is -1 and the rest 0.75, giving the epoch minus 2500000 ticks.
  int64_t utcTicks = kUnixEpochTicks + static_cast<int64_t>(whole) * kTicksPerSecond +
                     std::llround((unixSeconds - whole) * kTicksPerSecond);
  if (utcTicks < 0) utcTicks += kTicksWrap;
  const uint64_t packed = (static_cast<uint64_t>(utcTicks) & kTicksMask) | (uint64_t{1} << 63);
  return static_cast<int64_t>(packed);
}

PackedDateTime PackedDateTime::Unpack(int64_t packed, int (*offsetMinutesAt)(double)) {
  const uint64_t bits = static_cast<uint64_t>(packed);
  PackedDateTime out;
  out.kind = static_cast<Kind>(bits >> 62);
  int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  // Bit 63 is set for kinds 2 and 3, and both come out as Local.
  if (bits >> 63) {
    // Counts above the last day below 2^62 are moments just before 0001-01-01.
    if (ticks > kTicksWrap - kTicksPerDay) ticks -= kTicksWrap;
    const double instant = static_cast<double>(ticks - kUnixEpochTicks) / kTicksPerSecond;
    out.ticks = ticks + int64_t{offsetMinutesAt(instant)} * 60 * kTicksPerSecond;
    out.kind = Kind::Local;
  } else {
    out.ticks = ticks;
  }
  return out;
}

std::optional<int64_t> PackedDateTime::Parse(const std::string& text) {
  if (text.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // Trailing characters reject the text, so "12x" gives nothing.
  if (errno == ERANGE || *end != '\0') return std::nullopt;
  return value;
}
