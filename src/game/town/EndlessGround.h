#pragma once
/// The rocky floor of the escape run: a row of cliffs along the top and the bottom of the screen, and cracks and
/// rocks strewn in columns between them. The world scrolls past it; cliffs left behind go round to the front of
/// their row, and decals left behind wait in a pool until a new column ahead needs their picture.

#include <map>
#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "game/core/Entity.h"

namespace game {

class RiffwardenGame;

class EndlessGround final : public Entity {
public:
    /// The width of a column of decals, in unit sizes.
    static constexpr double COLUMN_WIDTH = 3;

    explicit EndlessGround(RiffwardenGame* game) : _game(game) {}
    void create(ViewClass viewClass = nullptr) override;
    /// Cliffs round to the front, a new column ahead, decals behind into the pool.
    void update() override;
    void destroy() override;

    /// The decal rows of a column on this device.
    static int rowCount();

    std::vector<std::shared_ptr<engine::Image>> topCliffs;
    std::vector<std::shared_ptr<engine::Image>> bottomCliffs;
    double cliffWidth = 0;
    double groundSpacingX = 0;
    int nextGroundX = 0;
    std::vector<std::shared_ptr<engine::Image>> groundImages;
    /// Decals off the screen, by picture.
    std::map<const engine::Texture*, std::vector<std::shared_ptr<engine::Image>>> imagesByTexture;
    std::shared_ptr<engine::Sprite> rocksLayer;

private:
    std::shared_ptr<engine::Image> makeCliff();
    void addColumn();
    std::shared_ptr<engine::Image> takeDecal(const std::shared_ptr<engine::Texture>& texture);

    RiffwardenGame* _game;
    std::vector<std::shared_ptr<engine::Texture>> _crackTextures;
    std::vector<std::shared_ptr<engine::Texture>> _rockTextures;
};

}  // namespace game
