#pragma once

#include <exception>
#include <mutex>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Names.h"
#include "Engine/Reactive/Event.h"

namespace Vornhal {

enum class LogLevel { Info, Warning, Error };

/// One device's log. Any thread may write; listeners are called on the writer's thread, one line
/// at a time, so they subscribe before other threads start and leave after those have ended.
class Logger {
public:
    void Write(LogLevel level, const std::string& text) {
        const std::scoped_lock lock(_mutex);
        Written.Raise(level, text);
    }

    Event<LogLevel, const std::string&> Written;

private:
    std::recursive_mutex _mutex;
};

/// An enumerator by name, or by number if it has none.
template <Enumeration Enum>
std::string ToString(Enum value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

/// The log of the runtime that is being stepped.
namespace Log {

void Write(LogLevel level, const std::string& text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Calls into the game from the engine: an exception is logged and goes no further.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& exception) {
        Write(LogLevel::Error, exception.what());
    }
}

} // namespace Log
} // namespace Vornhal
