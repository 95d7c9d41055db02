/*
 * Flattens the entity tree under a canvas into a list of graphics ready to draw or hit. An
 * Inherited value travels down the tree, and enter() updates it at each entity with the frame,
 * groups, viewport clip and button look. walkCanvas first replays the entities above the canvas,
 * then visits those below it. canvasesInOrder supplies the canvases to walk, bottom first.
 */
#include "engine/ui/ui_walk.h"

#include <algorithm>
#include <functional>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/render/mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_frame.h"

namespace carom {
namespace {

// What an entity passes down to the entities below it.
struct Inherited {
    UiFrame frame = screenFrame();
    Affine2 pressLook;
    Color tint{1, 1, 1, 1};
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    std::optional<UiBox> clip;
    std::vector<const Entity*> viewports;
};

Affine2 scaleAbout(Vec2 center, float scale) {
    // Keeps `center` fixed: at scale 0.9 about (100, 50) the offset is (10, 5), so 90 + 10 gives
    // 100 and 45 + 5 gives 50.
    return {scale, 0, 0, scale, center.x * (1 - scale), center.y * (1 - scale)};
}

void applyGroups(const Entity& e, Inherited& s) {
    e.forEachComponent<CanvasGroup>([&s](const CanvasGroup& g) {
        if (!g.enabled()) return;
        s.alpha *= g.alpha;
        s.interactable = s.interactable && g.interactable;
        s.blocksRaycasts = s.blocksRaycasts && g.blocksRaycasts;
    });
}

void applyViewport(const Entity& e, Inherited& s) {
    e.forEachComponent<ScrollView>([&s](const ScrollView& v) {
        // Noted before the search below, so a scroll view that is its own viewport is found; a
        // viewport further down finds itself through the inherited list.
        if (v.enabled()) s.viewports.push_back(v.viewportEntity());
    });
    if (std::find(s.viewports.begin(), s.viewports.end(), &e) == s.viewports.end()) return;
    UiBox box = s.frame.rect.boundsThrough(s.frame.toScreen);
    // Nested viewports can only narrow the region. Boxes are in screen space, so a rotated
    // viewport cuts to its bounding box.
    s.clip = s.clip ? s.clip->intersect(box) : box;
}

void applyButton(const Entity& e, Inherited& s) {
    const Button* b = e.getComponent<Button>();
    if (!b || !b->enabled()) return;
    // A disabled look wins over a pressed one, and a group above can disable the button too.
    if (!b->interactable || !s.interactable) {
        s.tint = tinted(s.tint, b->disabledTint);
    } else if (b->pressedLook()) {
        s.tint = tinted(s.tint, b->pressedTint);
        // Multiplying on the right applies the inner button's scale first, about its unpressed
        // centre, and the outer button's after it.
        s.pressLook =
            s.pressLook * scaleAbout(s.frame.toScreen.apply(s.frame.rect.center()), b->pressedScale);
    }
}

// Steps from an entity's parent into the entity.
void enter(const Entity& e, Inherited& s) {
    // The order matters: the viewport and button steps read the new frame, and the button step
    // reads the groups' interactable flag.
    s.frame = enterFrame(e, s.frame);
    applyGroups(e, s);
    applyViewport(e, s);
    applyButton(e, s);
}

bool hiddenCanvas(const Entity& e) {
    const Canvas* c = e.getComponent<Canvas>();
    return c && !c->enabled();
}

// What the entities above `e` pass down to it; nothing when one of them hides it.
std::optional<Inherited> inheritedAt(const Entity& e) {
    // Gathered from the bottom up, then replayed from the top, since each step builds on its
    // parent's result.
    std::vector<const Entity*> chain;
    for (const Entity* p = e.parent(); p; p = p->parent()) chain.push_back(p);
    Inherited s;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (hiddenCanvas(**it)) return std::nullopt;
        enter(**it, s);
    }
    return s;
}

// `s` is taken by value, so what one child adds does not reach its siblings.
void visit(const Entity& e, Inherited s, bool start, std::vector<UiElement>& out) {
    if (!e.activeSelf() || e.removing() || hiddenCanvas(e)) return;
    // `start` lets the walked canvas itself through; a self-sorting canvas below it gets its own
    // walk.
    if (const Canvas* c = e.getComponent<Canvas>(); !start && c && c->sortsItself()) return;
    enter(e, s);
    Color tint = s.tint;
    tint.a *= s.alpha;
    e.forEachComponent<Graphic>([&](const Graphic& g) {
        if (!g.enabled()) return;
        // At zero alpha a graphic stays in the list but takes no pointer. Button tints do not
        // count here, only group alpha.
        bool hittable = g.raycastTarget && s.blocksRaycasts && s.alpha > 0;
        out.push_back({&g, s.frame.toScreen, s.frame.rect, s.pressLook, tint, s.clip, hittable});
    });
    // Children follow their parent's graphics, and later siblings follow earlier ones, which gives
    // back to front.
    for (const Entity* child : e.children()) visit(*child, s, false, out);
}

}  // namespace

std::vector<UiElement> walkCanvas(const Canvas& canvas) {
    std::vector<UiElement> out;
    const Entity& e = canvas.entity();
    if (!canvas.sortsItself() || !e.activeInHierarchy()) return out;
    if (std::optional<Inherited> s = inheritedAt(e)) visit(e, *s, true, out);
    return out;
}

std::vector<const Canvas*> canvasesInOrder(const Scene& scene) {
    std::vector<const Canvas*> out;
    std::function<void(const Entity&)> find = [&](const Entity& e) {
        if (!e.activeSelf() || e.removing()) return;
        // The search goes on below a disabled canvas, so a self-sorting one under it is still
        // listed; walkCanvas then returns nothing for it.
        for (const Canvas* c : e.getComponents<Canvas>())
            if (c->enabled() && c->sortsItself()) out.push_back(c);
        for (const Entity* child : e.children()) find(*child);
    };
    for (const Entity* root : scene.roots()) find(*root);
    // Must be a stable sort, or canvases of equal order would lose their hierarchy order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

bool groupsAllowInteraction(const Entity& e) {
    for (const Entity* at = &e; at; at = at->parent())
        for (const CanvasGroup* g : at->getComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

}  // namespace carom
