#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Foundation/Startup/OnlineServices.h"

namespace Vornhal {

/// Switches analytics on as the application starts, if the service can run here.
class AnalyticsHandler {
public:
    explicit AnalyticsHandler(IAnalyticsService& service);
};

/// Tells the social network whenever the application starts or is brought back.
class SocialSdkHandler final : public Component {
public:
    static void Describe(Type<SocialSdkHandler>& type);

private:
    void Init(ISocialService& service) { _service = &service; }
    void Awake() override;
    void Activate();

    ISocialService* _service = nullptr;
    Subscription _suspensions;
};

} // namespace Vornhal
