#pragma once

#include "Engine/Core/Roster.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"

namespace Vornhal {

/// A component that is on its device's `Roster<T>` while it is enabled, where drawing finds it.
template <class T, class Base = Component>
class Listed : public Base {
public:
    /// Of those that are enabled, the one that was enabled last; or null.
    static T* Current() {
        T* last = nullptr;
        Use<Roster<T>>().ForEach([&](T& member) { last = &member; });
        return last;
    }

protected:
    void OnEnable() override { Use<Roster<T>>().Add(static_cast<T&>(*this)); }
    void OnDisable() override { Use<Roster<T>>().Remove(static_cast<T&>(*this)); }
};

/// Anything that shows in the world. Disabling it hides it.
class Renderer : public Component {};

} // namespace Vornhal
