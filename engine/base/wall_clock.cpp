#include "engine/base/wall_clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/base/time.h"

namespace engine::WallClock {
namespace {
bool fixedStart = false;
double startUnix = 0;  // with fixedStart: the instant at unscaled time 0
bool fixedOffset = false;
int offsetMinutes = 0;
double shift = 0;

double SystemUnix() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

int SystemOffsetMinutes() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

bool ParseOffset(const char* s, int& minutes) {
  int h = 0, m = 0;
  char sign = 0;
  if (std::sscanf(s, "%c%2d:%2d", &sign, &h, &m) != 3 || (sign != '+' && sign != '-') || h > 23 ||
      m > 59)
    return false;
  minutes = (sign == '-' ? -1 : 1) * (h * 60 + m);
  return true;
}
}  // namespace

int UtcOffsetMinutes() {
  return fixedOffset ? offsetMinutes : SystemOffsetMinutes();
}

double UnixSeconds() {
  return (fixedStart ? startUnix + Time::unscaledTime() : SystemUnix()) + shift;
}

LocalDateTime Local() {
  return ToLocal(UnixSeconds(), UtcOffsetMinutes());
}

LocalDateTime ToLocal(double unixSeconds, int offset) {
  const double local = unixSeconds + offset * 60.0;
  const double whole = std::floor(local);
  const int64_t secs = static_cast<int64_t>(whole);
  int64_t days = secs / 86400, rem = secs % 86400;
  if (rem < 0) {
    rem += 86400;
    --days;
  }
  LocalDateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rem / 3600);
  t.minute = static_cast<int>(rem % 3600 / 60);
  t.second = static_cast<int>(rem % 60);
  t.millisecond = static_cast<int>((local - whole) * 1000.0);
  return t;
}

double FromLocal(const LocalDateTime& t, int offset) {
  const int64_t days =
      DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day));
  return static_cast<double>(days * 86400 + t.hour * 3600 + t.minute * 60 + t.second) +
         t.millisecond / 1000.0 - offset * 60.0;
}

bool SetLocal(const std::string& iso) {
  LocalDateTime t;
  int consumed = 0;
  if (std::sscanf(iso.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &t.hour,
                  &t.minute, &t.second, &consumed) != 6)
    return false;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 ||
      t.second > 60)
    return false;
  const char* rest = iso.c_str() + consumed;
  if (*rest == '.') {
    int ms = 0, digits = 0;
    for (++rest; *rest >= '0' && *rest <= '9'; ++rest, ++digits)
      if (digits < 3) ms = ms * 10 + (*rest - '0');
    for (; digits < 3; ++digits) ms *= 10;
    t.millisecond = ms;
  }
  if (*rest == 'Z') {
    fixedOffset = true;
    offsetMinutes = 0;
    ++rest;
  } else if (*rest == '+' || *rest == '-') {
    if (!ParseOffset(rest, offsetMinutes)) return false;
    fixedOffset = true;
    rest += 6;
  }
  if (*rest != '\0') return false;
  fixedStart = true;
  startUnix = FromLocal(t, UtcOffsetMinutes()) - Time::unscaledTime();
  shift = 0;
  return true;
}

bool SetUtcOffset(const std::string& offset) {
  int minutes = 0;
  if (offset.size() != 6 || !ParseOffset(offset.c_str(), minutes)) return false;
  // The local time already set stays what it was: only the instant it names moves.
  const LocalDateTime before = Local();
  fixedOffset = true;
  offsetMinutes = minutes;
  if (fixedStart) startUnix = FromLocal(before, minutes) - Time::unscaledTime() - shift;
  return true;
}

void Advance(double seconds) {
  shift += seconds;
}

void Reset() {
  fixedStart = fixedOffset = false;
  startUnix = shift = 0;
  offsetMinutes = 0;
}

}  // namespace engine::WallClock
