#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"

namespace Vornhal {

enum class LogSeverity { Debug, Info, Warning, Error, Fatal };

struct LogEntry {
    std::string Message;
    std::string Stacktrace;
    LogSeverity Severity = LogSeverity::Debug;
    std::chrono::system_clock::time_point Time = std::chrono::system_clock::now();
};

class ILogOutput {
public:
    virtual ~ILogOutput() = default;

    virtual void Log(const LogEntry& entry) = 0;
    virtual void Flush() = 0;
};

/// Hands what the main thread logs, from some severity up, to a list of outputs.
class VornhalLogger {
public:
    VornhalLogger(LogSeverity loggingLevel, std::vector<std::shared_ptr<ILogOutput>> outputs);
    VornhalLogger(const VornhalLogger&) = delete;

    /// Flushes the outputs in their order.
    void SubmitLogs();

private:
    std::vector<std::shared_ptr<ILogOutput>> _outputs;
    Subscription _lines;
};

} // namespace Vornhal
