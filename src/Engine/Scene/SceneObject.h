#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/Type.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

namespace Vornhal {

class Scene;

/// A named node of a scene. It owns its components and its children.
class SceneObject final : public Transform, public Referable {
public:
    enum class Keep { LocalTransform, WorldTransform };

    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The names from the scene's root down to here.
    std::string Path() const;

    /// What physics queries choose objects by.
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    Scene& GetScene() const { return *_scene; }

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Null for a scene's root.
    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject& parent, Keep keep = Keep::LocalTransform);

    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    SceneObject& CreateChild(std::string name);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Follows child names, "." and "..", as in "Window/Title".
    SceneObject* Find(std::string_view path);

    /// The same from here or from any object below, the shallowest first.
    SceneObject* FindAtAnyDepth(std::string_view path);

    /// Injects the new component, and wakes it if the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto& component = Attach(std::make_unique<T>(std::forward<Args>(args)...), TypeOf<T>());
        InjectAndWake(component);
        return static_cast<T&>(component);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// `T` is a component, or an interface that components implement.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    Component* GetComponent(std::string_view typeName) const;

    template <class T>
    T& RequireComponent() const {
        if (T* found = GetComponent<T>()) return *found;
        ThrowMissing(TypeName<T>());
    }

    /// Here or above.
    template <class T>
    T* GetComponentInParent() const {
        if (T* found = GetComponent<T>()) return found;
        return _parent ? _parent->GetComponentInParent<T>() : nullptr;
    }

    /// Here or below, inactive objects included.
    template <class T>
    T* GetComponentInChildren() const {
        const std::vector<T*> found = GetComponentsInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        for (Component* component : AllComponents()) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    /// Every component here and below, parents before their children.
    std::vector<Component*> AllComponents() const;

    /// Takes effect at the end of the frame.
    void Destroy();

    /// Raised on a parent when a child is added, removed, reordered, activated or deactivated.
    Event<> ChildrenChanged;

private:
    friend class Scene;
    friend class SceneManager;

    SceneObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

    [[noreturn]] void ThrowMissing(std::string_view component) const;

    /// The child stays dormant until it is released.
    SceneObject& CreateHeldChild(std::string name);
    void Release();
    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    void InjectAndWake(Component& component);
    static void Inject(Component& component, Container& container);

    void Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void ForEachObject(const std::function<void(SceneObject&)>& visit);

    /// Says farewell to the components here and below, and makes every handle to them read null.
    void Retire();

    Scene* _scene;
    SceneObject* _parent = nullptr;
    std::string _name;
    std::string _layer;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isHeld = true;
};

/// The object that a file means by a path: it is tried from the object that names it, then from
/// each one above, then anywhere in the scene that this one is inside. A leading "/" starts at the
/// scene's root.
SceneObject& FindReferredObject(const DataNode& path, const ReadContext& context);

/// A handle is written as the path of the object, or of the object that has the component.
template <class T>
struct Reader<Ref<T>> {
    static Ref<T> Read(const DataNode& node, const ReadContext& context) {
        if (node.IsNull()) return nullptr;
        SceneObject& object = FindReferredObject(node, context);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            if (T* component = object.GetComponent<T>()) return component;
            node.Fail(fmt::format("'{}' has no {}", object.Path(), TypeName<T>()));
        }
    }
};

} // namespace Vornhal
