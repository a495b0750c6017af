#pragma once

#include <gmock/gmock.h>

#include "Engine/Scene/SceneManager.h"

namespace Vornhal {

/// The shipped assets, a fixed seed and no files written.
RuntimeOptions TestOptions(std::uint32_t seed = 1);

/// Collects a device's log, and fails the test for each error that was not asked for.
class LogWatch {
public:
    LogWatch() = default;
    LogWatch(const LogWatch&) = delete;
    ~LogWatch();

    /// The options, with this as their log listener.
    RuntimeOptions Watching(RuntimeOptions options);

    /// Removes the lines of that level that contain the text, and counts them.
    int Take(LogLevel level, std::string_view text = "");
    int TakeErrors(std::string_view text) { return Take(LogLevel::Error, text); }
    int TakeWarnings(std::string_view text = "") { return Take(LogLevel::Warning, text); }

    /// Removes every line, and gives those of that level.
    std::vector<std::string> TakeAll(LogLevel level);

private:
    std::mutex _mutex;
    std::vector<std::pair<LogLevel, std::string>> _lines;
};

/// One device that is current for as long as it lives. Of several, the last made is current.
class TestRuntime : public LogWatch, public Runtime {
public:
    static constexpr float FRAME = 1.f / 60;

    explicit TestRuntime(RuntimeOptions options = TestOptions())
        : Runtime(Watching(std::move(options))) {}

    void StepFrames(int count);
    void StepSeconds(float seconds) { StepFrames(Math::RoundToInt(seconds / FRAME)); }

    /// False if the condition did not come true in time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 60);

    /// Loads YAML text as the scene "test", or as "test2" and so on after that.
    Scene& LoadScene(const std::string& text, const Scene::Bindings& bindings = {});

private:
    Scope _scope{*this};
    int _sceneCount = 0;
};

/// Matches a function that throws an exception whose text contains `text`.
inline auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

} // namespace Vornhal
