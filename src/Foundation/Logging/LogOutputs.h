#pragma once

#include <deque>
#include <filesystem>

#include "Foundation/Logging/VornhalLogger.h"

namespace Vornhal {

/// Writes the entries so far as one HTML page, anew on each flush. It keeps the latest
/// `MAX_ENTRIES`, so that an evening of games does not fill the memory with its log.
class HtmlLogOutput final : public ILogOutput {
public:
    static constexpr std::size_t MAX_ENTRIES = 10'000;

    explicit HtmlLogOutput(std::filesystem::path targetPath) : _targetPath(std::move(targetPath)) {}

    void Log(const LogEntry& entry) override {
        if (_entries.size() == MAX_ENTRIES) _entries.pop_front();
        _entries.push_back(entry);
    }
    /// Throws when the file cannot be written.
    void Flush() override;

private:
    std::deque<LogEntry> _entries;
    std::filesystem::path _targetPath;
};

/// Hands a log file to the program that the desktop opens such files with.
class ShareLogOutput final : public ILogOutput {
public:
    explicit ShareLogOutput(std::filesystem::path path) : _path(std::move(path)) {}

    void Log(const LogEntry&) override {}
    void Flush() override;

private:
    std::filesystem::path _path;
};

} // namespace Vornhal
