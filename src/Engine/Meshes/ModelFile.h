#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Meshes/ShapeLine.h"

namespace Vornhal {

class DataNode;
struct ReadContext;

/// One file of assets/art/models, parsed but not yet made into triangles.
struct ModelFile {
    /// A joint at rest. A parent stands before its children.
    struct Bone {
        /// From the skeleton's root, such as "Hips/Chest/Head".
        std::string Path;
        /// In the model's own space.
        Vector3 Pivot;
    };

    static ModelFile FromData(const DataNode& root, const ReadContext& context);

    /// The file's own shapes are the part with no name.
    std::map<std::string, std::vector<ShapeLine>, std::less<>> Parts;
    /// Each slot's name, with a line that gives its first colour.
    std::vector<std::pair<std::string, ShapeLine>> Slots;
    std::vector<Bone> Bones;
    bool KeepsUndersides = true;

    /// A file describes a ground, or names the file that does, or has none.
    std::vector<ShapeLine> GroundLines;
    std::string GroundFile;
};

} // namespace Vornhal
