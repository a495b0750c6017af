#pragma once

#include "Engine/Reactive/Event.h"

namespace Vornhal {

/// A value that publishes each change, and replays itself to a new subscriber.
template <class T>
class ObservableValue {
public:
    ObservableValue() = default;
    explicit ObservableValue(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void SetValue(T value) {
        if (value == _value) return;
        _value = value;
        Changed.Raise(value);
    }

    /// The handler is called at once with the current value, then with every change.
    template <class Function>
    Subscription Subscribe(Function handler) const {
        if (_isCompleted) return {};
        Subscription subscription = Changed.Subscribe(handler);
        handler(T(_value));
        return subscription;
    }

    template <class Target, class Method>
    Subscription Subscribe(Target* target, Method method) const {
        return Subscribe(std::bind_front(method, target));
    }

    /// Later values are stored but published to nobody.
    void Complete() {
        _isCompleted = true;
        Changed.Complete();
    }

    /// The changes alone, without the replay.
    Event<const T&> Changed;

private:
    T _value{};
    bool _isCompleted = false;
};

} // namespace Vornhal
