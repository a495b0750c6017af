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

/// A command made of functions: what it does and, if it cannot always run, when it can.
template <class Param = void>
class DelegateCommand : public Command<Param> {
public:
    template <class Action>
    explicit DelegateCommand(Action action, std::function<bool()> canExecute = {})
        : _canExecute(std::move(canExecute)) {
        if constexpr (std::is_void_v<Param>) {
            _action = std::move(action);
        } else {
            _action = [this, action = std::move(action)] { action(this->Value()); };
        }
    }

    bool CanExecute() const override { return !_canExecute || _canExecute(); }
    using Command<Param>::NotifyCanExecuteChanged;

protected:
    void ExecuteImpl() override { _action(); }

private:
    std::function<void()> _action;
    std::function<bool()> _canExecute;
};

/// An answer that is given once: it can run when it has been armed, and not again until the next
/// time that it is.
template <class Param = void>
class SingleUseCommand final : public DelegateCommand<Param> {
public:
    template <class Action>
    explicit SingleUseCommand(Action action)
        : DelegateCommand<Param>(std::move(action), [this] { return _isArmed; }) {}

    void Arm(bool isArmed = true) {
        _isArmed = isArmed;
        this->NotifyCanExecuteChanged();
    }

private:
    void ExecuteImpl() override {
        Arm(false);
        DelegateCommand<Param>::ExecuteImpl();
    }

    bool _isArmed = false;
};

/// Can always run, and does nothing.
template <class Param = void>
class NullCommand final : public Command<Param> {
    void ExecuteImpl() override {}
};

} // namespace Vornhal
