#pragma once

namespace carom {

class DrawList;
class Scene;
class SpriteLibrary;

// Fills `list` with one frame of `scene` as its main camera sees it, in a picture of
// width × height pixels: the background first (bars beside the camera's shown area, then its sky
// or fill), then every active renderer, by sorting order and then creation, cut to the shown
// area, then the screen overlays (the interface) over the whole picture. Without a camera the
// world is black.
void drawScene(const Scene& scene, int width, int height, SpriteLibrary& sprites, DrawList& list);

}  // namespace carom
