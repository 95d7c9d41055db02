/*
 * Copies the project settings' layer-pair answers into a new collision matrix, asking once per
 * unordered pair, a layer with itself included.
 */
#include "engine/physics/settings_matrix.h"

#include "engine/assets/project_settings.h"

namespace carom {

CollisionMatrix collisionMatrixFrom(const ProjectSettings& settings) {
    CollisionMatrix matrix;
    for (int a = 0; a < CollisionMatrix::kLayers; ++a)
        for (int b = a; b < CollisionMatrix::kLayers; ++b)
            matrix.setCollides(a, b, settings.layersCollide(a, b));
    return matrix;
}

}  // namespace carom
