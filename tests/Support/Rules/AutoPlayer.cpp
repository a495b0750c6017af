/*
 * Plays a device's part in the game without screens. The constructor subscribes to the storages,
 * the messages and the loop. Handlers keep what they hear in flags and public fields, and pause
 * the game or leave it; on each tick Play reads that state and takes at most one action. The
 * handlers refer to the container and the connection, so both must outlive this object.
 */
#include "Support/Rules/AutoPlayer.h"

#include "Foundation/Utilities/ListUtils.h"
#include "Rules/Resources/ResourcesStorage.h"

namespace Vornhal::Rules {

using namespace Network;

AutoPlayer::AutoPlayer(Container& game, IConnection& connection, UpdateLoopManager& loop,
                       Votes::ClientVotesController& votes)
    : _game(game) {
    _subscriptions += game.Resolve<Votes::VotesStorage>().Added.Subscribe(
        [this](const auto& entity) { FollowVotings(*entity); });
    _subscriptions += game.Resolve<IslandEvents::IslandEventsStorage>().Added.Subscribe(
        [this](const auto& entity) { FollowEvents(*entity); });
    _subscriptions += votes.VotingResultsReceived.Subscribe(
        [this](const std::vector<VotingResultData>& results) { Results = results; });
    // Play has to run during the pause that a voting or an event brings, or it could not answer
    // them.
    _subscriptions += loop.Subscribe([this] { Play(); }, 0, Pausable::No);

    _subscriptions += connection.On<EndGameMessage>([&](const EndGameMessage& message) {
        Ending = message;
        if (LeavesAtTheEnd && !connection.IsHost()) Leave();
    });
    _subscriptions += connection.On<TerminateHostMessage>([&] {
        if (connection.IsHost()) Leave();
    });
    _subscriptions += connection.On<KickMessage>([&](const KickMessage& message) {
        if (LeavesWhenKicked && message.PlayerId == connection.LocalId()) Leave();
    });
}

void AutoPlayer::FollowVotings(Votes::VotesEntity& votes) {
    _subscriptions +=
        votes.GetProperty<bool>("IsVotingActive").Changed.Subscribe([this](bool isActive) {
            _isVoting = isActive;
            // A bool adds 1 on opening and 0 on closing.
            VotingsSeen += isActive;
            // Cleared at both ends, so the results of one voting cannot make Play finish the next.
            Results.reset();
            GamePause& pause = _game.Resolve<GamePause>();
            isActive ? pause.Pause() : pause.Unpause();
        });
}

void AutoPlayer::FollowEvents(IslandEvents::IslandEventCollectionEntity& events) {
    _subscriptions += events.GetProperty<int>("Current").Changed.Subscribe([this](int eventId) {
        // Any negative id means no event; id 0 is a real one.
        _isInEvent = eventId >= 0;
        if (_isInEvent) EventsSeen.push_back(eventId);
        GamePause& pause = _game.Resolve<GamePause>();
        _isInEvent ? pause.Pause() : pause.Unpause();
    });
}

void AutoPlayer::Play() {
    const auto votes = _game.Resolve<Votes::VotesStorage>().Value();
    if (Style == PlayStyle::Manual || !votes) return;

    auto& voting = _game.Resolve<Votes::ClientVotesController>();
    // Finishing has to wait for the results; until they arrive, each tick takes the branch below
    // and submits again.
    if (_isVoting && Results) {
        voting.FinishVotingCommand().Execute();
    } else if (_isVoting) {
        // One zero for each current vote: three votes give {0, 0, 0}.
        voting.SubmitVoteCommand().Execute(std::vector<int>(votes->CurrentVotes().Count()));
    } else if (_isInEvent) {
        _game.Resolve<IslandEvents::IslandEventsController>()
            .ContinueIslandEventCommand()
            .Execute();
    } else if (Style == PlayStyle::Helpful) {
        HelpThePoorest();
    }
}

void AutoPlayer::HelpThePoorest() {
    auto& abilities = _game.Resolve<Abilities::AbilitiesController>();
    const auto resources = _game.Resolve<IslandResources::ResourcesStorage>().Value();
    if (abilities.Cooldown() > 0 || !resources) return;

    const auto& clans = _game.Resolve<Clans::ClansStorage>();
    const PerClan<ClanType> ranking = resources->ClansSortedByResources();
    const auto& rich = clans.GetClan(ranking.front())->Villagers();
    const auto& poor = clans.GetClan(ranking.back())->Villagers();
    // Taking a villager from a clan of three leaves two, and the same check makes rich[0] valid.
    if (rich.Count() > 2 && poor.Count() <= ClanSettings::INITIAL_VILLAGERS_COUNT) {
        abilities.RelocateCommand().Execute(
            Abilities::RelocatePayload(rich[0]->Id(), ranking.back()));
    } else if (!poor.IsEmpty()) {
        abilities.MotivateCommand().Execute(
            Abilities::MotivatePayload(ListUtils::PickRandom(poor)->Id()));
    }
}

void AutoPlayer::Leave() {
    _game.Resolve<ConnectionHolder>().DisposeConnection();
}

} // namespace Vornhal::Rules
