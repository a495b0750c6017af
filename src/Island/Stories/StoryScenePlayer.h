#pragma once

#include "Foundation/Scenes/ApplicationSceneMachine.h"

namespace Vornhal::Stories {

/// Loads the scenes of the stories beside the game scene, and unloads them when they are over.
class StoryScenePlayer {
public:
    explicit StoryScenePlayer(ApplicationSceneMachine& sceneMachine);

    void LoadStoryScene(const std::string& name);
    void OnStorySceneFinished(const std::string& name);

    /// The story could not be loaded, or has stopped with an error.
    void OnStorySceneFailed(const std::string& name);

    bool IsPlaying(const std::string& name) const { return _storyScenes.contains(name); }

    /// That story will not open its event's screen, so somebody else must.
    Event<const std::string&> StoryFailed;

private:
    ApplicationSceneMachine& _sceneMachine;
    std::map<std::string, ApplicationSceneMachine::ScenePtr> _storyScenes;
    Subscription _failedLoads;
};

} // namespace Vornhal::Stories
