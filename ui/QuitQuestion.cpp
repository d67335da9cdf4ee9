/*
 * Shows or hides the panel by switching its own object, while Quit only records the choice for
 * others to read.
 */
#include "ui/QuitQuestion.h"

#include "engine/scene/GameObject.h"
#include "ui/ScreenKit.h"

namespace hoop {

bool QuitQuestion::showing() const {
    return gameObject().activeSelf();
}

void QuitQuestion::Ask() {
    gameObject().SetActive(true);
}

void QuitQuestion::Stay() {
    gameObject().SetActive(false);
}

void QuitQuestion::Quit() {
    kit::ClickFeedback();
    chosen_ = true;
}

}  // namespace hoop
