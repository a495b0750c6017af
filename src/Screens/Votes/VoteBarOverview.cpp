/*
 * Shows the result of one vote as a verdict and a column of bars. Show adds up the points for the
 * verdict, then ShowBars sorts the voices, works out the heights and fills the bars from the first
 * on. The bars are reused from one result to the next, so each showing sets all of a bar's
 * contents again.
 */
#include "Screens/Votes/VoteBarOverview.h"

#include <numeric>

#include "Engine/Ui/Box.h"

namespace Vornhal::Votes::View {

namespace {

constexpr float MIN_BAR_SIZE = 50;

/// Each bar's share of the room, but no less than the minimum. The tall ones make up for that.
std::vector<float> BarHeights(std::span<const int> points, float room) {
    // Heights go by the size of the points, not their sign, so votes against take up room too.
    float sum = 0;
    for (const float given : points) sum += std::abs(given);

    std::vector<float> heights;
    // With no points at all the sum is 0; the test avoids dividing by it and each bar gets the
    // minimum.
    for (const float given : points)
        heights.push_back(std::max(MIN_BAR_SIZE, sum > 0 ? room * std::abs(given) / sum : 0));

    const float least = MIN_BAR_SIZE * points.size();
    const float wanted = std::reduce(heights.begin(), heights.end());
    // Shrinks only the part of each bar above the minimum. Points 6, -2 and 0 in a room of 200
    // first get 150, 50 and 50, which is 250. The least is 150, so the factor is (200 - 150) /
    // (250 - 150) = 0.5, and the heights become 100, 50 and 50. The test also keeps the divisor
    // above zero.
    if (wanted > std::max(room, least)) {
        for (float& height : heights)
            height = Math::Lerp(MIN_BAR_SIZE, height, (room - least) / (wanted - least));
    }
    return heights;
}

} // namespace

void ClanVoteUi::Describe(Type<ClanVoteUi>& type) {
    type.Required("clanIcon", &ClanVoteUi::_clanIcon)
        .Required("scoreText", &ClanVoteUi::_scoreText)
        .Required("background", &ClanVoteUi::_background)
        .Required("reactionIcon", &ClanVoteUi::_reactionIcon)
        .Required("voteReactionsData", &ClanVoteUi::_voteReactionsData);
}

void ClanVoteUi::Show(const Sprite& icon, Color iconColor, int score, Color background,
                      float height) {
    Owner().SetActive(true);
    _clanIcon->SetSprite(icon);
    _clanIcon->SetColor(iconColor);
    _scoreText->SetText(std::to_string(score));
    _background->SetColor(background);
    Box::Of(Owner()).SetHeight(height);
}

void ClanVoteUi::ShowReaction(int reaction) {
    // Reaction 0 means none. An empty sprite is set then, and also when no icon is found, to
    // replace the face of an earlier result.
    const Sprite* face = reaction == 0 ? nullptr : _voteReactionsData->GetReactionIcon(reaction);
    _reactionIcon->SetSprite(face ? *face : Sprite());
}

void VoteBarOverview::Describe(Type<VoteBarOverview>& type) {
    type.Base<VoteBarState>()
        .Required("resultText", &VoteBarOverview::_resultText)
        .Required("resultIcon", &VoteBarOverview::_resultIcon)
        .Required("acceptIcon", &VoteBarOverview::_acceptIcon)
        .Required("rejectIcon", &VoteBarOverview::_rejectIcon)
        .Required("abstainIcon", &VoteBarOverview::_abstainIcon)
        .Required("layoutGroup", &VoteBarOverview::_layoutGroup)
        .Required("bars", &VoteBarOverview::_bars)
        .Inject(&VoteBarOverview::Init);
}

void VoteBarOverview::Show(const Network::VotingResultData& result) {
    Switch(true);
    // The 64-bit start value makes the whole sum 64-bit. Every entry counts here, even one that
    // has no bar below.
    ShowVerdict(
        std::accumulate(result.VotesPerClan.begin(), result.VotesPerClan.end(), std::int64_t{0}));
    ShowBars(result);
}

void VoteBarOverview::ShowBars(const Network::VotingResultData& result) {
    // No more voices than bars, so that nextBar can't run past the end.
    const auto points =
        std::span(result.VotesPerClan).first(std::min(result.VotesPerClan.size(), _bars.size()));
    // Indexes are sorted instead of points, because the index still has to lead to the clan, the
    // height and the reaction. Points 10, -40 and 30 give the order 2, 0, 1, and equal points keep
    // their order.
    std::vector<std::size_t> voices(points.size());
    std::iota(voices.begin(), voices.end(), 0);
    std::ranges::stable_sort(voices, std::greater(),
                             [&](std::size_t voice) { return points[voice]; });

    // Show turns on the bars it fills, so the ones left over stay hidden.
    for (const auto& bar : _bars) bar->Owner().SetActive(false);
    const auto heights =
        BarHeights(points, _layoutGroup->Size().y - _layoutGroup->Style().Gap * points.size());

    auto nextBar = _bars.begin();
    for (const std::size_t voice : voices) {
        ClanVoteUi& bar = **nextBar++;
        const ClanType clan = ClanFromInt(voice);
        // An index that is no playable clan is shown as the villagers.
        const bool isClan = IsPlayable(clan);
        bar.Show(isClan ? (*_clans)[clan].Icon : _clans->VillagersSprite(),
                 isClan ? (*_clans)[clan].TextColor : Palette().VillagerVotesColor,
                 std::abs(points[voice]), Palette().GetBackgroundColor(points[voice]),
                 heights[voice]);
        // The reactions may be fewer than the votes, and the villagers have none; both cases pass
        // 0.
        bar.ShowReaction(
            isClan && voice < result.ReactionsPerClan.size() ? result.ReactionsPerClan[voice] : 0);
    }
}

void VoteBarOverview::ShowVerdict(std::int64_t total) {
    const auto show = [&](const char* key, const Sprite& icon, Color color) {
        _resultText->Localize(key);
        _resultText->Owner().RequireComponent<Text>().SetColor(color);
        _resultIcon->SetSprite(icon);
        _resultIcon->SetColor(color);
    };
    // The sign alone decides, so votes that cancel out to 0 count as an abstention.
    if (total > 0) return show("menu.votePassed", _acceptIcon, Palette().VoteAcceptColorText);
    if (total < 0) return show("menu.voteRejected", _rejectIcon, Palette().VoteRejectColorText);
    show("menu.voteAbstained", _abstainIcon, Palette().VoteAbstainColorText);
}

} // namespace Vornhal::Votes::View
