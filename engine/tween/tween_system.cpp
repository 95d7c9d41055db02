/*
 * Owns a scene's tweens and drives them. The public makers wrap a getter and a setter around a
 * property and pass them to add(), which appends a ValueTween and returns a handle holding its id.
 * step() advances the due tweens in the order they were added and then erases the dead ones.
 * Killing only marks a tween finished, so during callbacks the list can grow but never shrinks,
 * and the loops rely on that.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/tween/value_tween.h"

namespace carom {

TweenSystem::TweenSystem(Scene& scene) : scene_(scene) {}

// Defined here because the header only forward-declares Tween, and destroying the unique_ptrs
// needs the complete type.
TweenSystem::~TweenSystem() = default;

template <class T>
TweenHandle TweenSystem::add(Entity& owner, const void* target, std::function<T()> get,
                             std::function<void(const T&)> set, T end, float duration,
                             std::function<T(const T&, const T&)> startFix) {
    // Ids start at 1 and are not reused, so a default handle, whose id is 0, matches no tween.
    const std::uint64_t id = nextId_++;
    // The first tick is the current count plus one: a tween made at count 41 is skipped by a step
    // at 41 and first advances at 42.
    tweens_.push_back(std::make_unique<ValueTween<T>>(id, owner.handle(), target, duration,
                                                      scene_.time().tickCount() + 1, std::move(get),
                                                      std::move(set), end, std::move(startFix)));
    return {this, id};
}

TweenHandle TweenSystem::floatTo(Entity& owner, const void* target, std::function<float()> get,
                                 std::function<void(float)> set, float end, float duration) {
    return add<float>(owner, target, std::move(get), std::move(set), end, duration);
}

TweenHandle TweenSystem::colorTo(Entity& owner, const void* target, std::function<Color()> get,
                                 std::function<void(Color)> set, Color end, float duration) {
    return add<Color>(owner, target, std::move(get), std::move(set), end, duration);
}

// The lambdas hold a reference to the entity's transform. That relies on the owner being this same
// entity: a tween checks that its owner is alive before it reads or writes. All three axes are
// written, so if a moveX runs alongside, the tween added later decides x.
TweenHandle TweenSystem::move(Entity& entity, Vec3 worldEnd, float duration) {
    Transform& t = entity.transform();
    return add<Vec3>(
        entity, &t, [&t] { return t.position(); }, [&t](const Vec3& p) { t.setPosition(p); }, worldEnd,
        duration);
}

TweenHandle TweenSystem::moveX(Entity& entity, float worldX, float duration) {
    Transform& t = entity.transform();
    return add<float>(
        entity, &t, [&t] { return t.position().x; },
        [&t](const float& x) {
            // The other axes are read at the moment of writing, not captured at the start, so a
            // moveY or other movement can run at the same time without being undone.
            t.setPosition({x, t.position().y, t.position().z});
        },
        worldX, duration);
}

TweenHandle TweenSystem::moveY(Entity& entity, float worldY, float duration) {
    Transform& t = entity.transform();
    return add<float>(
        entity, &t, [&t] { return t.position().y; },
        [&t](const float& y) {
            t.setPosition({t.position().x, y, t.position().z});
        },
        worldY, duration);
}

TweenHandle TweenSystem::localMove(Entity& entity, Vec3 localEnd, float duration) {
    Transform& t = entity.transform();
    return add<Vec3>(
        entity, &t, [&t] { return t.localPosition(); }, [&t](const Vec3& p) { t.setLocalPosition(p); },
        localEnd, duration);
}

TweenHandle TweenSystem::localMoveX(Entity& entity, float localX, float duration) {
    Transform& t = entity.transform();
    return add<float>(
        entity, &t, [&t] { return t.localPosition().x; },
        [&t](const float& x) {
            // As in moveX, the current y and z are kept, here in local space.
            t.setLocalPosition({x, t.localPosition().y, t.localPosition().z});
        },
        localX, duration);
}

TweenHandle TweenSystem::localMoveY(Entity& entity, float localY, float duration) {
    Transform& t = entity.transform();
    return add<float>(
        entity, &t, [&t] { return t.localPosition().y; },
        [&t](const float& y) {
            t.setLocalPosition({t.localPosition().x, y, t.localPosition().z});
        },
        localY, duration);
}

// Without a start fix the value runs plainly between the two numbers: a start read as 350 with an
// end of 10 turns back through 340 degrees.
TweenHandle TweenSystem::rotate(Entity& entity, float degrees, float duration) {
    Transform& t = entity.transform();
    return add<float>(
        entity, &t, [&t] { return t.rotation(); }, [&t](const float& r) { t.setRotation(r); }, degrees,
        duration);
}

TweenHandle TweenSystem::localRotate(Entity& entity, float degrees, float duration) {
    Transform& t = entity.transform();
    // Start from the angle equivalent to the current one that lies within half a turn of the end.
    auto shortWay = [](const float& start, const float& end) { return end - wrapDegrees(end - start); };
    // The start is shifted rather than the end, so the last write is exactly the angle asked for.
    // From 350 to 10 the difference of -340 wraps to 20, the start becomes 10 - 20 = -10, and the
    // tween runs from -10 to 10.
    return add<float>(
        entity, &t, [&t] { return t.localRotation(); }, [&t](const float& r) { t.setLocalRotation(r); },
        degrees, duration, shortWay);
}

TweenHandle TweenSystem::scale(Entity& entity, Vec3 localScale, float duration) {
    Transform& t = entity.transform();
    return add<Vec3>(
        entity, &t, [&t] { return t.localScale(); }, [&t](const Vec3& s) { t.setLocalScale(s); }, localScale,
        duration);
}

// Finished and ownerless tweens stay in the list until the next step() erases them, so they have
// to be filtered out here; count() does the same.
Tween* TweenSystem::find(std::uint64_t id) const {
    for (const auto& t : tweens_)
        if (t->id() == id && !t->finished() && t->alive()) return t.get();
    return nullptr;
}

std::size_t TweenSystem::count() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished() && t->alive(); }));
}

void TweenSystem::kill(TweenHandle handle, bool complete) {
    killWhere([&](const Tween& t) { return t.id() == handle.id(); }, complete);
}

void TweenSystem::killAll(const Entity& owner, bool complete) {
    killWhere([&](const Tween& t) { return t.ownedBy(owner); }, complete);
}

void TweenSystem::killTarget(const void* target, bool complete) {
    killWhere([&](const Tween& t) { return t.target() == target; }, complete);
}

template <class Match>
void TweenSystem::killWhere(Match match, bool complete) {
    // Only the tweens that exist now: completions may add tweens (at the end), which stay.
    const std::size_t existing = tweens_.size();
    // By index, since a completion may add a tween and make the vector reallocate, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < existing; ++i) {
        // This reference survives such a reallocation: the vector moves the unique_ptrs, not the
        // tweens they point to.
        Tween& t = *tweens_[i];
        // Skipping finished tweens also covers completions that kill further tweens: one already
        // ended that way is not completed twice.
        if (t.finished() || !match(t)) continue;
        if (complete)
            t.complete();
        else
            t.kill();
    }
}

void TweenSystem::step(float dt) {
    // With no time passing nothing advances and no callback runs, but the cleanup below still
    // happens.
    if (dt > 0) {
        const std::uint64_t tick = scene_.time().tickCount();
        // Index loop: callbacks may start tweens; they land at the end and wait for the next tick.
        for (std::size_t i = 0; i < tweens_.size(); ++i) {
            Tween& t = *tweens_[i];
            // The size is read afresh on each pass, so tweens added by callbacks are visited too;
            // this test is what holds them back.
            if (t.firstTick() <= tick) t.advance(dt);
        }
    }
    // Erasing waits until the loop is over. Done earlier, it could free a tween whose callback is
    // still running or shift the indexes.
    std::erase_if(tweens_, [](const auto& t) { return t->finished() || !t->alive(); });
}

}  // namespace carom
