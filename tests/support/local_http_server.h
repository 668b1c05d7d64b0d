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

    static Reply Status(int status, std::string body = "") {
      Reply r;
      r.status = status;
      r.body = std::move(body);
      return r;
    }
    static Reply Stalled(float seconds, std::string body) {
      Reply r = Status(200, std::move(body));
      r.stallSeconds = seconds;
      return r;
    }
    static Reply Cut(std::string body, size_t sent) {
      Reply r = Status(200, std::move(body));
      r.cutAfter = sent;
      return r;
    }
    static Reply Redirect(std::string to) {
      Reply r = Status(302);
      r.location = std::move(to);
      return r;
    }
  };

  LocalHttpServer();
  ~LocalHttpServer();

  // Answers GETs of `path` (without its query part) with `reply`; others get 404.
  void Serve(const std::string& path, Reply reply);
  void Serve(const std::string& path, std::string body) {
    Serve(path, Reply::Status(200, std::move(body)));
  }
  std::string Url(const std::string& path) const;
  // GETs received for `path` so far.
  int Hits(const std::string& path) const;
  // The most requests it was answering at one time (a stalled one counts while it waits).
  int MostAtOnce() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The bytes of a file of the real content ("promotion/banner_meadow.png").
std::string ContentBytes(const std::string& contentPath);

}  // namespace test
