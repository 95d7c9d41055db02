#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"

namespace carom {
namespace {

class Marker : public Component {};
class Absent : public Component {};

TEST(EntityHandle, FindsAComponentOnlyWhileItsEntityIsThere) {
    Scene scene;
    Entity& e = scene.createEntity("e");
    Marker& marker = e.addComponent<Marker>();
    const EntityHandle live = e.handle();
    EXPECT_EQ(live.component<Marker>(), &marker);
    EXPECT_EQ(live.component<Absent>(), nullptr);

    // Marked for removal, the entity still answers until the end of the tick.
    scene.destroy(e);
    EXPECT_EQ(live.component<Marker>(), &marker);
    scene.tick();
    EXPECT_EQ(live.component<Marker>(), nullptr);
    // Its slot taken by a new entity, the old handle still reads as gone.
    scene.createEntity("next").addComponent<Marker>();
    EXPECT_EQ(live.component<Marker>(), nullptr);

    EXPECT_EQ(EntityHandle{}.component<Marker>(), nullptr);
}

}  // namespace
}  // namespace carom
