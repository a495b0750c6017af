#pragma once

#include <deque>

#include "Engine/Input/InputEvent.h"
#include "Engine/Net/Simulated/SimulatedTransport.h"
#include "Foundation/Scenes/ApplicationSceneMachine.h"
#include "playtest/Options.h"

namespace Vornhal::Playtest {

/// One whole application, and a finger to play it with.
class Device {
public:
    Device(std::shared_ptr<Transport> transport, const Options& options, std::uint32_t seed);

    Runtime& GetRuntime() { return _runtime; }
    /// Only on the simulated network.
    SimulatedTransport& Line();

    /// Nothing while it switches.
    std::optional<ApplicationSceneId> CurrentScene() const;
    bool IsIn(ApplicationSceneId scene) const { return CurrentScene() == scene; }

    /// A service of the game scene while there is one, or else of the application; or null.
    template <class T>
    T* Find() {
        const Runtime::Scope scope(_runtime);
        const Scene* game = _runtime.Use<SceneManager>().Find("game");
        return (game ? game : _application)->Services().TryResolve<T>();
    }

    /// Calls into the application directly.
    template <class Function>
    decltype(auto) Do(Function function) {
        const Runtime::Scope scope(_runtime);
        return function();
    }

    /// Where a press would reach each control of that name just now; any control, with no name. A
    /// name may begin with those of objects above: "Options/Close".
    std::vector<Vector2> PressPoints(std::string_view name = "");
    bool CanPress(std::string_view name) { return !PressPoints(name).empty(); }

    /// Taps the first such control. False if there is none.
    bool Press(std::string_view name);

    /// Whether any text on screen contains these words.
    bool Shows(std::string_view words);

    // These add to what the hand is doing, which goes on by one event a frame.
    void Tap(Vector2 position);
    void Drag(Vector2 from, Vector2 to, int framesHeldFirst = 0);
    void Feed(std::vector<InputEvent> frame) { _gestures.push_back(std::move(frame)); }
    bool IsHandBusy() const { return !_gestures.empty(); }

    /// A suspended device runs no frames.
    void Step(float delta);

    /// Removes and returns the lines of that level that ordinary play does not write.
    std::vector<std::string> TakeLog(LogLevel level);

private:
    void OnLog(LogLevel level, const std::string& text);

    const bool _printsLog;
    std::mutex _logMutex;
    std::map<LogLevel, std::vector<std::string>> _log;
    Runtime _runtime;
    const Scene* _application = nullptr;
    std::deque<std::vector<InputEvent>> _gestures;
};

} // namespace Vornhal::Playtest
