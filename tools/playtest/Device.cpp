/*
 * Runs one application in a runtime of its own and plays it through the screen. Press, Tap and
 * Drag only queue input, one batch per frame, and Step feeds the front batch to the runtime, so a
 * caller must go on stepping until the hand is no longer busy to see the whole effect. PressPoints
 * and Shows read the boxes on screen at that moment. Log lines worth a look gather until TakeLog
 * removes them.
 */
#include "playtest/Device.h"

#include <fmt/chrono.h>

#include "App/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/PointerTarget.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Ui.h"
#include "Screens/Tutorial/Tutorials.h"

namespace Vornhal::Playtest {
namespace {

constexpr int DRAG_FRAMES = 10;

/// What the game logs by design, when a host leaves or a guest hears of a vote on the rules.
constexpr std::array<std::string_view, 2> ORDINARY_LINES = {"Host disconnected.",
                                                            "stub vote modifier"};

/// "Options/Close" is an object named Close anywhere below one named Options.
bool IsCalled(const SceneObject& object, std::string_view name) {
    // With "A/B/C" the object must be named C, with some B above it that has some A above that.
    // Without a slash npos + 1 wraps to 0, so the whole name is compared.
    const auto slash = name.rfind('/');
    if (object.Name() != name.substr(slash + 1)) return false;
    if (slash == name.npos) return true;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (IsCalled(*above, name.substr(0, slash))) return true;
    }
    return false;
}

} // namespace

// The runtime can call the listener as soon as it exists, so _logMutex and _log are declared
// before _runtime and outlive it. Preferences are set before StartApplication, so that the
// application starts with them.
Device::Device(std::shared_ptr<Transport> transport, const Options& options, std::uint32_t seed)
    : _printsLog(options.PrintsLog),
      _runtime({.AssetFolders = {SOURCE_DIR "/assets", BUILT_ASSETS},
                .DataFolder = options.DataFolder,
                .Seed = seed,
                .ScreenSize = options.Size,
                .LogListener = std::bind_front(&Device::OnLog, this)}) {
    _runtime.GetPreferences().Set("CurrentLanguage", options.Language);
    if (options.IsHighQuality || !options.Shots.empty())
        _runtime.GetPreferences().Set("graphics_quality", 1);
    if (!options.IsNewcomer) Do([] { Tutorial::TutorialHandle::SetTutorialPassed(true); });
    _application = &StartApplication(_runtime, std::move(transport));
}

SimulatedTransport& Device::Line() {
    // Throws std::bad_cast on any other transport.
    return dynamic_cast<SimulatedTransport&>(_runtime.Use<Transport>());
}

std::optional<ApplicationSceneId> Device::CurrentScene() const {
    return _application->Services().Resolve<ApplicationSceneMachine>().CurrentScene();
}

std::vector<Vector2> Device::PressPoints(std::string_view name) {
    const Runtime::Scope scope(_runtime);
    std::vector<Vector2> points;
    for (const Ui::Shown& shown : Use<Ui>().ShownBoxes()) {
        const SceneObject& object = shown.Item->Owner();
        if (!name.empty() && !IsCalled(object, name)) continue;
        const auto* target = object.GetComponent<PointerTarget>();
        if (const auto point = target ? target->PressPoint() : std::nullopt)
            points.push_back(*point);
    }
    return points;
}

bool Device::Press(std::string_view name) {
    const std::vector<Vector2> points = PressPoints(name);
    if (!points.empty()) Tap(points.front());
    return !points.empty();
}

bool Device::Shows(std::string_view words) {
    const Runtime::Scope scope(_runtime);
    return std::ranges::any_of(Use<Ui>().ShownBoxes(), [&](const Ui::Shown& shown) {
        const Text* text = shown.Item->Owner().GetComponent<Text>();
        return text && text->GetText().find(words) != std::string::npos;
    });
}

void Device::Tap(Vector2 position) {
    Feed({TouchEvent{PointerAction::Down, position}});
    Feed({TouchEvent{PointerAction::Up, position}});
}

void Device::Drag(Vector2 from, Vector2 to, int framesHeldFirst) {
    Feed({TouchEvent{PointerAction::Down, from}});
    // An empty batch keeps the finger down for a frame without moving it.
    for (int frame = 0; frame < framesHeldFirst; ++frame) Feed({});
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        // From 0 to 100 the moves go to 10, 20 and on to 100, so the finger is at the end before
        // it lifts.
        Feed({TouchEvent{PointerAction::Move, Math::Lerp(from, to, float(frame) / DRAG_FRAMES)}});
    }
    Feed({TouchEvent{PointerAction::Up, to}});
}

void Device::Step(float delta) {
    // Queued gestures wait until the device is resumed.
    if (_runtime.IsSuspended()) return;
    // A step of no length leaves the gestures queued.
    if (delta > 0 && IsHandBusy()) {
        for (const InputEvent& event : _gestures.front()) _runtime.Use<Input>().Feed(event);
        _gestures.pop_front();
    }
    _runtime.Step(delta);
}

std::vector<std::string> Device::TakeLog(LogLevel level) {
    const std::scoped_lock lock(_logMutex);
    return std::exchange(_log[level], {});
}

void Device::OnLog(LogLevel level, const std::string& text) {
    if (_printsLog) {
        const auto now = std::chrono::system_clock::now();
        fmt::print(stderr, "{:%T} {} {}\n", std::chrono::floor<std::chrono::milliseconds>(now),
                   ToString(level), text);
    }
    const auto begins = [&](std::string_view line) { return text.starts_with(line); };
    // Printing comes first, so the console shows even the lines that are not kept.
    if (level == LogLevel::Info || std::ranges::any_of(ORDINARY_LINES, begins)) return;
    const std::scoped_lock lock(_logMutex);
    _log[level].push_back(text);
}

} // namespace Vornhal::Playtest
