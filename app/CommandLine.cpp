#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace app {

namespace {

template <class T>
bool ParseWhole(const std::string& text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

struct OptionSpec {
    bool takesValue;
    std::function<std::string(Options&, const std::string&)> apply;  // returns an error or ""
};

const std::map<std::string, OptionSpec>& Specs() {
    static const std::map<std::string, OptionSpec> specs = {
        {"--help", {false, [](Options& o, const std::string&) { o.help = true; return std::string(); }}},
        {"--version", {false, [](Options& o, const std::string&) { o.version = true; return std::string(); }}},
        {"--headless", {false, [](Options& o, const std::string&) { o.headless = true; return std::string(); }}},
        {"--seed", {true, [](Options& o, const std::string& v) {
             std::uint64_t seed = 0;
             if (!ParseWhole(v, seed)) return "--seed needs a whole number of 0 or more, got '" + v + "'";
             o.seed = seed;
             return std::string();
         }}},
        {"--frames", {true, [](Options& o, const std::string& v) {
             std::int64_t frames = 0;
             if (!ParseWhole(v, frames) || frames < 1) return "--frames needs a whole number of 1 or more, got '" + v + "'";
             o.frames = frames;
             return std::string();
         }}},
        {"--data-dir", {true, [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--data-dir needs a folder");
             o.dataDir = v;
             return std::string();
         }}},
        {"--cohort", {true, [](Options& o, const std::string& v) { o.cohort = v; return std::string(); }}},
        {"--trace", {true, [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--trace needs a file name");
             o.tracePath = v;
             return std::string();
         }}},
    };
    return specs;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        auto it = Specs().find(name);
        if (it == Specs().end()) {
            result.error = "unknown option '" + arg + "' (try --help)";
            return result;
        }
        std::string value;
        if (it->second.takesValue) {
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                result.error = name + " needs a value";
                return result;
            }
        } else if (eq != std::string::npos) {
            result.error = name + " takes no value";
            return result;
        }
        result.error = it->second.apply(result.options, value);
        if (!result.error.empty()) return result;
    }
    return result;
}

std::string UsageText() {
    return "Usage: hooprun [options]\n"
           "  (no options)            play in a window\n"
           "  --headless              no window, no GL, no audio device\n"
           "  --seed N                seed of the shared generator (default: the clock)\n"
           "  --frames N              stop after N frames\n"
           "  --trace FILE            write a JSON Lines trace of the run\n"
           "  --cohort NAME           A/B cohort\n"
           "  --data-dir DIR          where the preference store lives\n"
           "  --help, --version\n";
}

}  // namespace app
