#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Preferences.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Reactive/ObservableValue.h"

namespace Vornhal {

/// The steps of one frame, in order.
enum class FramePhase {
    Input,
    Start,
    Update,
    Routines,
    Animation,
    Navigation,
    Particles,
    LateUpdate,
    Draw,
    EndOfFrame,
    Destruction,
    SceneLoading,
};

struct RuntimeOptions {
    /// Searched in order for each asset.
    std::vector<std::filesystem::path> AssetFolders;
    /// For preferences and logs. With none, nothing outlasts the run.
    std::filesystem::path DataFolder;
    /// Seeds both generators. With none, the clock does.
    std::optional<std::uint32_t> Seed;
    Vector2 ScreenSize{1280, 720};
    /// Hears the log from its first line.
    std::function<void(LogLevel, const std::string&)> LogListener;
};

/// One device. All mutable state hangs from here, so that several can run in one process.
class Runtime {
public:
    static constexpr float MAX_FRAME_SECONDS = 1.f / 3;

    /// Points the facades (`Time`, `Log`, `Random`, `Preferences`) at a runtime on this thread.
    /// `Step` holds one; so must any other code that calls into a device.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(Runtime& runtime);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Runtime* _outer;
    };

    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    ~Runtime();

    /// Throws outside a `Scope`.
    static Runtime& Current();

    /// Runs one frame.
    void Step(float delta);

    /// Listens to one phase of every frame. A handler's exception is logged, and the frame goes on.
    Subscription On(FramePhase phase, std::function<void()> handler);

    /// This device's one `System`, made on first use from `(Runtime&)` or from nothing. Systems
    /// end in reverse order of their making, after every scene.
    template <class System>
    System& Use() {
        if (System* system = Find<System>()) return *system;
        const Scope scope(*this);
        if constexpr (std::is_abstract_v<System>) {
            ThrowNotProvided(TypeName<System>());
        } else if constexpr (!std::is_aggregate_v<System> &&
                             std::is_constructible_v<System, Runtime&>) {
            return Provide<System>(std::make_shared<System>(*this));
        } else {
            return Provide<System>(std::make_shared<System>());
        }
    }

    /// Chooses one side of a seam, before its first use: `Provide<INetwork>(make_unique<...>())`.
    template <class System>
    System& Provide(std::type_identity_t<std::shared_ptr<System>> system) {
        return *static_cast<System*>(AddSystem(typeid(System), std::move(system)));
    }

    template <class System>
    System* Find() const {
        return static_cast<System*>(FindSystem(typeid(System)));
    }

    const RuntimeOptions& Options() const { return _options; }
    Logger& GetLogger() { return _logger; }
    PreferenceStore& GetPreferences() { return *_preferences; }
    RandomSource& EngineRandom() { return _engineRandom; }
    RandomSource& LocalRandom() { return _localRandom; }

    float Delta() const { return _delta; }
    double Now() const { return _now; }
    std::int64_t FrameCount() const { return _frameCount; }

    /// Tells the game that the application was put away or brought back.
    void SetSuspended(bool isSuspended);
    bool IsSuspended() const { return _isSuspended; }

    /// Raises `Quitting`, once. Whoever steps the runtime stops when `HasQuit`.
    void Quit();
    bool HasQuit() const { return _hasQuit; }

    Event<bool> SuspensionChanged;
    Event<> Quitting;
    /// Raised as the runtime is destroyed, while all of its systems still work.
    Event<> Ending;

    /// In pixels.
    ObservableValue<Vector2> ScreenSize;
    ObservableValue<bool> KeepScreenAwake;

private:
    struct OwnedSystem {
        const std::type_info* Type;
        std::shared_ptr<void> Instance;
    };

    [[noreturn]] static void ThrowNotProvided(std::string_view name);
    void* FindSystem(const std::type_info& type) const;
    void* AddSystem(const std::type_info& type, std::shared_ptr<void> system);

    RuntimeOptions _options;
    Logger _logger;
    std::optional<PreferenceStore> _preferences;
    RandomSource _localRandom;
    RandomSource _engineRandom;
    std::array<Event<>, static_cast<int>(FramePhase::SceneLoading) + 1> _phases;
    std::vector<OwnedSystem> _systems;
    float _delta = 0;
    double _now = 0;
    std::int64_t _frameCount = 0;
    bool _isSuspended = false;
    bool _hasQuit = false;
};

/// A system of the runtime that is being stepped.
template <class System>
System& Use() {
    return Runtime::Current().Use<System>();
}

} // namespace Vornhal
