#include "Network/Session/ApplicationSession.h"
#include "Screens/History/ResourceGraph.h"
#include "Support/Foundation/UiStage.h"

namespace Vornhal::UI::History {
namespace {

class Chart : public UiStage {
protected:
    /// The year under each of the chart's labels, after a game of the given length.
    std::vector<std::string> LabelsAfter(int years) {
        Use<TypeRegistry>().Add<ResourceGraphView, ResourceGraph>();
        Network::ApplicationSession session;
        session.ReportGameResult({}, GameStatistics(years, GameStatisticsSettings{}));
        Scene& scene = Show("{prefab: end/history/chart, name: Chart}", [&](Container& services) {
            services.BindInstance(session);
            services.BindShared(Use<Assets>().Load<ClanVisualSettingsRepository>("settings/clans"));
            services.Bind<Network::IslandTimeSettings>(
                [years] { return Network::IslandTimeSettings(years, 30); });
        });
        At<ResourceGraphView>(scene, "Chart").Show();
        std::vector<std::string> labels;
        for (int i = 1; i <= 5; ++i)
            labels.push_back(At<Text>(scene, fmt::format("Chart/Grid/Year{}", i)).GetText());
        return labels;
    }
};

TEST_F(Chart, ItsLabelsSpanTheGameFromItsFirstYearToItsLast) {
    // "menu.year" is unknown to the stage, so its placeholder stands before each number.
    const std::string year = Get<LocalizationManager>().Localize("menu.year");
    const auto labels = [&](std::initializer_list<int> years) {
        std::vector<std::string> texts;
        for (const int each : years) texts.push_back(fmt::format("{} {}", year, each));
        return texts;
    };
    EXPECT_EQ(LabelsAfter(20), labels({0, 5, 10, 15, 20}));
    EXPECT_EQ(LabelsAfter(12), labels({0, 3, 6, 9, 12}));
    // A quarter of 30 years falls between two; an exact half goes to the even year.
    EXPECT_EQ(LabelsAfter(30), labels({0, 8, 15, 22, 30}));
}

} // namespace
} // namespace Vornhal::UI::History
