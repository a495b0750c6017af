/*
 * Runs a switch as a chain of events: SwitchScene unloads the current scene, its Unloaded leads to
 * ContinueSwitch, which loads the target, and the target's Loaded leads to FinishSwitch.
 * _switchStep holds the one event being awaited, and _switchInProgress stays set until
 * FinishSwitch, so further switches are declined. The first scene has nothing to unload and goes
 * straight to ContinueSwitch.
 */
#include "Foundation/Scenes/ApplicationSceneMachine.h"

namespace Vornhal {

ApplicationSceneMachine::ApplicationSceneMachine(std::vector<ScenePtr> scenes,
                                                 ApplicationSceneId initialScene)
    : _availableScenes(std::move(scenes)) {
    SwitchScene(initialScene);
}

void ApplicationSceneMachine::SwitchScene(ApplicationSceneId target) {
    if (std::exchange(_switchInProgress, true)) {
        return Log::Warning("Previous switch haven't finished yet - declining switch.");
    }
    if (!_currentScene) return ContinueSwitch(target);

    // From here on the leaving scene's requests go unheard, and LoadChildScene tells by the
    // missing subscribers that it is leaving.
    _sceneRequests.Clear();
    _switchStep = _currentScene->Unloaded.Subscribe([this, target] { ContinueSwitch(target); });
    _currentScene->Unload();
    // The list is emptied first, so an UnloadChildScene call made meanwhile finds nothing and
    // cannot unload a child twice.
    for (const ScenePtr& child : std::exchange(_childScenes, {})) child->Unload();
}

void ApplicationSceneMachine::LoadChildScene(const ScenePtr& scene) {
    // What is asked for while its parent is on the way out would never be unloaded.
    if (_switchInProgress && !_currentScene->ChildSceneRequested.HasSubscribers()) return;
    _childScenes.push_back(scene);
    _currentScene->OnChildStartedLoading(scene->AssociatedScene(), scene->Load());
}

void ApplicationSceneMachine::UnloadChildScene(const ScenePtr& scene) {
    // A copy, since the scene asked for may be the very pointer in the list that the erase drops.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const ScenePtr leaving = scene;
    if (std::erase(_childScenes, leaving) > 0) leaving->Unload();
}

std::optional<ApplicationSceneId> ApplicationSceneMachine::CurrentScene() const {
    return _switchInProgress ? std::nullopt : std::optional(_currentScene->Id());
}

void ApplicationSceneMachine::ContinueSwitch(ApplicationSceneId target) {
    _switchStep.Dispose();
    const auto found = std::ranges::find(_availableScenes, target, &ApplicationScene::Id);
    if (found == _availableScenes.end())
        return Log::Error("Failed to load scene {}.", ToString(target));

    _currentScene = *found;
    // Subscribed before the load, because OnEnter runs ahead of Loaded and may already ask for
    // children.
    _sceneRequests += _currentScene->ChildSceneRequested.Subscribe([this](const std::string& path) {
        LoadChildScene(std::make_shared<ApplicationScene>(ApplicationSceneId::Child, path));
    });
    _switchStep = _currentScene->Loaded.Subscribe(this, &ApplicationSceneMachine::FinishSwitch);
    _currentScene->OnSceneStartedLoading(_currentScene->Load());
}

void ApplicationSceneMachine::FinishSwitch() {
    _switchStep.Dispose();
    // Heard only from now on, so a switch requested in OnEnter has no listener here yet.
    _sceneRequests +=
        _currentScene->SwitchRequested.Subscribe(this, &ApplicationSceneMachine::SwitchScene);
    _switchInProgress = false;
    Log::Info("Entered the scene {}", ToString(_currentScene->Id()));
}

} // namespace Vornhal
