#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Vornhal {

/// The few values that a device remembers between runs. A value asked for as another type than it
/// was stored with counts as absent.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// With an empty path nothing is read or written.
    explicit PreferenceStore(std::filesystem::path file);

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    void DeleteKey(const std::string& key) { _hasChanges |= _values.erase(key) > 0; }
    void Set(const std::string& key, Value value);

    template <class T>
    T Get(const std::string& key, T fallback) const {
        const auto found = _values.find(key);
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    /// Replaces the file in one step, if anything has changed. The runtime does so after each
    /// frame.
    void Save();

private:
    void Load();
    void KeepDamagedFileAside();

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
    bool _hasChanges = false;
};

/// Where this user's data belongs: $XDG_DATA_HOME/vornhal.
std::filesystem::path UserDataFolder();

/// The preferences of the runtime that is being stepped.
namespace Preferences {

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void Save();

} // namespace Preferences
} // namespace Vornhal
