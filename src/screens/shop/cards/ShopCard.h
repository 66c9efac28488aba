#pragma once
/// One upgrade card of a shop strip. Its front shows the upgrade and its price, its back sells the next level,
/// and the card turns between them. A unit whose card was never opened hides behind a door: a locked door with
/// the number of the wave that unlocks it, or a pulsing unlocked door that slides away at a tap.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "engine/render/Geometry.h"
#include "game/model/ShopItemData.h"
#include "hearth/ui/IButtonDispatcher.h"
#include "hearth/views/SizableGpuView.h"
#include "screens/shop/cards/ShopCardBack.h"
#include "screens/shop/cards/ShopCardFront.h"

namespace screens {

class ShopCard final : public hearth::SizableGpuView, public hearth::IButtonDispatcher {
public:
    explicit ShopCard(std::shared_ptr<game::ShopItemData> item);
    void init() override;
    void destroy() override;
    void updateLayout() override;

    /// Brings the door in line with the save: unlocked units pulse, opened ones lose their door.
    void checkDoorLock();
    /// Slides the door away, then runs the callback once.
    void openDoor(std::function<void()> callback = nullptr);
    void flipToBack();
    void flipToFront();

    void setSelected(bool value);
    bool isSelected() const;
    /// A focus press: the same as a tap on the front.
    void dispatchButtonEvent() override;

    const std::shared_ptr<game::ShopItemData>& item() const { return _item; }
    const std::string& type() const { return _type; }
    const std::shared_ptr<ShopCardFront>& front() const { return _front; }
    const std::shared_ptr<ShopCardBack>& back() const { return _back; }
    bool showingBack() const { return _showingBack; }
    bool isDoorClosed() const { return _isDoorClosed; }
    bool isLocked() const;
    bool isOpened() const;
    /// The wave number on the locked door, or 0 without a sign.
    int doorSignNumber() const { return _signNumber; }
    bool doorPulsing() const;
    /// Whether the door's layer is still on the card.
    bool hasDoor() const { return _door != nullptr; }

    /// Its place in the strip's grid, where an opened card goes back to.
    engine::Point origin;

    /// Those of the front; a flip and the back's details leave them alone.
    double cardWidth() const;
    double cardHeight() const;

    engine::Signal<ShopCard*> frontClicked;

private:
    void closeDoor();
    void startPulse();
    void stopPulse();
    void layOutDoor();
    /// Turns `from` away to its edge, then `to` in from its edge.
    void flip(engine::DisplayObject* from, engine::DisplayObject* to);

    std::shared_ptr<game::ShopItemData> _item;
    std::string _type;
    std::shared_ptr<ShopCardFront> _front;
    std::shared_ptr<ShopCardBack> _back;
    bool _showingBack = false;
    bool _isDoorClosed = false;
    std::shared_ptr<engine::Sprite> _door;
    std::shared_ptr<engine::Image> _doorLocked;
    std::shared_ptr<engine::Image> _doorUnlocked;
    std::shared_ptr<engine::Image> _doorSign;
    std::shared_ptr<engine::TextField> _doorSignText;
    engine::TweenId _pulse = 0;
    std::function<void()> _doorCallback;
    int _signNumber = 0;
};

}  // namespace screens
