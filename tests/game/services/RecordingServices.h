/*
 * Implements the score and analytics interfaces with doubles that turn incoming calls into short
 * strings and append them to a public `calls` vector in the order they arrive. A test hands a
 * double to the code under test and then compares the vector with the lines it expects, so the
 * wording built here is part of those tests.
 */
#pragma once
/// Outside services that write down what reaches them, one line a call, for the facades' tests.

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/services/Analytics.h"
#include "game/services/HighScores.h"

namespace game::test {

class RecordingScoreService final : public IHighScoreService {
public:
    explicit RecordingScoreService(std::string name = "scores") : name(std::move(name)) {}

    std::string name;
    std::vector<std::string> calls;

    // Asking leaves no line in `calls`; the answer is false until `init` has run.
    bool isInitComplete() const override { return initialised; }
    void init() override {
        initialised = true;
        calls.push_back("init");
    }
    void postScore(double score, const std::string& category, bool isTime) override {
        // The flag shows only as a trailing word: 181.5 on `survival` with `isTime` set becomes
        // `score 181.5 survival time`.
        calls.push_back(fmt::format("score {} {}{}", score, category, isTime ? " time" : ""));
    }
    void showLeaderboard(const std::string& category, bool allTime) override {
        calls.push_back("board " + category + (allTime ? " all-time" : ""));
    }
    void loadFriendsScores(const std::string& category) override { calls.push_back("friends " + category); }
    void showAchievements() override { calls.push_back("achievements"); }
    void postAchievement(const std::string& id, double percentage) override {
        calls.push_back(fmt::format("achievement {} {}", id, percentage));
    }
    void resetAchievements() override { calls.push_back("reset"); }

private:
    bool initialised = false;
};

class RecordingAnalyticsService final : public IAnalyticsService {
public:
    std::vector<std::string> calls;
    /// Throws from `start`, quoting the key as a careless client might.
    bool failsToStart = false;

    void start(const std::string& key, const std::string& version) override {
        if (failsToStart) {
            // Thrown before the line is added, so a refused start leaves `calls` as it was.
            throw std::runtime_error("rejected key " + key);
        }
        calls.push_back("start " + key + " " + version);
    }
    void event(const std::string& name, const AnalyticsProperties& properties) override {
        std::string line = "event " + name;
        // Pairs follow in the container's iteration order, which an expected line has to match;
        // with no properties the line ends after the name.
        for (const auto& [key, value] : properties) {
            line += " " + key + "=" + value;
        }
        calls.push_back(line);
    }
    void error(const std::string& errorId, const std::string& message) override {
        calls.push_back("error [" + errorId + "] " + message);
    }
};

}  // namespace game::test
