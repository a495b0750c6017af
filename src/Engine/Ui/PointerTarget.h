#pragma once

#include "Engine/Input/InputEvent.h"
#include "Engine/Ui/Widget.h"

namespace Vornhal {

/// A widget that answers the pointer. A press goes to the topmost box that blocks it, and from
/// there up to the nearest object with an enabled target. Positions are screen pixels.
class PointerTarget : public Widget {
public:
    PointerTarget() { SetBlocksPointer(true); }

    /// It is shown, and neither it nor a group around it has been switched off.
    bool AcceptsInput() const;

    /// A place on the screen where a press would reach it just now, if there is one.
    std::optional<Vector2> PressPoint() const;

    virtual bool IsInteractable() const { return true; }

protected:
    friend class PointerRouter;

    /// Each `OnPointerDown` is followed by one `OnPointerUp`, unless the target is destroyed first.
    virtual void OnPointerDown(Vector2 /*position*/) {}
    virtual void OnPointerUp() {}
    /// Follows `OnPointerUp` when the pointer was lifted over the target.
    virtual void OnClick(Vector2 /*position*/) {}
    virtual void OnHover(bool /*isOver*/) {}

    /// A target that does not follow drags loses its press to one around it that does.
    virtual bool FollowsDrags() const { return false; }
    virtual void OnDrag(Vector2 /*position*/) {}
    /// False passes the wheel on to the target around this one.
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// The target that was pressed last has the focus, and so hears the keys. It keeps the focus
    /// through presses on its own children.
    virtual void OnKey(Key) {}
    virtual void OnText(const std::string&) {}
    virtual void OnFocusLost() {}
};

} // namespace Vornhal
