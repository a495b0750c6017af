/*
 * Supplies the widgets that shape the placement handed down a canvas. Canvas::Arrange lays out the
 * root box and makes the first placement; the Adjust methods then change tint and pointer flags,
 * and Mask narrows the clip for children.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Ui/Ui.h"

namespace Vornhal {

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("referenceSize", &Canvas::_referenceSize).Field("order", &Canvas::_order);
}

Canvas* Canvas::Around(SceneObject& object) {
    // The parents are asked first, so an inner canvas is returned only if there is none above it.
    Canvas* outer = object.Parent() ? Around(*object.Parent()) : nullptr;
    return outer ? outer : object.GetComponent<Canvas>();
}

Placement Canvas::Arrange() {
    const Vector2 screen = glm::max(Runtime::Current().ScreenSize.Value(), 1.f);
    Placement placement{.Clip = {{}, screen}};
    // The smaller ratio keeps the whole reference size visible. At 1920 by 1440 with a reference
    // of 1280 by 720 it is 1.5, and the box becomes 1280 by 960.
    placement.PixelsPerUnit = std::min(screen.x / _referenceSize.x, screen.y / _referenceSize.y);
    placement.Transform({}, Vector2(placement.PixelsPerUnit));
    GetBox().GetLayout().Arrange({{}, screen / placement.PixelsPerUnit});
    return placement;
}

void Canvas::Adjust(Placement& placement) const {
    if (!IsEnabled()) placement.Tint = Color::CLEAR;
}

void Canvas::OnEnable() {
    Use<Ui>().Canvases().Add(*this);
}

void Canvas::OnDisable() {
    Use<Ui>().Canvases().Remove(*this);
}

void OpacityGroup::Describe(Type<OpacityGroup>& type) {
    type.Property("opacity", &OpacityGroup::Opacity, &OpacityGroup::SetOpacity)
        .Field("interactable", &OpacityGroup::_isInteractable)
        .Field("letsPointerThrough", &OpacityGroup::_letsPointerThrough);
}

void OpacityGroup::Adjust(Placement& placement) const {
    if (!IsEnabled()) return;
    // Groups combine: two at 0.5 leave 0.25, and an inner group cannot undo a refusal from an
    // outer one.
    placement.Tint.A *= _opacity;
    placement.IsInteractable &= _isInteractable;
    placement.BlocksPointer &= !_letsPointerThrough;
}

void Mask::Describe(Type<Mask>& type) {
    type.Field("inset", &Mask::_inset);
}

void Mask::AdjustChildren(Placement& placement, const Rect& area) const {
    placement.ClipTo(_inset.Inside(area));
}

} // namespace Vornhal
