/*
 * Spreads lists with one value per clan over the bars. ResourcesView hands the whole list to each
 * bar, which picks its own entry. A score becomes a fraction for the fill and goes on to
 * SetScoreImpl, where the kinds of bar add their warnings or figures. Trends take a separate path
 * and touch just the arrows and the number.
 */
#include "Screens/Resources/ResourceBars.h"

#include "Rules/Resources/ResourcesEntity.h"

namespace Vornhal::IslandResources {

namespace {

constexpr float DANGER_ZONE_THRESHOLD = 0.3f;
constexpr float HARD_DANGER_ZONE_THRESHOLD = 0.1f;
constexpr float SLOW_TREND = 0.5f;
constexpr float FAST_TREND = 5;

// The clan's number is the index. A list too short for it yields 0, so an empty list draws an
// empty bar.
float EntryOf(ClanType clan, std::span<const float> values) {
    return ToInt(clan) < std::ssize(values) ? values[ToInt(clan)] : 0;
}

} // namespace

void ResourceBarView::Describe(Type<ResourceBarView>& type) {
    type.Required("clan", &ResourceBarView::_clan).Required("barFill", &ResourceBarView::_barFill);
}

void ResourceBarView::SetScore(std::span<const float> clanScores) {
    // Must be stored before SetScoreImpl runs, because the end screen's bar reads Score() there
    // and ignores the fraction.
    _score = EntryOf(_clan, clanScores);
    const float fraction = _score / ResourcesEntity::MAX_RESOURCES_AMOUNT;
    _barFill->SetFillAmount(fraction);
    SetScoreImpl(fraction);
}

void TrendedResourceBarView::Describe(Type<TrendedResourceBarView>& type) {
    type.Base<ResourceBarView>()
        .Required("barDetails", &TrendedResourceBarView::_barDetails)
        .Required("dangerZoneLook", &TrendedResourceBarView::_dangerZoneLook)
        .Required("dangerZoneIndicator", &TrendedResourceBarView::_dangerZoneIndicator)
        .Required("slowUp", &TrendedResourceBarView::_slowUp)
        .Required("fastUp", &TrendedResourceBarView::_fastUp)
        .Required("slowDown", &TrendedResourceBarView::_slowDown)
        .Required("fastDown", &TrendedResourceBarView::_fastDown)
        .Required("scoreText", &TrendedResourceBarView::_scoreText);
}

void TrendedResourceBarView::SetTrend(std::span<const float> clanTrends) {
    const float trend = EntryOf(Clan(), clanTrends);
    // The ranges do not overlap, so at most one arrow shows: 0.3 lights none, 0.5 the slow one, 5
    // the fast one.
    _slowUp->SetActive(trend >= SLOW_TREND && trend < FAST_TREND);
    _fastUp->SetActive(trend >= FAST_TREND);
    _slowDown->SetActive(trend <= -SLOW_TREND && trend > -FAST_TREND);
    _fastDown->SetActive(trend <= -FAST_TREND);
    // The test uses the unrounded trend: 0.7 has an arrow but no number, 1.4 reads "+1" and -2.6
    // reads "-3".
    _scoreText->SetText(std::abs(trend) >= 1 ? fmt::format("{:+}", Math::RoundToInt(trend)) : "");
}

void TrendedResourceBarView::SetScoreImpl(float fraction) {
    _barDetails->SetValue(fraction);
    // The lower zone lies within the upper one: 0.2 shows the look alone, 0.05 both.
    _dangerZoneLook->SetActive(fraction <= DANGER_ZONE_THRESHOLD);
    _dangerZoneIndicator->SetActive(fraction <= HARD_DANGER_ZONE_THRESHOLD);
}

void ScoreScreenResourceBarView::Describe(Type<ScoreScreenResourceBarView>& type) {
    type.Base<ResourceBarView>()
        .Required("text", &ScoreScreenResourceBarView::_text)
        .Required("crownIcon", &ScoreScreenResourceBarView::_crownIcon);
}

void ResourcesView::Describe(Type<ResourcesView>& type) {
    type.Required("resourceBars", &ResourcesView::_resourceBars);
}

void ResourcesView::OnResourceChange(std::span<const float> resources) {
    for (const auto& bar : _resourceBars) bar->SetScore(resources);
}

void ResourcesView::OnTrendsChange(std::span<const float> trends) {
    for (const auto& bar : _resourceBars) bar->SetTrend(trends);
}

} // namespace Vornhal::IslandResources
