#pragma once

#include "Foundation/Loop/ThreadSystem.h"

namespace Vornhal {

/// The log for worker threads: each line is written by the main thread, at the end of its update.
class ThreadSafeLogger {
public:
    explicit ThreadSafeLogger(ThreadSystem& threadSystem) : _threadSystem(threadSystem) {}

    void Log(std::string text) const { Post(LogLevel::Info, std::move(text)); }
    void Warning(std::string text) const { Post(LogLevel::Warning, std::move(text)); }
    void Error(std::string text) const { Post(LogLevel::Error, std::move(text)); }

private:
    void Post(LogLevel level, std::string text) const {
        _threadSystem.RunOnMainThread(std::bind_front(Log::Write, level, std::move(text)));
    }

    ThreadSystem& _threadSystem;
};

} // namespace Vornhal
