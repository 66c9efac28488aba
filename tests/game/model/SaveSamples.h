/*
 * Builds the sample save that the save tests encode, damage and compare. Those tests repeat its
 * numbers as literals, so a change here has to be made there as well. Each call makes new objects,
 * which lets a test alter its own save freely.
 */
#pragma once
/// A save that has been played: three slots with bought upgrades, progress, scores, a party and settings.

#include <memory>

#include "game/model/SaveData.h"

namespace game::test {

inline std::shared_ptr<SaveData> playedSave() {
    auto root = std::make_shared<SaveData>();
    root->saveCount = 41;
    root->version = "1.0.0";
    root->muteFx = true;
    root->currentWindowSize = "large";
    root->keyBindings = std::map<std::string, int>{{"moveUp", 87}, {"solo1", 49}};
    root->localeOverride = "de_DE";
    root->slot1 = std::make_shared<SaveGameData>();
    root->slot1->playerGold = 1234;
    root->slot1->purchasesByType() = {{"archer", 3}, {"townPet", 1}, {"squidsworth", 1}};
    root->slot1->lastLoadout = {"archer", "healer", "ninja", "dreadBack"};
    // Fills the first 7 entries of a list that a new slot already holds, so the best completed
    // wave is 6.
    for (int wave = 0; wave < 7; ++wave) {
        root->slot1->levelProgress[wave] = 1;
    }
    root->slot1->setSurvivalHiScore(187.25);
    root->slot1->setEndlessHiScore(4828);
    root->slot1->unlockedUnits["healer"] = true;
    root->slot1->stats->setTotalGold(9000);
    root->slot1->stats->setEnemiesKilled(321);
    root->slot1->stats->timePlayed = 3600.5;
    root->slot1->setGoldenAxeUnlocked(true);
    root->slot1->tutorialCompleted = true;
    // The second slot is skipped on purpose of coverage: it stays null, and the tests check that
    // an empty slot survives.
    root->slot3 = std::make_shared<SaveGameData>();
    root->slot3->insaneMode = true;
    root->slot3->playerGold = 2500;
    root->slot3->deathWave = 12;
    return root;
}

}  // namespace game::test
