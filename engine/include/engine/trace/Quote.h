#pragma once
#include <cstddef>
#include <string>

namespace engine {

// How much of a quoted text a message shows; what is cut is counted instead.
inline constexpr std::size_t kQuotedBytes = 512;  // the longest paths people use fit whole

// `text` made safe to print inside a one-line message: line breaks, control characters,
// backslashes, bytes that are not UTF-8 (\xNN) and the invisible marks that reorder or break a
// line (\uNNNN) are escaped, and it is cut after `limit` bytes with the rest counted.
std::string OneLine(const std::string& text, std::size_t limit = kQuotedBytes);

// OneLine(text) in single quotes, the quotes inside escaped, so an argument or a file name can
// never break or fake a line.
std::string Quote(const std::string& text);

}  // namespace engine
