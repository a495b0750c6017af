#pragma once

#include "Audio/Effects/SfxManager.h"
#include "Engine/Ui/Button.h"
#include "Island/Stories/StoryScenePlayer.h"
#include "Rules/Events/IslandEventsController.h"
#include "Rules/Resources/ResourcesStorage.h"
#include "Screens/Base/UiView.h"
#include "Screens/Events/EventModificationView.h"
#include "Screens/Glossary/TriviaRepository.h"
#include "Screens/Pause/PauseCauses.h"
#include "Screens/Resources/ResourceDeltaBarUI.h"

namespace Vornhal::IslandEvents {

/// It has one, and no vote has cancelled it.
inline bool PlaysStory(const IslandEvent& event, const Votes::EventModifier* modifier) {
    return !event.EventScene.empty() && !(modifier && modifier->Mode == Votes::ImpactMode::Cancel);
}

/// The event screen: what has happened, and what it does to each clan. It is prepared when an event
/// starts, and opened by the event's story. With no story to play it opens at once.
class IslandEventView final : public UI::UiView {
public:
    static void Describe(Type<IslandEventView>& type);

    /// `modifier` is null when no passed vote changes the event.
    void PrepareEvent(const IslandEvent& event, const Votes::EventModifier* modifier);
    /// Pauses the game and opens the screen. Does nothing without a prepared event.
    void UnveilEvent();
    /// Closes the screen, and resumes the game unless something else holds it.
    void ClearEvent();

    void AwaitedPlayersChanged(const IslandEventsController::AwaitedClans& clans);

    Event<> EventUnveiled;

private:
    void Init(Stories::StoryScenePlayer& stories, IslandEventsController& controller,
              Pause::PauseCauses& pause, const Network::LocalSession& session,
              Audio::SfxManager& sfx, Trivia::TriviaRepository& glossary,
              const IslandResources::ResourcesStorage& resources);

    /// The first press shows what a vote has changed, if one has.
    void Continue();
    void ShowModifier(const Votes::EventModifier& modifier);
    void UpdateResourceBar(ClanType clan, int change);

    Ref<LocalizeThis> _titleText, _descriptionText;
    Ref<Image> _image;
    Ref<Button> _continueButton;
    Ref<EventModificationView> _modificationView;
    Ref<UI::AwaitingQuorumUI> _awaitingQuorum;
    std::map<ClanType, Ref<IslandResources::ResourceDeltaBarUI>> _resourceBars;
    Ref<SceneObject> _unlockIndicator;

    Stories::StoryScenePlayer* _storyScenePlayer = nullptr;
    Ref<Command<>> _continueCommand;
    Pause::PauseCauses* _pause = nullptr;
    const Network::LocalSession* _session = nullptr;
    Audio::SfxManager* _sfx = nullptr;
    Trivia::TriviaRepository* _glossary = nullptr;
    const IslandResources::ResourcesStorage* _resources = nullptr;

    const IslandEvent* _event = nullptr;
    /// Null once it has been shown.
    const Votes::EventModifier* _modifier = nullptr;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::IslandEvents
