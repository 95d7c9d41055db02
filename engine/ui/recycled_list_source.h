#pragma once

namespace carom {

class Entity;
class RecycledList;

// What a recycled list shows: how many cells, how long each is along the scrolling axis (canvas
// units), and the view of a cell. The list asks for a view each time a cell comes into sight.
class RecycledListSource {
public:
    virtual ~RecycledListSource() = default;
    virtual int cellCount(const RecycledList& list) const = 0;
    virtual float cellSize(const RecycledList& list, int index) const = 0;
    // The view of cell `index`, set up for it: a recycled or new view from the list
    // (RecycledList::cellFromTemplate, or recycledCell and one made in code); nullptr leaves the
    // cell empty. The list places the view; the source must not keep it beyond the call.
    virtual Entity* cellView(RecycledList& list, int index) = 0;
};

}  // namespace carom
