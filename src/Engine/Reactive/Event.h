#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Reactive/Subscription.h"

namespace Vornhal {

/// Calls its handlers in subscription order. A handler may subscribe (heard from the next raise),
/// unsubscribe anybody (no longer called) or destroy the event (the raise ends there).
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Complete(); }

    /// The handler takes the event's arguments, or none.
    template <class Function>
    Subscription Subscribe(Function handler) const {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return Add(std::move(handler));
        } else {
            return Add([handler = std::move(handler)](Args...) mutable { handler(); });
        }
    }

    template <class Target, class Method>
    Subscription Subscribe(Target* target, Method method) const {
        if constexpr (std::is_invocable_v<Method, Target*, Args...>) {
            return Add(std::bind_front(method, target));
        } else {
            return Add([=](Args...) { std::invoke(method, target); });
        }
    }

    void Raise(Args... args) const {
        if (!_state) return;
        const Raising raising(_state);
        const auto& slots = raising.Held->Slots;
        for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
            if (slots[i]->IsConnected) slots[i]->Call(args...);
        }
    }

    /// Ends every subscription, and refuses later ones.
    void Complete() {
        _isCompleted = true;
        if (const auto state = std::exchange(_state, nullptr)) {
            for (const auto& slot : state->Slots) slot->IsConnected = false;
        }
    }

    bool HasSubscribers() const {
        if (!_state) return false;
        for (const auto& slot : _state->Slots) {
            if (slot->IsConnected) return true;
        }
        return false;
    }

private:
    struct Slot : Subscription::Link {
        Handler Call;
    };

    struct State {
        std::vector<std::shared_ptr<Slot>> Slots;
        int RaisesInProgress = 0;

        void DropEndedSlots() {
            if (RaisesInProgress > 0) return;
            std::erase_if(Slots, [](const auto& slot) { return !slot->IsConnected; });
        }
    };

    /// Keeps the handlers alive and in place until the raise is over.
    struct Raising {
        explicit Raising(std::shared_ptr<State> state) : Held(std::move(state)) {
            ++Held->RaisesInProgress;
        }
        ~Raising() {
            --Held->RaisesInProgress;
            Held->DropEndedSlots();
        }
        std::shared_ptr<State> Held;
    };

    Subscription Add(Handler handler) const {
        if (_isCompleted) return {};
        if (!_state) _state = std::make_shared<State>();
        _state->DropEndedSlots();
        const auto& slot = _state->Slots.emplace_back(std::make_shared<Slot>());
        slot->Call = std::move(handler);
        return Subscription(slot);
    }

    mutable std::shared_ptr<State> _state;
    bool _isCompleted = false;
};

/// A stream of values with no current one.
template <class T>
using Subject = Event<const T&>;

} // namespace Vornhal
