#pragma once

#include <functional>

namespace Vornhal {

class IAnalyticsService {
public:
    /// The status that says that the service has all it depends on.
    static constexpr int AVAILABLE = 0;

    virtual ~IAnalyticsService() = default;

    /// `onChecked` gets a status, perhaps later.
    virtual void CheckAndFixDependencies(std::function<void(int)> onChecked) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
};

class ISocialService {
public:
    virtual ~ISocialService() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
};

/// The services that the game ships with. They keep nothing, and send nothing anywhere.
class OfflineServices final : public IAnalyticsService, public ISocialService {
public:
    void CheckAndFixDependencies(std::function<void(int)> onChecked) override {
        onChecked(AVAILABLE);
    }
    void SetCollectionEnabled(bool) override {}

    bool IsInitialized() const override { return true; }
    void Initialize(std::function<void()> onInitialized) override { onInitialized(); }
    void ActivateApp() override {}
};

} // namespace Vornhal
