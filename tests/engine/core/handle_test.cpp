#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"

namespace carom {
namespace {

class Looked : public Component {};
class Absent : public Component {};

TEST(EntityHandle, FindsAComponentOnlyWhileItsEntityIsThere) {
    Scene scene;
    Entity& e = scene.createEntity("e");
    Looked& marker = e.addComponent<Looked>();
    const EntityHandle live = e.handle();
    EXPECT_EQ(live.component<Looked>(), &marker);
    EXPECT_EQ(live.component<Absent>(), nullptr);

    // Marked for removal, the entity still answers until the end of the tick.
    scene.destroy(e);
    EXPECT_EQ(live.component<Looked>(), &marker);
    scene.tick();
    EXPECT_EQ(live.component<Looked>(), nullptr);
    // Its slot taken by a new entity, the old handle still reads as gone.
    scene.createEntity("next").addComponent<Looked>();
    EXPECT_EQ(live.component<Looked>(), nullptr);

    EXPECT_EQ(EntityHandle{}.component<Looked>(), nullptr);
}

}  // namespace
}  // namespace carom
