#pragma once

#include <filesystem>
#include <map>
#include <typeindex>

#include "Engine/Data/Reader.h"

namespace Vornhal {

class Runtime;

/// A loaded asset, shared by its users. A file gives its name, or writes it out in place.
template <class T>
using Asset = std::shared_ptr<const T>;

/// The read-only asset folders. Paths are relative to them; a YAML asset's name is its path
/// without ".yaml". Each is parsed once.
class Assets {
public:
    explicit Assets(Runtime& runtime);

    /// Where a file lies on disk, if it exists.
    std::optional<std::filesystem::path> Find(const std::string& path) const;
    std::string ReadText(const std::string& path) const;

    /// The paths of the files in and below a folder that end in `extension`, sorted.
    std::vector<std::string> List(const std::string& folder, std::string_view extension) const;

    /// `usedAt` gets the blame for a name that matches no file.
    const DataNode& Data(const std::string& name, const DataNode& usedAt = {});

    /// Makes text stand in for a YAML file.
    void Define(const std::string& name, const std::string& text);

    template <class T>
    Asset<T> Load(const std::string& name, const DataNode& usedAt = {}) {
        auto& loaded = _loaded[{typeid(T), name}];
        if (!loaded) loaded = std::make_shared<const T>(Read<T>(Data(name, usedAt), {*this}));
        return std::static_pointer_cast<const T>(loaded);
    }

    /// A colour named in any file of the colors folder.
    std::optional<Color> FindColor(const std::string& name);

private:
    void LoadColors();

    std::vector<std::filesystem::path> _folders;
    std::map<std::string, DataNode> _parsed;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> _loaded;
    std::optional<std::map<std::string, Color>> _colors;
};

/// A type with `static constexpr auto FOLDER = "clips/"` is named relative to that folder.
template <class T>
struct Reader<Asset<T>> {
    static Asset<T> Read(const DataNode& node, const ReadContext& context) {
        if (node.IsNull()) return nullptr;
        if (!node.IsScalar()) return std::make_shared<const T>(Reader<T>::Read(node, context));
        if constexpr (requires { T::FOLDER; }) {
            return context.Files.Load<T>(T::FOLDER + node.Text(), node);
        } else {
            return context.Files.Load<T>(node.Text(), node);
        }
    }
};

} // namespace Vornhal
