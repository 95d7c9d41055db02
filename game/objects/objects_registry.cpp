/*
 * Ties component classes to the names and editor fields under which the registry knows them.
 * registerObjectComponents is the entry point: it runs the two local groups, then passes the same
 * registry on to the breakables, explosives, movers and zones. Each add call starts a chain that
 * pairs a field name with a pointer to the member it fills.
 */
#include "game/objects/objects_registry.h"

#include "engine/assets/registry.h"
#include "game/objects/breakables_registry.h"
#include "game/objects/bullet_face.h"
#include "game/objects/destroy_circle_bullet.h"
#include "game/objects/destroy_effect.h"
#include "game/objects/destroy_effect_bazooka.h"
#include "game/objects/destroy_effect_blood.h"
#include "game/objects/destroy_effect_box.h"
#include "game/objects/destroy_grenade.h"
#include "game/objects/destroy_obj.h"
#include "game/objects/destroy_tnt.h"
#include "game/objects/effect_bullet.h"
#include "game/objects/effect_fade.h"
#include "game/objects/explosives_registry.h"
#include "game/objects/movers_registry.h"
#include "game/objects/zones_registry.h"

namespace carom {
namespace {

void registerBlasts(ComponentRegistry& registry) {
    // The "TNT" field is the clip of the blast's sound; the crate component registered as "TNT"
    // with the explosives is a different thing.
    registry.add<DestroyTNT>("DestroyTNT")
        .field("maxRadius", &DestroyTNT::maxRadius)
        .field("TNT", &DestroyTNT::TNT);
    registry.add<DestroyGrenade>("DestroyGrenade")
        .field("maxRadius", &DestroyGrenade::maxRadius)
        .field("grenadeBoom", &DestroyGrenade::grenadeBoom);
    // `cir` is required because both the growth and the collapse work on that child.
    registry.add<DestroyEffectBazooka>("DestroyEffectBazooka")
        .requiredField("cir", &DestroyEffectBazooka::cir)
        .field("maxRadius", &DestroyEffectBazooka::maxRadius);
    // There is no radius field, since the blast always grows to the constant radius of 1 in its
    // own source.
    registry.add<DestroyObj>("DestroyObj")
        .requiredField("cir", &DestroyObj::cir)
        .field("bazookaBoom", &DestroyObj::bazookaBoom);
    registry.add<DestroyCircleBullet>("DestroyCircleBullet")
        .field("maxRadius", &DestroyCircleBullet::maxRadius);
    // The radius is called maxRad here and in BulletFace, not maxRadius as in the blasts above.
    registry.add<EffectBullet>("EffectBullet").field("maxRad", &EffectBullet::maxRad);
    registry.add<BulletFace>("BulletFace").field("maxRad", &BulletFace::maxRad);
}

void registerTimedEffects(ComponentRegistry& registry) {
    registry.add<DestroyEffect>("DestroyEffect");
    // Has no fields: its life of 0.65 s is a constant in its source.
    registry.add<DestroyEffectBox>("DestroyEffectBox");
    registry.add<DestroyEffectBlood>("DestroyEffectBlood").field("blood", &DestroyEffectBlood::blood);
    registry.add<EffectFade>("EffectFade")
        .field("delay", &EffectFade::delay)
        .field("duration", &EffectFade::duration);
}

}  // namespace

void registerObjectComponents(ComponentRegistry& registry) {
    registerBlasts(registry);
    registerTimedEffects(registry);
    registerBreakables(registry);
    registerExplosives(registry);
    registerMovers(registry);
    registerZones(registry);
}

}  // namespace carom
