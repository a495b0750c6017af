#pragma once

#include "Engine/Graphics/ModelName.h"
#include "Engine/Scene/SceneObject.h"

namespace Vornhal {

/// Gives its object the `bones` of a model file as descendants, for clips to move. The mesh
/// renderers on and below it follow them.
class Skeleton final : public Component {
public:
    struct Joint {
        Ref<SceneObject> Object;
        /// Where it rests, in the skeleton's space.
        Vector3 Pivot;
    };

    static void Describe(Type<Skeleton>& type);

    /// By the last name of its path; null if there is none.
    const Joint* FindJoint(std::string_view name) const;

private:
    void CreateJoints(const DataNode& fields);

    ModelName _model;
    std::vector<Joint> _joints;
};

} // namespace Vornhal
