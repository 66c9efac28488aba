/*
 * Builds a row from an unseen button, an on face, an off face and a label, and sends a press on
 * the button or either face through one handler. That handler flips the state unless told not to,
 * then tells the listeners. Both faces exist throughout, and the state only picks which one is
 * visible. init makes the parts, so setting the state, the text or the layout must come after it.
 */
#include "game/dialogs/ToggleSwitch.h"

#include "engine/display/ButtonBase.h"
#include "engine/display/Quad.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
/// The invisible button under the whole row.
class HitArea final : public engine::ButtonBase {
public:
    void init() override {
        engine::ButtonBase::init();
        _quad = engine::make<engine::Quad>(1, 1);
        _quad->setAlpha(ToggleSwitch::HIT_ALPHA);
        addChild(_quad);
    }
    // The quad is one unit square, so its scale factors are its size: 400 and 60 make it 400 by
    // 60.
    void setSize(double width, double height) {
        _quad->setScaleX(width);
        _quad->setScaleY(height);
    }

private:
    std::shared_ptr<engine::Quad> _quad;
};
}  // namespace

ToggleSwitch::ToggleSwitch(std::string label, bool preventToggle)
    : preventToggle(preventToggle), _label(std::move(label)) {}

std::shared_ptr<hearth::GpuButton> ToggleSwitch::makeFace(const std::string& texture, const std::string& captionKey) {
    auto face = engine::make<hearth::GpuButton>(hearth::Textures::getTexture(texture),
                                                hearth::toUpperCase(hearth::Strings::getString(captionKey)));
    face->setFontName(hearth::GpuText::regularFontName());
    face->setFontColor(Colors::TEXT_ALMOST_BLACK);
    face->triggered.add(this, &ToggleSwitch::dispatchButtonEvent);
    addChild(face);
    return face;
}

void ToggleSwitch::init() {
    hearth::SizableGpuView::init();
    // Added before the faces and the label, so it lies beneath them.
    _hitArea = engine::make<HitArea>();
    _hitArea->triggered.add(this, &ToggleSwitch::dispatchButtonEvent);
    addChild(_hitArea);
    _onFace = makeFace(ON_FACE, "TOGGLE_ON");
    _offFace = makeFace(OFF_FACE, "TOGGLE_OFF");
    _labelField =
        hearth::GpuText::getRegular(1, 1, Colors::TEXT_LIGHT_TAN, engine::HAlign::Left, engine::VAlign::Center);
    _labelField->setText(_label);
    addChild(_labelField);
    setEnabled(false);
}

void ToggleSwitch::destroy() {
    toggled.removeAll();
    removeChildren();
    hearth::SizableGpuView::destroy();
}

// Swaps the faces without telling `toggled`, so an owner can set a state without setting off its
// own listeners.
void ToggleSwitch::setEnabled(bool value) {
    _enabled = value;
    _onFace->setVisible(value);
    _offFace->setVisible(!value);
}

void ToggleSwitch::setOnText(const std::string& text) {
    _onFace->setText(text);
}

void ToggleSwitch::dispatchButtonEvent() {
    // Flipped before the listeners are told, so they read the new state from `enabled()`. With
    // `preventToggle` the state stays as it was, but the press is still told.
    if (!preventToggle) {
        setEnabled(!_enabled);
    }
    toggled.dispatch();
    Sounds::click();
}

void ToggleSwitch::updateLayout() {
    const double width = viewWidth();
    const double height = viewHeight();
    // The cast holds because init makes this object as a HitArea.
    static_cast<HitArea&>(*_hitArea).setSize(width, height);
    for (const auto& face : {_onFace, _offFace}) {
        // Each face keeps its texture's proportions at the row's full height, flush with the right
        // end: a 160 by 80 texture in a 400 by 60 row becomes 120 by 60 at x = 280.
        const auto& texture = face->upState();
        const double aspect = texture->width() / texture->height();
        face->setImageSize(height * aspect, height);
        face->setFontSize(height * (hearth::Strings::isEnglish ? CAPTION_SIZE : CAPTION_SIZE_OTHER));
        face->setText(face->text());
        face->setPosition(width - height * aspect, 0);
    }
    // In a row 60 high the label is 36 high and starts at y = 12, which centres it.
    _labelField->setBoxSize(width, height * LABEL_SIZE);
    _labelField->setFontSize(height * LABEL_SIZE);
    _labelField->setPosition(0, height * (1 - LABEL_SIZE) / 2);
}

}  // namespace game
