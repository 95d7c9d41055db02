#pragma once

namespace carom {

class ComponentRegistry;

// Registers ParentEnemy, LaserMask, BulletEnemy and ColliderLaser with their template fields.
void registerEnemyComponents(ComponentRegistry& registry);

}  // namespace carom
