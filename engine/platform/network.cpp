/*
 * Finds the kind of network by walking the system's interface list and keeps the answer for a
 * second, so frequent callers stay cheap. reachability() prefers an override, then a fresh enough
 * cached answer, and only then calls Lookup(). One function-local State holds both.
 */
#include "engine/platform/network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <chrono>
#include <string_view>

namespace engine::Network {
namespace {
using Clock = std::chrono::steady_clock;

struct State {
  std::optional<NetworkReachability> overridden;
  NetworkReachability cached = NetworkReachability::NotReachable;
  Clock::time_point checkedAt{};
  bool checked = false;
};
State& state() {
  static State s;
  return s;
}

// Matches by prefix because the system numbers its interfaces: "rmnet0" counts as "rmnet".
bool IsCarrierInterface(std::string_view name) {
  for (std::string_view prefix : {"rmnet", "wwan", "ccmni", "pdp", "ppp"})
    if (name.substr(0, prefix.size()) == prefix) return true;
  return false;
}

NetworkReachability Lookup() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  NetworkReachability found = NetworkReachability::NotReachable;
  for (ifaddrs* i = list; i; i = i->ifa_next) {
    // An interface without an address has a null ifa_addr, so that test must come before sa_family
    // is read.
    const bool usable = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
                        !(i->ifa_flags & IFF_LOOPBACK) && i->ifa_addr &&
                        (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
    if (!usable) continue;
    // One non-carrier interface settles the answer, while a carrier one can still be beaten by a
    // later entry: rmnet0 followed by wlan0 gives the local network.
    if (!IsCarrierInterface(i->ifa_name)) {
      found = NetworkReachability::ReachableViaLocalAreaNetwork;
      break;
    }
    found = NetworkReachability::ReachableViaCarrierDataNetwork;
  }
  freeifaddrs(list);
  return found;
}
}  // namespace

NetworkReachability reachability() {
  State& s = state();
  if (s.overridden) return *s.overridden;
  const auto now = Clock::now();
  // The flag forces the first lookup, since a default checkedAt says nothing about whether one was
  // made.
  if (!s.checked || now - s.checkedAt >= std::chrono::seconds(1)) {
    s.cached = Lookup();
    s.checkedAt = now;
    s.checked = true;
  }
  return s.cached;
}

void Override(std::optional<NetworkReachability> reachability) {
  state().overridden = reachability;
}

const char* Name(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return "ReachableViaLocalAreaNetwork";
    default:
      return "NotReachable";
  }
}

}  // namespace engine::Network
