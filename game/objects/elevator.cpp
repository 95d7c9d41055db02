#include "game/objects/elevator.h"

#include "engine/anim/animator.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"

namespace carom {
namespace {

// Shots only glance off the deck: they stay among the level's projectiles, where the level finds
// what is still in flight and clears it.
bool rides(const Entity* e) { return e && !e->compareTag("bullet") && !e->compareTag("bulletEnemy"); }

}  // namespace

void Elevator::onContactBegin(const Contact& contact) {
    Log::line("tess");
    Entity* other = contact.other.get();
    if (rides(other)) other->setParent(&entity(), true);
}

void Elevator::onContactEnd(const Contact& contact) {
    Log::line("Thoat ra");
    Entity* other = contact.other.get();
    Entity* parent = parentObj.get();
    if (rides(other) && parent) other->setParent(parent, true);
}

void Elevator::onOverlapBegin(const Overlap& overlap) {
    Entity* other = overlap.other.get();
    if (!overlap.ownTrigger || !other || !other->compareTag("player")) return;
    Entity* parent = parentObj.get();
    if (auto* animator = parent ? parent->getComponent<Animator>() : nullptr) animator->setEnabled(false);
}

}  // namespace carom
