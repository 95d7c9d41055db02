#pragma once

#include "engine/core/math.h"

namespace carom {

class Entity;

// Local placement relative to the parent, and the derived world placement.
// Angles are degrees about x, y and z; the 2D maths uses z only. World rotation is the sum of
// the z angles up the chain, so a mirrored scale flips the drawing but never the right axis.
class Transform {
public:
    explicit Transform(Entity& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    float localRotation() const { return localEuler_.z; }
    void setLocalRotation(float degrees) { localEuler_.z = degrees; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float worldDegrees);
    // Product of the scales up the chain (exact for the axis-aligned scales the game uses).
    Vec3 lossyScale() const;
    // True when the scales up the chain flip the drawing (one of the two axes is negative).
    bool mirrored() const;
    // The turn the entity is drawn at: under a mirrored parent a local turn shows the other way
    // round, so this differs from rotation() there. Physics bodies follow the drawing.
    float drawnRotation() const;
    void setDrawnRotation(float worldDegrees);

    Vec2 right() const;
    Vec2 up() const;

    Affine2 localMatrix() const;
    Affine2 worldMatrix() const;
    Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }

private:
    struct DrawnTurn {
        float degrees = 0;
        bool flips = false;
    };
    DrawnTurn drawnTurn() const;
    Affine2 parentMatrix() const;
    float parentRotation() const;
    float parentZ() const;

    Entity& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace carom
