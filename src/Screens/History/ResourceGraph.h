#pragma once

#include "Engine/Ui/Box.h"
#include "Engine/Ui/Text.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Network/GameTime/IslandTimeSettings.h"
#include "Screens/History/HistoryScreen.h"

namespace Vornhal::UI::History {

/// A line for each clan's resource. Its width stands for a game of full length.
class ResourceGraph final : public Graphic {
public:
    static void Describe(Type<ResourceGraph>& type);

    void Build(const GameStatistics& statistics, const GameScore& score,
               const ClanVisualSettingsRepository& clans);
    void Paint(Painter& painter, const Rect& area) const override;

private:
    struct Line {
        /// In shares of the width and the height.
        std::vector<Vector2> Points;
        Color Ink;
    };

    float _linesWidth = 4;
    /// The badge at the end of each line.
    std::map<ClanType, Ref<Box>> _endpoints;
    std::vector<Line> _lines;
};

/// The chart, with the years along its foot: the labels share the width evenly, from the first year
/// at the left edge to the game's last at the right.
class ResourceGraphView final : public HistoryScreenModule {
public:
    static void Describe(Type<ResourceGraphView>& type);

private:
    void Init(const LocalizationManager& localization, const Network::IslandTimeSettings& time) {
        _localization = &localization;
        _time = &time;
    }
    void BuildModuleImpl(const GameStatistics& statistics) override;

    Ref<ResourceGraph> _resourceGraph;
    std::vector<Ref<Text>> _timestampLabels;
    const LocalizationManager* _localization = nullptr;
    const Network::IslandTimeSettings* _time = nullptr;
};

} // namespace Vornhal::UI::History
