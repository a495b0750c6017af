/*
 * Draws each clan's resource over the game as a line chart. Build turns the statistics into points
 * in shares of the chart and moves the badges; Paint scales those points to the area it is given,
 * so a new size needs no new Build. ResourceGraphView writes the time labels and then calls Build
 * when its module is first filled.
 */
#include "Screens/History/ResourceGraph.h"

#include "Engine/Core/Math.h"
#include "Engine/Ui/Painter.h"
#include "Rules/Resources/ResourcesEntity.h"

namespace Vornhal::UI::History {

void ResourceGraph::Describe(Type<ResourceGraph>& type) {
    type.Base<Graphic>()
        .Field("linesWidth", &ResourceGraph::_linesWidth)
        .Required("endpoints", &ResourceGraph::_endpoints);
}

void ResourceGraph::Build(const GameStatistics& statistics, const GameScore& score,
                          const ClanVisualSettingsRepository& clans) {
    constexpr float FULL = IslandResources::ResourcesEntity::MAX_RESOURCES_AMOUNT;
    // With room for 11 samples a step is 0.1. After 5 samples last is 4: samples 0 to 3 lie at 0
    // to 0.3, and the final score ends the line at 0.4. The lower bound of 1 avoids a division by
    // zero.
    const float step = 1.f / std::max(statistics.MaxHistorySamples() - 1, 1);
    // The final value takes the place of the last sample.
    const int last = std::max(statistics.HistorySamples() - 1, 0);

    _lines.clear();
    for (const ClanType clan : ClanSettings::ClansByIndex) {
        Line line{{}, clans[clan].TextColor};
        for (int sample = 0; sample < last; ++sample)
            line.Points.emplace_back(sample * step,
                                     statistics.GetResourceSnapshot(clan, sample) / FULL);
        line.Points.emplace_back(last * step, score.Resources[ToInt(clan)] / FULL);
        _endpoints.at(clan)->SetAnchor(line.Points.back());
        // A single point makes no line, so a game with fewer than two samples shows just the
        // badges, at the left edge.
        if (last > 0) _lines.push_back(std::move(line));
    }
}

void ResourceGraph::Paint(Painter& painter, const Rect& area) const {
    for (const Line& line : _lines) {
        std::vector<Vector2> points;
        points.reserve(line.Points.size());
        for (const Vector2& point : line.Points) points.push_back(area.Min + point * area.Size());
        painter.Line(points, _linesWidth, line.Ink);
    }
}

void ResourceGraphView::Describe(Type<ResourceGraphView>& type) {
    type.Base<HistoryScreenModule>()
        .Required("resourceGraph", &ResourceGraphView::_resourceGraph)
        .Required("timestampLabels", &ResourceGraphView::_timestampLabels)
        .Inject(&ResourceGraphView::Init);
}

void ResourceGraphView::BuildModuleImpl(const GameStatistics& statistics) {
    const std::string year = _localization->Localize("menu.year");
    const int gaps = std::max(static_cast<int>(_timestampLabels.size()) - 1, 1);
    for (std::size_t i = 0; i < _timestampLabels.size(); ++i) {
        // Five labels leave 4 gaps, so a duration of 8 gives 0, 2, 4, 6 and 8.
        const int label = Math::RoundToInt(static_cast<float>(i) * _time->GameDuration / gaps);
        _timestampLabels[i]->SetText(fmt::format("{} {}", year, label));
    }
    _resourceGraph->Build(statistics, Score(), Clans());
}

} // namespace Vornhal::UI::History
