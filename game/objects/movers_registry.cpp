#include "game/objects/movers_registry.h"

#include "engine/assets/number_range.h"
#include "engine/assets/registry.h"
#include "game/objects/box_fly.h"
#include "game/objects/box_move.h"
#include "game/objects/box_move1.h"
#include "game/objects/box_rotation.h"
#include "game/objects/box_wire.h"
#include "game/objects/button_control.h"
#include "game/objects/elevator.h"
#include "game/objects/parent_item.h"

namespace carom {
namespace {
// A tween of no time would loop once a tick for ever: a leg or a turn takes some time.
constexpr NumberRange kLegDuration{0.01, 1e5, "a duration in seconds of at least 0.01"};
}  // namespace

void registerMovers(ComponentRegistry& registry) {
    registry.add<BoxFly>("BoxFly");
    registry.add<BoxMove>("BoxMove").field("isVertical", &BoxMove::isVertical).requiredField("Pos", &BoxMove::Pos);
    registry.add<BoxMove1>("BoxMove1")
        .field("isVertical", &BoxMove1::isVertical)
        .requiredField("Pos", &BoxMove1::Pos)
        .field("time", &BoxMove1::time, kLegDuration);
    registry.add<BoxRotation>("BoxRotation").field("time", &BoxRotation::time, kLegDuration);
    registry.add<BoxWire>("BoxWire").requiredField("wire", &BoxWire::wire);
    registry.add<Elevator>("Elevator").requiredField("parentObj", &Elevator::parentObj);
    registry.add<ButtonControl>("ButtonControl")
        .requiredField("parentObj", &ButtonControl::parentObj)
        .field("isBox", &ButtonControl::isBox);
    // The new hands are the level's.
    registry.add<ParentItem>("ParentItem").requiredField("ob", &ParentItem::ob, SetBy::Level);
}

}  // namespace carom
