/*
 * Starts a story's graph one frame after the scene's services and ends it in one of two ways, by
 * `Finish` or by a failure of the graph. Both stop the graph first and then tell the player which
 * scene is done, by its path.
 */
#include "Stories/Playing/StoryScene.h"

namespace Vornhal::Stories {

StoryScene::StoryScene(StoryScenePlayer& player, Flows::FlowMachine& story,
                       Villagers::HostVillagerActivityController* activity)
    : _player(player),
      _story(story),
      _activity(activity),
      _path(story.Owner().GetScene().Path()),
      _failures(story.Failed.Subscribe(this, &StoryScene::OnFailed)) {}

void StoryScene::Finish() {
    EndFlows();
    _player.OnStorySceneFinished(_path);
}

Routine StoryScene::Begin() {
    co_await NextFrame(); // The scene's objects wake only after its services have started.
    _story.Trigger(START_HOOK);
}

void StoryScene::OnFailed() {
    EndFlows();
    _player.OnStorySceneFailed(_path);
}

void StoryScene::EndFlows() {
    if (_activity) _activity->ResetEventState();
    _story.Stop();
}

void StorySceneInstaller::Describe(Type<StorySceneInstaller>& type) {
    type.Field("permanentProps", &StorySceneInstaller::_permanentProps);
}

void StorySceneInstaller::InstallBindings(Container& container) {
    auto* story = Owner().GetComponentInChildren<Flows::FlowMachine>();
    // A scene without a graph fails here, before `StoryScene` is bound, whose constructor needs
    // one.
    if (!story) throw std::logic_error("A story scene needs a FlowMachine");
    container.BindInstance(*story);
    container.Bind<StoryScene>();
    // Without permanent props a stub takes their place, so `IPropPool` is bound either way.
    if (_permanentProps.empty()) {
        container.Bind<Props::StubPropPool>().As<Props::IPropPool>();
    } else {
        container
            .Bind<Props::PermanentPropsPool>(
                [this](Scene& scene) { return Props::PermanentPropsPool(_permanentProps, scene); })
            .As<Props::IPropPool>();
    }
}

} // namespace Vornhal::Stories
