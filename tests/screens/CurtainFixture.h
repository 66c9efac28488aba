/*
 * Puts a picture-only set of curtain art and a recording focus link around a stage and a test
 * clock. The tip factory keeps the texts it was asked for in `madeTips`, and the focus link keeps
 * its last on/off state in `focusOn`, so a test reads both as plain values.
 */
#pragma once
// A test host with a stage, and the curtain's pictures as plain sizes: enough to lay it out and run it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/host/TestHost.h"
#include "hearth/views/FocusLink.h"
#include "screens/LoadingView.h"

namespace screens {

// Regions share one static sheet around a default-made GL texture, so just the width and height
// mean something.
inline std::shared_ptr<engine::Texture> picture(double width, double height) {
    static const auto sheet = engine::Texture::fromGl(std::make_shared<engine::GlTexture>());
    return engine::Texture::region(sheet, {0, 0, width, height});
}

class CurtainFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook captures this fixture, so TearDown must replace it before the fixture is gone.
        hearth::FocusLink::install({.setTargets = {}, .setFocus = {}, .setEnabled = [this](bool on) { focusOn = on; }});
    }
    void TearDown() override {
        hearth::FocusLink::install({});
        engine::releaseRetired();
    }

    LoadingArt art() {
        LoadingArt art;
        art.bar = picture(64, 24);
        art.barShading = picture(32, 16);
        art.centerBuckle = picture(60, 60);
        art.centerTab = picture(80, 40);
        art.sideTab = picture(30, 40);
        art.spinner = picture(90, 90);
        art.skull = picture(50, 50);
        art.tipStripBg = picture(16, 60);
        art.scratches = {picture(40, 20), picture(30, 30), picture(20, 40)};
        // Captures the fixture too; the box takes the text as its name.
        art.tipText = [this](const std::string& text, int width, int height) {
            madeTips.push_back(text);
            auto box = std::make_shared<engine::Quad>(width, height);
            box->setName(text);
            return box;
        };
        return art;
    }

    engine::TestHost host;
    std::shared_ptr<engine::Stage> stage = engine::make<engine::Stage>(800, 600);
    std::vector<std::string> madeTips;
    bool focusOn = true;
};

}  // namespace screens
