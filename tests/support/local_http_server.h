#pragma once
// A web server on the loopback address for download tests, on a port of its own. Each
// path answers as told: a status, a body, a stall before answering, a body cut short.
#include <cstddef>
#include <memory>
#include <string>

namespace test {

class LocalHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    float stallSeconds = 0;               // waits this long (or until the server stops) first
    size_t cutAfter = std::string::npos;  // announces the whole body, sends this much
    std::string location;                 // a redirect's target
  };

  LocalHttpServer();
  ~LocalHttpServer();

  // Answers GETs of `path` (without its query part) with `reply`; others get 404.
  void Serve(const std::string& path, Reply reply);
  void Serve(const std::string& path, std::string body) {
    Reply reply;
    reply.body = std::move(body);
    Serve(path, std::move(reply));
  }
  std::string Url(const std::string& path) const;
  // GETs received for `path` so far.
  int Hits(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The bytes of a file of the real content ("promotion/banner_meadow.png").
std::string ContentBytes(const std::string& contentPath);

}  // namespace test
