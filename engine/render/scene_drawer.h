#pragma once

namespace carom {

class DrawList;
class Scene;
class SpriteLibrary;

// Fills `list` with one frame of `scene` as its main camera sees it, in a picture of
// width × height pixels: the background first, then every active renderer, by sorting order and
// then creation, then the screen overlays (the interface). Without a camera the world is black.
void drawScene(const Scene& scene, int width, int height, SpriteLibrary& sprites, DrawList& list);

}  // namespace carom
