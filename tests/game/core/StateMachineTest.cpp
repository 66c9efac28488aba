// The class-keyed state machine: cached states, the lock, going back and forth, nested changes; and the match's
// object pool.

#include <gtest/gtest.h>

#include <string>

#include "game/core/ObjectPool.h"
#include "game/core/StateMachine.h"

namespace game {
namespace {

/// A state that writes down its calls as "<name>+" on enter and "<name>-" on exit.
class Logged : public IState {
public:
    // The entry is written before onEnter runs, so the entries of a change made inside it follow
    // this state's own "+".
    void enter() override {
        log->append(name() + "+");
        if (onEnter) {
            onEnter();
        }
    }
    void exit() override { log->append(name() + "-"); }
    void update(double time) override { updated += time; }
    virtual std::string name() const = 0;

    std::string* log = &sharedLog();
    std::function<void()> onEnter;
    double updated = 0;

    // One string for all states shows the order of calls across them. It outlives each test, so
    // the fixture clears it in SetUp.
    static std::string& sharedLog() {
        static std::string text;
        return text;
    }
};

// The machine tells states apart by class, so each state needs a type of its own; two objects of
// one class would share a place.
class A final : public Logged {
    std::string name() const override { return "A"; }
};
class B final : public Logged {
    std::string name() const override { return "B"; }
};
class C final : public Logged {
    std::string name() const override { return "C"; }
};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override { Logged::sharedLog().clear(); }
    const std::string& log() const { return Logged::sharedLog(); }
    StateMachine machine;
};

// The second change to A writes nothing and leaves no previous state. Priming decides which
// instance is used: the current state is the very object handed in, not a new A.
TEST_F(StateMachineTest, KeepsOneInstancePerClassAndIgnoresAChangeToTheCurrentOne) {
    auto primed = engine::make<A>();
    machine.primeStates(primed);
    machine.changeState<A>();
    machine.changeState<A>();
    EXPECT_EQ(machine.currentState(), primed);
    EXPECT_EQ(machine.previousState(), nullptr);
    machine.changeState<B>();
    auto madeB = machine.currentState();
    machine.changeState<A>();
    machine.changeState<B>();
    EXPECT_EQ(machine.currentState(), madeB) << "a state made on first request is kept";
    EXPECT_EQ(log(), "A+A-B+B-A+A-B+");
}

// While locked, changes by class and going back are dropped, not queued. changeStateInstance
// passes the lock and does not skip the current state either: A exits and enters again, and so
// becomes its own previous state.
TEST_F(StateMachineTest, TheLockIgnoresChangesButNotUpdatesNorInstanceChanges) {
    machine.changeState<A>();
    machine.setLocked(true);
    machine.changeState<B>();
    machine.goToPreviousState();
    EXPECT_EQ(log(), "A+");
    machine.update(17);
    EXPECT_EQ(std::static_pointer_cast<Logged>(machine.currentState())->updated, 17);
    auto current = machine.currentState();
    machine.changeStateInstance(current);
    EXPECT_EQ(log(), "A+A-A+");
    EXPECT_EQ(machine.previousState(), current);
    machine.setLocked(false);
    machine.changeState<B>();
    EXPECT_EQ(log(), "A+A-A+A-B+");
}

// Each step back makes the state just left the previous one, so two steps from B lead to A and
// then to B again. Going to the next state does not use it up.
TEST_F(StateMachineTest, PreviousGoesBackAndForthAndNextStaysSet) {
    machine.changeState<A>();
    machine.changeState<B>();
    machine.goToPreviousState();
    machine.goToPreviousState();
    EXPECT_EQ(log(), "A+A-B+B-A+A-B+");
    machine.setNextState<C>();
    machine.goToNextState();
    EXPECT_NE(machine.nextState(), nullptr);
    EXPECT_EQ(machine.currentState(), machine.nextState());
}

TEST_F(StateMachineTest, AChangeFromInsideEnterRunsNested) {
    machine.changeState<A>();
    // The lookup makes B before it is ever entered, so the hook can be attached to the instance
    // that the change will use.
    std::static_pointer_cast<Logged>(machine.lookup<B>())->onEnter = [this] { machine.changeState<C>(); };
    machine.changeState<B>();
    // C is entered while the change to B is still under way. The machine must have B as its
    // current state before calling enter and must not set it again afterwards, or C would be lost.
    EXPECT_EQ(log(), "A+A-B+B-C+");
    EXPECT_EQ(machine.currentState(), machine.lookup<C>());
    EXPECT_EQ(machine.previousState(), machine.lookup<B>());
}

TEST_F(StateMachineTest, PrimingReplacesRemovingNeedsTheSameInstanceClearingKeepsTheRunningOne) {
    auto first = engine::make<A>();
    auto second = engine::make<A>();
    machine.primeStates(first, second);
    EXPECT_EQ(machine.lookup<A>(), second);
    // Removing compares instances, not classes: the first A has already been replaced, so the
    // second one stays.
    machine.removeStates(first);
    EXPECT_EQ(machine.lookup<A>(), second);
    machine.changeState<A>();
    // Clearing empties the cache but does not exit the running state, which still gets its
    // updates. The next change to A finds none cached and makes a new one.
    machine.clearStates();
    machine.update(5);
    EXPECT_EQ(second->updated, 5);
    machine.changeState<A>();
    EXPECT_NE(machine.currentState(), second);
}

struct Marker {
    explicit Marker(int size = 0) : size(size) {}
    int size;
};

// Marker is declared in this file, so its pool starts empty. The objects come back in the order 2,
// 1, and the third request finds nothing left and builds one with the argument 9.
TEST(GameObjectPool, HandsBackTheLastPutFirstThenBuildsNew) {
    auto a = std::make_shared<Marker>(1);
    auto b = std::make_shared<Marker>(2);
    ObjectPool::disposeObject(a);
    ObjectPool::disposeObject(b);
    EXPECT_EQ(ObjectPool::getObject<Marker>(9), b);
    EXPECT_EQ(ObjectPool::getObject<Marker>(9), a);
    EXPECT_EQ(ObjectPool::getObject<Marker>(9)->size, 9);
}

}  // namespace
}  // namespace game
