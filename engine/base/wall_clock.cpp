/*
 * Gives the time as seconds since 1970 and converts it to and from calendar fields at a UTC
 * offset. UnixSeconds reads the system clock or, once SetLocal has run, a stored start plus the
 * unscaled frame time; the shift from Advance is added in both cases. The offset is fixed
 * separately, by SetUtcOffset or by a zone in the text given to SetLocal. Reset goes back to the
 * system's clock and zone.
 */
#include "engine/base/wall_clock.h"

#include <chrono>
#include <cmath>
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
  // tm_gmtoff is in seconds east of UTC and includes any daylight saving in force now.
  return static_cast<int>(local.tm_gmtoff / 60);
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years run from March here, which puts the leap day last; January and February count to the
  // year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // With March as month 0, (153 * month + 2) / 5 gives the days before it: 0, 31, 61, 92 and so
  // on.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years, or 146097 days. 1970-01-01 has era 4 and doe 135080, so 584388 + 135080 -
  // 719468 gives day 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  // Division truncates towards zero, so negative days are moved down first to land in the era
  // before.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Taking out the leap days keeps the last day of an era in year 399: 146096 - 100 + 4 - 1 =
  // 145999, just short of 400 * 365.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

// `count` decimal digits at `at`, and nothing else.
bool Digits(const std::string& s, size_t at, size_t count, int& out) {
  if (at + count > s.size()) return false;
  out = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// "±HH:MM" at `at`, to the end of the text.
bool OffsetAt(const std::string& s, size_t at, int& minutes) {
  int h = 0, m = 0;
  // The exact length is tested first, which keeps the indexing after it inside the text.
  if (s.size() != at + 6 || (s[at] != '+' && s[at] != '-') || !Digits(s, at + 1, 2, h) ||
      s[at + 3] != ':' || !Digits(s, at + 4, 2, m) || h > 23 || m > 59)
    return false;
  // The sign covers the minutes too: "-03:30" is -210.
  minutes = (s[at] == '-' ? -1 : 1) * (h * 60 + m);
  return true;
}

// The date and time fields of "YYYY-MM-DDTHH:MM:SS", each checked against its range.
bool DateTimeFields(const std::string& s, LocalDateTime& t, std::string& error) {
  // The order matters: each Digits call proves the text long enough for the separator read after
  // it, at worst the terminating null.
  const bool shaped = Digits(s, 0, 4, t.year) && s[4] == '-' && Digits(s, 5, 2, t.month) &&
                      s[7] == '-' && Digits(s, 8, 2, t.day) && s[10] == 'T' &&
                      Digits(s, 11, 2, t.hour) && s[13] == ':' && Digits(s, 14, 2, t.minute) &&
                      s[16] == ':' && Digits(s, 17, 2, t.second);
  if (!shaped) {
    error = "not of the form YYYY-MM-DDTHH:MM:SS";
    return false;
  }
  // The month is checked before the day because DaysInMonth uses it as an array index.
  if (t.month < 1 || t.month > 12) {
    error = "there is no month " + std::to_string(t.month);
  } else if (t.day < 1 || t.day > DaysInMonth(t.year, t.month)) {
    error = "month " + std::to_string(t.month) + " of " + std::to_string(t.year) + " has no day " +
            std::to_string(t.day);
  } else if (t.hour > 23 || t.minute > 59 || t.second > 60) {
    error = "there is no time " + s.substr(11, 8);  // 60 s is a leap second
  }
  // Needs `error` empty on entry, since an empty text is what counts as success.
  return error.empty();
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
  // Floor, not truncation, keeps the fraction positive before 1970: -0.25 s is whole second -1
  // plus 750 ms.
  const double whole = std::floor(local);
  const int64_t secs = static_cast<int64_t>(whole);
  int64_t days = secs / 86400, rem = secs % 86400;
  // The remainder of a negative count is negative too: -1 s becomes 86399 s into the day before,
  // 23:59:59.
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
  // Local time runs ahead of UTC by the offset, so it is subtracted: 12:00 at +02:00 is 10:00 UTC.
  return static_cast<double>(days * 86400 + t.hour * 3600 + t.minute * 60 + t.second) +
         t.millisecond / 1000.0 - offset * 60.0;
}

bool ParseUtcOffset(const std::string& offset, int& minutes) {
  return OffsetAt(offset, 0, minutes);
}

bool ParseLocal(const std::string& iso, LocalDateTime& t, std::optional<int>& zone,
                std::string& error) {
  t = LocalDateTime{};
  zone.reset();
  if (!DateTimeFields(iso, t, error)) return false;
  size_t at = 19;
  if (at < iso.size() && iso[at] == '.') {
    size_t digits = 0;
    int ms = 0;
    // Digits past the third are read but dropped, and shorter fractions are padded below: ".5"
    // becomes 500 and ".1239" becomes 123.
    for (++at; at < iso.size() && iso[at] >= '0' && iso[at] <= '9'; ++at, ++digits)
      if (digits < 3) ms = ms * 10 + (iso[at] - '0');
    if (digits == 0) return error = "no digits after the decimal point", false;
    for (; digits < 3; ++digits) ms *= 10;
    t.millisecond = ms;
  }
  int minutes = 0;
  // A text without a zone is valid and leaves `zone` unset, so that the caller can choose the
  // offset.
  if (at == iso.size()) return true;
  if (iso[at] == 'Z' && at + 1 == iso.size()) {
    zone = 0;
  } else if (OffsetAt(iso, at, minutes)) {
    zone = minutes;
  } else {
    error = "the zone must be Z, +HH:MM or -HH:MM, not " + iso.substr(at);
    return false;
  }
  return true;
}

bool SetLocal(const std::string& iso) {
  LocalDateTime t;
  std::optional<int> zone;
  std::string error;
  if (!ParseLocal(iso, t, zone, error)) return false;
  // The zone is stored first because the start below is worked out with UtcOffsetMinutes().
  if (zone) {
    fixedOffset = true;
    offsetMinutes = *zone;
  }
  fixedStart = true;
  // UnixSeconds adds the unscaled time back, so the clock shows the given time now and runs on
  // from there.
  startUnix = FromLocal(t, UtcOffsetMinutes()) - Time::unscaledTime();
  shift = 0;
  return true;
}

bool SetUtcOffset(const std::string& offset) {
  int minutes = 0;
  if (!ParseUtcOffset(offset, minutes)) return false;
  // The local time already set stays what it was: only the instant it names moves.
  const LocalDateTime before = Local();
  fixedOffset = true;
  offsetMinutes = minutes;
  // The shift is taken off because UnixSeconds adds it again. Going from +00:00 to +02:00 at 12:00
  // still shows 12:00, with the instant 7200 s earlier; on the system clock the instant stays and
  // the local time moves.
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
