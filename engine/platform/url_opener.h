#pragma once
#include <string>
#include <vector>

namespace engine {

// Opens links in the system browser or store app. Links can come from downloaded
// files, so only http, https and market links are opened; any other scheme (file,
// javascript, another app's own scheme) or a link with control characters inside is
// refused with a warning. Headless runs record the links without launching anything.
namespace Url {
// The link as it would be opened (surrounding blanks trimmed), or "" if refused.
std::string Checked(const std::string& url);
// True when the link passed the check and was handed to the system.
bool Open(const std::string& url);
// Links handed over since the start, in order.
const std::vector<std::string>& opened();

// Platform start-up: false in headless runs.
void SetLaunchEnabled(bool enabled);
}  // namespace Url

}  // namespace engine
