/*
 * Hands itself to the RecycledList beside it, which then asks it for the row count, the row sizes
 * and the views.
 */
#include "demo/demo_list_source.h"

#include "engine/core/entity.h"
#include "engine/ui/recycled_list.h"
#include "engine/ui/text.h"

namespace carom {

void DemoListSource::onStart() {
    if (RecycledList* list = entity().getComponent<RecycledList>()) {
        list->setSource(this);
        list->reloadData();
    }
}

int DemoListSource::cellCount(const RecycledList&) const { return rowCount; }

float DemoListSource::cellSize(const RecycledList&, int) const { return rowHeight; }

Entity* DemoListSource::cellView(RecycledList& list, int index) {
    Entity* view = list.cellFromTemplate();
    if (!view) return nullptr;
    // A view may have served another row before, so name and text are both written on each call;
    // index counts from 0.
    std::string label = labelPrefix + std::to_string(index + 1);
    view->setName(label);
    if (Text* text = view->getComponentInChildren<Text>()) text->text = label;
    return view;
}

}  // namespace carom
