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

// The sight of the weapon a release fires: in the second after a throw both the gun and the
// grenade are chosen, and the gun's sight shows, as the gun fires.
void ChangeRotationNew::press(const LevelPlayer& level) {
    const bool shell = level.isGun || level.isBazooka;
    if (shell || level.isGrenade) {
        setShown(laser, shell);
        setShown(laserGrenade, !shell);
        setShown(Target, true);
    }
    isTest = true;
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
