#pragma once
#include <optional>

namespace engine {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

// Whether the device can reach a network: some interface other than loopback is up,
// running and has an address. Mobile data interfaces count as carrier data.
namespace Network {
// Looked up again at most once a second of real time.
NetworkReachability reachability();
// Tests fix the answer (nullopt: the real one again).
void Override(std::optional<NetworkReachability> reachability);
const char* Name(NetworkReachability reachability);
}  // namespace Network

}  // namespace engine
