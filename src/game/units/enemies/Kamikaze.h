#pragma once
/// The kamikaze: a drum bomb on wheels that races straight at the town's west edge and blows up on the first
/// thing it runs into from the east. Against the fountain it strikes twice as hard but quietly; anywhere else
/// it bursts in a cloud of smoke that hits everyone in it, and the party learns from its end. Its pieces fade
/// for a moment afterwards, and it can still be killed while they do.

#include <memory>

#include "game/units/BaseUnit.h"

namespace game {

class Kamikaze : public BaseUnit {
public:
    /// The blast's width, in the kamikaze's widths.
    static constexpr double BLAST_WIDTHS = 4;
    /// The fountain takes this many times the weapon's damage.
    static constexpr double FOUNTAIN_DAMAGE = 2;
    /// The shadow fades this much a frame while the pieces fly.
    static constexpr double SHADOW_FADE = 0.05;
    /// Boxes tested for touching, as a share of their size.
    static constexpr double CONTACT_PADDING = 0.8;
    static constexpr double BLAST_PADDING = 0.9;

    explicit Kamikaze(int level = 1);

    void init() override;
    /// The pieces fly while it explodes; otherwise it looks for something west of it to blow up on.
    void update() override;
    /// Blows itself up on `target` (the fountain, or anything else); nothing for a dead one.
    void suicide(const std::shared_ptr<Entity>& target = nullptr);
    bool allowKnockback(int physical, int magic, Entity* attacker, Bullet* bullet) override;
    bool canChasePlayer() const override { return true; }

private:
    void blast();
    void onPiecesFaded();
};

}  // namespace game
