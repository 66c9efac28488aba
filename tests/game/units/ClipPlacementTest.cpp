// Every unit's picture stands in its body: whichever way it faces, the clip's first pose is centred over the body's
// box and its feet rest near the box's bottom, its shadow lies under the box's middle and a foe's health bar rests
// on its head, so hits, shadows and health bars line up with what the player sees.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "engine/io/Files.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/hud/HealthBar.h"
#include "game/model/UnitTypes.h"
#include "game/units/BaseUnitView.h"
#include "game/units/FoesFixture.h"
#include "game/units/bosses/FireGolem.h"
#include "game/units/bosses/FloaterBoss.h"
#include "game/units/bosses/Ogre.h"
#include "game/units/bosses/Rex.h"
#include "game/units/enemies/Beholder.h"
#include "game/units/enemies/Goblin.h"
#include "game/units/enemies/Imp.h"
#include "game/units/enemies/Kamikaze.h"
#include "game/units/enemies/Skeleton.h"
#include "game/units/enemies/Varo.h"
#include "game/units/followers/Archer.h"
#include "game/units/followers/BlackMage.h"
#include "game/units/followers/Brawler.h"
#include "game/units/followers/Dreadback.h"
#include "game/units/followers/Dwarf.h"
#include "game/units/followers/Engineer.h"
#include "game/units/followers/EngineerTurret.h"
#include "game/units/followers/Healer.h"
#include "game/units/followers/Necromancer.h"
#include "game/units/followers/Ninja.h"
#include "game/units/followers/Squidsworth.h"
#include "game/units/followers/StormKnight.h"
#include "game/units/followers/Tank.h"
#include "game/units/followers/Voodoo.h"
#include "game/units/followers/VuzeDariv.h"
#include "game/units/followers/Wizard.h"
#include "game/units/followers/Zombomb.h"
#include "game/units/townsfolk/Dirivid.h"
#include "game/units/townsfolk/TownDrunk.h"
#include "spriter/AnimationSet.h"
#include "spriter/SpriterClip.h"

namespace game::test {
namespace {

// Of the body's width: how far the picture's middle may stray from the body's. Props held out (a bow, a rock)
// pull the picture's box to one side, so the limit is loose; a clip placed by the wrong origin misses by a width.
constexpr double CENTRE_SLACK = 0.3;
// Of the body's height: how far the feet may sit from the body's bottom.
constexpr double FEET_SLACK = 0.25;
// Of a unit: how far a foe's health bar may float above its drawn head, or reach down over it.
constexpr double BAR_FLOAT = 0.25;
constexpr double BAR_SINK = 0.2;
// Of the world scale: how far the cast sheet's size of a clip may stray from its view's.
constexpr double SCALE_SLACK = 0.001;

// The world's scale and unit size of a 1280 by 720 match, where the clips' offsets were set.
constexpr double MATCH_SCALE = 0.6545;
constexpr double UNIT_ART = 330;  // art px

// The table by which the cast sheet draws each clip at the size the match shows it.
constexpr const char* VIEW_SCALES = RIFFWARDEN_DATA_DIR "/../art/cast/views.txt";

class ClipPlacementTest : public FoesFixture {
protected:
    /// Each clip's share of the world scale, as the table gives it.
    static const std::map<std::string, double>& viewScales() {
        static const std::map<std::string, double> scales = [] {
            std::map<std::string, double> read;
            std::istringstream lines(engine::readText(VIEW_SCALES));
            for (std::string line; std::getline(lines, line);) {
                std::istringstream words(line.substr(0, line.find('#')));
                std::string clip;
                double scale = 0;
                if (words >> clip >> scale) {
                    read[clip] = scale;
                }
            }
            return read;
        }();
        return scales;
    }

    /// The box of the pixels a piece draws, in `space`: its stored pixels, not its trimmed-away empty frame.
    static engine::Rect drawnBounds(const engine::Image& image, const engine::DisplayObject* space) {
        const engine::Texture& texture = *image.texture();
        const engine::Point trim = texture.trimOffset();
        const engine::Rect stored{trim.x, trim.y, texture.regionWidth(), texture.regionHeight()};
        return image.getTransformationMatrix(space).bounds(stored);
    }

    /// The box of the pixels a clip draws, in `space`: each shown piece's.
    static engine::Rect drawnBounds(const spriter::SpriterClip& clip, const engine::DisplayObject* space) {
        double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        const engine::Sprite& pieces = clip.container();
        for (int i = 0; i < pieces.numChildren(); ++i) {
            const auto image = std::dynamic_pointer_cast<engine::Image>(pieces.getChildAt(i));
            if (!image || !image->visible() || image->alpha() <= 0 || !image->texture()) {
                continue;
            }
            const engine::Rect r = drawnBounds(*image, space);
            left = std::min(left, r.left());
            top = std::min(top, r.top());
            right = std::max(right, r.right());
            bottom = std::max(bottom, r.bottom());
        }
        return {left, top, right - left, bottom - top};
    }

