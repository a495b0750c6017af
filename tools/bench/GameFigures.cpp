/*
 * Plays games at a Table and reports how long frames, startup and loading take, how much memory
 * the process reached and how much the host sent. The helpers set up a game with godmode on and
 * time its steps, while Round plays on to the moments that are to be timed. Each game has a Table
 * of its own, so none carries over into the next, but the memory peak belongs to the whole
 * process.
 */
#include <sys/resource.h>

#include "Engine/Platform/OffscreenWindow.h"
#include "Foundation/Pause/GamePause.h"
#include "Rules/Cheats/CheatProviders.h"
#include "bench/Bench.h"
#include "playtest/Round.h"

namespace Vornhal::Bench {
namespace {

using namespace Playtest;
using Clock = std::chrono::steady_clock;

constexpr float MID_GAME_YEAR = 10;
constexpr int DRAWN_FRAMES = 200;

/// No clan can run out, so the game lasts its twenty years.
void StartFullLengthGame(Table& table, Round& round) {
    // The cheat is looked up only once the game has begun, since Find prefers the services of the
    // game scene.
    round.PlayToYear(0.1f);
    table.Host().Find<Cheats::IGodmodeCheatProvider>()->SetGodmode(true);
}

double TimeDrawing(bool isHighQuality) {
    Table table({.IsHighQuality = isHighQuality});
    Round round(table, 1);
    StartFullLengthGame(table, round);
    round.PlayToYear(MID_GAME_YEAR);

    Device& host = table.Host();
    OffscreenWindow window(host.GetRuntime());
    std::vector<double> frames;
    while (std::ssize(frames) < DRAWN_FRAMES) {
        // Paused frames are passed over outside the clock, so they neither count as samples nor
        // lengthen one.
        round.PlayUntil([&] { return !host.Find<GamePause>()->IsPaused(); });
        frames.push_back(MillisecondsOf([&] {
            table.Step();
            host.Do([&] { window.Draw(); });
        }));
    }
    return Median(frames);
}

/// The longest that one frame takes, among those that `play` steps.
double LongestFrame(Table& table, const std::function<void()>& play) {
    std::chrono::duration<double, std::milli> longest{};
    auto last = Clock::now();
    const Subscription timing = table.Stepped.Subscribe([&] {
        const auto now = Clock::now();
        // Each gap runs from one announced step to the next: steps at 5, 12 and 40 ms give gaps of
        // 5, 7 and 28, so 28 is kept.
        longest = std::max<decltype(longest)>(longest, now - std::exchange(last, now));
    });
    play();
    return longest.count();
}

} // namespace

void MeasureDrawing() {
    Report("startup_ms", MillisecondsOf([] {
               Table table({});
               OffscreenWindow window(table.Host().GetRuntime());
               table.Step();
               table.Host().Do([&] { window.Draw(); });
           }),
           "ms");
    Report("frame_basic_ms", TimeDrawing(false), "ms");
    Report("frame_high_ms", TimeDrawing(true), "ms");

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes, so 524288 becomes 512.
    Report("peak_rss_mb", double(usage.ru_maxrss) / 1024, "MB");
}

void MeasureHitches() {
    Table table({});
    Device& host = table.Host();
    table.EnterLobby(host);
    table.Press(host, "Join");
    table.Press(host, "Start");
    Report("game_load_ms", MillisecondsOf([&] {
               table.StepUntil("the game", [&] { return host.IsIn(ApplicationSceneId::Game); });
           }),
           "ms");

    Round round(table, 1);
    StartFullLengthGame(table, round);
    const auto playOut = [&] {
        round.PlayUntil([&] { return !host.IsIn(ApplicationSceneId::Game); });
    };
    Report("worst_hitch_ms", LongestFrame(table, playOut), "ms");
}

void MeasureTraffic() {
    Table table({.Players = 2, .PlayStyle = Style::Helpful});
    Round round(table, 1);
    StartFullLengthGame(table, round);
    const auto bytesBefore = table.Host().Line().BytesSent();
    const double start = table.Now();
    round.PlayUntil([&] { return !table.Host().IsIn(ApplicationSceneId::Game); });
    // The difference leaves out what was sent before the game was under way.
    const auto bytes = table.Host().Line().BytesSent() - bytesBefore;
    Report("client_bytes_per_second", double(bytes) / (table.Now() - start), "B/s");
}

} // namespace Vornhal::Bench
