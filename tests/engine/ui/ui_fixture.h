#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace carom::test {

// A 1080 × 1920 screen with one canvas at its reference resolution, so a canvas unit is a pixel.
// Widgets are anchored at their parent's centre, and points are given from the canvas's centre
// (y upwards): canvas point (x, y) is screen pixel (540 + x, 960 - y).
class UiFixture : public ::testing::Test {
protected:
    static constexpr float kWidth = 1080, kHeight = 1920;

    void SetUp() override {
        Screen::setSize(static_cast<int>(kWidth), static_cast<int>(kHeight));
        canvas = &makeCanvas("Canvas", 0);
    }

    Entity& makeCanvas(const std::string& name, int sortingOrder) {
        Entity& e = scene.createEntity(name);
        e.addComponent<Canvas>().sortingOrder = sortingOrder;
        e.addComponent<CanvasScaler>();
        return e;
    }

    UiRect& widget(const std::string& name, Entity* parent, Vec2 at, Vec2 size) {
        Entity& e = scene.createEntity(name, parent ? parent : canvas);
        UiRect& r = e.addComponent<UiRect>();
        r.anchoredPosition = at;
        r.sizeDelta = size;
        return r;
    }

    // A widget that fills its parent.
    UiRect& filler(const std::string& name, Entity* parent) {
        UiRect& r = widget(name, parent, {}, {});
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        return r;
    }

    // A button with an image, counting its clicks in `clicks`.
    Button& button(const std::string& name, Entity* parent, Vec2 at, Vec2 size, int& clicks) {
        Entity& e = widget(name, parent, at, size).entity();
        e.addComponent<Image>();
        Button& b = e.addComponent<Button>();
        b.onClick += [&clicks] { ++clicks; };
        return b;
    }

    // The screen point (pixels, y downwards) of a point given from the canvas's centre.
    Vec2 screenOf(Vec2 canvasPoint) const {
        float s = canvas->getComponent<Canvas>()->scaleFactor();
        return {static_cast<float>(Screen::width()) / 2 + canvasPoint.x * s,
                static_cast<float>(Screen::height()) / 2 - canvasPoint.y * s};
    }

    Input& input() { return scene.system<Input>(); }
    void pointer(PointerAction action, Vec2 canvasPoint) {
        input().queue(PointerEvent{action, screenOf(canvasPoint)});
        scene.tick();
    }
    void press(Vec2 at) { pointer(PointerAction::Down, at); }
    void move(Vec2 at) { pointer(PointerAction::Move, at); }
    void release(Vec2 at) { pointer(PointerAction::Up, at); }
    void tap(Vec2 at) {
        press(at);
        release(at);
    }

    Scene scene;
    Entity* canvas = nullptr;
};

}  // namespace carom::test
