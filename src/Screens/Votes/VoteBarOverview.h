#pragma once

#include "Common/Clans/ClanVisualSettings.h"
#include "Common/Votes/VoteReactionsData.h"
#include "Engine/Data/Assets.h"
#include "Foundation/Localization/LocalizeThis.h"
#include "Screens/Votes/VoteBars.h"

namespace Vornhal::Votes::View {

/// What one clan, or all the villagers, gave a subject.
class ClanVoteUi final : public Component {
public:
    static void Describe(Type<ClanVoteUi>& type);

    void Show(const Sprite& icon, Color iconColor, int score, Color background, float height);
    void ShowReaction(int reaction);

private:
    Ref<Image> _clanIcon;
    Ref<Text> _scoreText;
    Ref<Graphic> _background;
    Ref<Image> _reactionIcon;
    Asset<VoteReactionsData> _voteReactionsData;
};

/// The result for one subject: a bar for each voice, from the most in favour to the most against,
/// as tall as its share of the points.
class VoteBarOverview final : public VoteBarState {
public:
    static void Describe(Type<VoteBarOverview>& type);

    void Show(const Network::VotingResultData& result);

private:
    void Init(const ClanVisualSettingsRepository& clans) { _clans = &clans; }
    void ShowBars(const Network::VotingResultData& result);
    void ShowVerdict(std::int64_t total);

    Ref<LocalizeThis> _resultText;
    Ref<Image> _resultIcon;
    Sprite _acceptIcon, _rejectIcon, _abstainIcon;
    Ref<Box> _layoutGroup;
    /// One for each clan, and one for the villagers.
    std::vector<Ref<ClanVoteUi>> _bars;
    const ClanVisualSettingsRepository* _clans = nullptr;
};

} // namespace Vornhal::Votes::View
