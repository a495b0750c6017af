// Time, Log, Random and Preferences: each forwards to the runtime that is being stepped.

#include "Engine/Core/Runtime.h"

namespace Vornhal {
namespace {

// Looked up at each call, since another runtime may be current by the next one. `Current` throws
// when this thread is inside no runtime's scope.
RandomSource& Generator() {
    return Runtime::Current().EngineRandom();
}

PreferenceStore& Store() {
    return Runtime::Current().GetPreferences();
}

} // namespace

// clang-format off
float Time::Delta() { return Runtime::Current().Delta(); }
// As a float it grows coarser with time: from 131072 seconds on, neighbouring values are 1/64
// second apart.
float Time::Now() { return static_cast<float>(Runtime::Current().Now()); }
std::int64_t Time::FrameCount() { return Runtime::Current().FrameCount(); }

void Log::Write(LogLevel level, const std::string& text) {
    Runtime::Current().GetLogger().Write(level, text);
}

// A negative seed wraps round, so -1 becomes 4294967295.
void Random::Seed(int seed) { Generator().Seed(static_cast<std::uint32_t>(seed)); }
int Random::Range(int min, int max) { return Generator().Range(min, max); }
float Random::Range(float min, float max) { return Generator().Range(min, max); }
float Random::Value() { return Generator().Value(); }
Vector2 Random::InsideUnitCircle() { return Generator().InsideUnitCircle(); }
// Handed out by reference, so draws advance the runtime's own generator and the reference must not
// outlive that runtime.
RandomSource& Random::Local() { return Runtime::Current().LocalRandom(); }

namespace Preferences {
bool HasKey(const std::string& key) { return Store().HasKey(key); }
void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
// The type of `fallback` selects the stored type that `Get` accepts: a key written by `SetFloat`
// gives the fallback here, even if it holds a whole number.
int GetInt(const std::string& key, int fallback) { return Store().Get(key, fallback); }
float GetFloat(const std::string& key, float fallback) { return Store().Get(key, fallback); }
std::string GetString(const std::string& key, const std::string& fallback) {
    return Store().Get(key, fallback);
}
void SetInt(const std::string& key, int value) { Store().Set(key, value); }
void SetFloat(const std::string& key, float value) { Store().Set(key, value); }
void SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }
void Save() { Store().Save(); }
} // namespace Preferences
// clang-format on

} // namespace Vornhal
