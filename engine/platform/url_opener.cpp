/*
 * Filters links by scheme before the system sees them. Open runs each link through Checked,
 * records an accepted one and, only when launching is enabled, passes it to SDL. The recorded list
 * and the launch flag are shared by the whole process, and launching stays off until
 * SetLaunchEnabled turns it on.
 */
#include "engine/platform/url_opener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"

namespace engine::Url {
namespace {
bool launchEnabled = false;

std::vector<std::string>& openedLinks() {
  static std::vector<std::string> links;
  return links;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Trimmed(const std::string& s) {
  const char* blanks = " \t\r\n\f\v";
  const size_t a = s.find_first_not_of(blanks);
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(blanks) - a + 1);
}

bool HasControlCharacters(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}
}  // namespace

std::string Checked(const std::string& url) {
  const std::string link = Trimmed(url);
  const size_t colon = link.find(':');
  if (colon == std::string::npos || HasControlCharacters(link)) return "";
  // Lowercased for the comparison only: " HTTP:x " is trimmed to "HTTP:x", its scheme compares as
  // "http", and the link is returned with its own capitals.
  const std::string scheme = Lower(link.substr(0, colon));
  if (scheme != "http" && scheme != "https" && scheme != "market") return "";
  // "http:" has five characters with the colon at 4, so nothing follows it.
  if (link.size() == colon + 1) return "";
  return link;
}

bool Open(const std::string& url) {
  const std::string link = Checked(url);
  if (link.empty()) {
    Log::Warning("refused to open a link that is not http, https or market: \"" + url + "\"");
    return false;
  }
  openedLinks().push_back(link);
  Log::Info("opening link " + link);
  if (launchEnabled && SDL_OpenURL(link.c_str()) != 0) {
    Log::Warning(std::string("cannot open the link: ") + SDL_GetError());
    return false;
  }
  return true;
}

const std::vector<std::string>& opened() {
  return openedLinks();
}

void SetLaunchEnabled(bool enabled) {
  launchEnabled = enabled;
}

}  // namespace engine::Url
