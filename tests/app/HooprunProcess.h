#pragma once
// Runs the real hooprun executable for the command-line and determinism tests.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/TempDir.h"

namespace testing_support {

struct ProcessRun {
    int status;
    std::string out;
    std::string err;
};

// Runs hooprun with `args` (a shell command line), keeping its output and its error stream;
// `prefix` goes before the program (a wrapper such as setpriv).
inline ProcessRun RunHooprun(const std::string& args, const TempDir& dir, const std::string& prefix = {}) {
    const std::string errFile = dir.File("stderr.txt");
    const std::string command = prefix + std::string(HOOPRUN_BIN) + " " + args + " 2>" + errFile;
    ProcessRun run{};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = ReadFile(errFile);
    return run;
}

}  // namespace testing_support
