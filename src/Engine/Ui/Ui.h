#pragma once

#include "Engine/Core/Roster.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Ui/Box.h"
#include "Engine/Ui/PointerRouter.h"

namespace Vornhal {

class Canvas;
class Control;

/// All that is on one device's canvases. It does no work in a frame unless it is asked something.
class Ui {
public:
    /// A box that can be seen, and how.
    struct Shown {
        Box* Item;
        Placement At;
    };

    explicit Ui(Runtime& runtime);

    DrawList Draw();

    /// In drawing order. Good until a scene changes.
    std::vector<Shown> ShownBoxes() { return Collect(false); }

    /// The objects that block the pointer at a screen position, the topmost first.
    std::vector<SceneObject*> RayCast(Vector2 position);
    bool IsOverUi(Vector2 position) { return !RayCast(position).empty(); }

    /// Who would get a press there, if it accepts input.
    PointerTarget* TargetAt(Vector2 position);

    /// A text input is waiting for keys.
    bool IsTyping() const;

    PointerRouter& Router() { return _router; }
    Roster<Canvas>& Canvases() { return _canvases; }

    /// Any control has been clicked, and is about to act on it.
    Event<Control&> ControlClicked;

private:
    std::vector<Shown> Collect(bool withLooks);

    Runtime& _runtime;
    Roster<Canvas> _canvases;
    PointerRouter _router;
};

} // namespace Vornhal
