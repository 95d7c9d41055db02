/*
 * Casts a segment through the Box2D world and keeps one hit. Box2D reports fixtures in no set
 * order; each accepted one shortens the ray to itself, so the last one stored is the nearest, and
 * the distance is worked out from its fraction afterwards.
 */
#include "engine/physics/ray_query.h"

#include "engine/core/entity.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_matrix.h"

namespace carom {
namespace {

class NearestHit final : public b2RayCastCallback {
public:
    NearestHit(std::uint32_t mask, bool triggers) : mask_(mask), triggers_(triggers) {}

    // Returning the fraction clips the ray there, so later reports are nearer; -1 skips a fixture.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float at) override {
        const Collider* c = colliderOf(fixture);
        if (fixture->IsSensor() && !triggers_) return -1;
        if ((layerBit(c->entity().layer()) & mask_) == 0) return -1;
        // Starts afresh so that no body handle stays from a farther fixture accepted earlier.
        hit = RaycastHit{};
        hit->entity = c->entity().handle();
        if (const Body* body = c->attachedBody()) hit->body = body->entity().handle();
        hit->point = toVec2(point);
        hit->normal = toVec2(normal);
        fraction = at;
        return at;
    }

    std::optional<RaycastHit> hit;
    float fraction = 1;

private:
    std::uint32_t mask_;
    bool triggers_;
};

}  // namespace

std::optional<RaycastHit> nearestHit(const b2World& world, Vec2 from, Vec2 to, std::uint32_t layerMask,
                                     bool includeTriggers) {
    NearestHit nearest(layerMask, includeTriggers);
    world.RayCast(&nearest, toB2(from), toB2(to));
    // The fraction is of the whole segment, not the clipped one: 0.25 of 8 units gives 2.
    if (nearest.hit) nearest.hit->distance = nearest.fraction * distance(from, to);
    return nearest.hit;
}

}  // namespace carom
