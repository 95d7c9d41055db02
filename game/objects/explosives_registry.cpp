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

// A crate's rope is the level's: it needs one only when set to hide it.
template <class C>
bool hidesWire(const C& crate) {
    return crate.isWire;
}

// A switch fires the crate it is given, or else swaps the objects it is given.
template <class S>
bool firesCrate(const S& control) {
    return control.isTNT;
}
template <class S>
bool swapsObjects(const S& control) {
    return !control.isTNT;
}

void registerCrates(ComponentRegistry& registry) {
    registry.add<TNT>("TNT").requiredField("effectTNT", &TNT::effectTNT).field("wire", &TNT::wire);
    registry.add<TNT1>("TNT1")
        .requiredField("effectTNT", &TNT1::effectTNT)
        .requiredField("wire", &TNT1::wire, SetBy::Level, hidesWire<TNT1>)
        .field("isWire", &TNT1::isWire);
    registry.add<TNT2>("TNT2")
        .requiredField("effectTNT", &TNT2::effectTNT)
        .requiredField("wire", &TNT2::wire, SetBy::Level, hidesWire<TNT2>)
        .field("isWire", &TNT2::isWire);
    registry.add<MaxCollision>("MaxCollision");
}

// The fields every switch has, declared on its own type. Its two looks are its own parts; what a
// press hides is the level's (a switch that fires a crate needs none).
template <class S>
ComponentType<S>& switchFields(ComponentType<S>& type, std::function<bool(const S&)> swaps = {}) {
    return type.template requiredField<EntityHandle>("btn", &S::btn)
        .template requiredField<EntityHandle>("btn1", &S::btn1)
        .template requiredField<EntityHandle>("obBefore", &S::obBefore, SetBy::Level, std::move(swaps))
        .template field<EntityHandle>("obAfter", &S::obAfter)
        .template field<ClipRef>("tick", &S::tick);
}

void registerSwitches(ComponentRegistry& registry) {
    switchFields<ControlTNT>(registry.add<ControlTNT>("ControlTNT"), swapsObjects<ControlTNT>)
        .field("isTNT", &ControlTNT::isTNT)
        .requiredField("TNT", &ControlTNT::TNT, SetBy::Level, firesCrate<ControlTNT>)
        .requiredField("effectTNT", &ControlTNT::effectTNT, SetBy::Template, firesCrate<ControlTNT>)
        .field("wire", &ControlTNT::wire);
    switchFields(registry.add<ControlTNT1>("ControlTNT1"));
    switchFields<ControlTNT2>(registry.add<ControlTNT2>("ControlTNT2"), swapsObjects<ControlTNT2>)
        .field("isTNT", &ControlTNT2::isTNT)
        .requiredField("TNT", &ControlTNT2::TNT, SetBy::Level, firesCrate<ControlTNT2>)
        .requiredField("effectTNT", &ControlTNT2::effectTNT, SetBy::Template, firesCrate<ControlTNT2>);
    switchFields(registry.add<ControlTNT3>("ControlTNT3"));
}

}  // namespace

void registerExplosives(ComponentRegistry& registry) {
    registerCrates(registry);
    registerSwitches(registry);
}

}  // namespace carom
