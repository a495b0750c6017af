/*
 * Reads model files on demand and caches them with their grounds and meshes. `GetMesh` runs the
 * builder, which calls back here for files and grounds. The caches are std::maps, whose entries
 * stay put as others are added, so references given out earlier survive those calls.
 */
#include "Engine/Meshes/ModelLibrary.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Data/Assets.h"
#include "Engine/Meshes/MeshBuilder.h"

namespace Vornhal {
namespace {

const std::string FOLDER = "art/models/";
const std::string EXTENSION = ".yaml";

} // namespace

// The first dot splits: "a.b.c" is part `b.c` of file `a`.
ModelLibrary::Name::Name(std::string_view name) : File(name.substr(0, name.find('.'))) {
    if (File != name) Part = name.substr(File.size() + 1);
}

ModelLibrary::ModelLibrary(Runtime& runtime) : _assets(runtime.Use<Assets>()) {}

std::shared_ptr<const Mesh> ModelLibrary::GetMesh(const std::string& name) {
    auto& mesh = _meshes[name];
    // If the build throws, the entry stays null and the next call tries again.
    if (!mesh) mesh = std::make_shared<const Mesh>(MeshBuilder::Build(*this, name));
    return mesh;
}

bool ModelLibrary::HasFileOf(const std::string& name) const {
    const std::string file = Name(name).File;
    return _files.contains(file) || _assets.Find(FOLDER + file + EXTENSION);
}

bool ModelLibrary::Has(const std::string& name) {
    const Name model(name);
    // The order matters: a missing file gives false before any attempt to read it.
    return HasFileOf(name) && File(model.File).Parts.contains(model.Part);
}

const ModelFile& ModelLibrary::File(const std::string& name) {
    auto file = _files.find(name);
    if (file == _files.end()) {
        file = _files.emplace(name, Read<ModelFile>(_assets.Data(FOLDER + name), {_assets})).first;
    }
    return file->second;
}

const Ground* ModelLibrary::GroundOf(const std::string& file) {
    // Follows one step only: the named file must hold the lines itself. Files that name the same
    // ground share one `Ground`, whose lines stay alive in `_files`.
    const std::string& describing = File(file).GroundFile.empty() ? file : File(file).GroundFile;
    const std::vector<ShapeLine>& lines = File(describing).GroundLines;
    return lines.empty() ? nullptr : &_grounds.try_emplace(describing, lines).first->second;
}

std::vector<std::string> ModelLibrary::List(std::string_view prefix) {
    std::vector<std::string> names;
    for (const std::string& path : _assets.List(FOLDER, EXTENSION)) {
        // "art/models/island/trees.yaml" becomes "island/trees".
        const std::string file =
            path.substr(FOLDER.size(), path.size() - FOLDER.size() - EXTENSION.size());
        if (!file.starts_with(prefix)) continue;
        for (const auto& [part, lines] : File(file).Parts) {
            // The second + appends to the temporary that the first made.
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation)
            names.push_back(part.empty() ? file : file + '.' + part);
        }
    }
    return names;
}

} // namespace Vornhal
