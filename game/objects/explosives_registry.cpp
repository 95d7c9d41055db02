#include "game/objects/explosives_registry.h"

#include "engine/assets/registry.h"
#include "game/objects/control_tnt.h"
#include "game/objects/control_tnt1.h"
#include "game/objects/control_tnt2.h"
#include "game/objects/control_tnt3.h"
#include "game/objects/max_collision.h"
#include "game/objects/tnt.h"
#include "game/objects/tnt1.h"
#include "game/objects/tnt2.h"

namespace carom {
namespace {

void registerCrates(ComponentRegistry& registry) {
    registry.add<TNT>("TNT").field("effectTNT", &TNT::effectTNT).field("wire", &TNT::wire);
    registry.add<TNT1>("TNT1")
        .field("effectTNT", &TNT1::effectTNT)
        .field("wire", &TNT1::wire)
        .field("isWire", &TNT1::isWire);
    registry.add<TNT2>("TNT2")
        .field("effectTNT", &TNT2::effectTNT)
        .field("wire", &TNT2::wire)
        .field("isWire", &TNT2::isWire);
    registry.add<MaxCollision>("MaxCollision");
}

// The fields every switch has, declared on its own type.
template <class S>
ComponentType<S>& switchFields(ComponentType<S>& type) {
    return type.template field<EntityHandle>("btn", &S::btn)
        .template field<EntityHandle>("btn1", &S::btn1)
        .template field<EntityHandle>("obBefore", &S::obBefore)
        .template field<EntityHandle>("obAfter", &S::obAfter)
        .template field<ClipRef>("tick", &S::tick);
}

void registerSwitches(ComponentRegistry& registry) {
    switchFields(registry.add<ControlTNT>("ControlTNT"))
        .field("isTNT", &ControlTNT::isTNT)
        .field("TNT", &ControlTNT::TNT)
        .field("effectTNT", &ControlTNT::effectTNT)
        .field("wire", &ControlTNT::wire);
    switchFields(registry.add<ControlTNT1>("ControlTNT1"));
    switchFields(registry.add<ControlTNT2>("ControlTNT2"))
        .field("isTNT", &ControlTNT2::isTNT)
        .field("TNT", &ControlTNT2::TNT)
        .field("effectTNT", &ControlTNT2::effectTNT);
    switchFields(registry.add<ControlTNT3>("ControlTNT3"));
}

}  // namespace

void registerExplosives(ComponentRegistry& registry) {
    registerCrates(registry);
    registerSwitches(registry);
}

}  // namespace carom
