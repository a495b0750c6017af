#pragma once

#include "Audio/Effects/SfxManager.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Ui/Button.h"
#include "Rules/Votes/ClientVotesController.h"
#include "Rules/Votes/VotesRuntimeSettings.h"
#include "Screens/Base/AwaitingQuorumUI.h"
#include "Screens/Pause/PauseCauses.h"
#include "Screens/Votes/VoteModifiersInfo.h"
#include "Screens/Votes/VoteSubjectUi.h"
#include "Screens/Votes/VotesViewSkin.h"

namespace Vornhal::Votes::View {

/// The voting screen: the player shares the clan's points out among the subjects, waits for the
/// others, and reads the results.
class VotesView final : public UI::UiView {
public:
    static void Describe(Type<VotesView>& type);

    /// The most subjects that a voting can have.
    std::size_t PanelCount() const { return _voteSubjectsUis.size(); }

    void StartVote(const std::vector<int>& currentVotes, const std::vector<int>& activeVotes);
    /// From `StartVote` to `CloseVote`.
    bool HasVote() const { return !_allocatedPoints.empty(); }
    /// Shown only once the player has answered.
    void AwaitedPlayersChanged(const std::vector<ClanType>& clans);
    void DisplayVotingResults(const std::vector<Network::VotingResultData>& results);
    /// Also resumes the game, unless something else holds it.
    void CloseVote();

private:
    void Init(const VoteSubjectContainer& subjects, ClientVotesController& controller,
              Pause::PauseCauses& pause, Audio::SfxManager& sfx,
              const Network::LocalSession& session, const VotesRuntimeSettings& settings,
              const Network::IConnection& connection);

    void TrySpendPoints(std::size_t vote, float barPosition);
    void PlaySliderSound(std::size_t vote, int points);
    void SubmitVotes();
    void OfferCommand(Command<>& command, const std::string& textKey);
    void ShowAwaited(const std::vector<ClanType>& clans);

    Ref<Text> _remainingPointsText;
    Ref<LocalizeThis> _remainingPointsTitle, _submitButtonText;
    std::vector<Ref<VoteSubjectUi>> _voteSubjectsUis;
    Ref<VoteModifiersInfo> _voteModifiersInfo;
    Ref<Button> _submitButton;
    Ref<UI::AwaitingQuorumUI> _awaitingQuorum;
    Ref<VotesViewSkin> _skin;
    /// From a bar's position to signed points.
    AnimationCurve _votesMappingCurve;

    const VoteSubjectContainer* _subjects = nullptr;
    ClientVotesController* _controller = nullptr;
    Pause::PauseCauses* _pause = nullptr;
    Audio::SfxManager* _sfx = nullptr;
    const Network::LocalSession* _session = nullptr;
    const VotesRuntimeSettings* _settings = nullptr;
    bool _isSpectator = false;

    std::vector<int> _allocatedPoints;
    int _availablePoints = 0;
    /// What the main button runs.
    Ref<Command<>> _currentSubmitCommand;
    int _lastSliderSoundValue = 0;
    std::size_t _lastInteractedSlider = 0;
    Subscription _commandChanges;
    Subscriptions _barMoves;
};

} // namespace Vornhal::Votes::View
