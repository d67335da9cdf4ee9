#pragma once
#include <atomic>
#include <mutex>

namespace engine {

// Work that makes something the first time it is read, once, whichever thread reads first:
// the others wait for that one, and every later read sees it done without taking a lock.
class FirstRead {
  public:
    // Already done: for things that were made at once.
    explicit FirstRead(bool done = false) : done_(done) {}
    FirstRead(const FirstRead&) = delete;
    FirstRead& operator=(const FirstRead&) = delete;

    bool done() const { return done_.load(std::memory_order_acquire); }

    template <class Make>
    void Ensure(Make&& make) const {
        if (done()) return;
        std::call_once(once_, [&] {
            make();
            done_.store(true, std::memory_order_release);
        });
    }

  private:
    mutable std::once_flag once_;
    mutable std::atomic<bool> done_;
};

}  // namespace engine
