#include "game/enemies/enemies_registry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/registry.h"
#include "engine/physics/collision_matrix.h"
#include "game/enemies/bullet_enemy.h"
#include "game/enemies/collider_laser.h"
#include "game/enemies/laser_mask.h"
#include "game/enemies/parent_enemy.h"

namespace carom {
namespace {

// A layer mask is written as the list of its layer numbers: [0, 6, 10].
std::uint32_t layerMask(const std::vector<int>& layers) {
    std::uint32_t mask = 0;
    for (int layer : layers) {
        if (layer < 0 || layer >= 32)
            throw FieldError("expected layer numbers from 0 to 31, got " + std::to_string(layer));
        mask |= layerBit(layer);
    }
    return mask;
}

template <class T>
std::function<void(T&, const std::vector<int>&)> maskSetter() {
    return [](T& c, const std::vector<int>& layers) { c.layerToHit = layerMask(layers); };
}

void registerEnemy(ComponentRegistry& registry) {
    registry.add<parentEnemy>("parentEnemy")
        .field("pivotR", &parentEnemy::pivotR)
        .field("pivotL", &parentEnemy::pivotL)
        .field("WeaponR", &parentEnemy::WeaponR)
        .field("WeaponL", &parentEnemy::WeaponL)
        .field("GunR", &parentEnemy::GunR)
        .field("HandR", &parentEnemy::HandR)
        .field("HandL", &parentEnemy::HandL)
        .field("headGunR", &parentEnemy::headGunR)
        .field("headGunL", &parentEnemy::headGunL)
        .field("targetPosR", &parentEnemy::targetPosR)
        .field("targetPosL", &parentEnemy::targetPosL)
        .field("posLaser", &parentEnemy::posLaser)
        .field("objChild", &parentEnemy::objChild)
        .field("laserMask", &parentEnemy::laserMask)
        .field("bullet", &parentEnemy::bullet)
        .field("corpse", &parentEnemy::corpse)
        .field("bansung", &parentEnemy::bansung)
        .field("speedTG", &parentEnemy::speedTG)
        .field("isMove", &parentEnemy::isMove)
        .field("isIdle", &parentEnemy::isIdle)
        .field("isIdleNomal", &parentEnemy::isIdleNomal)
        .field("isStop", &parentEnemy::isStop)
        .method("ShotEnemy", &parentEnemy::ShotEnemy)
        .method("OnGunDrop", &parentEnemy::OnGunDrop);
}

}  // namespace

void registerEnemyComponents(ComponentRegistry& registry) {
    registerEnemy(registry);
    registry.add<LaserMask>("LaserMask")
        .field("parent", &LaserMask::parent)
        .property("layerToHit", maskSetter<LaserMask>());
    registry.add<BulletEnemy>("BulletEnemy")
        .field("rb", &BulletEnemy::rb)
        .field("speed", &BulletEnemy::speed)
        .field("direction", &BulletEnemy::direction);
    registry.add<ColliderLaser>("ColliderLaser")
        .field("parent", &ColliderLaser::parent)
        .property("layerToHit", maskSetter<ColliderLaser>());
}

}  // namespace carom
