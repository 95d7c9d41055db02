#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_handle.h"

namespace carom {

class Entity;
class Tween;

// Runs every tween of a scene, in the tick's routines step, by the tick's scaled duration: a time
// scale of 0 freezes them. A tween made during a tick first advances on the next tick, and its start
// value is read then (unless given with from()).
//
// Every tween belongs to an owner entity. When the owner is removed (from the moment it is marked for
// removal) its tweens are dropped and none of their callbacks runs again. Deactivating the owner
// does not stop them: a tween runs until it ends, is killed or loses its owner.
// Transform tweens are owned by the entity they move and use its transform as their target key.
class TweenSystem final : public SceneSystem {
  public:
    static constexpr TickPhase kPhase = TickPhase::Routines;

    explicit TweenSystem(Scene& scene);
    ~TweenSystem() override;

    // A float through a getter and setter (alphas, fill amounts, radii, speeds). `target` is only a
    // key for killTarget (compared, never dereferenced); the getter and setter must stay valid while
    // `owner` lives.
    TweenHandle floatTo(Entity& owner, const void* target, std::function<float()> get,
                        std::function<void(float)> set, float end, float duration);
    TweenHandle colorTo(Entity& owner, const void* target, std::function<Color()> get,
                        std::function<void(Color)> set, Color end, float duration);

    TweenHandle move(Entity& entity, Vec3 worldEnd, float duration);
    TweenHandle moveX(Entity& entity, float worldX, float duration);
    TweenHandle moveY(Entity& entity, float worldY, float duration);
    TweenHandle localMove(Entity& entity, Vec3 localEnd, float duration);
    TweenHandle localMoveX(Entity& entity, float localX, float duration);
    TweenHandle localMoveY(Entity& entity, float localY, float duration);
    // World rotation (z, degrees), straight from the start to `degrees` (no wrapping).
    TweenHandle rotate(Entity& entity, float degrees, float duration);
    // Local rotation (z, degrees) the short way round: from 350 to 10 turns +20 and ends at 10.
    TweenHandle localRotate(Entity& entity, float degrees, float duration);
    TweenHandle scale(Entity& entity, Vec3 localScale, float duration);

    // Stops a tween; with complete, first jumps to its end and runs its completion. Callable any time,
    // also from a tween's own callbacks; stale handles are ignored.
    void kill(TweenHandle handle, bool complete = false);
    // Every tween owned by `owner` / made with target key `target` (the transform for transform tweens).
    // Tweens made by the completions of the killed ones are left alone.
    void killAll(const Entity& owner, bool complete = false);
    void killTarget(const void* target, bool complete = false);

    // A tween that has neither ended nor been dropped, by id.
    Tween* find(std::uint64_t id) const;
    std::size_t count() const;

    // Tick step 4: advances every tween due this tick, then frees the ended and orphaned ones.
    void step(float dt) override;

  private:
    template <class T>
    TweenHandle add(Entity& owner, const void* target, std::function<T()> get,
                    std::function<void(const T&)> set, T end, float duration,
                    std::function<T(const T&, const T&)> startFix = {});
    template <class Match>
    void killWhere(Match match, bool complete);

    Scene& scene_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::uint64_t nextId_ = 1;
};

}  // namespace carom
