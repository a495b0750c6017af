/*
 * Switches analytics collection on once the dependency check reports AVAILABLE, and activates the
 * social service on waking and at each return from suspension.
 */
#include "Foundation/Startup/ServiceHandlers.h"

#include "Engine/Core/Runtime.h"

namespace Vornhal {

AnalyticsHandler::AnalyticsHandler(IAnalyticsService& service) {
    // The status may come later, so the callback refers to the service and the logger, and not to
    // this handler.
    service.CheckAndFixDependencies([&service, &log = Runtime::Current().GetLogger()](int status) {
        if (status == IAnalyticsService::AVAILABLE) return service.SetCollectionEnabled(true);
        log.Write(LogLevel::Error,
                  fmt::format("Could not resolve the analytics dependencies: {}", status));
    });
}

void SocialSdkHandler::Describe(Type<SocialSdkHandler>& type) {
    type.Inject(&SocialSdkHandler::Init);
}

void SocialSdkHandler::Awake() {
    Activate();
    _suspensions = Runtime::Current().SuspensionChanged.Subscribe([this](bool isSuspended) {
        if (!isSuspended) Activate();
    });
}

void SocialSdkHandler::Activate() {
    if (_service->IsInitialized()) return _service->ActivateApp();
    // Captures the service instead of this, so a late answer does not need the component.
    _service->Initialize([service = _service] { service->ActivateApp(); });
}

} // namespace Vornhal
