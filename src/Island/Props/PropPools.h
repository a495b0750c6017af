#pragma once

#include "Engine/Scene/Scene.h"
#include "Foundation/ViewUtilities/ScaleAnimationHelper.h"

namespace Vornhal::Props {

/// Things that are left standing in the world for a while.
enum class PermanentProp { None, Shack, HikingTrailSign, RummageCloud };

using PermanentPropMapping = std::map<PermanentProp, Prefab>;

/// Hands out props and takes them back. The game has one, and each story its own.
class IPropPool : public Referable {
public:
    virtual ~IPropPool() = default;

    /// An active instance.
    virtual SceneObject* GetProp(PermanentProp prop) = 0;
    virtual void ReturnProp(PermanentProp prop, SceneObject* instance) = 0;
};

/// Makes each prop in its scene when it is first needed, and uses it again afterwards.
class PermanentPropsPool final : public IPropPool {
public:
    PermanentPropsPool(PermanentPropMapping mapping, Scene& scene)
        : _mapping(std::move(mapping)), _scene(scene) {}

    /// Throws for a prop that the mapping lacks.
    SceneObject* GetProp(PermanentProp prop) override;
    void ReturnProp(PermanentProp prop, SceneObject* instance) override;

private:
    PermanentPropMapping _mapping;
    Scene& _scene;
    std::multimap<PermanentProp, Ref<SceneObject>> _idle;
};

/// The pool of a story that lists no props: asking it for one is a mistake.
class StubPropPool final : public IPropPool {
public:
    SceneObject* GetProp(PermanentProp prop) override;
    void ReturnProp(PermanentProp, SceneObject*) override {}
};

/// Shrinks a prop and gives it back. With no instance nothing happens, `onFinish` included.
void DespawnProp(ScaleAnimationHelper& scaling, IPropPool& pool, PermanentProp prop,
                 Ref<SceneObject> instance, ScaleAnimationParams params,
                 std::function<void()> onFinish = {});

} // namespace Vornhal::Props
