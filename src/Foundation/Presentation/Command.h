#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Reactive/Event.h"

namespace Vornhal {

template <class Param = void>
class Command;

/// A user action that knows whether it may run now. A view holds it by `Ref`.
template <>
class Command<void> : public Referable {
public:
    virtual ~Command() = default;

    virtual bool CanExecute() const { return true; }

    /// Does nothing, and says so, when the command may not run.
    bool Execute() {
        if (!CanExecute()) return false;
        ExecuteImpl();
        return true;
    }

    /// Carries the new answer of `CanExecute`.
    Event<bool> CanExecuteChanged;

protected:
    virtual void ExecuteImpl() = 0;

    void NotifyCanExecuteChanged() { CanExecuteChanged.Raise(CanExecute()); }
};

/// A command with a parameter, which `CanExecute` and `ExecuteImpl` read from `Value`.
template <class Param>
class Command : public Command<> {
public:
    using Command<>::Execute;

    bool Execute(Param param) {
        const Ref<Command> self = this; // The action may end the scene that owns the command.
        _value = std::move(param);
        const bool hasRun = Execute();
        if (self) _value = {};
        return hasRun;
    }

protected:
    /// The type's zero value outside `Execute(param)`.
    const Param& Value() const { return _value; }

private:
    Param _value{};
};

/// Can always run, and does nothing.
template <class Param = void>
class NullCommand final : public Command<Param> {
    void ExecuteImpl() override {}
};

} // namespace Vornhal
