/*
 * Subscribes to the runtime's log, turns each accepted line into a LogEntry and passes it to the
 * outputs in turn.
 */
#include "Foundation/Logging/VornhalLogger.h"

#include <thread>

#include "Engine/Core/Runtime.h"

namespace Vornhal {
namespace {

// Levels other than Error and Warning become Debug, so a threshold of Info lets only warnings and
// errors through.
LogSeverity SeverityOf(LogLevel level) {
    if (level == LogLevel::Error) return LogSeverity::Error;
    return level == LogLevel::Warning ? LogSeverity::Warning : LogSeverity::Debug;
}

} // namespace

VornhalLogger::VornhalLogger(LogSeverity loggingLevel,
                             std::vector<std::shared_ptr<ILogOutput>> outputs)
    : _outputs(std::move(outputs)) {
    _lines = Runtime::Current().GetLogger().Written.Subscribe(
        [this, loggingLevel, mainThread = std::this_thread::get_id()](LogLevel level,
                                                                      const std::string& text) {
            // The main thread is whichever one ran the constructor.
            if (std::this_thread::get_id() != mainThread || SeverityOf(level) < loggingLevel)
                return;
            const LogEntry entry{.Message = text, .Severity = SeverityOf(level)};
            for (const auto& output : _outputs) output->Log(entry);
        });
}

void VornhalLogger::SubmitLogs() {
    // An output that throws keeps the later ones from being flushed.
    for (const auto& output : _outputs) output->Flush();
}

} // namespace Vornhal
