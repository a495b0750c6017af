/*
 * Builds objects from blueprints and connects them to the scene's services. `Populate` fills the
 * root and `Instantiate` adds a copy of a prefab later, but both follow one order: assemble the
 * objects, read their fields, inject them, and only then release the hold on them.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Core/Runtime.h"

namespace Vornhal {

Scene::Scene(SceneManager& manager, std::string path, Scene* outer)
    : _manager(manager),
      _path(std::move(path)),
      _outer(outer),
      _root(new SceneObject(*this, _path)),
      _services(std::make_unique<Container>(outer ? &outer->Services() : nullptr)) {
    _services->BindInstance(*this);
}

Scene::~Scene() {
    // Services and components use each other, so both say farewell before either is freed.
    _services->Dispose();
    _root->Retire();
    EndLife();
    _services.reset();
}

SceneObject& Scene::Instantiate(const Prefab& prefab, SceneObject* parent, Activity activity) {
    if (!prefab) throw std::logic_error("There is no prefab to instantiate");
    SceneObject& object = (parent ? *parent : *_root).CreateHeldChild(prefab->Name);
    try {
        Assemble(*prefab, object);
        InjectAll(object);
    } catch (...) {
        // A half-built object must not stay in the scene, so it is destroyed before the error goes
        // on.
        object.Destroy();
        throw;
    }
    // Done before `Release`, so that the object is already inactive when its hold ends.
    if (activity == Activity::Inactive) object.SetActive(false);
    object.Release();
    return object;
}

void Scene::Populate(const Blueprint& blueprint, const Bindings& bindings) {
    Assemble(blueprint, *_root);
    if (bindings) bindings(*_services);
    // Installers go first because they bind what the other components ask for. Each is injected
    // just before its turn, so it can use the bindings of those before it.
    for (Installer* installer : _root->GetComponentsInChildren<Installer>()) {
        SceneObject::Inject(*installer, *_services);
        installer->InstallBindings(*_services);
    }
    InjectAll(*_root);
    // Services start once the components are injected, but before the root is released.
    _services->Start();
    _root->Release();
}

void Scene::Assemble(const Blueprint& blueprint, SceneObject& object) {
    // Everything exists before any field is read, since fields refer to other objects.
    std::vector<std::pair<Component*, const DataNode*>> unread;
    // A lambda cannot name itself, so it is handed to itself as `below`.
    const auto build = [&](const Blueprint& plan, SceneObject& target, const auto& below) -> void {
        target._isActive = plan.IsActive;
        target.SetLayer(plan.Layer);
        target.SetLocalPosition(plan.Position);
        target.SetLocalRotation(plan.Rotation);
        target.SetLocalScale(plan.Scale);
        for (const Blueprint::Part& part : plan.Components) {
            Component& component = target.Attach(part.Kind.MakeComponent(), *part.Kind.Type);
            component.SetEnabled(part.IsEnabled);
            // Pointing at the fields is enough, as the blueprint outlives this call unchanged.
            unread.emplace_back(&component, &part.Fields);
        }
        for (const Blueprint& child : plan.Children) {
            below(child, target.CreateChild(child.Name), below);
        }
    };
    build(blueprint, object, build);

    Assets& files = Use<Assets>();
    for (const auto& [component, fields] : unread) {
        // The owner goes along as the object from which the fields' references are resolved.
        component->GetType().Load(dynamic_cast<void*>(component), *fields,
                                  {files, &component->Owner()});
    }
}

void Scene::InjectAll(SceneObject& object) {
    for (Component* component : object.AllComponents()) SceneObject::Inject(*component, *_services);
}

} // namespace Vornhal
