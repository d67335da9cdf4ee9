/*
 * Hands the shared Notice a fixed name and phrase to show.
 */
#include "ui/SaveNotice.h"

#include "ui/Notice.h"

namespace hoop {

void SaveNotice::Show(engine::Scene& scene) {
    Notice::Show(scene, "SaveNotice", kPhrase);
}

}  // namespace hoop
