#include "game/player/player_registry.h"

#include "engine/assets/registry.h"
#include "game/player/bazoka_human.h"
#include "game/player/bullet_human.h"
#include "game/player/collider_head_bullet.h"

namespace carom {

void registerPlayerComponents(ComponentRegistry& registry) {
    registry.add<BulletHuman>("BulletHuman")
        .field("rb", &BulletHuman::rb)
        .field("speed", &BulletHuman::speed)
        .field("life", &BulletHuman::life, kCount)
        .field("isHit", &BulletHuman::isHit)
        .field("direction", &BulletHuman::direction);
    registry.add<BazokaHuman>("BazokaHuman")
        .field("rb", &BazokaHuman::rb)
        .field("speed", &BazokaHuman::speed)
        .field("effectBoom", &BazokaHuman::effectBoom)
        .field("bazokaBoom", &BazokaHuman::bazokaBoom)
        .field("direction", &BazokaHuman::direction);
    registry.add<ColliderHeadBullet>("ColliderHeadBullet").field("isHitWall", &ColliderHeadBullet::isHitWall);
}

}  // namespace carom
