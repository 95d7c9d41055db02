#include "game/player/grenade.h"

#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "game/audio/music_manager.h"
#include "game/objects/spawn_effect.h"
#include "game/objects/timed_removal.h"
#include "game/player/aim_rig.h"
#include "game/player/pointer_depth.h"
#include "game/util/task_util.h"

namespace carom {
namespace {

// Let go this close to the muzzle, the grenade is dropped rather than thrown.
constexpr float kDropDistance = 1.2f;
constexpr float kDropGravity = 5;
constexpr float kFuseSeconds = 2;
constexpr float kLostSeconds = 15;
constexpr const char* kBlast = "Effect/effectGrenade";

}  // namespace

Body* Grenade::body() const { return entity().getComponent<Body>(); }

void Grenade::onStart() {
    const AimRig* rig = AimRig::instance;
    const Entity* aim = rig ? rig->posTargetGrenade.get() : nullptr;
    vMove = aim ? aim->transform().position() : transform().position();
    const Input* input = scene().findSystem<Input>();
    const Camera* camera = Camera::main(scene());
    if (input && camera) {
        const Vec2 pointer = input->pointerPosition();
        vv = camera->screenToWorldPoint({pointer.x, pointer.y, kPointerDepth});
        dist = distance(vv.xy(), transform().position().xy());
        if (dist <= kDropDistance) {
            isCollision = true;
            if (Body* b = body()) b->setGravityScale(kDropGravity);
            freeBody();
        }
    }
    removeAfter(*this, kLostSeconds);
}

// Arrival is the glide reaching the aim point this frame, not a height that happens to match. An aim
// point on (or within a frame's glide of) the horizontal axis mirrors onto about itself: the grenade
// rests there instead of turning back and forth every frame.
void Grenade::onUpdate() {
    if (isCollision || speed <= 0) return;
    const Vec2 from = transform().position().xy();
    const Vec2 aim = vMove.xy();
    const float step = speed * scene().time().deltaTime();
    const float left = distance(from, aim);
    const bool arrives = left > 0 && left <= step;
    const Vec2 to = arrives || left == 0 ? aim : from + (aim - from) * (step / left);
    transform().setPosition({to, 0});
    if (!arrives) return;
    const Vec3 mirrored{vMove.x, -vMove.y, vMove.z};
    if (distance(mirrored.xy(), to) <= step) return;
    vMove = mirrored;
    turn();
    Log::line("tessTrigger");
}

void Grenade::onContactBegin(const Contact& contact) {
    const Entity* other = contact.other.get();
    if (!other) return;
    if (!isCollider && other->compareTag("boxU")) {
        vMove.y = -vMove.y;
        arm(touchGround);
        Log::line("tessTrigger");
    }
    if (!isCollider && other->compareTag("boxL")) {
        vMove.x = -vMove.x;
        arm(touchGround);
        Log::line("tessTrigger1");
    }
    if (!isCollider && other->compareTag("enemy")) {
        vMove.x = -vMove.x;
        arm(touchEnemy);
        Log::line("tessTrigger1");
    }
    // A TNT crate is a surface like a box's: the grenade lands on it, top or side by the contact's
    // normal, and its blast two seconds later sets the crate off. Without this it would bob against
    // the crate until it is lost.
    if (!isCollider && other->compareTag("tnt")) {
        const bool onTop = std::abs(contact.normal.y) >= std::abs(contact.normal.x);
        if (onTop)
            vMove.y = -vMove.y;
        else
            vMove.x = -vMove.x;
        arm(touchGround);
        Log::line(onTop ? "tessTrigger" : "tessTrigger1");
    }
    // A shot sets the grenade off whether or not its fuse is already burning.
    if (other->compareTag("bullet")) {
        isCollider = true;
        freeBody();
        explode();
    }
}

void Grenade::onContactEnd(const Contact& contact) {
    const Entity* other = contact.other.get();
    if (other && (other->compareTag("boxU") || other->compareTag("boxL"))) isCollider = false;
}

// The grenade's local down axis is turned towards its aim point.
void Grenade::turn() {
    diffBullet = Vec3{(transform().position().xy() - vMove.xy()).normalized(), 0};
    transform().setRotation(std::atan2(diffBullet.y, diffBullet.x) * kRadToDeg - 90);
}

void Grenade::freeBody() {
    Body* b = body();
    if (!b) return;
    b->setFreezeX(false);
    b->setFreezeY(false);
    b->setFreezeRotation(false);
}

// Stops gliding and leaves the grenade to the physics, its fuse burning. A later box contact lights
// another fuse, but the first blast removes the grenade and every call it still has pending.
void Grenade::arm(const ClipRef& clip) {
    if (MusicManager* m = MusicManager::Instance()) m->PlayAudioGame(clip);
    speed = 0;
    turn();
    isCollider = true;
    freeBody();
    TaskUtil::Delay(
        *this, [this] { explode(); }, kFuseSeconds);
}

void Grenade::explode() {
    if (exploded_) return;
    exploded_ = true;
    if (Entity* blast = spawnEffect(scene(), kBlast, transform().position())) {
        blast->transform().setRotation(0);
        blast->setParent(entity().parent(), true);
    }
    scene().destroy(entity());
}

}  // namespace carom
