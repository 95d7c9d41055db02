/*
 * Keeps a collider's Box2D fixtures in line with its settings, its entity's placement and the Body
 * above it. Setters only change fields and flags; prepare compares these with what was last built,
 * then attaches, detaches, rebuilds or refilters. The fixtures hang on the owning Body's b2Body,
 * or on a static one that the collider creates and destroys itself. An owner's b2Body must exist
 * before a collider can attach to it, and fixturesChanged_ tells the owner to work out its mass
 * again.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/box2d_glue.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_builder.h"
#include "engine/physics/world_core.h"

namespace carom {
namespace {

bool samePlacement(const Affine2& x, const Affine2& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

// Position and rotation are left out because the host b2Body already carries them.
Affine2 scaleOnly(const Entity& e) {
    const Vec3 s = e.transform().lossyScale();
    return Affine2::trs({}, 0, {s.x, s.y});
}

}  // namespace

// Raises no flag: prepare notices the difference from builtTrigger_ and attaches anew.
void Collider::setTrigger(bool trigger) { trigger_ = trigger; }

void Collider::setFriction(float friction) {
    friction_ = friction;
    shapeChanged();
}

void Collider::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    shapeChanged();
}

void Collider::setDensity(float density) {
    density_ = density;
    shapeChanged();
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider::onCreated() {
    core_ = &scene().system<PhysicsWorld>().core();
    core_->add(*this);
}

// Remembered in a flag so that disabling and enabling again between two steps still detaches,
// though wanted() is true again by then.
void Collider::onDisable() { resetPending_ = true; }

void Collider::onRemoved() {
    if (core_) core_->remove(*this);
    core_ = nullptr;
}

bool Collider::wanted() const { return isActiveAndEnabled() && !entity().removing(); }

Body* Collider::findOwner() const {
    for (Entity* e = &entity(); e; e = e->parent())
        if (Body* b = e->getComponent<Body>()) return b;
    return nullptr;
}

// The collider entity's space in its host body's space. The body stands at its entity's world
// position and rotation, so what remains is the body entity's scale and the chain of local
// placements down to the collider.
Affine2 Collider::placementIn(const Body* owner) const {
    if (!owner) return scaleOnly(entity());
    Affine2 chain;
    // The owner must be this entity or one of its ancestors, as findOwner ensures, or the walk
    // would run past the root. Parents multiply from the left, so a point passes through the
    // collider's own placement first.
    for (const Entity* e = &entity(); e != &owner->entity(); e = e->parent())
        chain = e->transform().localMatrix() * chain;
    return scaleOnly(owner->entity()) * chain;
}

void Collider::prepare(WorldCore& core) {
    const bool want = wanted();
    Body* owner = want ? findOwner() : nullptr;
    // Detaching clears host_, so a collider that is still wanted goes on to attach below with new
    // fixtures. Its old contacts or overlaps end here instead of carrying on as they do in
    // rebuild.
    if (host_ && (!want || resetPending_ || owner != attached_ || builtTrigger_ != trigger_)) detach(core);
    resetPending_ = false;
    // Without a b2Body on the owner there is nothing to hang fixtures on; the collider stays
    // detached until a later call finds one.
    if (!want || (owner && !owner->body_)) return;
    const Affine2 placement = placementIn(owner);
    if (!host_) {
        attach(owner, placement);
        return;
    }
    if (ownsHost_) syncOwnBody();
    if (shapeDirty_ || !samePlacement(placement, builtPlacement_)) rebuild(core, placement);
    // ContactFilter reads the layer from the entity, but Box2D asks it again about existing
    // contacts only after a refilter.
    if (entity().layer() != builtLayer_) {
        for (b2Fixture* f : fixtures_) f->Refilter();
        builtLayer_ = entity().layer();
    }
}

void Collider::attach(Body* owner, const Affine2& placement) {
    attached_ = owner;
    if (owner) {
        host_ = owner->body_;
        owner->colliders_.push_back(this);
        owner->fixturesChanged_ = true;
    } else {
        // A b2BodyDef is static by default, which suits a collider with no Body above it.
        b2BodyDef def;
        ownPosition_ = transform().position().xy();
        ownRotation_ = transform().drawnRotation();
        def.position = toB2(ownPosition_);
        def.angle = ownRotation_ * kDegToRad;
        host_ = core_->world().CreateBody(&def);
        ownsHost_ = true;
    }
    builtTrigger_ = trigger_;
    builtLayer_ = entity().layer();
    createFixtures(placement);
}

void Collider::detach(WorldCore& core) {
    core.overlaps().drop(*this);
    // Needed even when the host is destroyed next: it wakes what touched the collider and empties
    // fixtures_, which would otherwise keep dangling pointers.
    destroyFixtures();
    if (ownsHost_) {
        core.world().DestroyBody(host_);
    } else if (attached_) {
        auto& list = attached_->colliders_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        attached_->fixturesChanged_ = true;
    }
    host_ = nullptr;
    attached_ = nullptr;
    ownsHost_ = false;
}

void Collider::rebuild(WorldCore& core, const Affine2& placement) {
    // Held across the swap so that contacts lost with the old fixtures can carry on with the new
    // ones.
    core.recorder().hold();
    destroyFixtures();
    createFixtures(placement);
    core.recorder().release();
    if (attached_) attached_->fixturesChanged_ = true;
}

void Collider::createFixtures(const Affine2& placement) {
    builtPlacement_ = placement;
    shapeDirty_ = false;
    // CreateFixture clones the shape, so these need to live only until the loops below are done.
    BuiltShapes shapes = buildShapes(localShapes(), placement);
    b2FixtureDef def;
    // Box2D sums a body's mass at every fixture made or destroyed and asserts on the inertia of a
    // collider far from its body's origin; the body works its mass out itself (Body::applyMass).
    def.density = 0;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = trigger_;
    def.userData.pointer = userPointer(this);
    for (const b2CircleShape& s : shapes.circles) {
        def.shape = &s;
        fixtures_.push_back(host_->CreateFixture(&def));
    }
    for (const b2PolygonShape& s : shapes.polygons) {
        def.shape = &s;
        fixtures_.push_back(host_->CreateFixture(&def));
    }
}

bool Collider::owns(const b2Fixture* fixture) const {
    return std::find(fixtures_.begin(), fixtures_.end(), fixture) != fixtures_.end();
}

// Box2D does not wake what rested on a fixture it destroys; wake it so it falls.
void Collider::destroyFixtures() {
    // The host may carry other colliders' fixtures, so owns() picks out this one's contacts. The
    // walk comes first because DestroyFixture takes those contacts off the list.
    for (b2ContactEdge* edge = host_->GetContactList(); edge; edge = edge->next)
        if (edge->contact->IsTouching() &&
            (owns(edge->contact->GetFixtureA()) || owns(edge->contact->GetFixtureB())))
            edge->other->SetAwake(true);
    for (b2Fixture* f : fixtures_) host_->DestroyFixture(f);
    fixtures_.clear();
}

void Collider::syncOwnBody() {
    const Vec2 p = transform().position().xy();
    const float r = transform().drawnRotation();
    // Returning early keeps an unmoved collider from waking its neighbours on every call.
    if (p == ownPosition_ && r == ownRotation_) return;
    ownPosition_ = p;
    ownRotation_ = r;
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(r)) return;
    host_->SetTransform(toB2(p), r * kDegToRad);
    wakeTouching(*host_);
}

}  // namespace carom
