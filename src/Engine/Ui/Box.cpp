/*
 * Gives a scene object its place in a canvas's layout and answers questions about where it is on
 * screen. Questions of size and placement first have the canvas arrange itself, then read the
 * resulting area. A placement is built from the canvas's owner inwards, each box adding its own
 * offset, transform and widget effects to what its parent passes on. The lists of children and
 * widgets are cached; a change of children drops the first and invalidates the layout of the box
 * and those above it.
 */
#include "Engine/Ui/Box.h"

#include "Engine/Ui/Canvas.h"

namespace Vornhal {

void Box::Describe(Type<Box>& type) {
    type.Base<BoxStyle>()
        .Property("size", &Box::Size, &Box::SetSize)
        .Field("onTop", &Box::_isOnTop);
}

Box& Box::Of(SceneObject& object) {
    Box* box = object.GetComponent<Box>();
    return box ? *box : object.AddComponent<Box>();
}

Vector2 Box::Size() {
    if (Canvas* canvas = Canvas::Around(Owner())) canvas->Arrange();
    Vector2 size = _layout.Area().Size();
    // A box that is not shown has not been laid out, but may know its size all the same.
    for (const int axis : {0, 1}) {
        const Length& own = Style().Size(axis);
        // Only a width or height given in units can be told without a layout; otherwise the last
        // laid-out area stands.
        if (!IsActiveAndEnabled() && own.Is == Length::Kind::Units) size[axis] = own.Value;
    }
    return size;
}

void Box::SetWidth(float width) {
    Restyle(Width, Length{Length::Kind::Units, width});
}

void Box::SetHeight(float height) {
    Restyle(Height, Length{Length::Kind::Units, height});
}

void Box::SetSize(Vector2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Box::SetAnchor(Vector2 fraction) {
    Restyle(Anchor, Spot{fraction});
}

void Box::SetScrolls(bool scrolls) {
    Restyle(Scrolls, scrolls);
}

Rect Box::ScreenRect() {
    const Placement placement = GetPlacement();
    return placement.ScreenRect(Area());
}

Vector2 Box::FractionAt(Vector2 screenPoint) {
    const Placement placement = GetPlacement();
    return Area().FractionOf(placement.LocalPoint(screenPoint));
}

void Box::MoveTo(Vector2 screenPoint) {
    const Placement own = GetPlacement();
    // A box without a parent box has no outer space to be moved in, so it stays put.
    if (!_parent) return;
    const Placement outer = _parent->GetPlacement();
    // Both points are taken into the parent's space, where local positions are measured. A pivot
    // at (10, 5) and a target at (30, 5) give a shift of (20, 0).
    const Vector2 shift =
        outer.LocalPoint(screenPoint) - outer.LocalPoint(own.ScreenPoint(PivotPoint()));
    Owner().SetLocalPosition(Owner().LocalPosition() + Vector3(shift, 0));
}

Placement Box::GetPlacement() {
    Canvas* canvas = Canvas::Around(Owner());
    // Outside a canvas there is nowhere to be drawn, so the clear tint makes the box invisible.
    if (!canvas) return {.Tint = Color::CLEAR};
    const Placement screen = canvas->Arrange();
    // A lambda cannot name itself, so it is handed to itself as placeAbove. The recursion climbs
    // to the canvas's owner and applies the placements on the way back down.
    const auto place = [&](SceneObject& object, const auto& placeAbove) -> Placement {
        Box& box = Of(object);
        if (&object == &canvas->Owner()) return box.PlacedIn(screen);
        Placement outer =
            Of(*object.Parent()).ForChildren(placeAbove(*object.Parent(), placeAbove));
        // A box on top escapes the clipping of those above it but keeps their offset and tint.
        // This comes before PlacedIn, so that its own widgets can still change the clip.
        if (box._isOnTop) outer.Clip = screen.Clip;
        return box.PlacedIn(outer);
    };
    Placement placement = place(Owner(), place);
    if (!Owner().IsActiveInHierarchy()) placement.Tint = Color::CLEAR;
    return placement;
}

void Box::InvalidateLayout() {
    // The climb goes to the outermost box, since a parent's layout may depend on the size of what
    // it holds.
    for (Box* box = this; box; box = box->_parent.Get()) box->_layout.Forget();
}

const std::vector<Box*>& Box::Children() {
    if (_children) return *_children;
    if (!_childrenChanged)
        _childrenChanged = Owner().ChildrenChanged.Subscribe(this, &Box::ForgetChildren);
    // Collected apart from the cache, because Of may add a Box to a child, and a new box's
    // OnEnable makes this one forget its children. Inactive children are left out.
    std::vector<Box*> children;
    for (const auto& child : Owner().Children()) {
        if (child->IsActive()) children.emplace_back(&Of(*child))->_parent = this;
    }
    return _children.emplace(std::move(children));
}

float Box::ContentWidth() {
    float width = 0;
    for (const Widget* widget : Widgets()) width = std::max(width, widget->ContentWidth());
    return width;
}

float Box::ContentHeight(float width) {
    float height = 0;
    // Height is asked for a given width, so the width has to be settled first. With no widgets it
    // is 0.
    for (const Widget* widget : Widgets()) height = std::max(height, widget->ContentHeight(width));
    return height;
}

Placement Box::PlacedIn(Placement outer) {
    const SceneObject& object = Owner();
    outer.Move(_layout.Area().Min + Vector2(object.LocalPosition()));
    const Quaternion rotation = object.LocalRotation();
    if (object.LocalScale() != Vector3(1) || rotation.z != 0) {
        // A turn by an angle about z has z = sin(angle / 2) and w = cos(angle / 2). For 90 degrees
        // both are about 0.707, atan2 gives 45, and doubling restores 90.
        outer.Transform(PivotPoint(), object.LocalScale(), 2 * std::atan2(rotation.z, rotation.w));
    }
    for (const Widget* widget : AllWidgets()) widget->Adjust(outer);
    return outer;
}

Placement Box::ForChildren(Placement own) {
    // Works on a copy, so these changes reach the children but not the box's own placement.
    for (const Widget* widget : Widgets()) widget->AdjustChildren(own, Area());
    return own;
}

/// The parent hears of a new child only after its components have, and those may ask for sizes.
void Box::OnEnable() {
    SceneObject* parent = Owner().Parent();
    if (Box* box = parent ? parent->GetComponent<Box>() : nullptr) box->ForgetChildren();
}

void Box::ForgetChildren() {
    _children.reset();
    InvalidateLayout();
}

const std::vector<Widget*>& Box::AllWidgets() {
    const auto& components = Owner().Components();
    // Looks only at components added since the last call. This relies on new ones being appended
    // and on the earlier ones keeping their places.
    for (; _componentsSeen < components.size(); ++_componentsSeen) {
        if (auto* widget = dynamic_cast<Widget*>(components[_componentsSeen].get())) {
            _widgets.push_back(widget);
        }
    }
    return _widgets;
}

Vector2 Box::PivotPoint() const {
    return Area().PointAt(Pivot.value_or(Spot()).Fraction);
}

} // namespace Vornhal
