#pragma once

namespace engine {

// In sanitizer builds, keeps every shared object loaded so far (the GL driver among them) mapped
// until the process ends. The driver holds some allocations for the life of the process from its
// own globals; when its module is unloaded at exit, the leak checker can no longer see those
// globals and reports the allocations as leaks. Does nothing in other builds.
void KeepDriverModulesLoaded();

}  // namespace engine
