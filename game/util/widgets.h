#pragma once

#include <string>

#include "engine/assets/refs.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace carom {

// Small null-safe operations on the widgets and entities that screens keep as handles: a missing
// widget is skipped, as the game's components expect.
void setShown(EntityHandle entity, bool shown);
// Whether the entity is there and shown, its parents included.
bool isShown(EntityHandle entity);
void setLabel(EntityHandle textWidget, const std::string& text);
Color imageColor(EntityHandle image);
void setImageColor(EntityHandle image, Color color);
void setFillAmount(EntityHandle image, float fill);
float fillAmount(EntityHandle image);
float groupAlpha(EntityHandle canvasGroup);
void setGroupAlpha(EntityHandle canvasGroup, float alpha);
float imageAlpha(EntityHandle image);
void setImageAlpha(EntityHandle image, float alpha);
void setImageSprite(EntityHandle image, const SpriteRef& sprite);
void setCanvasOrder(EntityHandle canvas, int order);
// The anchored height of a laid-out widget, in canvas units.
float rectY(EntityHandle widget);
void setRectY(EntityHandle widget, float y);

}  // namespace carom
