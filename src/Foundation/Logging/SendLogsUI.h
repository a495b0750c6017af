#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Foundation/Logging/VornhalLogger.h"

namespace Vornhal {

/// Lets a button send the log, if the application keeps one.
class SendLogsUI final : public Component {
public:
    static void Describe(Type<SendLogsUI>& type) {
        type.Method("SubmitLogs", &SendLogsUI::SubmitLogs).Inject(&SendLogsUI::Init);
    }

    void SubmitLogs() {
        if (_logger) _logger->SubmitLogs();
    }

private:
    void Init(VornhalLogger* logger) { _logger = logger; }

    VornhalLogger* _logger = nullptr;
};

} // namespace Vornhal
