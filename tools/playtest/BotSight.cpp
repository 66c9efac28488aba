/*
 * Builds the bot's snapshot of one frame of the running match. BotSight::look fills in the hero,
 * the field and the fountain, then hands the same sight to one pass after another for units,
 * shots, survival and the solo panel, each adding its part. Things on screen are placed by their
 * bodies, while enemies and chests off screen are placed by their mini map markers, if they have
 * one showing. Speeds come from matching ids with the previous sight, so a caller that wants them
 * must keep the last sight and pass it in.
 */
#include "BotSight.h"

#include "AutoplaySurvival.h"

#include <charconv>

#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Health.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/StateMachine.h"
#include "game/effects/GroundMissileEffect.h"
#include "game/effects/HitFlasher.h"
#include "game/effects/Shadow.h"
#include "game/hud/GameHud.h"
#include "game/hud/MiniMap.h"
#include "game/hud/SoloButton.h"
#include "game/hud/SoloButtons.h"
#include "game/hud/StunSoloButton.h"
#include "game/projectiles/BoomerangBullet.h"
#include "game/projectiles/Bullet.h"
#include "game/town/Fountain.h"
#include "game/town/Powerup.h"
#include "game/town/TownBuildings.h"
#include "game/town/TownManager.h"
#include "game/town/TreasureChest.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "game/units/bosses/BombBullet.h"
#include "game/units/bosses/FireGolemMortarBullet.h"
#include "game/units/bosses/FloaterBoss.h"
#include "game/units/bosses/FloaterBossFirewallBullet.h"
#include "game/units/bosses/FloaterBossStates.h"
#include "game/units/bosses/Ogre.h"
#include "game/units/bosses/Rex.h"
#include "game/units/enemies/Beholder.h"
#include "game/units/enemies/Kamikaze.h"
#include "game/units/enemies/Varo.h"
#include "game/units/hero/Player.h"
#include "game/units/hero/PlayerSpawnState.h"
#include "spriter/SpriterClip.h"

