#pragma once

#include <functional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frame_changes.h"

namespace carom {

// The whole pixels a cut leaves within a width × height picture (possibly none); no cut leaves
// the whole picture.
PixelArea cutOf(const ClipItem& clip, int width, int height);

// The pixels a line of text covers when drawn, before any cut.
using TextArea = std::function<PixelArea(const TextItem&)>;

// One piece per item of `list`, in order, for a width × height picture. A run of triangles is
// keyed on its corners, colours and the cut it is drawn under, and covers the pixels around its
// corners; a text on everything it shows and its cut. A change of cut covers nothing by itself
// (the items under it carry it).
std::vector<DrawnPiece> piecesOf(const DrawList& list, int width, int height, const TextArea& textArea);

}  // namespace carom
