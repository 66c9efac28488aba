#pragma once
/// One wave on the wave map: a square (a darker, skulled one for a boss), a badge on a wave that unlocks a unit
/// still locked, a check mark once the wave is won, and a tombstone where the hero fell or fell furthest before.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game {

class WaveIcon : public engine::Sprite {
public:
    static inline const std::string COMPLETE = "complete";
    static inline const std::string IN_PROGRESS = "inProgress";
    static inline const std::string UNCOMPLETE = "uncomplete";

    WaveIcon(int index, bool isBoss, bool isBonus, std::optional<std::string> unlockType = std::nullopt);
    void init() override;
    void destroy() override;

    void setState(const std::string& state, bool ignoreUnlocks = false);
    const std::string& state() const { return _state; }
    void showTombstone(bool value, bool animate = false);

    int waveIndex() const { return _waveIndex; }
    bool isBoss() const { return _isBoss; }
    const std::optional<std::string>& unlockType() const { return _unlockType; }
    double iconWidth() const { return _square->width(); }
    double iconHeight() const { return _square->height(); }

    /// Whether each part is on the icon now.
    bool hasCheckMark() const { return _checkMark->parent() != nullptr; }
    bool hasBadge() const { return _badge && _badge->parent() != nullptr; }
    bool badgeShown() const { return hasBadge() && _badge->alpha() > 0; }
    bool hasSkull() const { return _skull && _skull->parent() != nullptr; }
    bool hasTombstone() const { return _tombstone->parent() != nullptr; }

    /// The wave's unit may now be unlocked.
    engine::Signal<WaveIcon*> unlockComplete;
    /// A falling tombstone has landed.
    engine::Signal<> tombstoneTweenComplete;

private:
    std::shared_ptr<engine::Image> centred(const char* texture) const;

    int _waveIndex;
    bool _isBoss;
    bool _isBonus;
    std::optional<std::string> _unlockType;
    std::string _state;
    std::shared_ptr<engine::Image> _square;
    std::shared_ptr<engine::Image> _skull;
    std::shared_ptr<engine::Image> _badge;
    std::shared_ptr<engine::Image> _checkMark;
    std::shared_ptr<engine::Image> _tombstone;
};

}  // namespace game
