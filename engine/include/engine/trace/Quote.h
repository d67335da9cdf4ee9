#pragma once
#include <string>

namespace engine {

// `text` in single quotes for a one-line message: control characters, quotes and backslashes are
// escaped (\n, \t, \xNN), so an argument or a file name can never break or fake a line.
std::string Quote(const std::string& text);

}  // namespace engine
