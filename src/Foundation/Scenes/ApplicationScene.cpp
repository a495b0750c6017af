/*
 * Loads and unloads one engine scene, and reports the end of each through its own events. The
 * manager's events carry a path, so each handler first drops the paths that are not its own. A
 * request for a child goes out as an event, while its callback waits under the child's path for
 * the load's operation.
 */
#include "Foundation/Scenes/ApplicationScene.h"

namespace Vornhal {

ApplicationScene::Operation ApplicationScene::Load() {
    auto& scenes = Use<SceneManager>();
    // Subscribed before the load starts, so that its end cannot be missed.
    _loading = scenes.SceneLoaded.Subscribe(this, &ApplicationScene::OnSceneLoaded);
    return scenes.Load(_path);
}

void ApplicationScene::Unload() {
    auto& scenes = Use<SceneManager>();
    // Stops waiting for a load that has not ended, so that OnEnter cannot run for a scene on its
    // way out.
    _loading.Dispose();
    _unloading = scenes.SceneUnloaded.Subscribe(this, &ApplicationScene::OnSceneUnloaded);
    scenes.Unload(_path);
}

void ApplicationScene::RequestSwitch(ApplicationSceneId id, OperationCallback callback) {
    _switchSceneRequest = std::move(callback);
    SwitchRequested.Raise(id);
}

void ApplicationScene::RequestChildScene(const std::string& path, OperationCallback callback) {
    if (callback && !_childSceneRequests.emplace(path, std::move(callback)).second) {
        throw std::logic_error(fmt::format("The child scene {} has been requested already", path));
    }
    // The callback must be stored by now, since a subscriber may start the load and call
    // OnChildStartedLoading before Raise returns.
    ChildSceneRequested.Raise(path);
}

void ApplicationScene::OnSceneStartedLoading(const Operation& operation) const {
    if (_switchSceneRequest) _switchSceneRequest(operation);
}

void ApplicationScene::OnChildStartedLoading(const std::string& path, const Operation& operation) {
    // Taken out of the map before it runs, so the callback may request the same path again.
    if (const auto request = _childSceneRequests.extract(path)) request.mapped()(operation);
}

void ApplicationScene::OnSceneLoaded(const std::string& path) {
    if (path != _path) return;
    _loading.Dispose();
    Log::Guarded([this] { OnEnter(); }); // Whatever happens there, the switch must end.
    Loaded.Raise();
}

void ApplicationScene::OnSceneUnloaded(const std::string& path) {
    if (path != _path) return;
    _unloading.Dispose();
    OnExit();
    _childSceneRequests.clear();
    Unloaded.Raise();
}

} // namespace Vornhal