    void SetUp() override {
        FoesFixture::SetUp();
        Game::scale = MATCH_SCALE;
        Game::setUnitSize(static_cast<double>(engine::toInt(UNIT_ART * Game::textureScale)) * Game::scale);
    }

    /// Both facings are checked; a miss names the shift of the poses file's `origin` that centres the art, in
    /// texture pixels of the box.
    void expectStandsInBody(BaseUnit& unit, const std::string& name, bool turns, bool shadowUnder, double builtAt) {
        double offCentre[2] = {0, 0};
        double offFeet = 0;
        const Body& body = *unit.body;
        frame();
        for (const bool right : {false, turns}) {
            // Straight to the view: a follower's state would turn it back toward the hero at the next frame.
            unit.unitView->setFaceRight(right);
            unit.unitView->render();
            const auto& clip = unit.unitView->spriter;
            ASSERT_TRUE(clip) << name;
            const engine::DisplayObject* space = unit.unitView->sprite->parent();
            const engine::Rect art = drawnBounds(*clip, space);
            offCentre[right ? 1 : 0] = art.x + art.width / 2 - (body.x + body.width / 2);
            offFeet = art.bottom() - (body.y + body.height);
            const auto& shadow = unit.unitView->shadow;
            if (shadowUnder && shadow && shadow->parent() != nullptr && shadow->visible()) {
                const engine::Rect lying = shadow->getBounds(space);
                EXPECT_LE(std::abs(lying.x + lying.width / 2 - (body.x + body.width / 2)), CENTRE_SLACK * body.width)
                    << name << ": the shadow lies off the body facing " << (right ? "right" : "left");
            }
        }
        if (!turns) {
            offCentre[1] = -offCentre[0];  // as if turning mirrored it about the body
        }
        const std::string& clip = unit.unitView->spriter->playback().animations()->name;
        const auto listed = viewScales().find(clip);
        EXPECT_TRUE(listed != viewScales().end() &&
                    std::abs(listed->second - unit.unitView->scale() / builtAt) < SCALE_SLACK)
            << name << ": the cast sheet's table should give " << clip << " " << unit.unitView->scale() / builtAt;
        const double perArt = unit.unitView->scale() * Game::textureScale;
        const bool centred =
            std::abs(offCentre[0]) <= CENTRE_SLACK * body.width && std::abs(offCentre[1]) <= CENTRE_SLACK * body.width;
        const bool standing = std::abs(offFeet) <= FEET_SLACK * body.height;
        EXPECT_TRUE(centred && standing) << name << ": the art is off its body by " << offCentre[0]
                                         << " px facing left, " << offCentre[1] << " px facing right and " << offFeet
                                         << " px below; move its origin by "
                                         << engine::toInt((offCentre[0] - offCentre[1]) / 2 / perArt) << " "
                                         << engine::toInt(offFeet / perArt);
    }

    /// A bar rests on the art beneath it: as high above its top as any other foe's, whatever room its box leaves
    /// above the art, and not down over it.
    static void expectBarAbove(const HealthBar& bar, double top, const engine::DisplayObject* space,
                               const std::string& name) {
        const double above = top - bar.getBounds(space).bottom();
        EXPECT_LE(above, BAR_FLOAT * Game::unitSize()) << name << ": the health bar floats above the head";
        EXPECT_GE(above, -BAR_SINK * Game::unitSize()) << name << ": the health bar sinks into the head";
    }

