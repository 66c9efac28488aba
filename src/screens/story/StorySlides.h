#pragma once
/// The six pages of the story, in the order they play: the bard asleep, the knock at the door, the morning wash,
/// the wait, the choice of a lute in the shop, and the thumbs up before the first match. Each builds its panels,
/// captions and clips and runs its own timed show with the story's music.

#include <memory>

#include "screens/story/BaseStorySlide.h"

namespace screens {

class StorySlide1 final : public BaseStorySlide {
public:
    void create() override;
    void transitionIn() override;
    void transitionOut() override;
    void updateLayout() override;

private:
    std::shared_ptr<engine::Image> _panel;
    std::shared_ptr<engine::Image> _caption;
    std::shared_ptr<spriter::SpriterClip> _zzz;
};

class StorySlide2 final : public BaseStorySlide {
public:
    void create() override;
    void transitionIn() override;
    void transitionOut() override;
    void updateLayout() override;

private:
    std::shared_ptr<engine::Image> _panel;
    std::shared_ptr<engine::Image> _caption1;
    std::shared_ptr<engine::Image> _caption2;
    std::shared_ptr<spriter::SpriterClip> _help;
    std::shared_ptr<spriter::SpriterClip> _hand;
};

class StorySlide3 final : public BaseStorySlide {
public:
    void create() override;
    void transitionIn() override;
    void transitionOut() override;
    void updateLayout() override;

private:
    void showSecondPanel();

    std::shared_ptr<engine::Sprite> _first;
    std::shared_ptr<engine::Image> _panel;
    std::shared_ptr<engine::Image> _caption1;
    std::shared_ptr<spriter::SpriterClip> _handTop;
    std::shared_ptr<spriter::SpriterClip> _handBottom;
    std::shared_ptr<engine::Image> _panel2;
    std::shared_ptr<engine::Image> _caption2;
    std::shared_ptr<spriter::SpriterClip> _brush;
};

class StorySlide4 final : public BaseStorySlide {
public:
    void create() override;
    void transitionIn() override;
    void transitionOut() override;
    void updateLayout() override;

private:
    void showSecondPanel();

    std::shared_ptr<engine::Sprite> _panel1Box;
    std::shared_ptr<engine::Image> _panel;
    std::shared_ptr<engine::Image> _caption1;
    std::shared_ptr<spriter::SpriterClip> _zit;
    std::shared_ptr<engine::Sprite> _panel2Box;
    std::shared_ptr<engine::Image> _panel2;
    std::shared_ptr<engine::Image> _caption2;
    std::shared_ptr<spriter::SpriterClip> _peeing;
};

class StorySlide5 final : public BaseStorySlide {
public:
    void create() override;
    void transitionIn() override;
    void transitionOut() override;
    void updateLayout() override;

private:
    std::shared_ptr<engine::Image> _panel;
    std::shared_ptr<engine::Image> _caption;
    std::shared_ptr<spriter::SpriterClip> _eyes;
    std::shared_ptr<spriter::SpriterClip> _hand;
};

class StorySlide6 final : public BaseStorySlide {
public:
    void create() override;
    void transitionIn() override;
    void transitionOut() override;
    void updateLayout() override;

private:
    std::shared_ptr<engine::Image> _panel;
    std::shared_ptr<engine::Image> _caption1;
    std::shared_ptr<engine::Image> _caption2;
    std::shared_ptr<spriter::SpriterClip> _thumbsUp;
};

}  // namespace screens
