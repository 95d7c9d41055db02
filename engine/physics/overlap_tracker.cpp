/*
 * Compares the trigger overlaps found after a step with those kept from the update before, and
 * queues the differences as begins and ends. update() scans each trigger on an enabled body;
 * scan() asks the broad phase for candidates, filters them and tests the shapes along the path
 * both sides took. current_ carries the pairs from one update to the next, and drop() takes a
 * collider's pairs out without waiting for a scan.
 */
#include "engine/physics/overlap_tracker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/event_delivery.h"
#include "engine/physics/shape_builder.h"

namespace carom {
namespace {

// Bounds the cost for each fixture pair; past it, the tested poses lie further apart than the
// wanted spacing.
constexpr int kMaxSweepSamples = 64;

// A body with no recorded pose counts as not having moved.
b2Transform poseBefore(const b2Body& body, const PreviousPoses& previous) {
    auto it = previous.find(&body);
    return it == previous.end() ? body.GetTransform() : it->second;
}

// The pose a fraction t of the way, turning the short way round.
b2Transform between(const b2Transform& from, const b2Transform& to, float t) {
    const float a0 = from.q.GetAngle();
    // From 170 to -170 degrees the plain difference is -340; the remainder makes it a turn of 20.
    const float turn = std::remainder(to.q.GetAngle() - a0, 2 * b2_pi);
    return b2Transform(from.p + t * (to.p - from.p), b2Rot(a0 + t * turn));
}

b2AABB sweptBox(const b2Shape& shape, const b2Transform& from, const b2Transform& to) {
    b2AABB a, b;
    shape.ComputeAABB(&a, from, 0);
    shape.ComputeAABB(&b, to, 0);
    a.Combine(b);
    return a;
}

// Overlap now, or at evenly spaced poses since the last step when the motion was long enough to
// carry one shape across the other between two steps.
bool overlapsAlongPath(const b2Fixture& a, const b2Transform& a0, const b2Fixture& b, const b2Transform& b0) {
    const b2Shape& sa = *a.GetShape();
    const b2Shape& sb = *b.GetShape();
    const b2Transform& a1 = a.GetBody()->GetTransform();
    const b2Transform& b1 = b.GetBody()->GetTransform();
    if (b2TestOverlap(&sa, 0, &sb, 0, a1, b1)) return true;
    // Only the travel of the body origins counts; turning on the spot adds no samples.
    const float moved = std::max(b2Distance(a0.p, a1.p), b2Distance(b0.p, b1.p));
    // The slop keeps the divisor above zero.
    const float spacing = std::max(shapeThickness(sa) + shapeThickness(sb), b2_linearSlop);
    // A move of 3 with a spacing of 0.5 gives 6 samples, tested at 1/6 to 5/6; the end pose was
    // tested above. A move no longer than the spacing tests nothing more.
    const int samples = std::min(static_cast<int>(std::ceil(moved / spacing)), kMaxSweepSamples);
    for (int i = 1; i < samples; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples);
        if (b2TestOverlap(&sa, 0, &sb, 0, between(a0, a1, t), between(b0, b1, t))) return true;
    }
    return false;
}

bool eligible(const Collider& trigger, const Collider& other, const CollisionMatrix& matrix) {
    if (&trigger == &other) return false;
    // At least one side must belong to a Body, so two static colliders without one never pair.
    if (!trigger.attachedBody() && !other.attachedBody()) return false;
    return matrix.collides(trigger.entity().layer(), other.entity().layer());
}

// Collects the fixtures whose boxes meet the query box; the tests run after the query.
class Candidates final : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // Returning true keeps the query going to the next fixture.
        return true;
    }
    std::vector<b2Fixture*> found;
};

}  // namespace

// `found` and `seen` are shared by all scans of one update, so two triggers that overlap each
// other, or colliders of several pieces, are recorded once.
void OverlapTracker::scan(const b2World& world, Collider& trigger, const PreviousPoses& previous,
                          const CollisionMatrix& matrix, std::vector<Found>& found,
                          std::unordered_set<PairKey, PairKeyHash>& seen) const {
    for (b2Fixture* mine : trigger.fixtures_) {
        const b2Body& host = *mine->GetBody();
        const b2Transform before = poseBefore(host, previous);
        Candidates candidates;
        world.QueryAABB(&candidates, sweptBox(*mine->GetShape(), before, host.GetTransform()));
        for (b2Fixture* theirs : candidates.found) {
            // Skips the trigger's own pieces and other colliders on the same body.
            if (theirs->GetBody() == &host) continue;
            Collider& other = *colliderOf(theirs);
            const PairKey key = PairKey::of(trigger, other);
            if (seen.count(key) || !eligible(trigger, other, matrix)) continue;
            if (!overlapsAlongPath(*mine, before, *theirs, poseBefore(*theirs->GetBody(), previous)))
                continue;
            seen.insert(key);
            PhysicsEvent begin;
            begin.kind = PhysicsEventKind::OverlapBegin;
            begin.a = sideOf(trigger);
            begin.b = sideOf(other);
            found.push_back({key, std::move(begin)});
        }
    }
}

void OverlapTracker::update(const b2World& world, const std::vector<Collider*>& colliders,
                            const PreviousPoses& previous, const CollisionMatrix& matrix) {
    std::vector<Found> found;
    std::unordered_set<PairKey, PairKeyHash> seen;
    // Pairs of a trigger that is not scanned end below, unless the other side is a trigger that
    // still finds them.
    for (Collider* c : colliders)
        if (c->isTrigger() && c->host_ && c->host_->IsEnabled())
            scan(world, *c, previous, matrix, found, seen);

    std::unordered_set<PairKey, PairKeyHash> was;
    for (const Found& f : current_) {
        was.insert(f.key);
        if (seen.count(f.key)) continue;
        PhysicsEvent end = f.begin;
        end.kind = PhysicsEventKind::OverlapEnd;
        queue_.push_back(std::move(end));
    }
    for (const Found& f : found)
        if (!was.count(f.key)) queue_.push_back(f.begin);
    // Continuing pairs are replaced as well, so a later end carries the velocities and masses from
    // the last update that saw the pair.
    current_ = std::move(found);
}

void OverlapTracker::drop(const Collider& collider) {
    // The partition keeps the removed entries intact behind `gone`, so their ends can still be
    // built, and leaves the rest in order.
    auto gone = std::stable_partition(current_.begin(), current_.end(),
                                      [&](const Found& f) { return !f.key.involves(collider); });
    for (auto it = gone; it != current_.end(); ++it) {
        PhysicsEvent end = it->begin;
        end.kind = PhysicsEventKind::OverlapEnd;
        queue_.push_back(std::move(end));
    }
    current_.erase(gone, current_.end());
}

}  // namespace carom
