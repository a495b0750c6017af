/*
 * Fills two tables of the history from a game's statistics: the clans' results in ranked order,
 * and the moves of villagers between clans. HistoryScreenModule calls BuildModuleImpl at most once
 * per module, which the vote icons rely on, since Fill adds icons without removing earlier ones.
 */
#include "Screens/History/HistoryTables.h"

namespace Vornhal::UI::History {

void ResourceStatisticsRow::Describe(Type<ResourceStatisticsRow>& type) {
    type.Required("productivityLabel", &ResourceStatisticsRow::_productivityLabel)
        .Required("eventImpactLabel", &ResourceStatisticsRow::_eventImpactLabel)
        .Required("finalScoreLabel", &ResourceStatisticsRow::_finalScoreLabel)
        .Required("voteHolder", &ResourceStatisticsRow::_voteHolder)
        .Required("voteIcon", &ResourceStatisticsRow::_voteIcon)
        .Required("strongVoteIcon", &ResourceStatisticsRow::_strongVoteIcon);
}

void ResourceStatisticsRow::Fill(ClanType clan, const GameStatistics& statistics,
                                 const GameScore& score) {
    _productivityLabel->SetText(std::to_string(Math::RoundToInt(statistics.GetProductivity(clan))));
    _eventImpactLabel->SetText(std::to_string(statistics.GetEventImpact(clan)));
    _finalScoreLabel->SetText(std::to_string(Math::RoundToInt(score.Resources[ToInt(clan)])));

    // Each vote becomes one icon: 3 votes in favour and 1 strong vote give three plain icons, then
    // one strong icon. A count of zero adds none.
    const auto addIcons = [this](const Prefab& icon, int count) {
        for (int i = 0; i < count; ++i) Owner().GetScene().Instantiate(icon, &*_voteHolder);
    };
    addIcons(_voteIcon, statistics.GetVotesInFavor(clan));
    addIcons(_strongVoteIcon, statistics.GetStrongVotesInFavor(clan));
}

void ResourceStatisticsView::Describe(Type<ResourceStatisticsView>& type) {
    type.Base<HistoryScreenModule>().Required("rows", &ResourceStatisticsView::_rows);
}

void ResourceStatisticsView::BuildModuleImpl(const GameStatistics& statistics) {
    auto ranking = ClanSettings::ClansByIndex;
    // The highest resource comes first. The sort is stable, so clans with equal resources keep
    // their order from ClansByIndex.
    std::ranges::stable_sort(ranking, std::greater(),
                             [this](ClanType clan) { return Score().Resources[ToInt(clan)]; });
    for (const ClanType clan : ranking) {
        _rows.at(clan)->Fill(clan, statistics, Score());
        // Each row moves behind the ones placed before it, so the rows end up in ranking order:
        // resources of 40, 70 and 55 put the second clan first, then the third, then the first.
        _rows.at(clan)->Owner().SetAsLastSibling();
    }
}

void RelocationMatrixView::Describe(Type<RelocationMatrixView>& type) {
    type.Base<HistoryScreenModule>().Required("rows", &RelocationMatrixView::_rows);
}

void RelocationMatrixView::BuildModuleImpl(const GameStatistics& statistics) {
    for (const auto& [from, row] : _rows) {
        const std::vector<Text*> labels = row->GetComponentsInChildren<Text>();
        for (const ClanType to : ClanSettings::ClansByIndex) {
            if (to == from) continue;
            // The index is the target clan's number, so a row needs a text for its own clan too,
            // although that one is left as it is.
            Text& label = *labels.at(ToInt(to));
            label.SetText(std::to_string(statistics.GetRelocationsNumber(from, to)));
            label.SetColor(Clans()[to].TextColor);
        }
    }
}

} // namespace Vornhal::UI::History
