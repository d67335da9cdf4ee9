// A core unit that calls up into ui with its declaration written by hand, so that no include
// shows the call to the include check. Built by tests/layers/layer_check.py twice: linked as
// core is (its library and the engine) it must fail to link; linked with ui as well it must not,
// which shows the declaration is the real one.
#include <cstdint>
#include <string>

namespace hoop {
class StringExtension {
  public:
    static std::string ToCurrency(std::int32_t value);
};
}  // namespace hoop

int main() {
    return hoop::StringExtension::ToCurrency(1234) == "1.23k" ? 0 : 1;
}
