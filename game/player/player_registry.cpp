/*
 * Ties text names to the player's component types, and to their data members and button methods
 * through member pointers. registerPlayerComponents is the single entry point and calls
 * registerDrawingComponents partway through, so one call covers both groups. Each key is spelled
 * exactly as its member, capitals included, but the compiler checks only the pointer: renaming a
 * member leaves its string as it was.
 */
#include "game/player/player_registry.h"

#include "engine/assets/registry.h"
#include "game/player/aim_rig_fields.h"
#include "game/player/bazooka_human.h"
#include "game/player/bazooka_shell.h"
#include "game/player/boom.h"
#include "game/player/bullet_human.h"
#include "game/player/change_rotation_new.h"
#include "game/player/collider_head_bullet.h"
#include "game/player/control_pen.h"
#include "game/player/draw.h"
#include "game/player/eagle.h"
#include "game/player/grenade.h"
#include "game/player/pen_ads.h"
#include "game/player/pen_button.h"
#include "game/player/swipe.h"
#include "game/player/swipes.h"
#include "game/player/tutorial_aim.h"

namespace carom {
namespace {

// The drawing screen: the line, the pens and their covers, and the swipe trackers.
void registerDrawingComponents(ComponentRegistry& registry) {
    registry.add<Draw>("Draw").field("line", &Draw::line).field("Pen", &Draw::Pen);
    registry.add<ControlPen>("ControlPen")
        .field("colors", &ControlPen::colors)
        .field("line", &ControlPen::line)
        .field("tip", &ControlPen::tip)
        .field("buttons", &ControlPen::buttons)
        .field("frame", &ControlPen::frame);
    // An `id` left unset is 0, which is a real pen, so such a cover guards pen 0. seenUnlocks_ is
    // left out because onStart fills it.
    registry.add<PenAds>("PenAds")
        .field("id", &PenAds::id)
        .field("test", &PenAds::test)
        .method("PenOpenAds", &PenAds::PenOpenAds);
    // As with the covers, an unset `id` means pen 0 and not "no pen".
    registry.add<PenButton>("PenButton").field("id", &PenButton::id).method("Choose", &PenButton::Choose);
    // Has no fields to set: `swipe` is worked out from the pointer's drag while the game runs.
    registry.add<Swipe>("Swipe");
    // minScale must not exceed maxScale, since Swipes::test() hands both to std::clamp, which is
    // undefined for reversed bounds. With the defaults, stretching from 0.3 to 2.5 in steps of
    // 0.0035 takes about 629 frames.
    registry.add<Swipes>("Swipes")
        .field("hand", &Swipes::hand)
        .field("minScale", &Swipes::minScale)
        .field("maxScale", &Swipes::maxScale);
}

}  // namespace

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
    registry.add<Grenade>("Grenade")
        .field("speed", &Grenade::speed)
        .field("vMove", &Grenade::vMove)
        .field("vv", &Grenade::vv)
        .field("dist", &Grenade::dist)
        .field("isCollision", &Grenade::isCollision)
        .field("isCollider", &Grenade::isCollider)
        .field("diffBullet", &Grenade::diffBullet)
        .field("touchGround", &Grenade::touchGround)
        .field("touchEnemy", &Grenade::touchEnemy);
    registry.add<ColliderHeadBullet>("ColliderHeadBullet").field("isHitWall", &ColliderHeadBullet::isHitWall);
    // `from` and `to` are local positions, as pose() writes them with setLocalPosition. The ring
    // receives the same local point as the hand, so the two coincide only if their parents' frames
    // agree.
    registry.add<TutorialAim>("TutorialAim")
        .field("hand", &TutorialAim::hand)
        .field("ring", &TutorialAim::ring)
        .field("sight", &TutorialAim::sight)
        .field("from", &TutorialAim::from)
        .field("to", &TutorialAim::to);
    registerDrawingComponents(registry);
    // aimRigFields takes the registration that add() returns and hands back one to chain on, so
    // the rig's fields and the five below belong to the same component.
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
