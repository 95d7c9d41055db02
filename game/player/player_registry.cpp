#include "game/player/player_registry.h"

#include "engine/assets/registry.h"
#include "game/player/aim_rig_fields.h"
#include "game/player/bazooka_human.h"
#include "game/player/bazooka_shell.h"
#include "game/player/boom.h"
#include "game/player/bullet_human.h"
#include "game/player/change_rotation_new.h"
#include "game/player/collider_head_bullet.h"
#include "game/player/eagle.h"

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
    registry.add<ColliderHeadBullet>("ColliderHeadBullet").field("isHitWall", &ColliderHeadBullet::isHitWall);
    aimRigFields(registry.add<ChangeRotationNew>("ChangeRotationNew"))
        .field("laser", &ChangeRotationNew::laser)
        .field("gunShell", &ChangeRotationNew::gunShell)
        .field("bazookaShell", &ChangeRotationNew::bazookaShell)
        .field("diff", &ChangeRotationNew::diff)
        .field("diffBullet", &ChangeRotationNew::diffBullet);
    registry.add<Bazooka>("Bazooka")
        .field("speed", &Bazooka::speed)
        .field("effectBoom", &Bazooka::effectBoom)
        .field("vMove", &Bazooka::vMove)
        .field("isCollider", &Bazooka::isCollider);
    registry.add<Boom>("Boom")
        .field("tower", &Boom::tower)
        .field("target", &Boom::target)
        .field("speed", &Boom::speed)
        .field("towerX", &Boom::towerX)
        .field("targetX", &Boom::targetX)
        .field("dist", &Boom::dist)
        .field("nextX", &Boom::nextX)
        .field("baseY", &Boom::baseY)
        .field("height", &Boom::height)
        .field("v", &Boom::v);
    registry.add<Eagle>("Eagle");
}

}  // namespace carom
