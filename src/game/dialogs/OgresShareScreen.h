#pragma once
/// The offer after the first ogre of a save falls: share the news and take 2500 gold, which spill as coins at the
/// hero once the match goes on. Cancel, the back action or a completed share close it; a cancelled share leaves it
/// open. Its host pauses the match while it shows.

#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/views/SizableGpuView.h"

namespace game {

class OgresShareScreen final : public hearth::SizableGpuView {
public:
    static constexpr int REWARD = 2500;
    static constexpr double REWARD_DELAY_MS = 500;  // game time
    static constexpr double UNDERLAY_ALPHA = 0.8;
    static constexpr engine::Ms FADE{1000};
    static constexpr engine::Ms RISE{1000};
    static inline const std::string TWEET = "I just defeated my first Ogre in RIFFWARDEN! Can you? ";
    /// The picture the tweet carries: the offer's own ogre.
    static inline const std::string TWEET_PICTURE = "ogreShare/ogreShareBg";
    /// The web address of the picture a post carries, a build setting.
    static inline std::string pictureUrl;

    OgresShareScreen(int width, int height) : _width(width), _height(height) {}

    void init() override;
    void destroy() override;
    void updateLayout() override;
    void transitionIn() override;
    /// Leaves, and stops waiting for a share to complete.
    void close();

    void onTwitter();
    void onFacebook();

    engine::Signal<> closed;

private:
    void onShared();
    void listenForShares();
    void stopListening();

    int _width;
    int _height;
    std::shared_ptr<hearth::GpuButton> _underlay;
    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<engine::Image> _picture;
    std::shared_ptr<engine::Image> _title;
    std::shared_ptr<engine::Image> _gold;
    std::shared_ptr<hearth::GpuButton> _cancel;
    std::shared_ptr<hearth::GpuButton> _facebook;
    std::shared_ptr<hearth::GpuButton> _twitter;
    bool _closed = false;
};

}  // namespace game