namespace playtest {

namespace {

constexpr double REX_RELEASE = 1200;              // clip ms: the bomb leaves the rider's hand
constexpr const char* OGRE_SWING = "attack2";     // the ogre raises his club over his head
constexpr const char* VARO_CROUCH = "preattack";  // the varo paws the ground before its charge
constexpr const char* VARO_CHARGE = "attack";
constexpr const char* BEHOLDER_GLARE = "attack";  // the beholder's eye glows before the beam
constexpr const char* FLOATER_FAN = "attack";

/// The blow that the foe's pose shows coming, if any.
const char* windupOf(const game::Entity& enemy) {
    // The choice goes by class alone and says nothing yet about a blow: lookAtUnits compares the
    // returned name with the animation now playing. The floater is absent because lookAtShots
    // notices its fan.
    if (dynamic_cast<const game::Ogre*>(&enemy) != nullptr) {
        return OGRE_SWING;
    }
    if (dynamic_cast<const game::Varo*>(&enemy) != nullptr) {
        return VARO_CROUCH;
    }
    if (dynamic_cast<const game::Beholder*>(&enemy) != nullptr) {
        return BEHOLDER_GLARE;
    }
    return nullptr;
}

// The address serves only as a name to compare between sights. It tells entities apart while they
// exist together.
std::uintptr_t idOf(const game::Entity& entity) {
    return reinterpret_cast<std::uintptr_t>(&entity);
}

double midX(const game::Body& body) {
    return body.x + body.width / 2;
}

double midY(const game::Body& body) {
    return body.y + body.height / 2;
}

bool onScreen(const game::Entity& entity) {
    // The body is checked before the camera is asked. Callers lean on this: once onScreen is true
    // they read the entity's body without a check of their own.
    return entity.body && game::Camera::checkVisibility(*entity.body);
}

/// Where the mini map's marker of the entity puts it in the world, when it shows one.
std::optional<BotSight::Thing> fromMap(const game::MiniMap* map, const game::Entity& entity) {
    const engine::Image* marker = map != nullptr ? map->markerOf(entity) : nullptr;
    if (marker == nullptr || !marker->visible() || !game::Game::world || !game::Game::world->body) {
        return std::nullopt;
    }
    const engine::Rect& bounds = map->mapBounds();
    // The marker's x is its left edge, so it can travel only the map's width less its own. With
    // bounds from x 10 and 210 wide, and a marker 10 wide at x 60, the track is 200 and the share
    // 0.25; if the map spans world x 0 to 4000, the entity is placed at 1000.
    const double track = bounds.width - marker->width();
    // Both values are divisors below, so a map without room for the marker to move, or without
    // height, gives no place at all.
    if (track <= 0 || bounds.height <= 0) {
        return std::nullopt;
    }
    const double share = (marker->x() - bounds.x) / track;
    const double x = map->minX() + share * (map->maxX() - map->minX());
    const double y = (marker->y() - bounds.y) / bounds.height * game::Game::world->body->height;
    return BotSight::Thing{idOf(entity), x, y, true};
}

/// The fallen rider lies on the ground left of the beast, where his hit area then is; he can be in sight while
/// the beast is not.
void lookAtRider(BotSight& sight, const game::Rex& rex) {
    if (!rex.riderFallen || !rex.body || rex.body->hitAreas.empty()) {
        return;
    }
    const game::Body& lying = *rex.body->hitAreas.front();
    const double x = lying.midX();
    const double y = lying.midY();
    const engine::Rect& view = game::Camera::viewPort;
    // The lying place itself is tested against the view, edges included, rather than the beast's
    // body. That is why lookAtUnits calls this both for a Rex on screen and for one known only
    // from the map.
    if (x < view.x || x > view.x + view.width || y < view.y || y > view.y + view.height) {
        return;
    }
    sight.rider = BotSight::Thing{idOf(rex), x, y};
    // For a Rex off screen no pose is read, so this line is then the one that marks him as
    // reeling.
    sight.rexReels = true;
}

void lookAtUnits(BotSight& sight, const game::MiniMap* map) {
    if (!game::TownManager::enemies) {
        return;
    }
    for (const auto& enemy : *game::TownManager::enemies) {
        if (!enemy || enemy->isDead() || !enemy->body) {
            continue;
        }
        if (onScreen(*enemy)) {
            const BotSight::Thing seen{idOf(*enemy), midX(*enemy->body), midY(*enemy->body), false};
            sight.enemies.push_back(seen);
            if (const auto* rex = dynamic_cast<const game::Rex*>(enemy.get())) {
                sight.rex = seen;
                const auto* clip = rex->spriterView();
                const std::string pose = rex->unitView ? rex->unitView->currentAnimation() : std::string();
                // The pose alone is not enough, as the throwing clip plays on after the bomb has
                // left the hand. At clip position 800 the throw is still to come; from 1200 on it
                // no longer counts as a wind-up.
                sight.rexWindsUpBomb =
                    pose == game::Rex::ATTACK_BOMB && clip != nullptr && clip->playback().position < REX_RELEASE;
                sight.rexReels =
                    pose == game::Rex::HURT_IN || pose == game::Rex::HURT_IDLE || pose == game::Rex::HURT_OUT;
                // This must follow the pose test above, which assigns rexReels outright. The rider
                // check can only raise the flag to true, and run earlier its answer would be
                // overwritten.
                lookAtRider(sight, *rex);
            } else if (const auto* bomb = dynamic_cast<const game::BombBullet*>(enemy.get())) {
                sight.bombs.push_back(seen);
                // The fast blink is marked on the copy in bombs alone; the entry for the same bomb
                // in enemies keeps blinksFast false.
                sight.bombs.back().blinksFast =
                    bomb->flasher && bomb->flasher->interval == game::BombBullet::FAST_BLINK;
            } else if (const auto* unit = dynamic_cast<const game::BaseUnit*>(enemy.get());
                       unit != nullptr && unit->unitView) {
                const std::string& pose = unit->unitView->currentAnimation();
                // A varo can take either of two branches. While it crouches, its pose matches the
                // wind-up and it lands here; once its pose is "attack" this test fails and the
                // next one lists it among the shots. In both cases it also stays in enemies.
                if (const char* windup = windupOf(*enemy); windup != nullptr && pose == windup) {
                    sight.windups.push_back(seen);
                } else if (dynamic_cast<const game::Varo*>(enemy.get()) != nullptr && pose == VARO_CHARGE) {
                    // No speed is given here. lookAtShots fills it in later from the previous
                    // sight, so a charge has speed 0 in the first sight that shows it.
                    sight.shots.push_back({seen.id, seen.x, seen.y});
                } else if (dynamic_cast<const game::Kamikaze*>(enemy.get()) != nullptr) {
                    // The last entry of enemies is the one pushed for this same foe at the top of
                    // the branch.
                    sight.enemies.back().bursts = true;
                }
            }
        } else if (auto seen = fromMap(map, *enemy)) {
            // Only the place is known from the map, so wind-ups, charges, bombs and the bursts
            // mark are not looked for here.
            sight.enemies.push_back(*seen);
            if (const auto* rex = dynamic_cast<const game::Rex*>(enemy.get())) {
                sight.rex = *seen;
                lookAtRider(sight, *rex);
            }
        }
    }
    for (const auto& chest : game::TownManager::treasureChestList) {
        if (!chest || !chest->body) {
            continue;
        }
        // Whether a chest is open shows only on screen; the mini map marks it until it is gone.
        if (onScreen(*chest)) {
            if (!chest->isOpen) {
                sight.chests.push_back({idOf(*chest), midX(*chest->body), midY(*chest->body), false});
            }
        } else if (auto seen = fromMap(map, *chest)) {
            sight.chests.push_back(*seen);
        }
    }
    if (game::TownManager::powerupList) {
        for (const auto& pickup : *game::TownManager::powerupList) {
            if (pickup && !pickup->isComplete() && pickup->canAttract && onScreen(*pickup)) {
                sight.pickups.push_back({idOf(*pickup), midX(*pickup->body), midY(*pickup->body), false});
            }
        }
    }
}

void lookAtShots(BotSight& sight, const game::RiffwardenGame& match, const BotSight* previous) {
    for (const auto& entity : match.entities()) {
        // Branches that fill this in fall through to the push at the bottom of the loop. Those for
        // the floater, the shells and the fire blocks write to their own fields and continue, so
        // they leave no shot behind.
        BotSight::Shot seen;
        if (const auto* quake = dynamic_cast<const game::GroundMissileEffect*>(entity.get())) {
            // The dust at its head is what shows.
            if (quake->isDestroyed() || !quake->body) {
                continue;
            }
            const engine::Point head = quake->origin();
            seen = {idOf(*quake), head.x, head.y, 0, 0, true};
        } else if (const auto* floater = dynamic_cast<const game::FloaterBoss*>(entity.get())) {
            if (!floater->isDestroyed() && !floater->isDead() && floater->body && floater->state &&
                onScreen(*floater)) {
                sight.floater = BotSight::Thing{idOf(*floater), midX(*floater->body), midY(*floater->body), false};
                sight.floaterRolls =
                    dynamic_cast<const game::FloaterBossSwitchState*>(floater->state->currentState().get()) != nullptr;
                // It rears up and opens its maw before the fan of shots.
                if (floater->unitView && floater->unitView->currentAnimation() == FLOATER_FAN) {
                    sight.windups.push_back(*sight.floater);
                }
            }
            continue;
        } else if (const auto* shell = dynamic_cast<const game::FireGolemMortarBullet*>(entity.get())) {
            // A shell's shadow follows the hero's feet until it stops there and the shell falls on it.
            if (!shell->isDestroyed() && shell->isStarted && !shell->isDropping && shell->shadow &&
                shell->shadow->body && onScreen(*shell->shadow)) {
                // isDropping splits a shell's life in two: before the drop it only raises this
                // count, and afterwards it is listed in blasts instead, so one shell is not in
                // both within a sight.
                ++sight.shellsAiming;
            }
            if (!shell->isDestroyed() && shell->isDropping && shell->shadow && shell->shadow->body &&
                onScreen(*shell->shadow)) {
                sight.blasts.push_back({idOf(*shell), shell->shadow->body->x, shell->shadow->body->y});
            }
            continue;
        } else if (const auto* block = dynamic_cast<const game::FloaterBossFirewallBullet*>(entity.get())) {
            if (!block->isDestroyed() && block->body && onScreen(*block)) {
                sight.fireBlocks.push_back({idOf(*block), midX(*block->body), midY(*block->body), false});
            }
            continue;
        } else {
            const auto* shot = dynamic_cast<const game::Bullet*>(entity.get());
            // A shot that can hit the hero is one aimed at the town's side.
            if (shot == nullptr || shot->decay || shot->targets != game::TownManager::allTargets || !onScreen(*shot)) {
                continue;
            }
            // A boomerang spins wide and comes back along its way: it is given the room of a ground shock.
            const bool spins = dynamic_cast<const game::BoomerangBullet*>(shot) != nullptr;
            // The owner tells the fan apart from other bullets. The cast gives null for a bullet
            // without an owner, which leaves fan false.
            const bool fan = dynamic_cast<const game::FloaterBoss*>(shot->owner.get()) != nullptr;
            seen = {idOf(*shot), midX(*shot->body), midY(*shot->body), 0, 0, spins, fan};
        }
        sight.shots.push_back(seen);
    }
    // Without an earlier sight, or with one no older than this, the elapsed time would be missing,
    // zero or negative. The speeds then keep their 0.
    if (previous == nullptr || previous->time >= sight.time) {
        return;
    }
    // Speed is the step between the two sights over the time between them: a shot that went from x
    // 400 to 412 in 16 ms gets a vx of 0.75. The loop covers the charging varos that lookAtUnits
    // has already put in the list.
    const double elapsed = static_cast<double>((sight.time - previous->time).count());
    for (BotSight::Shot& seen : sight.shots) {
        for (const BotSight::Shot& before : previous->shots) {
            if (before.id == seen.id) {
                seen.vx = (seen.x - before.x) / elapsed;
                seen.vy = (seen.y - before.y) / elapsed;
                break;
            }
        }
    }
}

void lookAtPanel(BotSight& sight, const game::SoloButtons& panel) {
    // The notes have to be read before the loop, which uses them to judge an empty card.
    sight.notes = panel.noteCount();
    for (const auto& card : panel.unitButtons()) {
        // A card that stays empty while the hero holds notes is of a kind the town cannot raise now.
        const bool raisable = card && card->visible() && !(card->percentFull() <= 0 && sight.notes > 0);
        // Every card pushes one entry to each list, even a missing or hidden one, which gives an
        // empty name and false. Index i thus means the same card in both lists and in the panel.
        sight.summonKinds.push_back(raisable ? card->followerType() : "");
        sight.summonFull.push_back(card && card->visible() && card->isFull());
    }
    const std::string& party = panel.followerCountText().text();
    const std::size_t slash = party.find('/');
    // Followers that join by other ways than a summon can take the party past its limit.
    int count = 0;
    int limit = 0;
    // The slash is checked first, since the pointers after it are built from its place. "5/5" and
    // "6/5" read as full and "3/5" does not; a text that does not parse leaves partyFull false.
    // from_chars skips no blanks, so a space after the slash would also fail.
    const bool read = slash != std::string::npos &&
                      std::from_chars(party.data(), party.data() + slash, count).ec == std::errc{} &&
                      std::from_chars(party.data() + slash + 1, party.data() + party.size(), limit).ec == std::errc{};
    sight.partyFull = read && count >= limit;
    sight.attackFull = panel.attack && panel.attack->isFull();
    sight.defenceFull = panel.defence && panel.defence->isFull();
    sight.stunCharged = panel.stunButton && panel.stunButton->isCharged();
}

}  // namespace

BotSight BotSight::look(engine::Ms now, const BotSight* previous) {
    BotSight sight;
    sight.time = now;
    const game::RiffwardenGame* match = game::RiffwardenGame::current();
    // The rest of the function uses these pointers unchecked. If one is null, the caller gets a
    // sight with only its time set and inMatch false.
    if (match == nullptr || !match->player || !match->player->body || !match->hud) {
        return sight;
    }
    sight.inMatch = true;
    const game::Player& hero = *match->player;
    sight.heroX = midX(*hero.body);
    sight.heroY = midY(*hero.body);
    // A size that is not yet above 0 becomes 1, so unitSize is positive in every sight and can be
    // divided by.
    sight.unitSize = game::Game::unitSize() > 0 ? game::Game::unitSize() : 1;
    const engine::Rect& field = game::TownManager::innerBounds;
    sight.left = field.x;
    sight.top = field.y;
    sight.right = field.x + field.width;
    sight.bottom = field.y + field.height;
    sight.screenMidY = game::Camera::viewPort.y + game::Camera::viewPort.height / 2;
    // The state pointer is tested first, so a hero without a state counts as not walking in.
    const bool walkingIn =
        hero.state && dynamic_cast<const game::PlayerSpawnState*>(hero.state->currentState().get()) != nullptr;
    sight.heroReady = !hero.isDead() && !walkingIn && !match->isPaused && !match->isEnding;
    sight.soloing = hero.isSoloing();
    sight.powerSoloOn = !hero.currentPowerSolo.empty();
    sight.followers = game::TownManager::followers ? static_cast<int>(game::TownManager::followers->size()) : 0;
    if (game::TownManager::buildings && game::TownManager::buildings->townCenter) {
        const game::Fountain& fountain = *game::TownManager::buildings->townCenter;
        if (fountain.body) {
            // The fountain never moves, and the mini map always shows it at its left end.
            sight.fountainX = midX(*fountain.body);
            sight.fountainY = midY(*fountain.body);
        }
        if (fountain.health) {
            sight.fountainCracks = game::Fountain::damageLevelFor(fountain.health->percentFull());
        }
    }
    // The cast gives null if the scoreboard is not a mini map. fromMap accepts that and finds
    // nothing, so enemies and chests off screen are then left out.
    const auto* map = dynamic_cast<const game::MiniMap*>(match->hud->scoreboard.get());
    // Units come before shots: lookAtUnits adds the charging varos to sight.shots, and the speed
    // loop at the end of lookAtShots has to find them there.
    lookAtUnits(sight, map);
    lookAtShots(sight, *match, previous);
    lookAtSurvival(sight, previous);
    if (match->hud->soloButtons) {
        lookAtPanel(sight, *match->hud->soloButtons);
    }
    return sight;
}

}  // namespace playtest
