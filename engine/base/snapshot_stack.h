#pragma once
#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

// A loop over a list that its own steps may change (a callback that rebinds an event,
// a trigger callback that adds components) walks a copy. The copies live here, one
// list per nesting depth, kept between calls, so a steady frame's loops allocate
// nothing. Main thread only.
template <class T>
class SnapshotStack {
 public:
  // The list of this depth, empty, for the caller to fill; emptied again on leaving, so
  // no copy outlives its loop.
  class Scope {
   public:
    explicit Scope(SnapshotStack& stack) : stack_(stack) {
      if (stack.lists_.size() == stack.depth_) stack.lists_.emplace_back();
      list_ = &stack.lists_[stack.depth_++];
    }
    ~Scope() {
      list_->clear();
      --stack_.depth_;
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    std::vector<T>& list() { return *list_; }

   private:
    SnapshotStack& stack_;
    std::vector<T>* list_;
  };

 private:
  std::deque<std::vector<T>> lists_;  // a deque keeps outer depths' lists in place
  std::size_t depth_ = 0;
};

}  // namespace engine
