#pragma once
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace app {

// The files a run writes (--trace, --record, --screenshot) must never be what it reads or keeps:
// the recording played back, another output, or a store file in one of `dataFolders` (the game's
// and the services' files with their journals). One line saying which, or "".
std::string CheckOutputPaths(const Options& options, const std::vector<std::string>& dataFolders);

}  // namespace app
