/*
 * Runs an httplib server on a background thread and answers GETs from a table of replies that the
 * test fills by path. The test's thread and the server's workers share one State, whose mutex
 * guards the table, the counters and the stop flag. A request is first counted, then matched,
 * perhaps stalled, and answered.
 */
#include "local_http_server.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace test {

struct LocalHttpServer::State {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  mutable std::mutex mutex;
  std::condition_variable stopping;
  bool stopped = false;
  std::map<std::string, Reply> replies;
  std::map<std::string, int> hits;
  int answering = 0, mostAnswering = 0;

  // Answers, counting the requests being answered at the same time.
  void Handle(const httplib::Request& request, httplib::Response& response) {
    {
      std::lock_guard lock(mutex);
      mostAnswering = std::max(mostAnswering, ++answering);
    }
    // Runs unlocked, because Answer takes the same mutex, which is not recursive.
    Answer(request, response);
    std::lock_guard lock(mutex);
    --answering;
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    Reply reply;
    {
      std::unique_lock lock(mutex);
      // The path excludes the query, so "/a?1" and "/a?2" add to one count; paths that get 404
      // count too.
      ++hits[request.path];
      auto it = replies.find(request.path);
      if (it == replies.end()) {
        response.status = 404;
        return;
      }
      // A copy, because the wait below releases the mutex and Serve may replace the entry
      // meanwhile.
      reply = it->second;
      if (reply.stallSeconds > 0)
        stopping.wait_for(lock, std::chrono::duration<float>(reply.stallSeconds),
                          [&] { return stopped; });
    }
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (reply.cutAfter == std::string::npos) {
      response.set_content(reply.body, reply.contentType.c_str());
      return;
    }
    // Announces the full size but sends less: with 100 bytes cut at 40, the first call writes 40
    // and the next, at offset 40, fails. The body is captured by value because the provider runs
    // after this method has returned.
    response.set_content_provider(
        reply.body.size(), reply.contentType.c_str(),
        [body = reply.body, cut = reply.cutAfter](size_t offset, size_t, httplib::DataSink& sink) {
          if (offset >= cut) return false;  // drops the connection short of the body
          sink.write(body.data() + offset, cut - offset);
          return true;
        });
  }
};

LocalHttpServer::LocalHttpServer() : state_(std::make_unique<State>()) {
  state_->server.Get(
      ".*", [s = state_.get()](const httplib::Request& request, httplib::Response& response) {
        s->Handle(request, response);
      });
  // No waiting for a further request on a connection: an idle kept-alive connection
  // would hold the server's stop for its whole keep-alive timeout.
  state_->server.set_keep_alive_timeout(0);
  // Threads enough that a test's burst of requests is accepted at once: the listen
  // queue is short, and a dropped connection attempt retries only after a second.
  state_->server.new_task_queue = [] { return new httplib::ThreadPool(32); };
  // Binding before the thread starts means Url has its port once the constructor returns.
  state_->port = state_->server.bind_to_any_port("127.0.0.1");
  if (state_->port <= 0) throw std::runtime_error("cannot open a port on the loopback address");
  state_->thread = std::thread([s = state_.get()] { s->server.listen_after_bind(); });
}

LocalHttpServer::~LocalHttpServer() {
  {
    // Set under the mutex, so a stalled request cannot miss the wake-up between testing the flag
    // and sleeping. Without the wake-up, the join would last until the stall ran out.
    std::lock_guard lock(state_->mutex);
    state_->stopped = true;
  }
  state_->stopping.notify_all();
  state_->server.stop();
  state_->thread.join();
}

// A later call for the same path replaces its reply and leaves its hit count.
void LocalHttpServer::Serve(const std::string& path, Reply reply) {
  std::lock_guard lock(state_->mutex);
  state_->replies[path] = std::move(reply);
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

int LocalHttpServer::MostAtOnce() const {
  std::lock_guard lock(state_->mutex);
  return state_->mostAnswering;
}

// Looks up with find, so asking about an unrequested path gives 0 and adds no entry.
int LocalHttpServer::Hits(const std::string& path) const {
  std::lock_guard lock(state_->mutex);
  auto it = state_->hits.find(path);
  return it == state_->hits.end() ? 0 : it->second;
}

// Binary mode keeps the bytes exact on every platform.
std::string ContentBytes(const std::string& contentPath) {
  std::ifstream in(std::string(SR_CONTENT_DIR) + "/" + contentPath, std::ios::binary);
  if (!in) throw std::runtime_error("no content file " + contentPath);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace test
