/*
 * A mutex-guarded queue feeds one thread, started by the first Add. Run checks the stop flag
 * before it takes a job, so whatever still waits is left for Stop to drop.
 */
#include "engine/platform/decode_worker.h"

namespace engine {

void DecodeWorker::Add(Job job) {
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      waiting_.push_back(std::move(job));
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
      wake_.notify_one();
      return;
    }
  }
  job.drop();
}

int DecodeWorker::unfinished() {
  std::lock_guard lock(mutex_);
  return static_cast<int>(waiting_.size()) + (running_ ? 1 : 0);
}

void DecodeWorker::Stop() {
  std::deque<Job> dropped;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    dropped.swap(waiting_);
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
  for (Job& job : dropped) job.drop();
}

void DecodeWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    running_ = true;
    // Unlocked during the job, so Add and unfinished never wait for a decode; running_ keeps the
    // job counted after it leaves the queue.
    lock.unlock();
    job.run();
    lock.lock();
    running_ = false;
  }
}

}  // namespace engine
