/*
 * Runs the voting screen from `StartVote` to `CloseVote`. Bar moves go through `TrySpendPoints`,
 * which grants what the clan can still afford and sends the granted points back to the panel. The
 * main button runs one command at a time, first to submit the votes and later to leave the
 * results, and in between gives way to the awaited clans. `_allocatedPoints` has one entry per
 * subject and is empty outside a voting, so that late bar moves are ignored then.
 */
#include "Screens/Votes/VotesView.h"

namespace Vornhal::Votes::View {

namespace {

/// A bar sounds again once it has moved by this many points.
constexpr int SLIDER_SOUND_STEP = 5;

} // namespace

void VotesView::Describe(Type<VotesView>& type) {
    type.Base<UiView>()
        .Required("remainingPointsText", &VotesView::_remainingPointsText)
        .Required("remainingPointsTitle", &VotesView::_remainingPointsTitle)
        .Required("submitButtonText", &VotesView::_submitButtonText)
        .Required("voteSubjectsUis", &VotesView::_voteSubjectsUis)
        .Required("voteModifiersInfo", &VotesView::_voteModifiersInfo)
        .Required("submitButton", &VotesView::_submitButton)
        .Required("awaitingQuorum", &VotesView::_awaitingQuorum)
        .Required("skin", &VotesView::_skin)
        .Required("votesMappingCurve", &VotesView::_votesMappingCurve)
        .Method("SubmitVotes", &VotesView::SubmitVotes)
        .Inject(&VotesView::Init);
}

void VotesView::StartVote(const std::vector<int>& currentVotes,
                          const std::vector<int>& activeVotes) {
    if (currentVotes.empty()) return;
    Open();
    _pause->Hold(Pause::PauseCause::Voting);

    _allocatedPoints.assign(currentVotes.size(), 0);
    // Gender equality passed often enough takes a clan below nothing: it then has nothing to spend.
    _availablePoints = std::max(_settings->GetClanTotalVotes(_session->Clan()), 0);
    _remainingPointsText->SetText(std::to_string(_availablePoints));
    _remainingPointsTitle->Localize("menu.votesRemaining");
    _voteModifiersInfo->ActiveVotes = activeVotes;
    _skin->SetClan(_session->Clan());
    OfferCommand(_controller->SubmitVoteCommand(), "menu.vote");

    for (std::size_t i = 0; i < PanelCount(); ++i) {
        if (i < currentVotes.size()) {
            _voteSubjectsUis[i]->LoadVoteSubject(_subjects->GetVoteSubject(currentVotes[i]));
        } else {
            _voteSubjectsUis[i]->Hide();
        }
    }
    _sfx->PlayUIEffect(Audio::UIEffect::Vote);
}

void VotesView::AwaitedPlayersChanged(const std::vector<ClanType>& clans) {
    // While the player can still submit, the button stays and the clans are not shown.
    if (!_currentSubmitCommand || !_currentSubmitCommand->CanExecute()) ShowAwaited(clans);
}

void VotesView::DisplayVotingResults(const std::vector<Network::VotingResultData>& results) {
    OfferCommand(_controller->FinishVotingCommand(), "menu.continue");
    // Results are matched to panels by position, and the shorter list sets the end.
    for (std::size_t i = 0; i < std::min(results.size(), PanelCount()); ++i)
        _voteSubjectsUis[i]->DisplayVoteResult(results[i]);
}

void VotesView::CloseVote() {
    _currentSubmitCommand = nullptr;
    _commandChanges.Dispose();
    _allocatedPoints.clear();
    _pause->Release(Pause::PauseCause::Voting);
    _voteModifiersInfo->Close();
    Close();
}

void VotesView::Init(const VoteSubjectContainer& subjects, ClientVotesController& controller,
                     Pause::PauseCauses& pause, Audio::SfxManager& sfx,
                     const Network::LocalSession& session, const VotesRuntimeSettings& settings,
                     const Network::IConnection& connection) {
    _subjects = &subjects;
    _controller = &controller;
    _pause = &pause;
    _sfx = &sfx;
    _session = &session;
    _settings = &settings;
    _isSpectator = connection.IsSpectator();
    // The subscriptions are made once and outlast single votings; `i` serves as the index of both
    // panel and subject.
    for (std::size_t i = 0; i < PanelCount(); ++i) {
        _barMoves += _voteSubjectsUis[i]->BarMoved().Subscribe(
            [this, i](float position) { TrySpendPoints(i, position); });
    }
}

// The points this subject already holds count as free again, so that moving its bar back refunds
// them. With 15 points left and -5 here, 20 are at disposal; a wish for 50 is cut to 20 and leaves
// 0. What is given and what is left add up to the same total as before.
void VotesView::TrySpendPoints(std::size_t vote, float barPosition) {
    if (vote >= _allocatedPoints.size()) return;
    const int atDisposal = std::abs(_allocatedPoints[vote]) + _availablePoints;
    const int desired = Math::RoundToInt(_votesMappingCurve.Evaluate(Math::Clamp01(barPosition)));
    const int points = std::clamp(desired, -atDisposal, atDisposal);
    _availablePoints = atDisposal - std::abs(points);

    if (std::exchange(_allocatedPoints[vote], points) != points) {
        _remainingPointsText->SetText(std::to_string(_availablePoints));
        PlaySliderSound(vote, points);
    }
    // Sent even when the points did not change, because the finger may have moved the bar past
    // what was granted.
    _voteSubjectsUis[vote]->OnVoteScoreChanged(points);
}

// Measures from the last value that sounded, not from the last move: after 20, a move to 23 is
// silent and 25 sounds. A different slider sounds at once.
void VotesView::PlaySliderSound(std::size_t vote, int points) {
    if (vote == _lastInteractedSlider &&
        std::abs(_lastSliderSoundValue - points) < SLIDER_SOUND_STEP)
        return;
    _lastInteractedSlider = vote;
    _lastSliderSoundValue = points;
    _sfx->PlayUIEffect(Audio::UIEffect::AdjustVote, points / 100.f + 1);
}

void VotesView::SubmitVotes() {
    auto& submit = _controller->SubmitVoteCommand();
    // The same button leaves the results later, and then another command is on offer.
    if (_currentSubmitCommand.Get() != &submit) {
        if (_currentSubmitCommand) _currentSubmitCommand->Execute();
    } else if (submit.Execute(_allocatedPoints)) {
        for (const auto& panel : _voteSubjectsUis) panel->ShowSummary();
        _remainingPointsTitle->Localize("menu.votesAlreadyGiven");
        // The awaited clans are not known here; `AwaitedPlayersChanged` fills them in.
        ShowAwaited({});
    }
}

void VotesView::OfferCommand(Command<>& command, const std::string& textKey) {
    const auto follow = [this](bool canExecute) {
        _submitButton->SetInteractable(canExecute && !_isSpectator);
    };
    _currentSubmitCommand = command;
    _commandChanges = command.CanExecuteChanged.Subscribe(follow);
    // The event reports changes, so the state at the start has to be set by hand.
    follow(command.CanExecute());

    _submitButtonText->Localize(textKey);
    _submitButton->Owner().SetActive(true);
    _awaitingQuorum->Hide();
}

void VotesView::ShowAwaited(const std::vector<ClanType>& clans) {
    _submitButton->Owner().SetActive(false);
    _awaitingQuorum->SetAwaitedClans(clans);
}

} // namespace Vornhal::Votes::View
