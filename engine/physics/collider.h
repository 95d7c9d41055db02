#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/collider_shape.h"

class b2Body;
class b2Fixture;

namespace carom {

class Body;
class WorldCore;

// Base of the collider components. A collider belongs to the Body of its nearest ancestor, itself
// included, and keeps its entity's placement (and scale) relative to that body; with no Body above
// it, it is a static collider of its own. Every change (shape, material, trigger flag, enabled flag,
// placement, layer) takes effect at the next step.
//
// Solid colliders report contacts, triggers report overlaps (with solid colliders and with other
// triggers, static ones included, as long as one of the two belongs to a Body).
class Collider : public Component {
public:
    bool isTrigger() const { return trigger_; }
    // Switching ends the collider's contacts (or overlaps); the new kind begins at the next step.
    void setTrigger(bool trigger);
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);
    float density() const { return density_; }
    void setDensity(float density);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    // The Body this collider moved with at the last step; nullptr for a static collider of its own.
    Body* attachedBody() const { return attached_; }

    // Registers with the scene's physics world; the collider takes shape at the next step.
    void onCreated() override;
    // Disabling (or deactivating the entity) ends the collider's contacts and overlaps at the next
    // step; enabling it again begins them anew, also with what it already lies in.
    void onDisable() override;
    // Destroys the collider's shapes now; the ends this causes are delivered to the other sides at
    // once. Must not be called by anything but the scene.
    void onRemoved() override;

protected:
    // The collider's pieces in its entity's own space (offset included, scale not applied).
    virtual std::vector<ColliderShape> localShapes() const = 0;
    // A subclass changed its geometry: rebuilt at the next step, its contacts carrying on.
    void shapeChanged() { shapeDirty_ = true; }

private:
    friend class WorldCore;
    friend class Body;
    friend class OverlapTracker;

    bool wanted() const;
    Body* findOwner() const;
    Affine2 placementIn(const Body* owner) const;
    void prepare(WorldCore& core);
    void attach(Body* owner, const Affine2& placement);
    void detach(WorldCore& core);
    void rebuild(WorldCore& core, const Affine2& placement);
    void createFixtures(const Affine2& placement);
    void destroyFixtures();
    void syncOwnBody();
    bool owns(const b2Fixture* fixture) const;

    WorldCore* core_ = nullptr;
    Body* attached_ = nullptr;
    // The Box2D body the fixtures hang on: the attached Body's, or one of the collider's own.
    b2Body* host_ = nullptr;
    bool ownsHost_ = false;
    std::vector<b2Fixture*> fixtures_;
    Affine2 builtPlacement_;
    int builtLayer_ = 0;
    bool builtTrigger_ = false;
    bool shapeDirty_ = false;
    bool resetPending_ = false;
    Vec2 ownPosition_;
    float ownRotation_ = 0;

    bool trigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;
    Vec2 offset_;
};

}  // namespace carom
