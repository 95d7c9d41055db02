#include "game/objects/objects_registry.h"

#include "engine/assets/registry.h"
#include "game/objects/bullet_face.h"
#include "game/objects/destroy_cirrcle_bullet.h"
#include "game/objects/destroy_effect.h"
#include "game/objects/destroy_effect_bazoka.h"
#include "game/objects/destroy_grenade.h"
#include "game/objects/destroy_obj.h"
#include "game/objects/destroy_tnt.h"
#include "game/objects/detroy_effect_blood.h"
#include "game/objects/detroy_effect_box.h"
#include "game/objects/effect_bullet.h"
#include "game/objects/effect_fade.h"

namespace carom {
namespace {

void registerBlasts(ComponentRegistry& registry) {
    registry.add<DestroyTNT>("DestroyTNT")
        .field("maxRadius", &DestroyTNT::maxRadius)
        .field("TNT", &DestroyTNT::TNT);
    registry.add<DestroyGrenade>("DestroyGrenade")
        .field("maxRadius", &DestroyGrenade::maxRadius)
        .field("luudanno", &DestroyGrenade::luudanno);
    registry.add<DestroyEffectBazoka>("DestroyEffectBazoka")
        .field("cir", &DestroyEffectBazoka::cir)
        .field("maxRadius", &DestroyEffectBazoka::maxRadius);
    registry.add<DestroyObj>("DestroyObj")
        .field("cir", &DestroyObj::cir)
        .field("bazokaBoom", &DestroyObj::bazokaBoom);
    registry.add<DestroyCirrcleBullet>("DestroyCirrcleBullet")
        .field("maxRadius", &DestroyCirrcleBullet::maxRadius);
    registry.add<EffectBullet>("EffectBullet").field("maxRad", &EffectBullet::maxRad);
    registry.add<BulletFace>("BulletFace").field("maxRad", &BulletFace::maxRad);
}

void registerTimedEffects(ComponentRegistry& registry) {
    registry.add<DestroyEffect>("DestroyEffect");
    registry.add<DetroyEffectBox>("DetroyEffectBox");
    registry.add<DetroyEffectBlood>("DetroyEffectBlood").field("blood", &DetroyEffectBlood::blood);
    registry.add<EffectFade>("EffectFade")
        .field("delay", &EffectFade::delay)
        .field("duration", &EffectFade::duration);
}

}  // namespace

void registerObjectComponents(ComponentRegistry& registry) {
    registerBlasts(registry);
    registerTimedEffects(registry);
}

}  // namespace carom
