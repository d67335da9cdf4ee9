/*
 * Turns a provider name into a publisher wired to the shared service store and analytics.
 */
#include "engine/services/PublisherProvider.h"

#include "engine/services/Analytics.h"
#include "engine/services/DesktopPublisher.h"
#include "engine/services/ServiceStore.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {

std::unique_ptr<PublisherProvider> MakePublisherProvider(const std::string& name) {
    auto& store = ServiceStore();
    auto& analytics = Analytics::Instance();
    if (name == "offline") return std::make_unique<OfflinePublisher>(store, analytics);
    if (name == "desktop") return std::make_unique<DesktopPublisher>(store, analytics);
    // Names match exactly, so "Offline" also ends here; callers must check for null. A new
    // provider needs both a branch above and an entry in PublisherProviderNames.
    return nullptr;
}

const std::vector<std::string>& PublisherProviderNames() {
    static const std::vector<std::string> names = {"offline", "desktop"};
    return names;
}

}  // namespace engine
