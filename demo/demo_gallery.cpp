/*
 * Places the children of the gallery's entity in a grid of cells and builds a label, and a ledge
 * where ledges have a width, under each. One running cell index gives both row and column. The
 * exhibit, its ledge and its label are all placed from the same top point, so they stay lined up.
 */
#include "demo/demo_gallery.h"

#include <algorithm>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace carom {
namespace {
constexpr float kLedgeHeight = 0.2f;
constexpr float kLabelGap = 0.2f;
constexpr Color kWallFill{0x3D / 255.0f, 0x4A / 255.0f, 0x5C / 255.0f, 1};
constexpr Color kWallOutline{0x2A / 255.0f, 0x34 / 255.0f, 0x42 / 255.0f, 1};
constexpr int kLabelOrder = 20;
}  // namespace

void DemoGallery::onCreated() {
    // A copy, because the ledges and labels made in the loop become children of this same entity
    // and must not be laid out as exhibits.
    const std::vector<Entity*> exhibits = entity().children();
    const int perRow = columns > 0 ? columns : 1;
    int next = 0;  // the next free cell, counted along the rows
    for (Entity* exhibit : exhibits) {
        const int span = std::find(wide.begin(), wide.end(), exhibit->name()) != wide.end() ? 2 : 1;
        // With 4 columns and next at 3, a wide exhibit would reach 3 + 2 = 5, so next moves on to
        // 4 and the exhibit is centred on column 0.5 of row 1. At column 0 nothing is skipped, so
        // a wide one still gets a place when there is a single column.
        if (next % perRow + span > perRow && next % perRow > 0) next += perRow - next % perRow;
        const float column = static_cast<float>(next % perRow) + 0.5f * static_cast<float>(span - 1);
        const Vec2 top = origin + Vec2{cell.x * column, -cell.y * static_cast<float>(next / perRow)};
        next += span;
        const Vec3 offset = exhibit->transform().localPosition();
        exhibit->transform().setPosition({top.x + offset.x, top.y + offset.y, offset.z});
        if (ledgeWidth > 0) addLedge(top, ledgeWidth + cell.x * static_cast<float>(span - 1));
        addLabel(top, exhibit->name());
    }
}

void DemoGallery::addLedge(Vec2 top, float width) {
    Entity& ledge = scene().createEntity("Ledge", &entity());
    ledge.setTag("wall");
    ledge.setLayer(scene().layers().nameToLayer("Wall"));
    // Half the height down, so the ledge's upper edge lies at top.y: for 2 the centre is 1.9.
    ledge.transform().setPosition({top.x, top.y - kLedgeHeight / 2, 0});
    ledge.addComponent<BoxCollider>().setSize({width, kLedgeHeight});
    auto& look = ledge.addComponent<SpriteRenderer>();
    Shape plank;
    plank.kind = ShapeKind::RoundedRect;
    plank.size = {width, kLedgeHeight};
    plank.radius = kLedgeHeight / 2;
    plank.fill = kWallFill;
    plank.outline = kWallOutline;
    plank.outlineWidth = 0.04f;
    look.shapes.push_back(plank);
    look.sortingOrder = 1;
}

void DemoGallery::addLabel(Vec2 top, const std::string& text) {
    Entity& label = scene().createEntity("Label", &entity());
    label.transform().setPosition({top.x, top.y - kLedgeHeight - kLabelGap, 0});
    auto& words = label.addComponent<TextRenderer>();
    words.text = text;
    words.fontSize = labelSize;
    words.color = kWallOutline;
    words.sortingOrder = kLabelOrder;
}

}  // namespace carom
