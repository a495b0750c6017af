#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Vornhal {

/// Keeps one handler subscribed for as long as it is held. The publisher may die first.
class [[nodiscard]] Subscription {
public:
    /// The publisher's record of one handler.
    struct Link {
        bool IsConnected = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> link) : _link(std::move(link)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) noexcept {
        auto link = std::move(other._link);
        Dispose();
        _link = std::move(link);
        return *this;
    }
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (const auto link = std::exchange(_link, {}).lock()) link->IsConnected = false;
    }

    /// Leaves the handler subscribed for the publisher's whole life: for an owner that listens to
    /// its own member.
    void Detach() { _link.reset(); }

    explicit operator bool() const {
        const auto link = _link.lock();
        return link && link->IsConnected;
    }

private:
    std::weak_ptr<Link> _link;
};

/// Subscriptions that end together.
class Subscriptions {
public:
    Subscriptions& operator+=(Subscription subscription) {
        _subscriptions.push_back(std::move(subscription));
        return *this;
    }

    void Clear() { _subscriptions.clear(); }

private:
    std::vector<Subscription> _subscriptions;
};

} // namespace Vornhal
