#pragma once
/// The screen that hosts a match. For now it is the bare screen of the scene changes: it knows its mode, and back
/// quits to the shop, as the match's Quit will.

#include <string>

#include "hearth/views/SizableGpuView.h"

namespace screens {

class MatchScreen final : public hearth::SizableGpuView {
public:
    MatchScreen(std::string mode, bool showStory) : _mode(std::move(mode)), _showStory(showStory) { destroyMe = true; }

    const std::string& mode() const { return _mode; }
    bool showStory() const { return _showStory; }

    bool goBack() override;
    bool isMatchScreen() const override { return true; }

private:
    std::string _mode;
    bool _showStory;
};

}  // namespace screens