    /// A foe's health bar rests on its drawn head. Where the kind names its head piece, the bar rests on that
    /// piece with its middle over it in each of `poses` (animation and clip ms), whichever way the foe faces: a
    /// fist raised or a flame let out may pass the bar, but the head stays under it.
    void expectBarOnHead(BaseUnit& unit, const std::string& name, const char* head = nullptr,
                         const std::vector<std::pair<std::string, int>>& poses = {}) {
        BaseUnitView& view = *unit.unitView;
        ASSERT_TRUE(view.healthBar && view.healthBar->parent() != nullptr) << name;
        const engine::DisplayObject* space = view.sprite->parent();
        expectBarAbove(*view.healthBar, drawnBounds(*view.spriter, space).top(), space, name);
        if (head == nullptr) {
            return;
        }
        for (const auto& [animation, ms] : poses) {
            for (const bool right : {false, true}) {
                view.setFaceRight(right);
                view.spriter->play(animation, ms);
                view.render();
                const std::string pose = name + " " + animation + " " + std::to_string(ms) + (right ? " right" : "");
                const engine::Image* piece = view.spriter->getImage(head);
                ASSERT_TRUE(piece != nullptr && piece->texture()) << pose;
                const engine::Rect drawn = drawnBounds(*piece, space);
                expectBarAbove(*view.healthBar, drawn.top(), space, pose);
                const engine::Rect bar = view.healthBar->getBounds(space);
                const double middle = bar.x + bar.width / 2;
                EXPECT_TRUE(middle >= drawn.left() && middle <= drawn.right())
                    << pose << ": the health bar's middle is not over the head, " << middle << " against "
                    << drawn.left() << " to " << drawn.right();
            }
        }
    }
};

TEST_F(ClipPlacementTest, EveryKindStandsInItsBody) {
    struct Case {
        std::string name;
        std::function<std::shared_ptr<BaseUnit>()> make;
        bool turns = true;                                    // Rex only ever faces the town
        bool shadowUnder = true;                              // Rex's long shadow trails its beast's belly
        double builtAt = MATCH_SCALE;                         // the world scale its view was made at
        const char* head = nullptr;                           // the piece a boss's health bar stands over
        std::vector<std::pair<std::string, int>> poses = {};  // where a boss spends its time, by clip ms
    };
    const Case cases[] = {
        {"archer", [&] { return add<Archer>(1, 800, 400); }},
        {"brawler", [&] { return add<Brawler>(1, 800, 400); }},
        {"blackMage", [&] { return add<BlackMage>(1, 800, 400); }},
        {"healer", [&] { return add<Healer>(1, 800, 400); }},
        {"ninja", [&] { return add<Ninja>(1, 800, 400); }},
        {"wizard", [&] { return add<Wizard>(1, 800, 400); }},
        {"tank", [&] { return add<Tank>(1, 800, 400); }},
        {"necromancer", [&] { return add<Necromancer>(1, 800, 400); }},
        {"zombomb", [&] { return place(engine::make<Zombomb>(), 800, 400); }},
        {"voodoo", [&] { return add<Voodoo>(1, 800, 400); }},
        {"engineer", [&] { return add<Engineer>(1, 800, 400); }},
        // Measured standing, past the heap it rises from.
        {"turret",
         [&] {
             auto turret = place(engine::make<EngineerTurret>(), 800, 400);
             turret->idle();
             return turret;
         }},
        {"stormKnight", [&] { return add<StormKnight>(1, 800, 400); }},
        {"dwarf", [&] { return add<Dwarf>(1, 800, 400); }},
        {"vuzeDariv", [&] { return add<VuzeDariv>(1, 800, 400); }},
        {"dreadBack", [&] { return add<Dreadback>(1, 800, 400); }},
        {"squidsworth", [&] { return add<Squidsworth>(1, 800, 400); }},
        {"goblin0", [&] { return add<Goblin>(0, 800, 400); }},
        {"goblin", [&] { return add<Goblin>(1, 800, 400); }},
        {"goblin2", [&] { return add<Goblin>(2, 800, 400); }},
        {"imp", [&] { return add<Imp>(1, 800, 400); }},
        {"imp2", [&] { return add<Imp>(2, 800, 400); }},
        {"skeleton", [&] { return add<Skeleton>(1, 800, 400); }},
        {"skeleton2", [&] { return add<Skeleton>(2, 800, 400); }},
        {"beholder", [&] { return add<Beholder>(1, 800, 400); }},
        {"beholder2", [&] { return add<Beholder>(2, 800, 400); }},
        {"varo", [&] { return add<Varo>(1, 800, 400); }},
        {"kamikaze", [&] { return add<Kamikaze>(1, 800, 400); }},
        {"ogre", [&] { return add<Ogre>(1, 800, 200); }},
        // At rest, on the march, planted for the shells and winding up the fan.
        {"fireGolem",
         [&] { return add<FireGolem>(1, 800, 200); },
         true,
         true,
         MATCH_SCALE,
         "FireGolem_Boss_head",
         {{"idle", 0},
          {"idle", 350},
          {"idle", 1050},
          {"run", 0},
          {"run", 250},
          {"artilleryattack", 0},
          {"artilleryattack", 190},
          {"artilleryattack", 330},
          {"attack", 300},
          {"attack", 1000},
          {"attack", 1300}}},
        {"floaterboss", [&] { return place(engine::make<FloaterBoss>(), 800, 100); }},
        {"rex", [&] { return add<Rex>(1, 200, 100); }, false, false},
        // The fixture's hero was made before the match's scale was set.
        {"hero", [&] { return std::static_pointer_cast<BaseUnit>(hero); }, true, true, 1},
        {"dirivid", [&] { return place(engine::make<Dirivid>(hero), 800, 400); }},
        {"drunk", [&] { return place(engine::make<TownDrunk>(hero, 1), 800, 400); }},
    };
    for (const Case& c : cases) {
        auto unit = c.make();
        if (unit == hero) {
            game->addEntity(hero);
        }
        expectStandsInBody(*unit, c.name, c.turns, c.shadowUnder, c.builtAt);
        // The floater and Rex hide their own bars.
        const bool barShown = c.name != "floaterboss" && c.name != "rex";
        if (unit->type == UnitTypes::ENEMY && barShown) {
            expectBarOnHead(*unit, c.name, c.head, c.poses);
        }
        unit->destroy();
    }
}

}  // namespace
}  // namespace game::test
