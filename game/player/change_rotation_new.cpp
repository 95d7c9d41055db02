#include "game/player/change_rotation_new.h"

#include "engine/core/entity.h"
#include "game/audio/music_manager.h"
#include "game/flow/level_player.h"
#include "game/util/widgets.h"

namespace carom {
namespace {

// The local height of Pos that marks a long drag: the sight's end then follows the pointer.
constexpr float kLongDragGun = -8;

}  // namespace

void ChangeRotationNew::playShot(const ClipRef& clip) {
    if (MusicManager* m = MusicManager::Instance()) m->PlayAudioGame(clip);
}

void ChangeRotationNew::hideSights() {
    setShown(laser, false);
    setShown(laserGrenade, false);
}

// Two separate tests: in the second after a throw both the gun and the grenade are chosen, and
// the grenade's sight wins.
void ChangeRotationNew::press(const LevelPlayer& level) {
    if (level.isGun || level.isBazooka) {
        setShown(laser, true);
        setShown(laserGrenade, false);
        setShown(Target, true);
    }
    if (level.isGrenade) {
        setShown(laser, false);
        setShown(laserGrenade, true);
        setShown(Target, true);
    }
    isTest = true;
}

// Three checks one after the other, each on the level's flags as they stand then.
void ChangeRotationNew::release(LevelPlayer& level) {
    isTest = false;
    if (level.isGun) releaseGun(level);
    if (level.isBazooka) releaseBazooka(level);
    if (level.isGrenade) releaseGrenade(level);
}

void ChangeRotationNew::releaseGun(LevelPlayer& level) {
    setShown(laser, false);
    setShown(Target, false);
    if (!level.Bullet() || !canMake(gunShell)) return;
    playShot(gunShot);
    level.ChangeBullet();
    fireShell(gunShell, level);
}

// A bazooka shot is charged to the bazooka's own ammunition, like the other rig's, so the weapon
// panel counts true; the gun is chosen again a second later.
void ChangeRotationNew::releaseBazooka(LevelPlayer& level) {
    hideSights();
    setShown(Target, false);
    if (!level.BulletBazooka() || !canMake(bazookaShell)) return;
    playShot(bazooka);
    level.ChangeBulletBazooka();
    fireShell(bazookaShell, level);
    level.isGun = true;
    returnToGunLater();
}

void ChangeRotationNew::releaseGrenade(LevelPlayer& level) {
    hideSights();
    setShown(Target, false);
    if (Entity* thrown = throwGrenade(level, level.parentBullet.get()))
        diffBullet = faceAway(*thrown, posTargetGrenade);
}

// Shells go into the level's projectile holder, which the game screen empties when the level is
// left or played again; a shell resting at its aim point would otherwise outlive its level.
void ChangeRotationNew::fireShell(const TemplateRef& shell, LevelPlayer& level) {
    if (Entity* shot = spawn(shell, headGun, level.parentBullet.get()))
        diffBullet = faceAway(*shot, posTarget);
}

void ChangeRotationNew::hold(const LevelPlayer& level) {
    if (level.isGrenade) {
        holdGrenade();
    } else if (Transform* pos = transformOf(Pos), *marker = transformOf(Target); pos && marker) {
        Transform* to = pos->localPosition().y <= kLongDragGun ? pos : transformOf(PosGun);
        if (to) marker->setPosition(to->position());
    }
    // The rig itself turns: its down axis towards the pointer, whichever way it points.
    diff = Vec3{(transform().position() - vMove).xy().normalized()};
    transform().setRotation(degreesOf(diff.xy()) - 90);
}

}  // namespace carom
