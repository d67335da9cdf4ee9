#include "PhraseTable.h"

namespace engine::phrases {

namespace {

// Every text the game translates, by its English text; "{0}" is filled in by
// Localization::Format. A new phrase goes here, into po/hooprun.pot and into every po/*.po.
constexpr const char* kTable[] = {
    // In play and on the HUD
    "Level",
    "FEVER!",
    "Failed",
    "Complete",
    // Menu
    "Play",
    "Swipe to start",
    "Best",
    "LEVEL COMPLETE!",
    "Skins",
    "Challenges",
    "Leaderboards",
    "Settings",
    "Replay last run",
    "YOU WON!",
    // Pause screen
    "Paused",
    "Resume",
    "Menu",
    // The question on the back key at the menu
    "Quit the game?",
    "Stay",
    "Quit",
    // Mid-level and end screens, lives
    "Continue",
    "+5 balls",
    "No thanks",
    "Retry",
    "Revive",
    "Skip level",
    "Lives",
    "Buy lives",
    "Score",
    "New skin unlocked!",
    "Watch AD",
    // Skins and backgrounds
    "Backgrounds",
    "Back",
    // Daily rewards
    "Daily Rewards",
    "Day {0}",
    "Claim",
    // Settings
    "Sound",
    "Music",
    "Vibration",
    "Remove Ads",
    "Restore Purchases",
    "Privacy Settings",
    "Close",
    // Sponsor card and sandbox store of the desktop build
    "Sponsored",
    "Buy",
    "Cancel",
    // Challenges
    "challenge {0}",
    "go through {0} holes",
    "collect {0} balls",
    "destroy {0} obstacles",
    "get a snake of {0} balls",
    // Notices
    "Progress can't be saved right now",
    "replay",
};

}  // namespace

std::span<const char* const> Table() {
    return kTable;
}

}  // namespace engine::phrases
