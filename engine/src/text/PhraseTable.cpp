#include "PhraseTable.h"

namespace engine::phrases {

namespace {

// Every text the game shows, one row a phrase: English, German, French. "{0}" is filled in by
// Localization::Format. Labels must draw UTF-8.
constexpr Row kTable[] = {
    // In play and on the HUD
    {"Level", "Level", "Niveau"},
    {"FEVER!", "FIEBER!", "FIÈVRE !"},
    {"Failed", "Gescheitert", "Échoué"},
    {"Complete", "Geschafft", "Réussi"},
    // Menu
    {"Play", "Spielen", "Jouer"},
    {"Swipe to start", "Zum Starten wischen", "Glisse pour commencer"},
    {"Best", "Rekord", "Record"},
    {"LEVEL COMPLETE!", "LEVEL GESCHAFFT!", "NIVEAU TERMINÉ !"},
    {"YOU WON!", "GEWONNEN!", "GAGNÉ !"},
    {"Skins", "Skins", "Apparences"},
    {"Challenges", "Herausforderungen", "Défis"},
    {"Leaderboards", "Bestenlisten", "Classements"},
    {"Settings", "Einstellungen", "Paramètres"},
    // Mid-level and end screens, lives
    {"Continue", "Weiter", "Continuer"},
    {"+5 balls", "+5 Kugeln", "+5 boules"},
    {"No thanks", "Nein danke", "Non merci"},
    {"Retry", "Nochmal", "Réessayer"},
    {"Revive", "Wiederbeleben", "Réanimer"},
    {"Skip level", "Level überspringen", "Passer le niveau"},
    {"Lives", "Leben", "Vies"},
    {"Buy lives", "Leben kaufen", "Acheter des vies"},
    // Skins and backgrounds
    {"Backgrounds", "Hintergründe", "Fonds"},
    {"Watch AD", "Werbung ansehen", "Voir la pub"},
    {"Back", "Zurück", "Retour"},
    // Challenges
    {"challenge {0}", "Herausforderung {0}", "défi {0}"},
    {"go through {0} holes", "geh durch {0} Löcher", "passe dans {0} trous"},
    {"collect {0} balls", "sammle {0} Kugeln", "ramasse {0} boules"},
    {"destroy {0} obstacles", "zerstöre {0} Hindernisse", "détruis {0} obstacles"},
    {"get a snake of {0} balls", "bilde eine Schlange aus {0} Kugeln", "forme un serpent de {0} boules"},
    // Daily rewards
    {"Daily Rewards", "Tägliche Belohnungen", "Récompenses quotidiennes"},
    {"Day {0}", "Tag {0}", "Jour {0}"},
    {"Claim", "Abholen", "Récupérer"},
    // Settings
    {"Sound", "Ton", "Son"},
    {"Music", "Musik", "Musique"},
    {"Vibration", "Vibration", "Vibration"},
    {"Remove Ads", "Werbung entfernen", "Supprimer les pubs"},
    {"Restore Purchases", "Käufe wiederherstellen", "Restaurer les achats"},
    {"Privacy Settings", "Datenschutz", "Confidentialité"},
    {"Close", "Schließen", "Fermer"},
    // Sponsor card and sandbox store of the desktop build
    {"Sponsored", "Gesponsert", "Sponsorisé"},
    {"Buy", "Kaufen", "Acheter"},
    {"Cancel", "Abbrechen", "Annuler"},
};

}  // namespace

std::span<const Row> Table() {
    return kTable;
}

}  // namespace engine::phrases
