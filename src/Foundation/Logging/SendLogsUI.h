#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Foundation/Logging/VornhalLogger.h"

namespace Vornhal {

/// Lets a button hand over the log. Where the application keeps none, the button hides.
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
    void Start() override {
        if (!_logger) Owner().SetActive(false);
    }

    VornhalLogger* _logger = nullptr;
};

} // namespace Vornhal
