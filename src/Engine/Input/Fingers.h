#pragma once

#include <span>
#include <vector>

#include "Engine/Input/InputEvent.h"
#include "Engine/Reactive/Event.h"

namespace Vornhal {

/// One finger on the screen, real or played by the mouse.
struct Touch {
    int Id = 0;
    Vector2 Position{};
};

/// Gathers what single fingers do into events of several. Fingers that land or lift together
/// arrive together, and movement is reported at most once a frame.
class Fingers {
public:
    void Put(PointerAction action, Touch touch);

    /// Reports what has landed or lifted so far, so that the next finger arrives on its own.
    void Flush();
    void EndFrame();

    Event<PointerAction, std::span<const Touch>> Touched;

private:
    void ReportMovement();

    PointerAction _pendingAction = PointerAction::Down;
    std::vector<Touch> _pending;
    std::vector<Touch> _moved;
    bool _hasReportedMovement = false;
};

} // namespace Vornhal
