/*
 * Runs one device in steps of FRAME and collects its log. The listener that Watching installs adds
 * lines under a mutex, a test removes the ones it expects, and the destructor reports each
 * remaining error as a failure.
 */
#include "Support/Engine/TestRuntime.h"

namespace Vornhal {

RuntimeOptions TestOptions(std::uint32_t seed) {
    return {.AssetFolders = {SOURCE_DIR "/assets", BUILT_ASSETS}, .Seed = seed};
}

LogWatch::~LogWatch() {
    for (const auto& [level, text] : _lines) {
        if (level == LogLevel::Error) ADD_FAILURE() << "Unexpected error in the log: " << text;
    }
}

RuntimeOptions LogWatch::Watching(RuntimeOptions options) {
    // The listener captures `this`, so the watch must outlive the runtime that logs to it.
    // TestRuntime ensures that by naming LogWatch as its first base, built before Runtime and
    // destroyed after it.
    options.LogListener = [this](LogLevel level, const std::string& text) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(level, text);
    };
    return options;
}

int LogWatch::Take(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(std::erase_if(_lines, [&](const auto& line) {
        return line.first == level && line.second.find(text) != std::string::npos;
    }));
}

std::vector<std::string> LogWatch::TakeAll(LogLevel level) {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> taken;
    for (auto& [lineLevel, text] : std::exchange(_lines, {})) {
        if (lineLevel == level) taken.push_back(std::move(text));
    }
    return taken;
}

void TestRuntime::StepFrames(int count) {
    for (int i = 0; i < count; ++i) Step(FRAME);
}

bool TestRuntime::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
    const double deadline = Now() + maxSeconds;
    // A condition that already holds costs no frame, and one that comes true in the last step
    // still counts.
    while (!condition()) {
        if (Now() >= deadline) return false;
        Step(FRAME);
    }
    return true;
}

Scene& TestRuntime::LoadScene(const std::string& text, const Scene::Bindings& bindings) {
    const std::string path = ++_sceneCount == 1 ? "test" : fmt::format("test{}", _sceneCount);
    Use<Assets>().Define("scenes/" + path, text);
    return Use<SceneManager>().LoadNow(path, bindings);
}

} // namespace Vornhal
