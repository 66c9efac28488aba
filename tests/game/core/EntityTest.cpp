// An entity's end from inside its own frame, state or health signal, and the release of what it holds of
// others, so that a torn-down match leaves nothing allocated.

#include <gtest/gtest.h>

#include "game/core/MatchFixture.h"
#include "game/core/StateMachine.h"
#include "game/core/Weapon.h"

namespace game::test {
namespace {

/// A state that ends its own unit on its first frame and then keeps reading it.
class SelfEndingState final : public IState {
public:
    explicit SelfEndingState(Entity* unit) : unit(unit) {}
    void enter() override {}
    void exit() override {}
    // Reads and writes its own fields after ending the unit, so the state must stay in memory
    // until this call returns, even though the ended unit lets go of its states.
    void update(double) override {
        unit->destroy();
        framesAfterEnd += unit->isDestroyed() ? 1 : 0;
        chased.reset();
    }
    // Drops the hold on another entity, which could otherwise keep the two alive through each
    // other.
    void releaseReferences() override { chased.reset(); }

    // A plain pointer, as the unit already holds the state through its state machine.
    Entity* unit;
    int framesAfterEnd = 0;
    std::shared_ptr<Entity> chased;
};

TEST_F(MatchTest, AnEntityHeldOnlyByTheMatchMayEndInsideItsOwnFrame) {
    std::weak_ptr<Entity> watched;
    {
        auto probe = addProbe(1);
        // The callback is stored in the probe itself, so capturing a shared pointer would make the
        // probe keep itself alive and the last check would fail.
        probe->onUpdate = [raw = probe.get()] { raw->destroy(); };
        watched = probe;
    }
    clock->advance(engine::Ms{17});
    // Clock and tick are driven by hand, so the checks can look between the end of the tick and
    // the release.
    game->tick();
    EXPECT_TRUE(game->entities().empty());
    EXPECT_FALSE(watched.expired()) << "the memory must last until the turn ends";
    engine::releaseRetired();
    EXPECT_TRUE(watched.expired());
}

TEST_F(MatchTest, AStateMayEndItsOwnUnit) {
    std::weak_ptr<SelfEndingState> watched;
    {
        auto probe = addProbe(1);
        probe->state = std::make_shared<StateMachine>();
        auto state = engine::make<SelfEndingState>(probe.get());
        state->chased = addProbe(2);
        probe->state->changeStateInstance(state);
        watched = state;
    }
    frame();
    // Only the chased entity is left; losing its pursuer does not end it.
    EXPECT_EQ(game->entities().size(), 1U);
    EXPECT_TRUE(watched.expired()) << "the ended unit let go of its states";
}

TEST_F(MatchTest, AHurtListenerMayEndTheEntityItHurts) {
    int died = 0;
    {
        auto probe = addProbe(1);
        probe->health = std::make_shared<Health>(probe.get(), 1);
        // The listener ends the entity in the middle of a hit that is also deadly, 5 against 1,
        // before the death would be signalled.
        probe->health->hurt.add(probe.get(), [raw = probe.get()] { raw->destroy(); });
        probe->health->died.add(game.get(), [&] { ++died; });
    }
    std::shared_ptr<Entity> listed = game->entities().front();
    Entity* raw = listed.get();
    // Leaves the match as the only owner, so the destroy inside the hit gives up the last lasting
    // hold. The plain pointer is good only until the release below.
    listed.reset();
    EXPECT_TRUE(raw->hit(5));
    EXPECT_TRUE(raw->isDestroyed());
    EXPECT_EQ(died, 0) << "the health ended with the entity and its listeners went with it";
    EXPECT_TRUE(raw->isDead());
    engine::releaseRetired();
}

TEST_F(MatchTest, EndedEntitiesLetGoOfEachOtherSoNothingStaysAllocated) {
    auto hero = addProbe(1);
    auto follower = addProbe(2);
    auto party = std::make_shared<EntityList>(EntityList{hero, follower});
    // These links form circles: the two name each other as friend, and both hold the list that
    // holds them.
    hero->friendOf = follower;
    follower->friendOf = hero;
    hero->targets = party;
    follower->group = party;
    hero->weapon = engine::make<Weapon>(hero.get());
    hero->weapon->targets = party;
    // Ending works in two steps: the entity leaves its group at once, but its links to others are
    // cut only at the release, so code still running in this turn can read them.
    follower->destroy();
    EXPECT_EQ(party->size(), 1U) << "it left its group";
    EXPECT_EQ(follower->friendOf, hero) << "still readable until the turn ends";
    engine::releaseRetired();
    EXPECT_EQ(follower->friendOf, nullptr);
    EXPECT_EQ(follower->group, nullptr);
    EXPECT_NE(follower->body, nullptr) << "body, view and weapon stay";
    EXPECT_NE(follower->view, nullptr);
    // The hero is never destroyed here; the teardown's release breaks its circles all the same.
}

TEST_F(MatchTest, ResetSilencesDestroyedButTheEntityStillLeavesItsGroupAndEndsItsHealth) {
    auto probe = engine::make<Probe>(1, nullptr);
    auto group = std::make_shared<EntityList>(EntityList{probe});
    probe->group = group;
    probe->health = std::make_shared<Health>(probe.get(), 3);
    int heard = 0;
    probe->destroyed.add(game.get(), [&] { ++heard; });
    // The reset drops the listeners of the destroyed signal, so leaving the group and ending the
    // health cannot depend on that signal.
    probe->reset();
    probe->destroy();
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(group->empty());
    EXPECT_EQ(probe->health->entity, nullptr);
}

TEST(EntityBase, HasNoComponentsAndItsFramesDoNothing) {
    auto entity = engine::make<Entity>();
    entity->update();
    entity->render();
    EXPECT_FALSE(entity->isDead());
    // With no health to take it, the hit is refused.
    EXPECT_FALSE(entity->hit(1));
}

}  // namespace
}  // namespace game::test
