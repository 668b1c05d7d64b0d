#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/http_settings.h"

namespace engine {

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct HttpTransfer;

// One HTTP GET, downloading on the platform's network thread from the moment it is
// made. The main thread only looks at it: a timed routine waits until isDone() and then
// reads the outcome. Dropping the last reference to a request still in flight cancels
// its transfer, so a routine that ends early (its owner destroyed) leaves nothing behind.
// Only http and https addresses are fetched, redirects included; an address with a
// control character in it (a NUL, a line feed) fails at once.
class HttpRequest {
 public:
  // Runs on the platform's decode worker on a successful body, off the frame and off
  // the network thread; a null result with a message in `error` fails the request as
  // a DataProcessingError.
  using Decoder = std::function<std::shared_ptr<const void>(const std::vector<uint8_t>& body,
                                                            std::string& error)>;

  static std::shared_ptr<HttpRequest> Get(const std::string& url, Decoder decode = {});
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  const std::string& url() const;
  bool isDone() const;
  // The outcome once done; InProgress before.
  HttpResult result() const;
  // The HTTP status of the last response (0 when none arrived).
  long responseCode() const;
  // Why it failed, naming the address; empty on success.
  const std::string& error() const;
  const std::vector<uint8_t>& data() const;
  std::string text() const;
  // What the decoder made of the body.
  const std::shared_ptr<const void>& decoded() const;

 private:
  explicit HttpRequest(std::shared_ptr<HttpTransfer> transfer);
  std::shared_ptr<HttpTransfer> transfer_;
};

namespace Http {
// Transfers that download at the same time; later ones wait for a place. Each holds a
// socket, and a process has only so many descriptors (the preference store needs some
// to write), so a manifest of thousands of pictures must not open them all at once.
constexpr size_t kMaxTransfers = 4;

const HttpSettings& settings();
// Applies to requests made from now on.
void Configure(const HttpSettings& settings);
// Reads the settings asset from the live content library when it has one.
void Load();
// Transfers not done yet: waiting, downloading or being decoded (made, not yet
// finished or cancelled).
int inFlight();
// Ends the network thread and the decode worker at the platform's exit (a decode
// under way is waited for): transfers not done fail as connection errors, and
// requests made later fail at once.
void Shutdown();
}  // namespace Http

}  // namespace engine
