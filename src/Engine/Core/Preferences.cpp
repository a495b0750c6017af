/*
 * Keeps the preferences in a map, filled from a JSON file at construction and written back whole
 * when something has changed. Failures to load or save are logged instead of thrown, and logging
 * needs a current runtime. A file that cannot be read is moved aside, so that later saves do not
 * destroy it.
 */
#include "Engine/Core/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"

namespace Vornhal {
namespace {

namespace fs = std::filesystem;

PreferenceStore::Value FromJson(const nlohmann::json& value) {
    // A stored 3 comes back as an int and 3.0 as a float. Anything but a number or string makes
    // the last `get` throw, and `Load` then treats the whole file as damaged.
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_number_float()) return value.get<float>();
    return value.get<std::string>();
}

/// After a crash or a power cut the file holds either the old text or the new.
void ReplaceFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The draft lies in the same folder because `rename` replaces a file atomically only within
    // one file system.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category());

    // The order matters: the text must be on disk before the rename makes it the real file. The
    // first failure skips the remaining steps.
    const bool replaced = write(descriptor, text.data(), text.size()) == std::ssize(text) &&
                          fsync(descriptor) == 0 && rename(draft.c_str(), file.c_str()) == 0;
    // Saved first, as `close` and `unlink` may change `errno`.
    const int error = errno;
    close(descriptor);
    if (replaced) return;
    unlink(draft.c_str());
    throw std::system_error(error, std::generic_category());
}

} // namespace

PreferenceStore::PreferenceStore(fs::path file) : _file(std::move(file)) {
    std::error_code unreachable;
    if (!_file.empty() && fs::exists(_file, unreachable)) Load();
}

void PreferenceStore::Set(const std::string& key, Value value) {
    // Variants are equal only if their types match too, so replacing 1 with 1.f counts as a
    // change.
    if (const auto found = _values.find(key); found != _values.end() && found->second == value) {
        return;
    }
    _values[key] = std::move(value);
    _hasChanges = true;
}

void PreferenceStore::Save() {
    // The flag is cleared before the attempt. A failed save is therefore not retried until the
    // next change, which keeps a save in every frame from logging a warning each time.
    if (!std::exchange(_hasChanges, false) || _file.empty()) return;
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        std::visit([&json, name = key](const auto& held) { json[name] = held; }, value);
    }
    try {
        ReplaceFile(_file, json.dump(2) + "\n");
    } catch (const std::exception& error) {
        Log::Warning("Cannot save the preferences to {}: {}", _file.string(), error.what());
    }
}

void PreferenceStore::Load() {
    try {
        const auto json = nlohmann::json::parse(std::ifstream(_file));
        for (const auto& [key, value] : json.get_ref<const nlohmann::json::object_t&>()) {
            _values[key] = FromJson(value);
        }
    } catch (const std::exception& error) {
        Log::Warning("Cannot read the preferences in {}; using the defaults: {}", _file.string(),
                     error.what());
        // Drops the entries read before the failure, so the store is never half loaded.
        _values.clear();
        KeepDamagedFileAside();
    }
}

void PreferenceStore::KeepDamagedFileAside() {
    std::error_code error;
    fs::path aside = _file.string() + ".damaged";
    // Takes the first free name: `.damaged`, then `.damaged-2`, `.damaged-3`, so earlier copies
    // survive.
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", _file.string(), number);
    }
    fs::rename(_file, aside, error);
    if (error) _file.clear(); // It is still in the way, and saving would overwrite it.
}

fs::path UserDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "vornhal";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/vornhal";
}

} // namespace Vornhal
