#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Scene.h"

namespace Vornhal {

/// A scene load that has been asked for.
struct LoadOperation {
    /// While false, the load stops short of making the scene.
    bool AllowActivation = true;
    /// Loaded, failed or cancelled.
    bool IsDone = false;
};

/// The loaded scenes of one device, side by side. The scene "game" is the file scenes/game.yaml.
/// Its container is a child of the application scene's, or of the scene that its `inside` names.
class SceneManager {
public:
    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    /// Loads the scene that lasts as long as the application, at once. A mistake in it throws.
    Scene& LoadApplication(const std::string& path, const Scene::Bindings& bindings = {});

    /// Loads a scene at once, with more bindings ahead of its installers'. A mistake in it throws.
    Scene& LoadNow(const std::string& path, const Scene::Bindings& bindings = {});

    /// Loads a scene at the end of a frame. A mistake in it is logged, and raises `LoadFailed`.
    std::shared_ptr<LoadOperation> Load(const std::string& path);

    /// Unloads a scene at the end of a frame, after those inside it; or cancels its load.
    void Unload(const std::string& path);

    /// Makes each later `Load` take this long, as on a slow device.
    void SetLoadSeconds(float seconds) { _loadSeconds = seconds; }

    Scene* Find(std::string_view path) const;
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }

    /// The first such component of any scene, active or not.
    template <class T>
    T* FindComponent() const {
        for (const auto& scene : _scenes) {
            if (T* found = scene->Root().GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }

    Event<const std::string&> SceneLoaded;
    Event<const std::string&> SceneUnloaded;
    Event<const std::string&> LoadFailed;

private:
    friend class Component;
    friend class SceneObject;

    struct Request {
        std::string Path;
        /// Null for an unload.
        std::shared_ptr<LoadOperation> Load;
        double NotBefore = 0;
    };

    void Schedule(Component& component);
    void Doom(SceneObject& object) { _doomed.emplace_back(object); }

    void StartComponents();
    void UpdateComponents(void (Component::*update)());
    void DestroyDoomed();
    void ServeRequests();
    void FinishLoad(const std::string& path);
    void UnloadNow(Scene& scene);
    void UnloadAll();

    Runtime& _runtime;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Ref<Scene> _application;
    std::vector<Request> _requests;
    std::vector<Ref<Component>> _scheduled;
    std::vector<Ref<SceneObject>> _doomed;
    float _loadSeconds = 0;
    Subscriptions _subscriptions;
};

} // namespace Vornhal
