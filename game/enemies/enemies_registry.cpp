/*
 * Binds the names used in templates to the members of the enemy components, so that entities can
 * be built from data. Plain members are bound directly as fields, while the two sight masks go
 * through a setter that turns a list of layer numbers into bits.
 */
#include "game/enemies/enemies_registry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/registry.h"
#include "engine/physics/collision_matrix.h"
#include "game/enemies/bullet_enemy.h"
#include "game/enemies/collider_laser.h"
#include "game/enemies/corpse_fit.h"
#include "game/enemies/laser_mask.h"
#include "game/enemies/parent_enemy.h"

namespace carom {
namespace {

// A layer mask is written as the list of its layer numbers: [0, 6, 10].
std::uint32_t layerMask(const std::vector<int>& layers) {
    // Bits are OR-ed together, so order and duplicates do not matter, and an empty list gives 0, a
    // mask with no layer in it.
    std::uint32_t mask = 0;
    for (int layer : layers) {
        // The mask has 32 bits, so a number outside 0 to 31 has no bit to stand for it.
        if (layer < 0 || layer >= 32)
            throw FieldError("expected layer numbers from 0 to 31, got " + std::to_string(layer));
        mask |= layerBit(layer);
    }
    return mask;
}

// Works for any component with a layerToHit mask. The list is converted before the assignment, so
// a FieldError leaves the component's mask as it was.
template <class T>
std::function<void(T&, const std::vector<int>&)> maskSetter() {
    return [](T& c, const std::vector<int>& layers) { c.layerToHit = layerMask(layers); };
}

// The strings are the keys templates use, so renaming a member must not change its string. speedTG
// is bound rather than speed because ParentEnemy::onStart overwrites speed: a speedTG of 2 with
// isMove set gives -2, or 0 for an idle enemy.
void registerEnemy(ComponentRegistry& registry) {
    registry.add<ParentEnemy>("ParentEnemy")
        .field("pivotR", &ParentEnemy::pivotR)
        .field("pivotL", &ParentEnemy::pivotL)
        .field("WeaponR", &ParentEnemy::WeaponR)
        .field("WeaponL", &ParentEnemy::WeaponL)
        .field("GunR", &ParentEnemy::GunR)
        .field("HandR", &ParentEnemy::HandR)
        .field("HandL", &ParentEnemy::HandL)
        .field("headGunR", &ParentEnemy::headGunR)
        .field("headGunL", &ParentEnemy::headGunL)
        .field("targetPosR", &ParentEnemy::targetPosR)
        .field("targetPosL", &ParentEnemy::targetPosL)
        .field("posLaser", &ParentEnemy::posLaser)
        .field("objChild", &ParentEnemy::objChild)
        .field("laserMask", &ParentEnemy::laserMask)
        .field("bullet", &ParentEnemy::bullet)
        .field("corpse", &ParentEnemy::corpse)
        .field("gunShot", &ParentEnemy::gunShot)
        .field("speedTG", &ParentEnemy::speedTG)
        .field("isMove", &ParentEnemy::isMove)
        .field("isIdle", &ParentEnemy::isIdle)
        .field("isIdleNormal", &ParentEnemy::isIdleNormal)
        .field("isStop", &ParentEnemy::isStop)
        .method("ShotEnemy", &ParentEnemy::ShotEnemy)
        .method("OnGunDrop", &ParentEnemy::OnGunDrop);
}

}  // namespace

void registerEnemyComponents(ComponentRegistry& registry) {
    registerEnemy(registry);
    registry.add<LaserMask>("LaserMask")
        .field("parent", &LaserMask::parent)
        .property("layerToHit", maskSetter<LaserMask>());
    // BulletEnemy declares none of these three members itself; they are inherited, so a change to
    // them in its base reaches this binding.
    registry.add<BulletEnemy>("BulletEnemy")
        .field("rb", &BulletEnemy::rb)
        .field("speed", &BulletEnemy::speed)
        .field("direction", &BulletEnemy::direction);
    registry.add<ColliderLaser>("ColliderLaser")
        .field("parent", &ColliderLaser::parent)
        .property("layerToHit", maskSetter<ColliderLaser>());
    registry.add<CorpseFit>("CorpseFit").field("length", &CorpseFit::length).field("height", &CorpseFit::height);
}

}  // namespace carom
