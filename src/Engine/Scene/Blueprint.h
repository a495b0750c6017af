#pragma once

#include "Engine/Data/TypeRegistry.h"

namespace Vornhal {

/// A tree of objects as a scene or prefab file describes it, with its prefabs expanded and their
/// overrides applied. docs/scenes.md gives the format.
struct Blueprint {
    static constexpr auto FOLDER = "prefabs/";

    struct Part {
        TypeRegistry::Entry Kind;
        DataNode Fields;
        bool IsEnabled = true;
    };

    static Blueprint FromData(const DataNode& node, const ReadContext& context);

    std::string Name;
    std::string Layer;
    bool IsActive = true;
    Vector3 Position{0};
    Quaternion Rotation{1, 0, 0, 0};
    Vector3 Scale{1};
    std::vector<Part> Components;
    std::vector<Blueprint> Children;
    /// The path under which the users of a prefab add their children.
    std::string Slot;
};

/// Objects ready to be copied into a scene. A field gives a prefab's name, or an object in place.
using Prefab = Asset<Blueprint>;

} // namespace Vornhal
