/*
 * Keeps a map of the story scenes in play by name, and loads and unloads them as children of the
 * scene machine.
 */
#include "Island/Stories/StoryScenePlayer.h"

namespace Vornhal::Stories {

StoryScenePlayer::StoryScenePlayer(ApplicationSceneMachine& sceneMachine)
    : _sceneMachine(sceneMachine),
      _failedLoads(
          Use<SceneManager>().LoadFailed.Subscribe(this, &StoryScenePlayer::OnStorySceneFailed)) {}

void StoryScenePlayer::LoadStoryScene(const std::string& name) {
    if (IsPlaying(name)) {
        Log::Error("Story {} is already loaded! Check if you are not trying to run the scene twice",
                   name);
        return StoryFailed.Raise(name);
    }
    // Recorded before loading starts, so that a failure reported during the load already finds its
    // story.
    _storyScenes[name] = std::make_shared<ApplicationScene>(ApplicationSceneId::Story, name);
    _sceneMachine.LoadChildScene(_storyScenes[name]);
}

void StoryScenePlayer::OnStorySceneFinished(const std::string& name) {
    if (const auto story = _storyScenes.extract(name))
        _sceneMachine.UnloadChildScene(story.mapped());
}

void StoryScenePlayer::OnStorySceneFailed(const std::string& name) {
    // LoadFailed may name a scene that is no story of this player.
    if (!IsPlaying(name)) return;
    // The name is free again before listeners hear of the failure.
    OnStorySceneFinished(name);
    StoryFailed.Raise(name);
}

} // namespace Vornhal::Stories
