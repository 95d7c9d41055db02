/*
 * Binds the demo components to the names that scene data uses, pairing each name with a member
 * pointer. Renaming a C++ member leaves the data valid, but changing one of these strings breaks
 * the scenes that use it.
 */
#include "demo/demo_registry.h"

#include "demo/demo_gallery.h"
#include "demo/demo_house_ad.h"
#include "demo/demo_level.h"
#include "demo/demo_list_source.h"
#include "demo/demo_popup.h"
#include "engine/assets/registry.h"

namespace carom {

void registerDemoComponents(ComponentRegistry& registry) {
    registry.add<DemoListSource>("DemoListSource")
        .field("rowCount", &DemoListSource::rowCount, kCount)
        .field("rowHeight", &DemoListSource::rowHeight)
        .field("labelPrefix", &DemoListSource::labelPrefix);
    registry.add<DemoHouseAd>("DemoHouseAd").field("rewarded", &DemoHouseAd::rewarded);
    registry.add<DemoPopup>("DemoPopup")
        .field("panel", &DemoPopup::panel)
        .method("Open", &DemoPopup::Open)
        .method("Close", &DemoPopup::Close);
    // No fields: DemoLevel takes what it needs from the components on its own entity.
    registry.add<DemoLevel>("DemoLevel");
    registry.add<DemoGallery>("DemoGallery")
        .field("columns", &DemoGallery::columns, kCount)
        .field("origin", &DemoGallery::origin)
        .field("cell", &DemoGallery::cell)
        .field("ledgeWidth", &DemoGallery::ledgeWidth)
        .field("labelSize", &DemoGallery::labelSize)
        .field("wide", &DemoGallery::wide);
}

}  // namespace carom
