/*
 * Describes each breakable and impact-sound prop to the component registry: a type name, then the
 * fields that can be set by name. The two impact-sound types share one field list through a
 * template, and the two wooden boxes share the test that decides whether their wires are required.
 * The quoted names are separate from the C++ members, so renaming a member does not change its
 * registered name.
 */
#include "game/objects/breakables_registry.h"

#include "engine/assets/registry.h"
#include "game/objects/box.h"
#include "game/objects/brick.h"
#include "game/objects/collider_rectangle.h"
#include "game/objects/collider_stone.h"
#include "game/objects/effect_box_wood.h"
#include "game/objects/effect_box_wood1.h"

namespace carom {
namespace {

// The fields both impact-sound props take from their common base.
// Their sounds are all they do.
template <class T>
void impactFields(ComponentType<T>& type) {
    // The `template` keyword is needed because the class of `type` depends on T; without it the
    // `<` would be read as a comparison.
    type.template requiredField<ClipRef>("hitBullet", &T::hitBullet)
        .template requiredField<ClipRef>("hitEnemy", &T::hitEnemy)
        .template requiredField<ClipRef>("hitWall", &T::hitWall)
        .template field<int>("k", &T::k)
        .template field<bool>("isHit", &T::isHit);
}

// A wooden box's wires are the level's: it needs them only when set to hide them.
template <class W>
bool hidesWires(const W& box) {
    // Also a template, as the two wooden boxes are registered as separate types, each needing a
    // test that takes its own class.
    return box.isWire;
}

}  // namespace

void registerBreakables(ComponentRegistry& registry) {
    // A value given for v lasts only until Box::onStart overwrites it with the box's position;
    // dist is replaced at a landing on "bg".
    registry.add<Box>("Box")
        .field("v", &Box::v)
        .field("dist", &Box::dist)
        .field("MaxHeight", &Box::MaxHeight)
        .field("breakSound", &Box::breakSound);
    registry.add<Brick>("Brick").field("breakSound", &Brick::breakSound);
    registry.add<EffectBoxWood>("EffectBoxWood")
        .field("Pos", &EffectBoxWood::Pos)
        .field("breakSound", &EffectBoxWood::breakSound)
        .requiredField("wires", &EffectBoxWood::wires, SetBy::Level, hidesWires<EffectBoxWood>)
        .field("isWire", &EffectBoxWood::isWire);
    registry.add<EffectBoxWood1>("EffectBoxWood1")
        .field("Pos", &EffectBoxWood1::Pos)
        .field("breakSound", &EffectBoxWood1::breakSound)
        .requiredField("wires", &EffectBoxWood1::wires, SetBy::Level, hidesWires<EffectBoxWood1>)
        .field("isWire", &EffectBoxWood1::isWire)
        .field("isTNT", &EffectBoxWood1::isTNT);
    // The call to add returns a reference to the new entry, from which T is deduced.
    impactFields(registry.add<ColliderRectangle>("ColliderRectangle"));
    impactFields(registry.add<ColliderStone>("ColliderStone"));
}

}  // namespace carom
