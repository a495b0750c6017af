#include "Foundation/Pause/GamePause.h"
#include "Rules/Cheats/CheatProviders.h"
#include "Rules/Game/ModelBuilder.h"
#include "bench/Bench.h"
#include "playtest/Round.h"

namespace Vornhal::Bench {
namespace {

using namespace Playtest;

constexpr float MID_GAME_YEAR = 10;
constexpr int CROWD = 250;
constexpr int FRAMES = 1800;
/// Left out of the figure, so that newcomers have set off for their work.
constexpr int SETTLING_FRAMES = 600;

/// The median of the frames in which the island is not paused.
double TimeFrames(Table& table, Round& round) {
    std::vector<double> frames;
    while (std::ssize(frames) < SETTLING_FRAMES + FRAMES) {
        round.PlayUntil([&] { return !table.Host().Find<GamePause>()->IsPaused(); });
        frames.push_back(MillisecondsOf([&] { table.Step(); }));
    }
    return Median({frames.begin() + SETTLING_FRAMES, frames.end()});
}

} // namespace

void MeasureLogic() {
    Table table({});
    Device& host = table.Host();
    Round round(table, 1);
    round.PlayToYear(0.1f);
    host.Find<Cheats::IGodmodeCheatProvider>()->SetGodmode(true);
    round.PlayToYear(MID_GAME_YEAR);
    Report("logic_frame_ms", TimeFrames(table, round), "ms");

    host.Do([&] {
        for (int i = host.Find<Villagers::VillagersStorage>()->Entities().size(); i < CROWD; ++i) {
            host.Find<Game::ModelBuilder>()->CreateVillager(ClanFromInt(i % ClanSettings::Count));
        }
    });
    Report("logic_frame_x10_ms", TimeFrames(table, round), "ms");
}

} // namespace Vornhal::Bench
