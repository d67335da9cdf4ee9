#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

// While one of these lives, allocations are the system's GL driver's, not ours: Mesa keeps some
// for the life of the process (loaded modules, its worker threads), which the leak checker of a
// sanitizer build must not report. Our own allocations never happen inside one.
class DriverAllocations {
  public:
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocations() {
        __lsan_disable();
    }
    ~DriverAllocations() {
        __lsan_enable();
    }
#else
    DriverAllocations() {}  // user-provided, so a scoped instance is not an unused variable
#endif
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace engine
