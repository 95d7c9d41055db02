#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset_root.h"
#include "engine/render/picture.h"
#include "engine/render/pixel_area.h"

namespace carom {

class Scene;

// Frames drawn by SDL's software renderer into memory, with no window and no display: headless
// runs and tests. The same input gives the same pixels on every machine. Nothing is allocated
// for drawing until the first frame is asked for, so a run that takes no picture pays nothing.
class OffscreenTarget {
public:
    // A picture of width × height pixels.
    OffscreenTarget(int width, int height, const AssetRoot& root);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False once SDL could not make the picture (the reason is logged).
    bool ok() const { return !failed_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Draws one frame of the scene, only where it differs from the last one; between ticks,
    // never inside one.
    void render(const Scene& scene);
    // The next frame is drawn whole, as if it were the first.
    void redrawAll();
    // The last frame drawn, whole (empty before the first).
    const Picture& picture() const { return picture_; }
    // The areas of it the last render() drew again (none when nothing changed).
    const std::vector<PixelArea>& changed() const { return changed_; }

private:
    struct Impl;
    // Makes the surface, renderer and drawer on first use; false (logged) when SDL cannot.
    bool open();

    std::unique_ptr<Impl> impl_;
    AssetRoot root_;
    int width_;
    int height_;
    bool failed_ = false;
    Picture picture_;
    std::vector<PixelArea> changed_;
};

}  // namespace carom
