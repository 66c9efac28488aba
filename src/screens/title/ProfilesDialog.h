#pragma once
/// The title's modal board of the three save slots. It slides up over a dimmed backdrop; the player picks a slot,
/// starts a new game in an empty one, or deletes one. A pick has already made its slot the current save: the board
/// slides away and, half a second after the pick, says `saveSelected`. A tap on the backdrop, or back, sends it
/// away without a choice. A closed board is not opened again; the title builds a new one.

#include <array>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/ui/Slice3ImageVt.h"
#include "hearth/views/SizableGpuView.h"
#include "screens/title/ProfileButton.h"

namespace screens {

class ProfilesDialog final : public hearth::SizableGpuView {
public:
    static inline const std::string BOARD_TOP = "profilesBg_Top";
    static inline const std::string BOARD_MIDDLE = "profilesBg_Middle";
    static inline const std::string BOARD_BOTTOM = "profilesBg_Bottom";

    static constexpr double BACKDROP_ALPHA = 0.6;
    static constexpr engine::Ms BACKDROP_FADE{500};
    static constexpr engine::Ms SLIDE_DELAY{200};
    static constexpr engine::Ms SLIDE{1000};
    static constexpr engine::Ms BACKDROP_OUT_DELAY{650};
    /// From a pick to `saveSelected`.
    static constexpr engine::Ms SELECTED_DELAY{500};

    void init() override;
    void destroy() override;
    void updateLayout() override;
    void transitionIn() override;
    void transitionOut() override;
    /// Empties the board, leaves its parent and forgets the listeners of `saveSelected`.
    void close();

    bool inTransition() const { return _inTransition; }

    engine::Signal<> saveSelected;
    engine::Signal<> closing;

    ProfileButton& slot(int slotNumber) const { return *_slots.at(static_cast<std::size_t>(slotNumber - 1)); }
    const std::shared_ptr<hearth::GpuButton>& backdrop() const { return _bg; }
    engine::Sprite& board() const { return *_board; }

private:
    void refreshFocus();
    void onSlotSelected();
    void onBackdrop();
    void slideIn();

    std::shared_ptr<hearth::GpuButton> _bg;
    std::shared_ptr<engine::Sprite> _board;
    std::shared_ptr<hearth::Slice3ImageVt> _dialogBg;
    std::shared_ptr<engine::Image> _title;
    std::array<std::shared_ptr<ProfileButton>, 3> _slots;
    double _boardHeight = 0;
    bool _inTransition = false;
    bool _refreshing = true;
    bool _touchableAfterSlide = false;
};

}  // namespace screens
