#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Vornhal {

/// A call that a file wires up, such as a button's: `PauseView.Resume`, with an argument
/// `Menu.Show(Options)`, on a named object `Windows/Credits:UiView.Open`. With no object named,
/// the component is the nearest one above, or else the nearest one around. `Object.SetActive(true)`
/// is a call on the object itself. A list makes several calls in order.
class MethodCall {
public:
    static MethodCall FromData(const DataNode& node, const ReadContext& context);

    /// Skips targets that have been destroyed.
    void operator()() const;
    explicit operator bool() const { return !_calls.empty(); }

private:
    std::vector<std::function<void()>> _calls;
};

} // namespace Vornhal
