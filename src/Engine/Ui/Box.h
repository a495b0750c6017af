#pragma once

#include <ranges>

#include "Engine/Ui/BoxLayout.h"
#include "Engine/Ui/Widget.h"

namespace Vornhal {

/// The rectangle of an object on a canvas. The layout places it; the object's own position, turn
/// about z and scale then move it from there, without disturbing its neighbours.
class Box final : public Component, private BoxStyle {
public:
    static void Describe(Type<Box>& type);

    /// An object that has no box is given a plain one.
    static Box& Of(SceneObject& object);

    const BoxStyle& Style() const { return *this; }

    /// In canvas units. Like every question below, it brings the layout up to date first.
    Vector2 Size();
    void SetWidth(float width);
    void SetHeight(float height);
    void SetSize(Vector2 size);

    /// Pins the box to a place in its parent, from (0, 0) at the bottom left to (1, 1).
    void SetAnchor(Vector2 fraction);
    void SetScrolls(bool scrolls);

    /// In pixels from the bottom left of the screen.
    Rect ScreenRect();

    /// Where a point of the screen lies in the box: (0, 0) at its bottom left, (1, 1) at its top
    /// right.
    Vector2 FractionAt(Vector2 screenPoint);

    /// Shifts the object so that the box's pivot lies on a point of the screen.
    void MoveTo(Vector2 screenPoint);

    /// Invisible unless the box is active and on an enabled canvas.
    Placement GetPlacement();

    /// Drawn above everything else and outside every mask and shade, like a drop-down's list.
    bool IsOnTop() const { return _isOnTop; }

    /// For a widget whose content has changed in size.
    void InvalidateLayout();

    /// Those of the active children, in drawing order.
    const std::vector<Box*>& Children();

    /// The enabled ones.
    auto Widgets() { return AllWidgets() | std::views::filter(&Widget::IsEnabled); }

    // The rest is for the layout and for those who walk a canvas, and uses the layout as it stands.

    BoxLayout& GetLayout() { return _layout; }
    Rect Area() const { return {{}, _layout.Area().Size()}; }
    float ContentWidth();
    float ContentHeight(float width);

    /// This box's placement, from that which its parent gives its children, and the other way on.
    Placement PlacedIn(Placement outer);
    Placement ForChildren(Placement own);

private:
    friend class Type<Box>;

    void OnEnable() override;
    void ForgetChildren();
    const std::vector<Widget*>& AllWidgets();
    Vector2 PivotPoint() const;

    template <class T, class Value>
    void Restyle(T& field, const Value& value) {
        if (std::exchange(field, value) != field) InvalidateLayout();
    }

    BoxLayout _layout{*this};
    bool _isOnTop = false;
    Ref<Box> _parent;
    std::optional<std::vector<Box*>> _children;
    std::vector<Widget*> _widgets;
    std::size_t _componentsSeen = 0;
    Subscription _childrenChanged;
};

} // namespace Vornhal
