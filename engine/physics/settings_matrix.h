#pragma once

#include "engine/physics/collision_matrix.h"

namespace carom {

class ProjectSettings;

// The collision matrix the project settings describe, for PhysicsWorld::setCollisionMatrix.
CollisionMatrix collisionMatrixFrom(const ProjectSettings& settings);

}  // namespace carom
