#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// The rules of one level, on the level's root entity: its enemy and ammunition totals, the
// counters of play, the chosen weapon, and the decision of the win (with its stars) or the start
// of the lose road.
class LevelPlayer : public Component {
  public:
    // Set in the level template.
    EntityHandle Human;
    EntityHandle Gun, Bazooka, Grenade;
    EntityHandle parentBullet;
    int sumEnemy = 1;
    int sumBullet = 0;
    int sumBulletBazooka = 0;
    bool isGun = true, isBazooka = false, isGrenade = false;

    // Run time.
    bool isPlay = false;
    bool isAudio = false;
    int countEnemy = 0;
    int countBullet = 0;
    int countBulletBazooka = 0;
    int countBulletStar = 0;
    int countBazookaStar = 0;

    void onStart() override;

    bool Bullet() const { return countBullet > 0; }
    bool BulletBazooka() const { return countBulletBazooka > 0; }
    // Charges one gun shot (a grenade throw too) / one bazooka shot; nothing once decided or empty.
    void ChangeBullet();
    void ChangeBulletBazooka();

    void OnGun();
    void OnBazooka();
    void OnGrenade();

    void RewardBullet();
    void RewardBazooka();
    // Shows one ammunition icon per shot left (never hides any); nothing once decided.
    void ShowBullet();
    void ShowBulletBazooka();

    // An enemy has died; the last one schedules the win decision.
    void OnCountEnemyDie();
    void CheckWin();
    void CheckLose();
    // An item reached the level's trigger: play stops, neither won nor lost.
    void Trigger();
    void Win(Callback<> callback);
    void Lose(Callback<> callback);

    // A level is decided once: won (the win decision made) or lost (the lose road started).
    enum class Outcome { Open, Won, Lost };
    Outcome outcome() const { return outcome_; }
    // The win fell due while the menu was open; play's resume decides it.
    bool winPending() const { return winPending_; }

  private:
    void OnTextCountBullet();
    void OnTextCountBulletBazooka();
    void decideWin();
    void showWeapon(bool gun, bool bazooka, bool grenade);

    Outcome outcome_ = Outcome::Open;
    bool winPending_ = false;
};

}  // namespace carom
