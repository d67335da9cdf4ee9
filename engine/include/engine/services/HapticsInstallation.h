#pragma once
#include "engine/services/Haptics.h"

namespace engine {

// Installs a haptics backend for the life of the guard and brings the null backend back when it
// ends, on every path out (an early return or an exception included), so that Current() never
// answers with a backend that is gone. The backend must outlive the guard.
class HapticsInstallation {
  public:
    explicit HapticsInstallation(Haptics* backend) { Haptics::Install(backend); }
    ~HapticsInstallation() { Haptics::Install(nullptr); }
    HapticsInstallation(const HapticsInstallation&) = delete;
    HapticsInstallation& operator=(const HapticsInstallation&) = delete;
};

}  // namespace engine
