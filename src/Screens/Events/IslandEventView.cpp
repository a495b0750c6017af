/*
 * Runs the event screen from preparation to closing. PrepareEvent fills in the texts and picture,
 * then either loads the event's story scene or unveils the event at once. UnveilEvent sets the
 * resource bars, holds the pause, opens the screen and raises EventUnveiled. Continue then shows a
 * vote's modifier if there is one, and otherwise executes the continue command. ClearEvent drops
 * the event, releases the pause and closes the screen.
 */
#include "Screens/Events/IslandEventView.h"

namespace Vornhal::IslandEvents {

using IslandResources::ResourcesEntity;
using Votes::EventModifier;
using Votes::ImpactMode;

void IslandEventView::Describe(Type<IslandEventView>& type) {
    type.Base<UiView>()
        .Required("titleText", &IslandEventView::_titleText)
        .Required("descriptionText", &IslandEventView::_descriptionText)
        .Required("image", &IslandEventView::_image)
        .Required("continueButton", &IslandEventView::_continueButton)
        .Required("modificationView", &IslandEventView::_modificationView)
        .Required("awaitingQuorum", &IslandEventView::_awaitingQuorum)
        .Required("resourceBars", &IslandEventView::_resourceBars)
        .Required("unlockIndicator", &IslandEventView::_unlockIndicator)
        .Method("Continue", &IslandEventView::Continue)
        .Inject(&IslandEventView::Init);
}

void IslandEventView::PrepareEvent(const IslandEvent& event, const EventModifier* modifier) {
    // Only addresses are kept, so the event must stay alive until ClearEvent and the modifier
    // until it has been shown.
    _event = &event;
    _modifier = modifier;
    _modificationView->Hide();
    _titleText->Localize(event.LocId + ".title");
    _descriptionText->Localize(fmt::format("{}.main.{}", event.LocId, EnumName(_session->Clan())));
    _image->SetSprite(event.Image);
    _unlockIndicator->SetActive(_glossary->Unlock(event));

    if (PlaysStory(event, modifier)) {
        _storyScenePlayer->LoadStoryScene(event.EventScene);
    } else {
        UnveilEvent();
    }
}

void IslandEventView::UnveilEvent() {
    // A call after ClearEvent must not hold the pause or open an empty screen.
    if (!_event) return;
    for (const ClanType clan : ClanSettings::PlayableClans)
        UpdateResourceBar(clan, _event->ResourcesModification[ToInt(clan)]);
    _pause->Hold(Pause::PauseCause::IslandEvent);
    Open();
    _sfx->PlayUIEffect(Audio::UIEffect::Event);
    EventUnveiled.Raise();
}

void IslandEventView::ClearEvent() {
    _event = nullptr;
    _modifier = nullptr;
    _unlockIndicator->SetActive(false);
    _pause->Release(Pause::PauseCause::IslandEvent);
    Close();
}

void IslandEventView::AwaitedPlayersChanged(const IslandEventsController::AwaitedClans& clans) {
    // The button gives way to the awaited clans only while the continue command cannot run. If it
    // still can, the button stays even though clans are awaited.
    const bool isWaiting = clans && !_continueCommand->CanExecute();
    _continueButton->Owner().SetActive(!isWaiting);
    isWaiting ? _awaitingQuorum->SetAwaitedClans(*clans) : _awaitingQuorum->Hide();
}

void IslandEventView::Init(Stories::StoryScenePlayer& stories, IslandEventsController& controller,
                           Pause::PauseCauses& pause, const Network::LocalSession& session,
                           Audio::SfxManager& sfx, Trivia::TriviaRepository& glossary,
                           const IslandResources::ResourcesStorage& resources) {
    _storyScenePlayer = &stories;
    _continueCommand = controller.ContinueIslandEventCommand();
    _pause = &pause;
    _session = &session;
    _sfx = &sfx;
    _glossary = &glossary;
    _resources = &resources;
    // Opens the screen when the event's story fails, since the story was to open it. The checks
    // ignore other stories and a screen that is already active.
    _subscriptions += stories.StoryFailed.Subscribe([this](const std::string& story) {
        if (_event && _event->EventScene == story && !Owner().IsActive()) UnveilEvent();
    });
    _subscriptions +=
        _continueCommand->CanExecuteChanged.Subscribe(&*_continueButton, &Button::SetInteractable);
}

void IslandEventView::Continue() {
    if (!_event) return;
    // Taking the modifier clears it, so the first press shows it and the next one reaches the
    // command.
    if (const EventModifier* modifier = std::exchange(_modifier, nullptr))
        return ShowModifier(*modifier);
    _continueCommand->Execute();
}

void IslandEventView::ShowModifier(const EventModifier& modifier) {
    _modificationView->Show(modifier, *_event);
    for (const ClanType clan : ClanSettings::PlayableClans) {
        // The vote's impact is added to the event's: -10 and 4 give -6. A cancelled event shows 0
        // for each clan.
        const int total =
            _event->ResourcesModification[ToInt(clan)] + modifier.ResourcesImpacts[ToInt(clan)];
        UpdateResourceBar(clan, modifier.Mode == ImpactMode::Cancel ? 0 : total);
    }
}

void IslandEventView::UpdateResourceBar(ClanType clan, int change) {
    // A float divisor keeps the fractions: if the maximum were 100, a change of -10 would become
    // -0.1, where integer division would give 0.
    constexpr float FULL = ResourcesEntity::MAX_RESOURCES_AMOUNT;
    _resourceBars.at(clan)->SetDelta((*_resources)[clan] / FULL, change / FULL);
}

} // namespace Vornhal::IslandEvents
