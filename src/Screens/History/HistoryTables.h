#pragma once

#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Text.h"
#include "Screens/History/HistoryScreen.h"

namespace Vornhal::UI::History {

/// One clan's figures. Its name, emblem and colours are the prefab's.
class ResourceStatisticsRow final : public Component {
public:
    static void Describe(Type<ResourceStatisticsRow>& type);

    void Fill(ClanType clan, const GameStatistics& statistics, const GameScore& score);

private:
    Ref<Text> _productivityLabel, _eventImpactLabel, _finalScoreLabel;
    Ref<SceneObject> _voteHolder;
    Prefab _voteIcon, _strongVoteIcon;
};

/// The clans, ranked by their final resource.
class ResourceStatisticsView final : public HistoryScreenModule {
public:
    static void Describe(Type<ResourceStatisticsView>& type);

private:
    void BuildModuleImpl(const GameStatistics& statistics) override;

    std::map<ClanType, Ref<ResourceStatisticsRow>> _rows;
};

/// How many villagers were moved from each clan to each other one.
class RelocationMatrixView final : public HistoryScreenModule {
public:
    static void Describe(Type<RelocationMatrixView>& type);

private:
    void BuildModuleImpl(const GameStatistics& statistics) override;

    /// By the clan that they left: an object with a text for each clan, in the clans' order.
    std::map<ClanType, Ref<SceneObject>> _rows;
};

} // namespace Vornhal::UI::History
