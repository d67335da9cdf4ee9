#include "platform/DriverModules.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace engine {

#if defined(__SANITIZE_ADDRESS__)
namespace {

int PinModule(struct dl_phdr_info* info, size_t, void*) {
    // The main program has an empty name; every other loaded object is pinned where it is: the
    // no-load flag takes a further reference without loading anything new.
    if (info->dlpi_name && info->dlpi_name[0] != '\0')
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

}  // namespace

void KeepDriverModulesLoaded() {
    dl_iterate_phdr(PinModule, nullptr);
}
#else
void KeepDriverModulesLoaded() {}
#endif

}  // namespace engine
