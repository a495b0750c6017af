/*
 * Lends out props and keeps returned ones inactive for reuse. DespawnProp closes the circle by
 * shrinking an instance and then returning it to its pool.
 */
#include "Island/Props/PropPools.h"

#include "Engine/Core/Log.h"

namespace Vornhal::Props {

SceneObject* PermanentPropsPool::GetProp(PermanentProp prop) {
    // Takes one entry out of the idle ones. If its object no longer exists, the entry is dropped
    // and a new instance is made below.
    if (const auto idle = _idle.extract(prop); idle && idle.mapped()) {
        // A prop that came back through DespawnProp was scaled down.
        idle.mapped()->SetLocalScale(Vector3(1));
        idle.mapped()->SetActive(true);
        return idle.mapped().Get();
    }
    if (const auto prefab = _mapping.find(prop); prefab != _mapping.end()) {
        return &_scene.Instantiate(prefab->second);
    }
    throw std::out_of_range(fmt::format("Prop {} is not found in memory pools", EnumName(prop)));
}

void PermanentPropsPool::ReturnProp(PermanentProp prop, SceneObject* instance) {
    // An inactive instance counts as already returned; a second entry would let two callers get
    // the same object.
    if (!instance || !instance->IsActive()) return;
    instance->SetActive(false);
    _idle.emplace(prop, instance);
}

SceneObject* StubPropPool::GetProp(PermanentProp prop) {
    Log::Error(
        "Asking stub prop pool for prop: {}. MAKE SURE TO BIND PROPS IN THE INSTALLER INSPECTOR.",
        EnumName(prop));
    return nullptr;
}

void DespawnProp(ScaleAnimationHelper& scaling, IPropPool& pool, PermanentProp prop,
                 Ref<SceneObject> instance, ScaleAnimationParams params,
                 std::function<void()> onFinish) {
    if (!instance) return;
    // The callback may run much later, so it checks the pool again; onFinish runs even if the pool
    // is gone.
    scaling.ScaleDown(instance, params, [pool = Ref(pool), prop, instance, onFinish] {
        if (pool) pool->ReturnProp(prop, instance.Get());
        if (onFinish) onFinish();
    });
}

} // namespace Vornhal::Props
