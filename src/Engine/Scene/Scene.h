#pragma once

#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/SceneObject.h"

namespace Vornhal {

class SceneManager;

/// A component that binds its scene's services. It is injected first, from the containers above.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// A tree of objects, and the container that serves them. That container binds the scene itself.
class Scene final : public Referable {
public:
    enum class Activity { AsWritten, Inactive };
    using Bindings = std::function<void(Container&)>;

    Scene(SceneManager& manager, std::string path, Scene* outer);
    ~Scene();

    const std::string& Path() const { return _path; }
    SceneManager& Manager() const { return _manager; }
    SceneObject& Root() const { return *_root; }
    Container& Services() const { return *_services; }

    /// The scene whose container is the parent of this one's.
    Scene* Outer() const { return _outer; }

    /// Copies a prefab under `parent` (or the root) and injects it from this scene's container.
    SceneObject& Instantiate(const Prefab& prefab, SceneObject* parent = nullptr,
                             Activity activity = Activity::AsWritten);

    template <class T>
    T& Instantiate(const Prefab& prefab, SceneObject* parent = nullptr,
                   Activity activity = Activity::AsWritten) {
        return Instantiate(prefab, parent, activity).RequireComponent<T>();
    }

private:
    friend class SceneManager;

    void Populate(const Blueprint& blueprint, const Bindings& bindings);
    void Assemble(const Blueprint& blueprint, SceneObject& object);
    void InjectAll(SceneObject& object);

    SceneManager& _manager;
    std::string _path;
    Scene* _outer;
    std::unique_ptr<SceneObject> _root;
    std::unique_ptr<Container> _services;
};

} // namespace Vornhal
