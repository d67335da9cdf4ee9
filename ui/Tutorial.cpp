#include "ui/Tutorial.h"

#include "engine/scene/GameObject.h"

namespace hoop {

void Tutorial::Show() {
    shown = true;
    gameObject().SetActive(true);
}

void Tutorial::Hide() {
    shown = false;
    gameObject().SetActive(false);
}

}  // namespace hoop
