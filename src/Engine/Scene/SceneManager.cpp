/*
 * Ties components, doomed objects and scene requests to the runtime's frame phases. Loads and
 * unloads asked for by path wait in one queue, which `ServeRequests` works through, passing over
 * loads that must still wait; `LoadNow` bypasses it. Components and doomed objects are listed as
 * handles, so an entry whose target has gone reads null. Code called from these walks may add to
 * the same lists, hence the loops by index.
 */
#include "Engine/Scene/SceneManager.h"

namespace Vornhal {

SceneManager::SceneManager(Runtime& runtime) : _runtime(runtime) {
    _subscriptions += runtime.On(FramePhase::Start, [this] { StartComponents(); });
    _subscriptions +=
        runtime.On(FramePhase::Update, [this] { UpdateComponents(&Component::Update); });
    _subscriptions +=
        runtime.On(FramePhase::LateUpdate, [this] { UpdateComponents(&Component::LateUpdate); });
    _subscriptions += runtime.On(FramePhase::Destruction, [this] { DestroyDoomed(); });
    _subscriptions += runtime.On(FramePhase::SceneLoading, [this] { ServeRequests(); });
    _subscriptions += runtime.Ending.Subscribe(this, &SceneManager::UnloadAll);
}

SceneManager::~SceneManager() = default;

Scene& SceneManager::LoadApplication(const std::string& path, const Scene::Bindings& bindings) {
    _application = LoadNow(path, bindings);
    return *_application;
}

// The outer scene is the application's unless the file says `inside`. While the application scene
// first loads, `_application` is still null, so it gets none.
Scene& SceneManager::LoadNow(const std::string& path, const Scene::Bindings& bindings) {
    Assets& files = _runtime.Use<Assets>();
    const DataNode& file = files.Data("scenes/" + path);

    Scene* outer = _application.Get();
    if (const DataNode* inside = file.Find("inside")) {
        outer = Find(inside->Text());
        if (!outer) inside->Fail(fmt::format("the scene '{}' is not loaded", inside->Text()));
    }
    std::vector<DataNode::Entry> root = file.Entries();
    std::erase_if(root, [](const DataNode::Entry& entry) { return entry.Name() == "inside"; });

    auto scene = std::make_unique<Scene>(*this, path, outer);
    // The scene joins `_scenes` only once it is populated. If that throws, the half-made scene is
    // destroyed here and `Find` never returns it.
    scene->Populate(Read<Blueprint>(file.WithEntries(std::move(root)), {files}), bindings);
    return *_scenes.emplace_back(std::move(scene));
}

std::shared_ptr<LoadOperation> SceneManager::Load(const std::string& path) {
    _requests.push_back({path, std::make_shared<LoadOperation>(), _runtime.Now() + _loadSeconds});
    return _requests.back().Load;
}

// A queued load is only marked done here; `ServeRequests` then drops it and raises
// `SceneUnloaded`. The unload is queued as well, for a scene that is already loaded. A `Load`
// asked for afterwards has its own operation and is untouched.
void SceneManager::Unload(const std::string& path) {
    for (const Request& request : _requests) {
        if (request.Load && request.Path == path) request.Load->IsDone = true;
    }
    _requests.push_back({path});
}

Scene* SceneManager::Find(std::string_view path) const {
    const auto found = std::ranges::find(_scenes, path, &Scene::Path);
    return found == _scenes.end() ? nullptr : found->get();
}

void SceneManager::Schedule(Component& component) {
    const bool hasWork = !component._hasStarted || component._updates || component._lateUpdates;
    if (hasWork && !std::exchange(component._isScheduled, true)) _scheduled.emplace_back(component);
}

void SceneManager::StartComponents() {
    std::erase_if(_scheduled, [](const Ref<Component>& component) {
        if (!component) return true;
        const bool hasWork = component->_updates || component->_lateUpdates;
        component->_isScheduled = component->_isRunning && hasWork;
        return !component->_isScheduled;
    });
    // The size is read anew each round, so a component that a `Start` schedules is reached in this
    // same pass.
    for (std::size_t i = 0; i < _scheduled.size(); ++i) {
        Component& component = *_scheduled[i];
        if (component._isRunning && !std::exchange(component._hasStarted, true)) {
            Log::Guarded([&] { component.Start(); });
        }
    }
}

void SceneManager::UpdateComponents(void (Component::*update)()) {
    // The count is taken first, so what an update schedules is left for a later pass.
    for (std::size_t i = 0, count = _scheduled.size(); i < count; ++i) {
        Component* component = _scheduled[i].Get();
        if (component && component->_isRunning && component->_hasStarted) {
            Log::Guarded([&] { (component->*update)(); });
        }
    }
}

// An object doomed twice, or along with its parent, is handled once, as `Retire` makes the other
// handles null. The owner that `LeaveParent` returns is dropped, which destroys the object.
void SceneManager::DestroyDoomed() {
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (SceneObject* object = _doomed[i].Get()) {
            object->Retire();
            object->LeaveParent();
        }
    }
    _doomed.clear();
}

void SceneManager::ServeRequests() {
    // What is asked for meanwhile waits for the next frame.
    for (std::size_t i = 0, count = _requests.size(); i < count;) {
        // A copy, since the entry is erased before handlers run. Each erasure lowers `count`: with
        // 3 requests and 1 added meanwhile, the added one stays beyond it.
        const Request request = _requests[i];
        if (request.Load && !request.Load->IsDone &&
            (!request.Load->AllowActivation || _runtime.Now() < request.NotBefore)) {
            ++i;
            continue;
        }
        _requests.erase(_requests.begin() + i);
        --count;
        if (!request.Load) {
            if (Scene* scene = Find(request.Path)) UnloadNow(*scene);
        } else if (std::exchange(request.Load->IsDone, true)) {
            SceneUnloaded.Raise(request.Path); // It was cancelled.
        } else {
            FinishLoad(request.Path);
        }
    }
}

void SceneManager::FinishLoad(const std::string& path) {
    try {
        LoadNow(path);
    } catch (const std::exception& error) {
        Log::Error("Cannot load the scene {}: {}", path, error.what());
        return LoadFailed.Raise(path);
    }
    // Raised outside the `try`, so that a listener's exception is not taken for a failed load.
    SceneLoaded.Raise(path);
}

void SceneManager::UnloadNow(Scene& scene) {
    for (auto inner = _scenes.begin();
         (inner = std::ranges::find(_scenes, &scene, &Scene::Outer)) != _scenes.end();) {
        UnloadNow(**inner);
    }
    const std::string path = scene.Path();
    const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    // Taken out of the list before it is destroyed, so that nothing called from its destructor
    // finds this scene in `_scenes`.
    std::unique_ptr<Scene> leaving = std::move(*place);
    _scenes.erase(place);
    leaving.reset();
    Log::Guarded([&] { SceneUnloaded.Raise(path); });
}

void SceneManager::UnloadAll() {
    SceneUnloaded.Complete();
    while (!_scenes.empty()) UnloadNow(*_scenes.back());
}

} // namespace Vornhal
