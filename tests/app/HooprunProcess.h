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

// Runs `program` with `args` (a shell command line), keeping its output and its error stream;
// `prefix` goes before the program (a wrapper such as setpriv).
inline ProcessRun RunProgram(const std::string& program, const std::string& args, const TempDir& dir,
                             const std::string& prefix = {}) {
    const std::string errFile = dir.File("stderr.txt");
    const std::string command = prefix + program + " " + args + " 2>" + errFile;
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

// The error stream without the sign-in's "Authenticated" log line, which every run that reaches
// the leaderboards writes: what is left is what the game had to say.
inline std::string Said(const std::string& err) {
    std::string said;
    std::size_t at = 0;
    while (at < err.size()) {
        std::size_t end = err.find('\n', at);
        end = end == std::string::npos ? err.size() : end + 1;
        if (err.compare(at, end - at, "Authenticated\n") != 0) said.append(err, at, end - at);
        at = end;
    }
    return said;
}

// RunProgram with the hooprun the tests were built with.
inline ProcessRun RunHooprun(const std::string& args, const TempDir& dir, const std::string& prefix = {}) {
    return RunProgram(HOOPRUN_BIN, args, dir, prefix);
}

}  // namespace testing_support
