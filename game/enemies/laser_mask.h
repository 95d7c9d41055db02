#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/raycast_hit.h"

namespace carom {

class ParentEnemy;

// An enemy's laser sight. Every frame its beam (a sprite one unit long along local x) stretches to
// the first collider of `layerToHit` on its line, or to 25 units when none lies within 35; the
// circle trigger at the beam's tip tells the enemy when the beam touches the player. The beam starts
// in front of the enemy, past its gun; cover between the enemy and that start holds the beam at the
// cover, with no length.
class LaserMask : public Component {
public:
    static constexpr float kReach = 35;
    static constexpr float kOpenLength = 25;

    // Set in the template: the entity of the enemy that owns the sight, and the layers that stop
    // the beam.
    EntityHandle parent;
    std::uint32_t layerToHit = 0;

    // From the last frame.
    float angle = 0;
    Vec2 dir;
    std::optional<RaycastHit> hit;
    // The beam has touched the player since a walking enemy last re-armed the sight.
    bool isHit = false;

    // First frame: remembers where the beam starts.
    void onStart() override;
    // Every frame: casts the beam along the enemy's facing and scales the sight to its length.
    void onUpdate() override;
    // The player stepping into the beam: the enemy fires, or, once the player is dead, keeps the
    // beam shown.
    void onOverlapBegin(const Overlap& overlap) override;

    // The first cover on the way from `from` to `to`: a collider of `layerToHit` other than the
    // player's (a player closer to the enemy than the beam's start was never in its sight).
    std::optional<RaycastHit> coverBetween(Vec2 from, Vec2 to) const;

private:
    ParentEnemy* enemy() const;
    // Cover between the owning enemy and the beam's start `from`, seen along `ray`.
    std::optional<RaycastHit> coverBeforeStart(Vec2 from, Vec2 ray) const;

    Vec3 start_;
};

}  // namespace carom
