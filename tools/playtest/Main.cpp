// Plays whole applications, from the splash back to the main menu, by touching what is on screen.

#include <unistd.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <fstream>

#include "playtest/Photographer.h"
#include "playtest/Round.h"

namespace Vornhal::Playtest {
namespace {

// Binds the flags to fields of `options`, which CLI11 fills in when the command is parsed. The
// options are held by reference beyond this call, so they must still be alive then. A flag that is
// not given leaves its field at the default.
void AddFlags(CLI::App& command, Options& options) {
    const std::map<std::string, Style> styles = {
        {"idle", Style::Idle}, {"helpful", Style::Helpful}, {"wild", Style::Wild}};
    command.add_option("--players", options.Players)->check(CLI::Range(1, 5));
    command.add_option("--spectators", options.Spectators, "With --udp: be one")
        ->check(CLI::Range(0, 16));
    command.add_option("--seed", options.Seed);
    command.add_option("--games", options.Games, "One after another, in the same applications");
    command.add_option("--style", options.PlayStyle, "idle, helpful or wild")
        ->transform(CLI::CheckedTransformer(styles).description(""));
    // Kept so that `--udp` below can exclude it: `Mishaps` acts on a device's simulated line,
    // which real sockets do not have.
    auto* faults =
        command.add_flag("--faults", options.HasFaults, "Suspend, cut off and slow down devices");
    command.add_option("--console", options.ConsoleLines, "Type a line into the host's console");
    command.add_option("--language", options.Language)->check(CLI::IsMember({"en", "de"}));
    command
        .add_option_function<std::array<float, 2>>(
            "--size",
            [&](const auto& size) {
                // The delimiter splits "1280x720" into 1280 and 720, which are then copied into
                // the `Vector2`.
                options.Size = {size[0], size[1]};
            },
            "WxH")
        ->delimiter('x');
    command.add_option("--shots", options.Shots, "A folder for pictures of one device");
    command
        .add_option("--shots-of", options.ShotsOf,
                    "The device pictured: 0 is the host, then the players, then the spectators")
        ->check(CLI::NonNegativeNumber);
    auto* udp =
        command
            .add_flag("--udp", options.UsesUdp,
                      "One device on real sockets. It has no others to compare itself with, and "
                      "prints null mismatches")
            ->excludes(faults);
    // Real sockets pace the frames by the clock, so at 4 a frame of the game gets a quarter of its
    // length. A simulated table does not sleep between frames, hence the need for `--udp`.
    command.add_option("--speed", options.Speed, "Times real time")
        ->needs(udp)
        ->check(CLI::PositiveNumber);
    command.add_flag("--log", options.PrintsLog, "Print every line the game logs, with its time");
}

/// What the process holds in memory just now.
double ResidentMebibytes() {
    // statm counts in pages, the whole size first and then the resident part. With pages of 4096
    // bytes, 25600 of them are 100 MiB. If the file cannot be read, both stay 0 and so does the
    // result.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Null mismatches where the other devices are elsewhere, and so were not compared.
void Print(const Report& report, std::uint32_t seed, double wallSeconds, bool comparesDevices) {
    for (const auto* lines : {&report.Errors, &report.Mismatches, &report.Warnings}) {
        std::map<std::string, int> counts;
        for (const std::string& line : *lines) ++counts[line];
        for (const auto& [line, count] : counts) fmt::print(stderr, "{}x {}\n", count, line);
    }
    const auto& score = report.Score;
    const nlohmann::json mismatches =
        comparesDevices ? nlohmann::json(report.Mismatches.size()) : nlohmann::json();
    nlohmann::ordered_json line = {{"seed", seed},
                                   {"outcome", !score         ? "aborted"
                                               : score->IsWin ? "won"
                                                              : "lost"},
                                   {"clan", ToString(score ? score->Clan : ClanType::None)},
                                   {"years", std::round(report.Years * 100.0) / 100},
                                   {"votings", report.Votings},
                                   {"events", report.Events},
                                   {"errors", report.Errors.size()},
                                   {"warnings", report.Warnings.size()},
                                   {"mismatches", mismatches},
                                   {"wall_seconds", std::round(wallSeconds * 100) / 100},
                                   {"rss_mib", std::round(ResidentMebibytes() * 10) / 10}};
    if (const auto& notice = report.DisconnectNoticeAt) {
        // In seconds since 1970, so that what several processes saw can be compared.
        const std::chrono::duration<double> since = notice->time_since_epoch();
        line["disconnect_notice_at"] = std::round(since.count() * 100) / 100;
    }
    fmt::print("{}\n", line.dump());
    // A pipe is buffered in blocks, so without this a reader might not see a game's line until the
    // buffer fills or the process ends.
    std::fflush(stdout);
}

// Plays the games one after another at a single table, and stops at the first that is not clean.
// Warnings do not count against a game; errors and mismatches do.
bool Play(const Options& options) {
    Table table(options);
    // The subscription is declared last so that it is destroyed first: its callback uses the
    // photographer, which in turn uses a device of the table.
    std::optional<Photographer> photographer;
    Subscription looking;
    if (!options.Shots.empty()) {
        photographer.emplace(table.At(options.ShotsOf), options.Shots);
        looking = table.Stepped.Subscribe([&] { photographer->Look(Table::FRAME); });
    }
    for (int game = 0; game < options.Games; ++game) {
        const auto start = std::chrono::steady_clock::now();
        // With seed 7 the games get 7, 8, 9 and so on. The `Round` is a temporary, so its mishaps
        // are undone by the end of this line, before the next game starts on the same devices.
        const Report report = Round(table, options.Seed + game).Finish();
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        Print(report, options.Seed + game, wall.count(), !options.UsesUdp);
        if (!report.IsClean()) return false;
    }
    return true;
}

} // namespace
} // namespace Vornhal::Playtest

int main(int argc, char** argv) {
    CLI::App command("Plays whole games of Vornhal, and prints a line of JSON for each.");
    Vornhal::Playtest::Options options{.IsNewcomer = true};
    Vornhal::Playtest::AddFlags(command, options);
    CLI11_PARSE(command, argc, argv);
    // The limit depends on other flags, so it is checked after all are parsed. Two players and one
    // spectator make devices 0 to 2; on real sockets there is just device 0.
    if (options.ShotsOf >= (options.UsesUdp ? 1 : options.Players + options.Spectators)) {
        fmt::print(stderr, "--shots-of names a device that does not play\n");
        return EXIT_FAILURE;
    }

    try {
        if (Vornhal::Playtest::Play(options)) return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    fmt::print(stderr, "To see it again: {}\n", fmt::join(argv, argv + argc, " "));
    return EXIT_FAILURE;
}
