/*
 * Finds asset files across an ordered list of folders and keeps what it parses. `Data` answers
 * from `_parsed` and reads the disk only on a miss; `Define` fills the same map, so text defined
 * beforehand wins over a file. Colours have a table of their own, filled by the first `FindColor`
 * from the whole colors folder.
 */
#include "Engine/Data/Assets.h"

#include <fstream>
#include <set>
#include <sstream>

#include "Engine/Core/Runtime.h"

namespace Vornhal {

namespace fs = std::filesystem;

Assets::Assets(Runtime& runtime) : _folders(runtime.Options().AssetFolders) {}

std::optional<fs::path> Assets::Find(const std::string& path) const {
    for (const fs::path& folder : _folders) {
        // The first folder that has the file wins; the error code turns an unreadable path into a
        // miss instead of an exception.
        if (std::error_code error; fs::is_regular_file(folder / path, error)) return folder / path;
    }
    return std::nullopt;
}

std::string Assets::ReadText(const std::string& path) const {
    std::ifstream file(Find(path).value_or(""), std::ios::binary);
    if (!file) throw DataError(fmt::format("{}: there is no such asset", path));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Assets::List(const std::string& folder, std::string_view extension) const {
    // A file that two folders share is listed once, under the path that `Find` takes.
    std::set<std::string> paths;
    for (const fs::path& root : _folders) {
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            if (entry.is_regular_file() && entry.path().native().ends_with(extension)) {
                paths.insert(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

const DataNode& Assets::Data(const std::string& name, const DataNode& usedAt) {
    if (const auto found = _parsed.find(name); found != _parsed.end()) return found->second;
    const std::string path = name + ".yaml";
    if (!usedAt.IsNull() && !Find(path)) usedAt.Fail(fmt::format("there is no asset {}", path));
    Define(name, ReadText(path));
    return _parsed[name];
}

void Assets::Define(const std::string& name, const std::string& text) {
    _parsed.insert_or_assign(name, DataNode::Parse(text, name + ".yaml"));
}

std::optional<Color> Assets::FindColor(const std::string& name) {
    if (!_colors) LoadColors();
    const auto found = _colors->find(name);
    return found == _colors->end() ? std::nullopt : std::optional(found->second);
}

void Assets::LoadColors() {
    // The table must exist before a colour is read: an entry given by name calls `FindColor`
    // again, which would otherwise restart this load. Such a name finds only entries already
    // stored.
    _colors.emplace();
    for (const std::string& path : List("colors", ".yaml")) {
        const DataNode file = DataNode::Parse(ReadText(path), path);
        for (const DataNode::Entry& entry : file.Entries()) {
            if (!_colors->emplace(entry.Name(), Read<Color>(entry.Value, {*this})).second) {
                entry.Key.Fail(fmt::format("another file names a colour '{}'", entry.Name()));
            }
        }
    }
}

} // namespace Vornhal
