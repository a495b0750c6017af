/*
 * Turns the bones of a model file into scene objects, one below the other. CreateJoints,
 * registered as the type's check, takes the bones in the file's order, uses or creates an object
 * for each and records it with its pivot in _joints. FindJoint searches that list, both for
 * callers and for the parent of the next bone, so a parent has to be listed before its children.
 */
#include "Engine/Graphics/Skeleton.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Meshes/ModelLibrary.h"

namespace Vornhal {

void Skeleton::Describe(Type<Skeleton>& type) {
    type.Required("model", &Skeleton::_model).Check(&Skeleton::CreateJoints);
}

const Skeleton::Joint* Skeleton::FindJoint(std::string_view name) const {
    const auto found = std::ranges::find_if(
        _joints, [&](const Joint& joint) { return joint.Object && joint.Object->Name() == name; });
    return found == _joints.end() ? nullptr : &*found;
}

void Skeleton::CreateJoints(const DataNode& fields) {
    for (const auto& [path, pivot] :
         Use<ModelLibrary>().File(ModelLibrary::Name(_model.Text).File).Bones) {
        const std::filesystem::path names(path);
        const Joint* parent = FindJoint(names.parent_path().filename().string());
        if (names.has_parent_path() && !parent) {
            fields.Fail(fmt::format("the bone {} stands before its parent", path));
        }
        // A prefab may have written the bone out, to hang something from it.
        SceneObject& holder = parent ? *parent->Object : Owner();
        SceneObject* written = holder.Find(names.filename().string());
        SceneObject& object = written ? *written : holder.CreateChild(names.filename());
        // Pivots are in the skeleton's space, but a local position counts from the parent: a pivot
        // at y 5 under one at y 3 gives 2.
        object.SetLocalPosition(parent ? pivot - parent->Pivot : pivot);
        _joints.push_back({object, pivot});
    }
}

} // namespace Vornhal
