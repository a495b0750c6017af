#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Meshes/Ground.h"
#include "Engine/Meshes/Mesh.h"
#include "Engine/Meshes/ModelFile.h"

namespace Vornhal {

class Assets;
class Runtime;

/// A device's models. Each is read and built when it is first asked for, so a run that draws
/// nothing builds next to nothing. A mistake in a file is thrown with its file and line.
class ModelLibrary {
public:
    /// "island/trees.oak" is the part `oak` of art/models/island/trees.yaml.
    struct Name {
        explicit Name(std::string_view name);
        std::string File;
        std::string Part;
    };

    explicit ModelLibrary(Runtime& runtime);

    Assets& Files() const { return _assets; }

    std::shared_ptr<const Mesh> GetMesh(const std::string& name);

    /// Whether its file exists, which is found out without reading it.
    bool HasFileOf(const std::string& name) const;
    bool Has(const std::string& name);
    const ModelFile& File(const std::string& name);
    /// The ground that a file describes or names; null if it has none.
    const Ground* GroundOf(const std::string& file);

    /// The names of the models in every file, or in those whose name starts with `prefix`.
    std::vector<std::string> List(std::string_view prefix = "");

private:
    Assets& _assets;
    std::map<std::string, ModelFile> _files;
    std::map<std::string, Ground> _grounds;
    std::map<std::string, std::shared_ptr<const Mesh>> _meshes;
};

} // namespace Vornhal
