/*
 * Runs the whole boot against a test host and checks at which moment of the host's time each stage
 * comes. `start` describes a device, wires the boot's callbacks to fields of the fixture and
 * begins the boot; each test then advances the host with `run` and reads the noted times, the
 * profile, the splash or the turns. The boot is static and shared by the process, so the teardown
 * clears it for the next test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Bootstrapper.h"
#include "app/GameApp.h"
#include "engine/host/TestHost.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/RuntimeUtils.h"

namespace app {
namespace {

using namespace std::chrono_literals;

/// The boot alone on a test host, on a simulated phone or desktop, with a GPU probe that answers when told.
class BootstrapperTest : public ::testing::Test {
protected:
    // The boot holds callbacks into this fixture and pointers to its host and game, so it is
    // cleared here, while those members still exist.
    void TearDown() override {
        Bootstrapper::clear();
        std::filesystem::remove_all(home);
    }

    void start(const std::string& os, bool answerAtOnce, const std::string& model = "") {
        // The process id keeps test processes that run side by side out of each other's folder.
        home = std::filesystem::temp_directory_path() / ("boot-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(home);
        engine::SystemInfo system = host.system();
        system.os = os;
        if (!model.empty()) {
            system.manufacturer = "Android Amazon";
            system.buildProperties["ro.product.model"] = model;
        }
        system.storageFolder = home;
        host.setSystem(system);
        hearth::RuntimeUtils::init(system, "test", "1");
        hearth::DeviceUtils::init(system, 1280, 720,
                                  os == "Linux" ? std::optional<std::string>("Desktop") : std::nullopt);
        // Connected before the start, so that the completion cannot come before anyone listens.
        Bootstrapper::completed.add(owner.get(), [this] { completedAt = host.time().now(); });
        Bootstrapper::Options options;
        options.host = &host;
        options.app = &game;
        // Answers inside the call, or keeps the callback so that a test can send the answer as
        // late as it likes.
        options.probeExtendedProfile = [this, answerAtOnce](std::function<void(bool)> answer) {
            probedAt = host.time().now();
            if (answerAtOnce) {
                answer(true);
            } else {
                pendingAnswer = std::move(answer);
            }
        };
        options.rootCreated = [this] { rootAt = host.time().now(); };
        options.deviceOrientation = [this] { return held; };
        options.setStageOrientation = [this](const std::string& turned) { turns.push_back(turned); };
        Bootstrapper::start(std::move(options));
    }

    engine::TestHost host{{.window = {.width = 1280, .height = 720}}};
    GameApp game{host};
    std::shared_ptr<engine::Object> owner = engine::make<engine::Object>();
    std::function<void(bool)> pendingAnswer;
    // Empty until the stage has happened, which lets a test assert that one has not come yet.
    std::optional<engine::Ms> probedAt, rootAt, completedAt;
    std::filesystem::path home;
    std::string held = "default";
    std::vector<std::string> turns;
};

TEST_F(BootstrapperTest, OnTheDesktopTheMakersLogoPlaysThenTheDisplayStartsAndTheBootCompletes) {
    start("Linux", true);
    host.run(600ms);
    ASSERT_NE(Bootstrapper::splash(), nullptr);
    EXPECT_TRUE(Bootstrapper::splash()->animated());
    EXPECT_FALSE(probedAt);
    host.run(3000ms);
    // The size settles at the first poll after 500 ms; the logo plays its 107 frames after the first, then the
    // probe, 200 ms, the start, and the boot completes 500 ms after the logo.
    ASSERT_TRUE(probedAt && rootAt && completedAt);
    // 107 frames at 60 a second last 1783 ms, so the probe is due near 2299 ms. The tolerance of
    // 20 ms is a little more than one frame.
    EXPECT_NEAR(probedAt->count(), 516 + 107 * 1000.0 / 60, 20);
    EXPECT_NEAR((*rootAt - *probedAt).count(), 200, 20);
    EXPECT_NEAR((*completedAt - *probedAt).count(), 500, 20);
    EXPECT_EQ(Bootstrapper::profile(), Bootstrapper::EXTENDED_PROFILE);
}

TEST_F(BootstrapperTest, ASlowProbeOnIOSDelaysTheMakersLogoAndTheBootStillCompletes) {
    start("iPhone OS 16.1 iPhone14,2", false);
    host.run(1700ms);
    // The probe starts when the publisher's logo has faded in.
    ASSERT_TRUE(probedAt);
    EXPECT_FALSE(Bootstrapper::splash()->animated());
    host.run(5000ms);
    // The probe has been waiting for its answer for seconds, and neither the root nor the
    // completion may come without it.
    EXPECT_FALSE(rootAt);
    EXPECT_FALSE(completedAt);
    // The still logo has left the display by now, although the boot is still waiting.
    EXPECT_EQ(Bootstrapper::splash()->parent(), nullptr);

    pendingAnswer(false);
    host.run(800ms);
    ASSERT_TRUE(rootAt);
    // The refusal selects the baseline profile; the root and the animated logo follow only after
    // it.
    EXPECT_EQ(Bootstrapper::profile(), Bootstrapper::BASELINE_PROFILE);
    ASSERT_NE(Bootstrapper::splash(), nullptr);
    EXPECT_TRUE(Bootstrapper::splash()->animated());
    host.run(3000ms);
    EXPECT_TRUE(completedAt);
}

TEST_F(BootstrapperTest, TabletsThatComeUpTurnedWrongGetEachNewLandscapeTurnPassedOnOnceASecond) {
    start("Android 4.4", true, "KFTHWI");
    host.run(1100ms);
    EXPECT_TRUE(turns.empty());
    held = Bootstrapper::ROTATED_LEFT;
    host.run(1000ms);
    // The same turn is now held for three seconds in all and must still add a single entry.
    host.run(2000ms);
    // Not a landscape turn, so it must leave no entry between the two that are expected.
    held = "upsideDown";
    host.run(1000ms);
    held = Bootstrapper::ROTATED_RIGHT;
    host.run(1000ms);
    EXPECT_EQ(turns, (std::vector<std::string>{Bootstrapper::ROTATED_LEFT, Bootstrapper::ROTATED_RIGHT}));
}

TEST_F(BootstrapperTest, OtherDevicesAreNotTurnedByHand) {
    // The same system text as in the tablet test with another model, so it is the model that
    // decides.
    start("Android 4.4", true, "Nexus7");
    held = Bootstrapper::ROTATED_LEFT;
    host.run(3000ms);
    EXPECT_TRUE(turns.empty());
}

}  // namespace
}  // namespace app
