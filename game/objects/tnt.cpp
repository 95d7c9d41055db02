#include "game/objects/tnt.h"

#include <cmath>

#include "engine/core/entity.h"
#include "game/util/any_tag.h"
#include "game/flow/main_home_scene.h"
#include "game/objects/max_collision.h"
#include "game/objects/set_off_crate.h"

namespace carom {
namespace {

// A fall onto a wall longer than this, from the first-frame height, sets the crate off.
constexpr float kDeadlyFall = 3;
// A blow from a crate, box or stone with more kinetic energy than this sets it off.
constexpr float kDeadlyBlow = 3;

bool playerHoldsMove() {
    const MainHomeScene* screen = MainHomeScene::instance;
    return screen && screen->isMove;
}

}  // namespace

void TNT::onCreated() { rememberStart(); }

void TNT::onStart() { rememberStart(); }

void TNT::rememberStart() { vPos = {0, transform().position().y}; }

void TNT::onContactBegin(const Contact& contact) {
    if (playerHoldsMove()) return;
    const Entity* other = contact.other.get();
    if (!other) return;
    if (other->compareTag("wall") && !contact.points.empty()) {
        vCol = {0, contact.points.front().y};
        dist = std::abs(vPos.y - vCol.y);
        if (dist > kDeadlyFall) setOff();
    }
    if (hasAnyTag(*other, {"tnt", "box", "stone"}) && MaxCollision::KineticEnergy(contact) > kDeadlyBlow)
        setOff();
    if (hasAnyTag(*other, {"enemy", "parentEnemy", "player", "bullet"})) setOff();
    if (other->compareTag("eTNT")) setOff();
}

void TNT::setOff() { setOffCrate(&entity(), effectTNT, wire); }

}  // namespace carom
