/*
 * Steps one runtime's clock, frame phases and preferences, and owns its systems. Code that calls
 * into the game first opens a `Scope`, which makes this runtime the one that `Current` and the
 * facades find. Handlers run guarded, so an exception from one is logged and the frame goes on.
 */
#include "Engine/Core/Runtime.h"

#include <chrono>
#include <climits>
#include <stdexcept>

namespace Vornhal {
namespace {

// One per thread, so separate threads can step separate runtimes.
thread_local Runtime* current = nullptr;

std::uint32_t SeedFromClock() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

// Remembers the runtime that was current, so scopes can nest and must end in reverse order.
Runtime::Scope::Scope(Runtime& runtime) : _outer(std::exchange(current, &runtime)) {}

Runtime::Scope::~Scope() {
    current = _outer;
}

// The engine's first seed is drawn from the local generator, so one given `Seed` fixes both.
Runtime::Runtime(RuntimeOptions options)
    : ScreenSize(options.ScreenSize),
      _options(std::move(options)),
      _localRandom(_options.Seed.value_or(SeedFromClock())),
      _engineRandom(_localRandom.Range(0, INT_MAX)) {
    const Scope scope(*this);
    // Subscribed before the preferences load, so that the listener hears their warnings.
    if (_options.LogListener) _logger.Written.Subscribe(_options.LogListener).Detach();
    _preferences.emplace(_options.DataFolder.empty() ? ""
                                                     : _options.DataFolder / "preferences.json");
}

Runtime::~Runtime() {
    const Scope scope(*this);
    Log::Guarded([&] { Ending.Raise(); });
    // Systems end in reverse order of being added. Each leaves the list before it is destroyed, so
    // lookups from its destructor find the earlier systems but not itself.
    while (!_systems.empty()) {
        const OwnedSystem last = std::move(_systems.back());
        _systems.pop_back();
    }
    // Comes after the systems, to keep what they store while ending.
    _preferences->Save();
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("No runtime is being stepped on this thread");
    return *current;
}

void Runtime::Step(float delta) {
    const Scope scope(*this);
    // After a long stall, time advances by at most `MAX_FRAME_SECONDS`; a negative delta counts as
    // 0.
    _delta = std::clamp(delta, 0.f, MAX_FRAME_SECONDS);
    _now += _delta;
    ++_frameCount;
    for (const Event<>& phase : _phases) phase.Raise();
    _preferences->Save();
}

Subscription Runtime::On(FramePhase phase, std::function<void()> handler) {
    return _phases[static_cast<int>(phase)].Subscribe(
        [handler = std::move(handler)] { Log::Guarded(handler); });
}

void Runtime::SetSuspended(bool isSuspended) {
    // `exchange` returns the old state, so repeating a state raises nothing, and listeners already
    // see the new one.
    if (std::exchange(_isSuspended, isSuspended) == isSuspended) return;
    const Scope scope(*this);
    Log::Guarded([&] { SuspensionChanged.Raise(isSuspended); });
}

void Runtime::Quit() {
    if (std::exchange(_hasQuit, true)) return;
    const Scope scope(*this);
    Log::Guarded([&] { Quitting.Raise(); });
}

void Runtime::ThrowNotProvided(std::string_view name) {
    throw std::logic_error(fmt::format("This runtime was provided with no {}", name));
}

void* Runtime::FindSystem(const std::type_info& type) const {
    // The program is linked statically, so each type has one type_info and addresses suffice.
    const auto found = std::ranges::find(_systems, &type, &OwnedSystem::Type);
    return found == _systems.end() ? nullptr : found->Instance.get();
}

void* Runtime::AddSystem(const std::type_info& type, std::shared_ptr<void> system) {
    // One system per type: a second would leave earlier callers holding a different one.
    if (FindSystem(type)) throw std::logic_error("A system was provided after its first use");
    _systems.push_back({&type, std::move(system)});
    return _systems.back().Instance.get();
}

} // namespace Vornhal
