/*
 * Declares the program's entry point, which returns the process exit status.
 */
#pragma once

namespace app {
int RunApp(int argc, char** argv);
}
