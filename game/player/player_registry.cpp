#include "game/player/player_registry.h"

#include "engine/assets/registry.h"
#include "game/player/bazooka_human.h"
#include "game/player/bullet_human.h"
#include "game/player/collider_head_bullet.h"
#include "game/player/grenade.h"

namespace carom {

void registerPlayerComponents(ComponentRegistry& registry) {
    registry.add<BulletHuman>("BulletHuman")
        .field("rb", &BulletHuman::rb)
        .field("speed", &BulletHuman::speed)
        .field("life", &BulletHuman::life, kCount)
        .field("isHit", &BulletHuman::isHit)
        .field("direction", &BulletHuman::direction);
    registry.add<BazookaHuman>("BazookaHuman")
        .field("rb", &BazookaHuman::rb)
        .field("speed", &BazookaHuman::speed)
        .field("effectBoom", &BazookaHuman::effectBoom)
        .field("bazookaBoom", &BazookaHuman::bazookaBoom)
        .field("direction", &BazookaHuman::direction);
    registry.add<Grenade>("Grenade")
        .field("speed", &Grenade::speed)
        .field("vMove", &Grenade::vMove)
        .field("vv", &Grenade::vv)
        .field("dist", &Grenade::dist)
        .field("isCollision", &Grenade::isCollision)
        .field("isCollider", &Grenade::isCollider)
        .field("diffBullet", &Grenade::diffBullet)
        .field("touchGround", &Grenade::touchGround)
        .field("touchEnemy", &Grenade::touchEnemy);
    registry.add<ColliderHeadBullet>("ColliderHeadBullet").field("isHitWall", &ColliderHeadBullet::isHitWall);
}

}  // namespace carom
