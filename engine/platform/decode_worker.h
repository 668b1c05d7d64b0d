#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// One thread that decodes downloaded bodies in the order they are given, so that
// neither a frame nor the network thread waits while a large picture is decoded. The
// thread starts with the first job. Every job gets exactly one of its two calls: `run`
// on the worker, or `drop` (on the thread that stops the worker, or that adds a job to
// a stopped one) when the worker stops before reaching it.
class DecodeWorker {
 public:
  struct Job {
    std::function<void()> run;
    std::function<void()> drop;
  };

  DecodeWorker() = default;
  ~DecodeWorker() { Stop(); }
  DecodeWorker(const DecodeWorker&) = delete;
  DecodeWorker& operator=(const DecodeWorker&) = delete;

  void Add(Job job);
  // Jobs added and not yet run to their end or dropped, the one running included.
  int unfinished();
  // Waits for the running job, drops the waiting ones and ends the thread.
  void Stop();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> waiting_;
  bool running_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
