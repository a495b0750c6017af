#pragma once

#include <map>

#include "Engine/Input/Input.h"
#include "Engine/Ui/PointerTarget.h"

namespace Vornhal {

class Ui;

/// Brings presses, drags, the wheel and keys to the targets that they are meant for.
class PointerRouter {
public:
    PointerRouter(Ui& ui, const Input& input);

    /// The nearest enabled target at or above an object.
    static PointerTarget* TargetAround(const SceneObject* object);

    PointerTarget* Focused() const { return _focused.Get(); }
    void SetFocus(PointerTarget* target);

private:
    struct Press {
        Ref<PointerTarget> Target;
        Vector2 Start;
    };

    void Route(PointerAction action, const Touch& touch);
    void Begin(const Touch& touch);
    void Drag(Press& press, Vector2 position);
    void End(const Touch& touch, bool mayClick);
    void Hover(PointerTarget* target);
    void Scroll(const WheelEvent& wheel);
    PointerTarget* Listener() const;

    Ui& _ui;
    /// By finger.
    std::map<int, Press> _presses;
    Ref<PointerTarget> _hovered;
    Ref<PointerTarget> _focused;
    Subscriptions _subscriptions;
};

} // namespace Vornhal
