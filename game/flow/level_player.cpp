#include "game/flow/level_player.h"

#include <string>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "game/audio/music_manager.h"
#include "game/flow/main_home_scene.h"
#include "game/flow/star_rating.h"
#include "game/menus/win_popup.h"
#include "game/util/task_util.h"
#include "game/util/widgets.h"

namespace carom {

namespace {
// Input is ignored for this long after the level starts, so the tap that opened it cannot fire.
constexpr float kAimGateDelay = 0.2f;
// The pause between the deciding moment and the win decision / the lose popup's road.
constexpr float kDecisionDelay = 0.5f;
constexpr float kResultSoundDelay = 1.0f;

void showFirst(const std::vector<EntityHandle>& icons, int count) {
    for (int i = 0; i < count && i < static_cast<int>(icons.size()); ++i)
        setShown(icons[static_cast<std::size_t>(i)], true);
}

void hideAt(const std::vector<EntityHandle>& icons, int index) {
    if (index >= 0 && index < static_cast<int>(icons.size()))
        setShown(icons[static_cast<std::size_t>(index)], false);
}
}  // namespace

void LevelPlayer::onStart() {
    isPlay = false;
    // The figure holds the weapon the level starts with, the one a release fires: the gun, else
    // the bazooka, else the grenade.
    showWeapon(isGun, !isGun && isBazooka, !isGun && !isBazooka && isGrenade);
    TaskUtil::Delay(
        *this, [this] { isAudio = true; }, kAimGateDelay);
    countEnemy = sumEnemy;
    countBullet = sumBullet;
    countBulletBazooka = sumBulletBazooka;
    OnTextCountBullet();
    OnTextCountBulletBazooka();
    ShowBullet();
    ShowBulletBazooka();
}

void LevelPlayer::ChangeBullet() {
    if (isPlay || countBullet <= 0) return;
    --countBullet;
    ++countBulletStar;
    OnTextCountBullet();
    if (MainHomeScene* screen = MainHomeScene::instance) {
        hideAt(screen->listBullet, countBullet);
        if (countBullet == 0) screen->OnColorGunAfter();
    }
}

void LevelPlayer::ChangeBulletBazooka() {
    if (isPlay || countBulletBazooka <= 0) return;
    --countBulletBazooka;
    ++countBazookaStar;
    OnTextCountBulletBazooka();
    if (MainHomeScene* screen = MainHomeScene::instance) {
        hideAt(screen->listBulletBazooka, countBulletBazooka);
        if (countBulletBazooka == 0) screen->OnColorBazookaAfter();
    }
}

void LevelPlayer::showWeapon(bool gun, bool bazooka, bool grenade) {
    isGun = gun;
    isBazooka = bazooka;
    isGrenade = grenade;
    setShown(Gun, gun);
    setShown(Bazooka, bazooka);
    setShown(Grenade, grenade);
}

void LevelPlayer::OnGun() { showWeapon(true, false, false); }
void LevelPlayer::OnBazooka() { showWeapon(false, true, false); }
void LevelPlayer::OnGrenade() { showWeapon(false, false, true); }

void LevelPlayer::RewardBullet() {
    countBullet = sumBullet;
    OnTextCountBullet();
    ShowBullet();
}

void LevelPlayer::RewardBazooka() {
    countBulletBazooka = sumBulletBazooka;
    OnTextCountBulletBazooka();
    ShowBulletBazooka();
}

void LevelPlayer::OnTextCountBullet() {
    if (MainHomeScene* screen = MainHomeScene::instance)
        setLabel(screen->textGun, std::to_string(countBullet));
}

void LevelPlayer::OnTextCountBulletBazooka() {
    if (MainHomeScene* screen = MainHomeScene::instance)
        setLabel(screen->textBazooka, std::to_string(countBulletBazooka));
}

void LevelPlayer::ShowBullet() {
    if (MainHomeScene* screen = MainHomeScene::instance; screen && !isPlay)
        showFirst(screen->listBullet, countBullet);
}

void LevelPlayer::ShowBulletBazooka() {
    if (MainHomeScene* screen = MainHomeScene::instance; screen && !isPlay)
        showFirst(screen->listBulletBazooka, countBulletBazooka);
}

void LevelPlayer::OnCountEnemyDie() {
    // Reports past the level's count (more enemies than it asks for) neither move the ring past
    // 100% nor schedule another decision.
    if (countEnemy <= 0) return;
    --countEnemy;
    if (MainHomeScene* screen = MainHomeScene::instance) screen->Progress();
    if (countEnemy <= 0) CheckWin();
}

void LevelPlayer::CheckWin() {
    TaskUtil::Delay(
        *this, [this] { decideWin(); }, kDecisionDelay);
}

void LevelPlayer::decideWin() {
    MainHomeScene* screen = MainHomeScene::instance;
    // Decided once: a later enemy's report neither re-rates nor re-opens the popup.
    if (!screen || screen->isDie || outcome_ != Outcome::Open) return;
    if (screen->levelHeld()) {
        // Decided when play resumes, so the win popup does not open behind the menu or the select
        // screen; a death before then still loses the level.
        winPending_ = true;
        return;
    }
    winPending_ = false;
    outcome_ = Outcome::Won;
    isPlay = true;
    StarRating rating = rateLevel(countBulletStar - sumEnemy, countBazookaStar);
    screen->countStar = rating.stars;
    screen->countFillAmount = rating.fill;
    if (WinPopup* popup = screen->winPopup()) setLabel(popup->textTitleWin, rating.title);
    // Props and the menu read this: the level is won and nothing more is to be played.
    screen->isWin = true;
    screen->OnCheckRate();
}

void LevelPlayer::CheckLose() {
    // A won level stays won: a late blow after the win decision (a bullet still in flight, a
    // blast) fells the figure but opens no lose popup over the win popup. A lost one is lost once.
    if (outcome_ != Outcome::Open) return;
    MainHomeScene* screen = MainHomeScene::instance;
    isPlay = true;
    // A death behind the menu is decided when play resumes, as a win falling due there is; behind
    // the select screen it is never decided, as the level is played afresh on the way back.
    if (screen && screen->levelHeld()) return;
    outcome_ = Outcome::Lost;
    winPending_ = false;
    TaskUtil::Delay(
        *this,
        [] {
            if (MainHomeScene* s = MainHomeScene::instance) s->OnCheckLose();
        },
        kDecisionDelay);
}

void LevelPlayer::Trigger() {
    Log::line("tessTrigger");
    isPlay = true;
    // Undecided, the level would leave the player wondering: the screen says what is left to do.
    if (MainHomeScene* screen = MainHomeScene::instance) screen->ShowLevelStopped();
}

void LevelPlayer::Win(Callback<> callback) {
    isPlay = true;
    if (MusicManager* music = MusicManager::Instance()) music->PlayWinSound();
    TaskUtil::Delay(
        *this, [callback] { callback(); }, kResultSoundDelay);
}

void LevelPlayer::Lose(Callback<> callback) {
    if (MusicManager* music = MusicManager::Instance()) music->PlayLoseSound();
    TaskUtil::Delay(
        *this, [callback] { callback(); }, kResultSoundDelay);
}

}  // namespace carom
