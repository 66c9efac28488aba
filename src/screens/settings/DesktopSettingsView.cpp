/*
 * Shows the desktop options as toggles and buttons on one layer and keeps the player's choices in
 * the toggles alone until Apply. The init method builds the controls and then loads their state
 * from the saves and the current locale; presses change the selection, and applyChanges reads it
 * back. A toggle's place in its vector is also its entry in SIZES or LANGUAGES, which ties
 * building, loading and reading together. Apply and Discard both end in close(), whose _closed
 * flag stops repeated closing, applying and layout.
 */
#include "screens/settings/DesktopSettingsView.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "game/model/SaveData.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/locale/LocaleType.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"
#include "hearth/views/ViewManager.h"
#include "screens/settings/KeyBindingsView.h"

namespace screens {

namespace {
using game::GameModel;

// Sizes in parts of the screen's height (the monitor's, not the window's).
constexpr double TITLE_SIZE = 0.1;
constexpr double BUTTON_HEIGHT = 0.09;
constexpr double CAPTION_SIZE = 0.26;  // of a button's height
constexpr double LABEL_SIZE = 0.35;    // of the title's size
constexpr double BINDINGS_HEIGHT = 1.1;
// In touch sizes.
constexpr double SECTION_GAP = 0.8;
constexpr double BUTTON_GAP = 0.2;
// The block fills this much of the view's height, more on a short screen.
constexpr int SHORT_SCREEN = 1000;
constexpr double SHORT_SCREEN_FILL = 0.95;
constexpr double TALL_SCREEN_FILL = 0.8;
// Where the picture is missing, a plain swatch with this shape stands in.
constexpr double TOGGLE_ASPECT = 2.4;
constexpr double WIDE_ASPECT = 3.6;

const std::string WIDE_GREY = "ButtonBgWide-Grey";
const std::string WIDE_GREEN = "ButtonBgWide-Green";
const std::string WIDE_RED = "ButtonBgWide-Red";

// One toggle of a group. The button at index i stands for entry i of its table, so the buttons
// must be made in table order.
struct Choice {
    // Shown as it stands, except that a size caption beginning with 'B' is a key into the strings.
    const char* caption;
    // What is compared with the saved window size or the current locale, and stored when it is
    // applied.
    const char* value;
    const char* name;
};

const Choice SIZES[] = {{"SMALL", "small", "resButtonSmall"},
                        {"MEDIUM", "medium", "resButtonMed"},
                        {"LARGE", "large", "resButtonLarge"},
                        {"BTN_FULLSCREEN", "fullscreen", "resButtonFull"}};
// Each language by its own name, the same in every language.
const Choice LANGUAGES[] = {{"ENGLISH", hearth::LocaleType::EN, "langButtonEn"},
                            {"DEUTSCH", hearth::LocaleType::DE, "langButtonDe"},
                            {"ESPAÑOL", hearth::LocaleType::ES, "langButtonEs"},
                            {"FRANÇAIS", hearth::LocaleType::FR, "langButtonFr"},
                            {"ITALIANA", hearth::LocaleType::IT, "langButtonIt"}};

/// The picture of that name, or a plain swatch when the scene's atlases lack it.
std::shared_ptr<engine::Texture> buttonTexture(const std::string& name, std::uint32_t color) {
    try {
        // A name that cannot be found throws engine::Error, which selects the swatch; other
        // exceptions pass through.
        return hearth::Textures::getTexture(name);
    } catch (const engine::Error&) {
        return hearth::Textures::getColor(color);
    }
}

// Width over height, trusted only when the texture is wider than high: 300 by 100 gives 3, while a
// square texture or one without height gives the fallback.
double aspectOf(const engine::Texture& texture, double fallback) {
    const double aspect = texture.height() > 0 ? texture.width() / texture.height() : 0;
    return aspect > 1 ? aspect : fallback;
}

void sizeButton(hearth::GpuButton& button, double height, double fallbackAspect, double captionSize) {
    button.setImageSize(height * aspectOf(*button.upState(), fallbackAspect), height);
    button.setFontSize(captionSize);
}

/// Lays `row` side by side, `gap` apart, centred on `centre`, with its top at `top`; gives the row's height.
double layRow(const std::vector<hearth::GpuButton*>& row, double centre, double top, double gap) {
    // Starting one gap short cancels the gap added after the last button. Three buttons of 100
    // with a gap of 10 make 320, so around a centre of 200 they start at 40, 150 and 260. An empty
    // row has height 0.
    double width = -gap;
    double height = 0;
    for (const auto* button : row) {
        width += button->width() + gap;
        height = std::max(height, button->height());
    }
    double x = centre - width / 2;
    for (auto* button : row) {
        button->setPosition(x, top);
        x += button->width() + gap;
    }
    return height;
}
}  // namespace

// The order matters: the underlay goes in before the layer so that it lies behind, the layer must
// exist before anything is added to it, and the state is read once the toggles are there.
void DesktopSettingsView::init() {
    hearth::SizableGpuView::init();
    // One unit square, so that updateLayout can set its scale directly to the view's width and
    // height.
    _underlay = engine::make<engine::Quad>(1, 1, 0x000000);
    _underlay->setAlpha(UNDERLAY_ALPHA);
    addChild(_underlay);
    _layer = engine::make<engine::Sprite>();
    addChild(_layer);

    // The size of 1 is a placeholder here and in the labels; updateLayout gives the texts their
    // boxes and font sizes.
    _titleText = hearth::GpuText::getRegular(1, 1, game::Colors::TEXT_ORANGE, engine::HAlign::Center);
    _titleText->setText(hearth::toUpperCase(hearth::Strings::getString("SETTINGS_TITLE")));
    _layer->addChild(_titleText);
    auto label = [this](const char* key) {
        auto text = hearth::GpuText::getRegular(1, 1, 0xFFFFFF, engine::HAlign::Center);
        text->setText(hearth::toUpperCase(hearth::Strings::getString(key)));
        _layer->addChild(text);
        return text;
    };

    _bindingsButton = makeButton(WIDE_GREY, "BTN_KEY_BINDINGS", "bindingsButton");
    _bindingsButton->triggered.add(this, &DesktopSettingsView::onBindingsClicked);
    _resolutionLabel = label("RESOLUTION_TITLE");
    for (const Choice& size : SIZES) {
        // The first letter tells a string key from a literal: BTN_FULLSCREEN is looked up, SMALL,
        // MEDIUM and LARGE are shown as written. A new literal caption must therefore not begin
        // with 'B'.
        const std::string caption = size.caption[0] == 'B'
                                        ? hearth::toUpperCase(hearth::Strings::getString(size.caption))
                                        : std::string(size.caption);
        auto button = makeToggle(caption, size.name);
        // The handler is stored in the button's own signal, so it holds a plain pointer; a shared
        // one would make the button keep itself alive.
        button->triggered.add(this, [this, raw = button.get()] { onSizePressed(raw); });
        _sizeButtons.push_back(button);
    }
    _langLabel = label("LANGUAGE_TITLE");
    for (const Choice& language : LANGUAGES) {
        auto button = makeToggle(language.caption, language.name);
        button->triggered.add(this, [this, raw = button.get()] { onLanguagePressed(raw); });
        _langButtons.push_back(button);
    }
    _soundsLabel = label("SOUNDS_TITLE");
    _musicButton = makeToggle(hearth::toUpperCase(hearth::Strings::getString("SETTINGS_MUSIC")), "soundsMusicButton");
    _musicButton->triggered.add(this, &DesktopSettingsView::onSoundToggled);
    _fxButton = makeToggle(hearth::toUpperCase(hearth::Strings::getString("SETTINGS_FX")), "soundsFxButton");
    _fxButton->triggered.add(this, &DesktopSettingsView::onSoundToggled);
    _applyButton = makeButton(WIDE_GREEN, "BTN_APPLY", "applyButton");
    _applyButton->triggered.add(this, &DesktopSettingsView::onApplyClicked);
    _discardButton = makeButton(WIDE_RED, "BTN_DISCARD", "discardButton");
    _discardButton->triggered.add(this, &DesktopSettingsView::onDiscardClicked);

    // Across the rows, the focus goes by position; this order settles ties.
    setFocusOrder({_bindingsButton, _sizeButtons[0], _sizeButtons[1], _sizeButtons[2], _sizeButtons[3], _langButtons[0],
                   _langButtons[2], _langButtons[3], _langButtons[4], _langButtons[1], _fxButton, _musicButton,
                   _applyButton, _discardButton});
    // The rollover covers the same controls as the focus order, so a new button has to be listed
    // there to get either.
    hearth::RollOverTargets targets(focusOrder().begin(), focusOrder().end());
    _rollOver = engine::make<hearth::RollOverHandler>(std::move(targets));
    // Needs the size, language and sound toggles, which it sets without checking that they exist.
    readCurrentState();
    restoreFocus(true);
}

std::shared_ptr<hearth::ToggleButton> DesktopSettingsView::makeToggle(const std::string& caption,
                                                                      const std::string& name) {
    // The unselected picture comes first, the selected one second. The button gets its size and
    // font size later, in updateLayout.
    auto button = engine::make<hearth::ToggleButton>(buttonTexture(UNSELECTED_TEXTURE, 0x8A8A8A),
                                                     buttonTexture(SELECTED_TEXTURE, 0xE5D022), caption);
    button->setName(name);
    button->setFontName(hearth::GpuText::regularFontName());
    button->setFontColor(game::Colors::TEXT_ALMOST_BLACK);
    _layer->addChild(button);
    return button;
}

std::shared_ptr<hearth::GpuButton> DesktopSettingsView::makeButton(const std::string& texture, const std::string& key,
                                                                   const std::string& name) {
    // The swatch follows the texture's name, so that Apply stays green and Discard red when the
    // pictures are missing; other names get grey.
    const std::uint32_t swatch = texture == WIDE_GREEN ? 0x619D44 : texture == WIDE_RED ? 0xC63030 : 0x8A8A8A;
    auto button = engine::make<hearth::GpuButton>(buttonTexture(texture, swatch),
                                                  hearth::toUpperCase(hearth::Strings::getString(key)));
    button->setName(name);
    button->setFontName(hearth::GpuText::regularFontName());
    button->setFontColor(game::Colors::TEXT_ALMOST_BLACK);
    _layer->addChild(button);
    return button;
}

// Without saves the view shows full screen with music and effects on. A saved size or a locale
// that matches no table entry leaves its group with nothing selected, which the selected...
// getters answer with a fallback.
void DesktopSettingsView::readCurrentState() {
    const auto& saves = GameModel::gameSaves;
    const std::string size = saves ? saves->currentWindowSize : "fullscreen";
    for (std::size_t i = 0; i < _sizeButtons.size(); ++i) {
        _sizeButtons[i]->setSelected(size == SIZES[i].value);
    }
    const std::string locale = hearth::Strings::currentLocale();
    for (std::size_t i = 0; i < _langButtons.size(); ++i) {
        _langButtons[i]->setSelected(locale == LANGUAGES[i].value);
    }
    // The saves store mutes while the toggles show what plays, hence the negation here and again
    // in applyChanges.
    _musicButton->setSelected(!saves || !saves->muteMusic);
    _fxButton->setSelected(!saves || !saves->muteFx);
}

// Makes a group behave like radio buttons by setting each member, including the chosen one, so
// that pressing the selected button again leaves it selected.
void DesktopSettingsView::selectIn(std::vector<std::shared_ptr<hearth::ToggleButton>>& group,
                                   hearth::ToggleButton* chosen) {
    for (const auto& button : group) {
        button->setSelected(button.get() == chosen);
    }
}

void DesktopSettingsView::onSizePressed(hearth::ToggleButton* button) {
    game::Sounds::click();
    selectIn(_sizeButtons, button);
}

void DesktopSettingsView::onLanguagePressed(hearth::ToggleButton* button) {
    game::Sounds::click();
    selectIn(_langButtons, button);
}

// Nothing is muted here; the toggles are read when Apply runs.
void DesktopSettingsView::onSoundToggled() {
    game::Sounds::click();
}

std::string DesktopSettingsView::selectedWindowSize() const {
    for (std::size_t i = 0; i < _sizeButtons.size(); ++i) {
        if (_sizeButtons[i]->isSelected()) {
            return SIZES[i].value;
        }
    }
    // Reached when no size is selected, as after loading a size that is not in the table.
    return "fullscreen";
}

std::string DesktopSettingsView::selectedLocale() const {
    for (std::size_t i = 0; i < _langButtons.size(); ++i) {
        if (_langButtons[i]->isSelected()) {
            return LANGUAGES[i].value;
        }
    }
    // With no language selected this equals the current locale, so applyChanges sees no difference
    // and writes no override.
    return hearth::Strings::currentLocale();
}

bool DesktopSettingsView::musicSelected() const {
    return _musicButton->isSelected();
}

bool DesktopSettingsView::fxSelected() const {
    return _fxButton->isSelected();
}

void DesktopSettingsView::onBindingsClicked() {
    // One bindings view at a time, and none once this view has closed.
    if (_bindingsView || _closed) {
        return;
    }
    _bindingsView = engine::make<KeyBindingsView>();
    _bindingsView->closed.addOnce(this, &DesktopSettingsView::onBindingsClosed);
    _bindingsView->setSize(viewWidth(), viewHeight());
    addChild(_bindingsView);
}

void DesktopSettingsView::onBindingsClosed() {
    _bindingsView.reset();
    // When the bindings close as part of this view's own close(), the flag is already set and the
    // focus is not pulled back to a view that is leaving.
    if (!_closed) {
        restoreFocus();
    }
}

void DesktopSettingsView::onApplyClicked() {
    // Checked before applyChanges, since the guard in close() would come too late to stop a second
    // write.
    if (_closed) {
        return;
    }
    applyChanges();
    close();
}

void DesktopSettingsView::onDiscardClicked() {
    close();
}

// Writes the toggles into the saves and brings sound, language and window into line. Without saves
// it does nothing at all, though Apply still closes the view.
void DesktopSettingsView::applyChanges() {
    auto saves = GameModel::gameSaves;
    if (!saves) {
        return;
    }
    saves->muteMusic = !_musicButton->isSelected();
    saves->muteFx = !_fxButton->isSelected();
    // Heard at once; the solos follow the music at the next full update of the mutes.
    game::Sounds::musicGroup().setMute(saves->muteMusic);
    game::Sounds::fxGroup().setMute(saves->muteFx);
    const std::string locale = selectedLocale();
    // An unchanged language leaves localeOverride as it was, so pressing Apply for another option
    // does not pin the current language.
    if (locale != hearth::Strings::currentLocale()) {
        hearth::Strings::setLocaleOverride(locale);
        saves->localeOverride = locale;
    }
    const std::string size = selectedWindowSize();
    // The window is resized only for a new size; applying a sound change alone leaves it
    // untouched.
    if (size != saves->currentWindowSize) {
        saves->currentWindowSize = size;
        hearth::ViewManager::sizeDesktopWindow(size);
    }
    // Saved after the last field is written, so that one save carries the whole set of choices.
    GameModel::saveGame();
}

void DesktopSettingsView::close() {
    if (_closed) {
        return;
    }
    // Set before anything else, because closing the bindings below calls back into
    // onBindingsClosed, which looks at this flag.
    _closed = true;
    removeFromParent();
    if (_bindingsView) {
        // The local pointer keeps the bindings view alive through its own close(), whose signal
        // leads to onBindingsClosed, where the member is reset.
        auto bindings = std::move(_bindingsView);
        bindings->close();
    }
    removeChildren();
    if (_rollOver) {
        _rollOver->destroy();
    }
    // Dispatched last, when the view has left its parent and its children are gone.
    closing.dispatch();
}

void DesktopSettingsView::destroy() {
    if (_rollOver) {
        _rollOver->destroy();
    }
    if (_bindingsView) {
        auto bindings = std::move(_bindingsView);
        bindings->close();
    }
    // Tearing the view down does not itself dispatch `closing`; listeners hear of it through
    // close().
    closing.removeAll();
    hearth::SizableGpuView::destroy();
}

// Stacks the controls from y 0 downwards in sizes taken from the screen, then scales and centres
// the layer as a block. It does nothing until the view has a width, which the scale depends on.
void DesktopSettingsView::updateLayout() {
    if (_closed || viewWidth() <= 0) {
        return;
    }
    _underlay->setScaleX(viewWidth());
    _underlay->setScaleY(viewHeight());

    // The view's height stands in where the device reports no screen height.
    const int screen = hearth::DeviceUtils::screenHeight() > 0 ? hearth::DeviceUtils::screenHeight() : viewHeight();
    const double hit = hearth::DeviceUtils::hitSize();
    const double titleSize = TITLE_SIZE * screen;
    const double base = engine::toInt(BUTTON_HEIGHT * screen);
    // On a screen 1080 high the base is 97 and the caption 25, doubled to 50 with high resolution
    // textures.
    const double caption = engine::toInt(base * CAPTION_SIZE) * (hearth::Textures::hiRes() ? 2 : 1);
    const double labelSize = LABEL_SIZE * titleSize;
    const double gap = BUTTON_GAP * hit;
    const double section = SECTION_GAP * hit;

    // The buttons are sized first, because the row widths and positions below are read from them.
    for (const auto& button : _sizeButtons) {
        sizeButton(*button, base, TOGGLE_ASPECT, caption);
    }
    for (const auto& button : _langButtons) {
        sizeButton(*button, base, TOGGLE_ASPECT, caption);
    }
    sizeButton(*_musicButton, base, TOGGLE_ASPECT, caption);
    sizeButton(*_fxButton, base, TOGGLE_ASPECT, caption);
    sizeButton(*_bindingsButton, base * BINDINGS_HEIGHT, WIDE_ASPECT, caption);
    sizeButton(*_applyButton, base, WIDE_ASPECT, caption);
    sizeButton(*_discardButton, base, WIDE_ASPECT, caption);

    // The widest row sets the block's width; the title spans it.
    auto rowWidth = [gap](const auto& row) {
        double width = -gap;
        for (const auto& button : row) {
            width += button->width() + gap;
        }
        return width;
    };
    // The sound pair and the Apply and Discard pair are not measured. With the fallback shapes,
    // five languages take 12 button heights plus four gaps, two wide buttons 7.2 heights plus half
    // a gap.
    const double width = std::max({rowWidth(_sizeButtons), rowWidth(_langButtons), _bindingsButton->width()});
    const double centre = width / 2;

    _titleText->setBoxSize(width, titleSize * 1.2);
    _titleText->setFontSize(titleSize);
    _titleText->setPosition(0, 0);
    double y = titleSize * 1.2;
    _bindingsButton->setPosition(centre - _bindingsButton->width() / 2, y);
    y += _bindingsButton->height() + section;

    // Places a label at the running y and moves y below it, so the calls must follow the order on
    // screen.
    auto placeLabel = [&](engine::TextField& text) {
        text.setBoxSize(width, labelSize * 1.2);
        text.setFontSize(labelSize);
        text.setPosition(0, y);
        y += labelSize * 1.2 + gap / 2;
    };
    // Gives layRow plain button pointers whatever the group's element type; they are used for that
    // call alone.
    auto buttons = [](const auto& group) {
        std::vector<hearth::GpuButton*> row;
        for (const auto& button : group) {
            row.push_back(button.get());
        }
        return row;
    };
    placeLabel(*_resolutionLabel);
    y += layRow(buttons(_sizeButtons), centre, y, gap) + section;
    placeLabel(*_langLabel);
    y += layRow(buttons(_langButtons), centre, y, gap) + section;
    placeLabel(*_soundsLabel);
    // The two sound toggles meet around the centre with one gap between them; Apply and Discard
    // below stand half a gap apart.
    _musicButton->setPosition(centre - gap / 2 - _musicButton->width(), y);
    _fxButton->setPosition(centre + gap / 2, y);
    y += _musicButton->height() + 2 * section;
    _applyButton->setPosition(centre - gap / 4 - _applyButton->width(), y);
    _discardButton->setPosition(centre + gap / 4, y);
    y += _applyButton->height();

    const double fill = screen < SHORT_SCREEN ? SHORT_SCREEN_FILL : TALL_SCREEN_FILL;
    // The tighter of height and width wins, and small blocks are enlarged. On a 1920 by 1080
    // screen and view, a block of 1200 by 1080 gets min(0.8, 1.568) = 0.8, so it measures 960 by
    // 864 and lies at 480, 108.
    const double scale = std::min(fill * viewHeight() / y, 0.98 * viewWidth() / width);
    _layer->setScale(scale);
    _layer->setPosition((viewWidth() - width * scale) / 2, (viewHeight() - y * scale) / 2);
    // An open bindings view follows the size of this one.
    if (_bindingsView) {
        _bindingsView->setSize(viewWidth(), viewHeight());
    }
}

}  // namespace screens
