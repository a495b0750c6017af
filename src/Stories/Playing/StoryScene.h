#pragma once

#include "Engine/Flow/FlowMachine.h"
#include "Island/Props/PropPools.h"
#include "Island/Stories/StoryScenePlayer.h"
#include "Rules/Villagers/HostVillagerActivityController.h"

namespace Vornhal::Stories {

/// Ties one loaded story to the player that loaded it, and starts its graph.
class StoryScene final : public IInitializable, public Referable {
public:
    static constexpr auto START_HOOK = "StartStory";

    /// Only the host has the activity controller.
    StoryScene(StoryScenePlayer& player, Flows::FlowMachine& story,
               Villagers::HostVillagerActivityController* activity);

    void Initialize() override { StartRoutine(Begin()); }

    /// Lets go of the villagers, and has the scene unloaded.
    void Finish();

private:
    Routine Begin();
    void OnFailed();
    void EndFlows();

    StoryScenePlayer& _player;
    Flows::FlowMachine& _story;
    Villagers::HostVillagerActivityController* _activity;
    std::string _path;
    Subscription _failures;
};

/// At the root of every story scene, which is loaded inside the game scene.
class StorySceneInstaller final : public Installer {
public:
    static void Describe(Type<StorySceneInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Props::PermanentPropMapping _permanentProps;
};

} // namespace Vornhal::Stories
