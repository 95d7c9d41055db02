#pragma once

#include <memory>

#include "engine/assets/asset_root.h"
#include "engine/render/picture.h"

namespace carom {

class Scene;

// Frames drawn by SDL's software renderer into memory, with no window and no display: headless
// runs and tests. The same input gives the same pixels on every machine.
class OffscreenTarget {
public:
    // A picture of width × height pixels; ok() says whether SDL could make it (the reason is logged).
    OffscreenTarget(int width, int height, const AssetRoot& root);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return impl_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Draws one frame of the scene; between ticks, never inside one.
    void render(const Scene& scene);
    // The last frame drawn (empty before the first).
    const Picture& picture() const { return picture_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int width_;
    int height_;
    Picture picture_;
};

}  // namespace carom
