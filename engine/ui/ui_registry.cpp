/*
 * Tells the component registry which interface types templates can name and which member each text
 * key fills. Each type is added once and its fields are chained on the result, enum members with
 * pairs of text and value. Types drawn as graphics go through a shared helper, so the colour and
 * pointer fields come with them. registerUiComponents runs the three groups and is the only
 * function here seen from outside.
 */
#include "engine/ui/ui_registry.h"

#include "engine/assets/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/recycled_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace carom {
namespace {

// Registers a graphic type with the two fields such types share, and returns the registration so
// that the caller can chain its own. T must have both members, or the call does not compile.
template <class T>
ComponentType<T>& graphic(ComponentRegistry& registry, const std::string& name) {
    // The type of this result depends on T, so the word `template` is needed for the compiler to
    // read `field<Color>` as a template call and not as a comparison.
    return registry.add<T>(name)
        .template field<Color>("color", &T::color)
        .template field<bool>("raycastTarget", &T::raycastTarget);
}

void registerLayout(ComponentRegistry& registry) {
    // Canvases with equal sortingOrder keep their hierarchy order in canvasesInOrder.
    registry.add<Canvas>("Canvas")
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("overrideSorting", &Canvas::overrideSorting);
    registry.add<CanvasScaler>("CanvasScaler")
        .field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    // Only the layout's inputs are listed. The record of the last placement is private and starts
    // unset, so a new widget uses anchoredPosition as given until place() first runs.
    registry.add<UiRect>("UiRect")
        .field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot)
        .field("anchoredPosition", &UiRect::anchoredPosition)
        .field("sizeDelta", &UiRect::sizeDelta);
    // The walk multiplies alpha down the hierarchy and requires both flags in each enabled group,
    // so an inner group cannot turn back on what an outer one turned off.
    registry.add<CanvasGroup>("CanvasGroup")
        .field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void registerWidgets(ComponentRegistry& registry) {
    // The fillImage tween writes fillAmount too, so a value set here can change while the game
    // runs.
    graphic<Image>(registry, "Image")
        .field("sprite", &Image::sprite)
        .field("preserveAspect", &Image::preserveAspect)
        .field("cornerRadius", &Image::cornerRadius)
        .field("outlineColor", &Image::outlineColor)
        .field("outlineWidth", &Image::outlineWidth)
        .field("bottomEdge", &Image::bottomEdge)
        .field("edgeColor", &Image::edgeColor)
        .enumField("fillMethod", &Image::fillMethod,
                   {{"none", ImageFill::None},
                    {"horizontal", ImageFill::Horizontal},
                    {"vertical", ImageFill::Vertical},
                    {"radial360", ImageFill::Radial360}})
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise)
        .field("fillAmount", &Image::fillAmount);
    // An enumerator added to VerticalAlign needs a pair here before a template can name it. Text
    // turns raycastTarget off in its constructor, unlike a type that leaves the Graphic value
    // alone.
    graphic<Text>(registry, "Text")
        .field("text", &Text::text)
        .enumField("font", &Text::font, {{"sans", TextFont::Sans}, {"bold", TextFont::Bold}})
        .field("fontSize", &Text::fontSize)
        .enumField("align", &Text::align,
                   {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}})
        .enumField("verticalAlign", &Text::verticalAlign,
                   {{"top", VerticalAlign::Top},
                    {"middle", VerticalAlign::Middle},
                    {"bottom", VerticalAlign::Bottom}})
        .field("lineSpacing", &Text::lineSpacing)
        .field("outlineWidth", &Text::outlineWidth)
        .field("outlineColor", &Text::outlineColor);
    // The last three keys differ from their members: onPress, onRelease and onClick fill
    // pressActions, releaseActions and clickActions.
    registry.add<Button>("Button")
        .field("interactable", &Button::interactable)
        .field("pressedTint", &Button::pressedTint)
        .field("disabledTint", &Button::disabledTint)
        .field("pressedScale", &Button::pressedScale)
        .field("onPress", &Button::pressActions)
        .field("onRelease", &Button::releaseActions)
        .field("onClick", &Button::clickActions);
}

void registerScrolling(ComponentRegistry& registry) {
    registry.add<ScrollView>("ScrollView")
        .field("content", &ScrollView::content)
        .field("viewport", &ScrollView::viewport)
        .field("horizontal", &ScrollView::horizontal)
        .field("vertical", &ScrollView::vertical)
        .enumField("movementType", &ScrollView::movementType,
                   {{"unrestricted", ScrollMovement::Unrestricted},
                    {"elastic", ScrollMovement::Elastic},
                    {"clamped", ScrollMovement::Clamped}})
        .field("elasticity", &ScrollView::elasticity)
        .field("inertia", &ScrollView::inertia)
        .field("decelerationRate", &ScrollView::decelerationRate)
        .field("scrollSensitivity", &ScrollView::scrollSensitivity);
    // These keys describe the cell and the gaps around it; none of them carries the list's items.
    registry.add<RecycledList>("RecycledList")
        .field("cellTemplate", &RecycledList::cellTemplate)
        .field("spacing", &RecycledList::spacing)
        .field("paddingStart", &RecycledList::paddingStart)
        .field("paddingEnd", &RecycledList::paddingEnd);
}

}  // namespace

void registerUiComponents(ComponentRegistry& registry) {
    registerLayout(registry);
    registerWidgets(registry);
    registerScrolling(registry);
}

}  // namespace carom
