#pragma once

#include "Engine/Reactive/Subscription.h"
#include "Engine/Services/Container.h"

namespace Vornhal {

/// Binds one entity to its views. A presenter subscribes in its constructor, and stays bound until
/// it is disposed or destroyed.
template <class Entity>
class ReactivePresenter : public IDisposable {
public:
    void Dispose() final {
        if (std::exchange(_isDisposed, true)) return;
        _subscriptions.Clear();
        DisposeImpl();
    }

protected:
    explicit ReactivePresenter(std::shared_ptr<Entity> entity) : _entity(std::move(entity)) {}

    /// Runs once, after the subscriptions have ended.
    virtual void DisposeImpl() {}

    const std::shared_ptr<Entity> _entity;
    Subscriptions _subscriptions;

private:
    bool _isDisposed = false;
};

} // namespace Vornhal
