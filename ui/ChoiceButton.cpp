/*
 * Keeps the state of one choice and turns it into visible parts. Locked, Set and Unset record
 * isLocked and pass a Look to ShowCommon, which switches the shared parts and then hands over to
 * the kind's own Show. Unlock stores the key that ShouldWatchRV looks for but redraws nothing, so
 * the new look needs a Set or Unset afterwards.
 */
#include "ui/ChoiceButton.h"

#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/Localization.h"

namespace hoop {

namespace {
void Activate(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

std::string ChoiceButton::UnlockKey() const {
    return keyPrefix() + std::to_string(index);
}

void ChoiceButton::OnEnable() {
    Preview();
}

void ChoiceButton::ShowCommon(Look look) {
    const bool locked = look == Look::Locked;
    if (title) title->gameObject().SetActive(locked);
    Activate(padlock, locked);
    Activate(chosenMark, look == Look::Selected);
    // With levelUnlocked -1 and a price of 300 the offer shows while locked; with level 5, or a
    // price of 0, it stays hidden.
    Activate(priceButton, locked && levelUnlocked < 0 && diamonds > 0);
    if (priceLabel) priceLabel->SetText(std::to_string(diamonds));
    Show(look);
}

void ChoiceButton::Locked() {
    isLocked = true;
    // A level of 12 reads "Level 12"; zero counts as a level too.
    if (title)
        title->SetText(levelUnlocked < 0 ? engine::Localization::Instance().Get("Watch AD")
                                         : engine::Localization::Instance().Get("Level") + " " +
                                               std::to_string(levelUnlocked));
    ShowCommon(Look::Locked);
}

void ChoiceButton::Set() {
    isLocked = false;
    ShowCommon(Look::Selected);
}

void ChoiceButton::Unset() {
    isLocked = false;
    ShowCommon(Look::Available);
}

void ChoiceButton::Unlock() {
    engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    store.SetInt(UnlockKey(), 1);
    store.Save();
    isLocked = false;
}

bool ChoiceButton::ShouldWatchRV() const {
    return levelUnlocked < 0 && !engine::PreferenceStore::Instance().HasKey(UnlockKey());
}

}  // namespace hoop
