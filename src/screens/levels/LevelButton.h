#pragma once
/// A button of the level select: the framed picture of a time of day, or the wide picture of a challenge, with a
/// label above and one below. A locked time of day shows its locked picture with a dimmed frame and takes no
/// press. A press held and dragged further than a tenth of the button's width outside it is given up.

#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "hearth/ui/IButtonDispatcher.h"
#include "hearth/views/SizableGpuView.h"

namespace engine {
class TouchEvent;
class FlattenFilter;
}  // namespace engine

namespace screens {

class LevelButton final : public hearth::SizableGpuView, public hearth::IButtonDispatcher {
public:
    /// The art of one type of button; a wide one has no locked picture.
    struct Art {
        const char* picture;
        const char* lockedPicture;
        const char* frame;
        bool wide;
    };
    static Art artOf(const std::string& type);

    static constexpr double PRESSED_SCALE = 0.95;
    static constexpr double PRESSED_SCALE_WIDE = 0.98;
    static constexpr double DRAG_MARGIN = 0.1;  // of the button's width

    explicit LevelButton(std::string type, std::string topLabel = "", std::string bottomLabel = "");
    void init() override;
    void updateLayout() override;

    /// The time of day or challenge: it picks the art and is what `clicked` carries.
    const std::string& type() const { return _type; }
    engine::Signal<const std::string&> clicked;

    bool enabled() const { return _enabled; }
    void setEnabled(bool value);
    bool isMouseDown() const { return _mouseDown; }
    bool isWide() const { return _art.wide; }
    /// The drag margin, in stage points.
    double paddingSize() const { return _paddingSize; }

    /// The press as a finger makes it, in stage points; the touch handler calls these.
    void press();
    void dragTo(double globalX, double globalY);
    void release();
    void cancelPress();

    void dispatchButtonEvent() override;

private:
    void onTouch(engine::TouchEvent& event);
    void setMouseDown(bool value);
    void fire();
    void makeLabels();
    void refreshCache();

    std::string _type;
    std::string _topLabelValue;
    std::string _bottomLabelValue;
    Art _art;
    bool _enabled = true;
    bool _mouseDown = false;
    double _paddingSize = 0;
    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<engine::Image> _border;
    std::shared_ptr<engine::DisplayObject> _topLabel;
    std::shared_ptr<engine::DisplayObject> _bottomLabel;
    std::shared_ptr<engine::FlattenFilter> _cache;
};

}  // namespace screens
