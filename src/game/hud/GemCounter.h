#pragma once
/// The gem over a solo button and the note cost beside it: the gem lights and the number brightens once the hero
/// holds enough notes. The number lives in the panel's text layer, above every picture of the bar.

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "hearth/views/SizableGpuView.h"

namespace game {

class GemCounter : public hearth::SizableGpuView {
public:
    /// `width` is its button's; the cost goes into `textLayer`.
    GemCounter(double width, engine::DisplayObjectContainer* textLayer, bool rightAlign = false);
    void init() override;
    void destroy() override;
    void updateLayout() override;

    /// The note cost, shown as its number.
    double minNotes() const { return _minNotes; }
    void setMinNotes(double value);
    /// Lights the gem and the cost (true) or dims them.
    void enableNotes(bool value);
    bool notesEnabled() const { return _enableNotes; }
    bool rightAlign() const { return _rightAlign; }
    /// Also shows or hides the cost.
    void setShown(bool value);

    const engine::TextField& costText() const { return *_noteText; }
    const engine::Image& gemOn() const { return *_gemOn; }
    const engine::Image& gemOff() const { return *_gemOff; }

private:
    double _width;
    engine::DisplayObjectContainer* _textLayer;  // the panel's, which outlives its gems
    bool _rightAlign;
    std::shared_ptr<engine::Image> _gemOff;
    std::shared_ptr<engine::Image> _gemOn;
    std::shared_ptr<engine::TextField> _noteText;
    bool _enableNotes = true;
    double _minNotes = 0;
};

}  // namespace game
