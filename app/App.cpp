#include "app/App.h"

namespace app {
int RunApp(int, char**) { return 0; }
}  // namespace app
