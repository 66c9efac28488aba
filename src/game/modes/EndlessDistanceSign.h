#pragma once
/// A wooden board by the escape road that marks a distance: the player's personal best, or a friend's score. It
/// names whose mark it is and how far it lies.

#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "game/core/Entity.h"

namespace game {

class EndlessDistanceSign final : public Entity {
public:
    /// `distance` is already formatted.
    EndlessDistanceSign(std::string name, std::string distance)
        : _name(std::move(name)), _distance(std::move(distance)) {}
    void create(ViewClass viewClass = nullptr) override;

    std::shared_ptr<engine::Image> image;
    std::shared_ptr<engine::TextField> titleText;
    std::shared_ptr<engine::TextField> distanceText;

private:
    std::string _name;
    std::string _distance;
};

}  // namespace game
