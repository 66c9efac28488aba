/*
 * Puts the static state of the model and its services into a known condition before each test and
 * clears it again afterwards. SetUp chooses the shipped data, empties the model and points it at a
 * save file in a temporary folder; a test then adds only the fakes it needs. The recorders turn
 * each post or event into one line of text, so tests can compare plain strings.
 */
#pragma once
/// A fresh game model for one test: the shipped data, a save folder of its own, a desktop device, no services, and
/// the debug trace kept for inspection.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/TempFolder.h"
#include "game/model/DataFiles.h"
#include "game/model/GameModel.h"
#include "game/model/UnitProps.h"
#include "game/services/Analytics.h"
#include "game/services/HighScores.h"

namespace game::test {

/// The shipped data files of the source tree.
inline std::filesystem::path shippedData() {
    return RIFFWARDEN_DATA_DIR;
}

/// Records what reaches the score service; can be made to fail.
class RecordingScores : public IHighScoreService {
public:
    std::vector<std::string> posts;
    bool failing = false;
    void init() override {}
    void postScore(double score, const std::string& category, bool) override {
        fail();
        // The score loses its fraction: 5000.7 is recorded as "score", the category and 5000.
        // Achievements are recorded as the bare id.
        posts.push_back("score " + category + " " + std::to_string(static_cast<long long>(score)));
    }
    void showLeaderboard(const std::string&, bool) override {}
    void loadFriendsScores(const std::string&) override {}
    void showAchievements() override {}
    void postAchievement(const std::string& id, double) override {
        // Throws before anything is recorded, so a failed post leaves no trace in posts.
        fail();
        posts.push_back(id);
    }
    void resetAchievements() override {}

private:
    void fail() const {
        if (failing) {
            throw std::runtime_error("the service is down");
        }
    }
};

class RecordingAnalytics : public IAnalyticsService {
public:
    std::vector<std::string> events;
    void start(const std::string&, const std::string&) override {}
    void event(const std::string& name, const AnalyticsProperties& properties) override {
        // Builds one line from the name and the properties, for example "solo-Stun type=charged".
        std::string line = name;
        for (const auto& [key, value] : properties) {
            line += " " + key + "=" + value;
        }
        events.push_back(line);
    }
    void error(const std::string&, const std::string&) override {}
};

class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to remove it before the object goes
        // away.
        engine::setLogSink([this](std::string_view line) { trace.emplace_back(line); });
        DataFiles::setFolder(shippedData());
        GameModel::clear();
        GameModel::device = {};
        GameModel::sounds = nullptr;
        GameModel::localSaves = nullptr;
        GameModel::cloudSaves = nullptr;
        GameModel::useSaveFile(saveFile());
        // Makes the unit records be read again, so that none are carried over from another test's
        // documents.
        UnitProps::isXmlLoaded = false;
        HighScores::init("Desktop");
        Analytics::init({}, {});
    }
    void TearDown() override {
        GameModel::clear();
        HighScores::init("Desktop");
        Analytics::init({}, {});
        engine::setLogSink(nullptr);
    }

    std::filesystem::path saveFile() const { return folder / "saves.dat"; }

    /// Scores and analytics that record; returned for inspection.
    std::shared_ptr<RecordingScores> recordScores() {
        // The recorder is shared with HighScores, so a test can switch failing on and off after it
        // is installed.
        auto scores = std::make_shared<RecordingScores>();
        HighScores::init("Desktop", scores);
        return scores;
    }
    std::shared_ptr<RecordingAnalytics> recordAnalytics() {
        auto analytics = std::make_shared<RecordingAnalytics>();
        Analytics::init({"Desktop"}, {"id", "key", "", ""}, analytics);
        return analytics;
    }

    // Looks for the text anywhere within a single traced line.
    bool traced(const std::string& part) const {
        for (const std::string& line : trace) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // GoogleTest builds a new fixture for each test, so folder and trace start empty. The folder
    // outlives TearDown, which runs before the members are destroyed.
    engine::test::TempFolder folder;
    std::vector<std::string> trace;
};

}  // namespace game::test
