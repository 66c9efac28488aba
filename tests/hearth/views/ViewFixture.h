/*
 * Gives view tests a stage, a test host, an animation clock and a shared log. Each LoggingScreen
 * adds its name and the call it received to that log, so a test can compare the whole order of
 * calls as one string.
 */
#pragma once
// A test host with a stage, and a screen that writes down what the screen manager does with it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationClock.h"
#include "engine/display/Stage.h"
#include "engine/host/TestHost.h"
#include "hearth/views/SizableGpuView.h"

namespace hearth {

// Events are joined by single spaces; an empty log gives an empty string.
struct ScreenLog {
    std::vector<std::string> events;
    std::string joined() const {
        std::string all;
        for (const auto& event : events) {
            all += (all.empty() ? "" : " ") + event;
        }
        return all;
    }
};

/// A screen that takes part in back and next.
class LoggingScreen : public SizableGpuView {
public:
    // The log is kept by reference and must outlive the screen.
    LoggingScreen(ScreenLog& log, std::string name, bool destroyOnReplace = true, bool handlesBack = true)
        : _log(log), _name(std::move(name)), _handlesBack(handlesBack) {
        destroyMe = destroyOnReplace;
    }

    void updateLayout() override {
        _log.events.push_back(_name + ":layout " + std::to_string(viewWidth()) + "x" + std::to_string(viewHeight()));
    }
    void transitionIn() override { _log.events.push_back(_name + ":in"); }
    void destroy() override {
        _log.events.push_back(_name + ":destroy");
        SizableGpuView::destroy();
    }
    // Logs before running onBack, so whatever the handler causes comes later in the log. The
    // result is read from a member after the handler, so the screen must stay alive even if the
    // handler replaces it.
    bool goBack() override {
        _log.events.push_back(_name + ":back");
        if (onBack) {
            onBack();
        }
        return _handlesBack;
    }
    void goNext() override { _log.events.push_back(_name + ":next"); }
    bool isMatchScreen() const override { return match; }

    std::function<void()> onBack;
    bool match = false;

private:
    ScreenLog& _log;
    std::string _name;
    bool _handlesBack;
};

class ViewFixture : public ::testing::Test {
protected:
    // Retired screens refer to the fixture's log, so they are released before the members are
    // destroyed.
    void TearDown() override { engine::releaseRetired(); }

    engine::TestHost host;
    std::shared_ptr<engine::Stage> stage = engine::make<engine::Stage>(800, 600);
    engine::AnimationClock animations;
    ScreenLog log;
};

}  // namespace hearth
