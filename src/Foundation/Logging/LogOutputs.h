#pragma once

#include <filesystem>

#include "Foundation/Logging/VornhalLogger.h"

namespace Vornhal {

/// Writes every entry so far as one HTML page, anew on each flush.
class HtmlLogOutput final : public ILogOutput {
public:
    explicit HtmlLogOutput(std::filesystem::path targetPath) : _targetPath(std::move(targetPath)) {}

    void Log(const LogEntry& entry) override { _entries.push_back(entry); }
    /// Throws when the file cannot be written.
    void Flush() override;

private:
    std::vector<LogEntry> _entries;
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
