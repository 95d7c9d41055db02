/*
 * Small readers and writers for widgets reached through entity handles. Each looks up the entity
 * or component at the time of the call, and when the lookup gives null a writer does nothing and a
 * reader returns a fallback, so callers need no check of their own. Colour goes through Graphic,
 * while the sprite and the fill need an Image.
 */
#include "game/util/widgets.h"

#include "engine/core/entity.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace carom {

void setShown(EntityHandle entity, bool shown) {
    if (Entity* e = entity.get()) e->setActive(shown);
}

bool isShown(EntityHandle entity) {
    const Entity* e = entity.get();
    // Depends on the parents as well, so an entity switched on with setShown still counts as
    // hidden under an inactive parent. One that is being removed counts as hidden too.
    return e && e->activeInHierarchy() && !e->removing();
}

void setLabel(EntityHandle textWidget, const std::string& text) {
    if (Text* t = textWidget.component<Text>()) t->text = text;
}

Color imageColor(EntityHandle image) {
    Graphic* g = image.component<Graphic>();
    return g ? g->color : Color{};
}

void setImageColor(EntityHandle image, Color color) {
    if (Graphic* g = image.component<Graphic>()) g->color = color;
}

void setFillAmount(EntityHandle image, float fill) {
    if (Image* i = image.component<Image>()) i->fillAmount = fill;
}

float fillAmount(EntityHandle image) {
    Image* i = image.component<Image>();
    // A missing image and an empty one both read as 0, so the caller cannot tell them apart.
    return i ? i->fillAmount : 0.0f;
}

float groupAlpha(EntityHandle canvasGroup) {
    CanvasGroup* g = canvasGroup.component<CanvasGroup>();
    return g ? g->alpha : 0.0f;
}

void setGroupAlpha(EntityHandle canvasGroup, float alpha) {
    if (CanvasGroup* g = canvasGroup.component<CanvasGroup>()) g->alpha = alpha;
}

// Without a Graphic this is the alpha of a default Color, unlike groupAlpha, which names 0 as its
// fallback.
float imageAlpha(EntityHandle image) { return imageColor(image).a; }

void setImageAlpha(EntityHandle image, float alpha) {
    // Changes the alpha alone and keeps the tint, where setImageColor replaces the whole colour.
    if (Graphic* g = image.component<Graphic>()) g->color.a = alpha;
}

void setImageSprite(EntityHandle image, const SpriteRef& sprite) {
    if (Image* i = image.component<Image>()) i->sprite = sprite;
}

void setCanvasOrder(EntityHandle canvas, int order) {
    if (Canvas* c = canvas.component<Canvas>()) c->sortingOrder = order;
}

float rectY(EntityHandle widget) {
    UiRect* r = widget.component<UiRect>();
    return r ? r->currentAnchoredPosition().y : 0.0f;
}

void setRectY(EntityHandle widget, float y) {
    // The position is set as a pair, so the current x is read back and passed along to keep it
    // unchanged.
    if (UiRect* r = widget.component<UiRect>()) r->setAnchoredPosition({r->currentAnchoredPosition().x, y});
}

}  // namespace carom
