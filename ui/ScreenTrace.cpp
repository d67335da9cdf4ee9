/*
 * Emits a "screen" trace event with the stored name on every enabling.
 */
#include "ui/ScreenTrace.h"

#include "engine/trace/Trace.h"

namespace hoop {

void ScreenTrace::OnEnable() {
    engine::Trace::Instance().Emit("screen", {{"name", name_}});
}

}  // namespace hoop
