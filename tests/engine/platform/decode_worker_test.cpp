#include "engine/platform/decode_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

namespace {

class DecodeWorkerTest : public ::testing::Test {
 protected:
  // A job that notes which of its two calls it got.
  engine::DecodeWorker::Job Noted(const std::string& name, std::function<void()> work = {}) {
    return {[this, name, work] {
              if (work) work();
              Note("run " + name);
            },
            [this, name] { Note("drop " + name); }};
  }
  void Note(const std::string& entry) {
    std::lock_guard lock(mutex_);
    journal_.push_back(entry);
  }
  std::vector<std::string> journal() {
    std::lock_guard lock(mutex_);
    return journal_;
  }
  // Polls until `done` (at most 5 s).
  static void Await(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(done());
  }

  engine::DecodeWorker worker;

 private:
  std::mutex mutex_;
  std::vector<std::string> journal_;
};

TEST_F(DecodeWorkerTest, JobsRunInTheOrderGivenOnAThreadOfTheirOwn) {
  const std::thread::id caller = std::this_thread::get_id();
  std::thread::id ranOn = caller;
  worker.Add(Noted("a", [&] { ranOn = std::this_thread::get_id(); }));
  worker.Add(Noted("b"));
  worker.Add(Noted("c"));
  Await([&] { return worker.unfinished() == 0; });
  EXPECT_EQ(journal(), (std::vector<std::string>{"run a", "run b", "run c"}));
  EXPECT_NE(ranOn, caller);
}

// Stopping waits for the job under way; those waiting, and any added later, are
// dropped, so whoever waits for one of them hears of it.
TEST_F(DecodeWorkerTest, StoppingFinishesTheRunningJobAndDropsTheRest) {
  std::promise<void> started, release;
  std::shared_future<void> released = release.get_future().share();
  worker.Add(Noted("running", [&started, released] {
    started.set_value();
    released.wait();
  }));
  worker.Add(Noted("waiting"));
  started.get_future().wait();
  std::thread stopper([&] { worker.Stop(); });
  Await([&] { return worker.unfinished() == 1; });  // the waiting one is taken off
  release.set_value();
  stopper.join();
  worker.Add(Noted("late"));
  EXPECT_EQ(journal(), (std::vector<std::string>{"run running", "drop waiting", "drop late"}));
  EXPECT_EQ(worker.unfinished(), 0);
}

}  // namespace
