/*
 * Holds a table of console commands and runs the one asked for by name. Apart from help, the
 * commands are free functions bound to the game's service container; they resolve the services
 * they need when they run, act on them and return a reply as text. Required arguments are checked
 * before the game is changed, and a bad one comes back as a message. Text that the user typed is
 * escaped where a reply quotes it, since replies are markup.
 */
#include "App/Console/CheatCommands.h"

#include <fmt/ranges.h>

#include "Engine/Core/Log.h"
#include "Engine/Images/TextLayout.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Foundation/Utilities/StringExtensions.h"
#include "Rules/Cheats/CheatProviders.h"
#include "Rules/Clans/ClansStorage.h"
#include "Rules/Events/IslandEventCollection.h"
#include "Rules/Game/ModelBuilder.h"
#include "Rules/Resources/HostResourcesController.h"
#include "Rules/Villagers/VillagersStorage.h"
#include "Rules/Votes/VotesSettings.h"
#include "Screens/Glossary/TriviaRepository.h"
#include "Screens/Votes/VotesView.h"

namespace Vornhal::Cheats {
namespace {

using Arguments = CheatCommands::Arguments;
using IslandResources::ResourcesStorage;

constexpr float FULL = IslandResources::ResourcesEntity::MAX_RESOURCES_AMOUNT;
constexpr auto ARGUMENT_REQUIRED = "This command requires at least one argument";

/// By name or by number; nothing for a clan that is not playable.
std::optional<ClanType> ParseClan(const std::string& text) {
    // An optional without a value equals no number, so text that is not an integer can match by
    // name only. Both sides are lowered, which lets "Tellis" and "tellis" find the same clan.
    for (const ClanType clan : ClanSettings::PlayableClans) {
        if (ToLower(EnumName(clan)) == ToLower(text) || TryParseInt(text) == ToInt(clan))
            return clan;
    }
    return std::nullopt;
}

// The controller takes a change rather than a target: with 30 in the storage and 100 asked for, it
// is given 70.
void SetResource(Container& game, ClanType clan, float value) {
    const float current = game.Resolve<ResourcesStorage>()[clan];
    game.Resolve<IslandResources::HostResourcesController>().ModifyResource(clan, value - current);
}

void SkipToTheEnd(Container& game) {
    game.Resolve<Network::IslandTimeCounter>().FastForwardToYearCheat(
        game.Resolve<Network::IslandTimeSettings>().GameDuration);
}

// Shared by Win and Lose. The named clan gets FULL or nothing and each other playable clan gets
// FULL / 2, so the named one stands clear of the rest either way. Only a win moves the clock to
// the end; after a loss it is left where it is.
std::string EndGame(Container& game, const Arguments& args, bool isWin) {
    if (args.empty()) return "Clan type is required!";
    const auto named = ParseClan(args[0]);
    if (!named) return "Invalid clan type " + EscapeMarkup(args[0]);

    for (const ClanType clan : ClanSettings::PlayableClans)
        SetResource(game, clan, clan != named ? FULL / 2 : isWin ? FULL : 0);
    if (isWin) SkipToTheEnd(game);
    return "Success";
}

std::string Win(Container& game, const Arguments& args) {
    return EndGame(game, args, true);
}

std::string Lose(Container& game, const Arguments& args) {
    return EndGame(game, args, false);
}

std::string Tie(Container& game, const Arguments&) {
    // Twice FULL is asked for, so a clan holding anything up to FULL is given a change of at least
    // FULL. One at a quarter of FULL gets 1.75 times FULL, one already at FULL gets FULL.
    for (const ClanType clan : ClanSettings::PlayableClans) SetResource(game, clan, 2 * FULL);
    SkipToTheEnd(game);
    return "Done";
}

std::string NextEvent(Container& game, const Arguments& args) {
    if (args.empty()) return "Event id is required!";
    const auto id = TryParseInt(args[0]);
    if (!id) return "The first parameter must be an integer number";
    if (!game.Resolve<IslandEvents::IslandEventCollection>().Find(*id))
        return fmt::format("There is no event with id {}", *id);
    game.Resolve<IEventsCheatsProvider>().SetNextEventCheat(*id);
    return fmt::format("Next event is {}", *id);
}

// Works on the whole list in stages: the arguments are parsed, then the ids are looked up, then
// their number is held against the panels of the votes view. A failure at any stage returns before
// the provider is called, so "votes 1 x" starts nothing, not even vote 1.
std::string StartVotes(Container& game, const Arguments& args) {
    if (args.empty()) return "This command requires a list of vote ids";
    std::vector<int> ids;
    for (const std::string& arg : args) {
        const auto id = TryParseInt(arg);
        if (!id) return fmt::format("Failed to parse {} as an integer", EscapeMarkup(arg));
        ids.push_back(*id);
    }
    for (const int id : ids) {
        if (!game.Resolve<Votes::VoteSubjectContainer>().FindVoteSubject(id))
            return fmt::format("There is no vote with id {}", id);
    }
    const std::size_t panels = game.Resolve<Votes::View::VotesView>().PanelCount();
    if (ids.size() > panels) return fmt::format("A voting has at most {} subjects", panels);

    game.Resolve<IVotesCheatsProvider>().StartVotesCheat(ids);
    return fmt::format("Starting votes: {}", fmt::join(ids, ", "));
}

// The number of arguments picks the action: none lists the playable clans, one shows a clan, two
// set it. "resource tellis 53" yields both a clan and a value and reaches SetResource, while an
// unknown clan, a value that is not an integer or a third argument ends in the reply about usage.
std::string Resource(Container& game, const Arguments& args) {
    const auto describe = [&](ClanType clan) {
        return fmt::format("{}: {:.7g}", ToString(clan), game.Resolve<ResourcesStorage>()[clan]);
    };
    if (args.empty()) {
        std::string reply;
        for (const ClanType clan : ClanSettings::PlayableClans) reply += describe(clan) + "\n";
        return reply;
    }
    const auto clan = ParseClan(args[0]);
    if (clan && args.size() == 1) return describe(*clan);

    const auto value = args.size() == 2 ? TryParseInt(args[1]) : std::nullopt;
    if (!clan || !value) return "Invalid arguments. See example usages";
    SetResource(game, *clan, static_cast<float>(*value));
    return fmt::format("{} resource is set to {}", ToString(*clan), *value);
}

std::string CountVillagers(Container& game) {
    std::string reply;
    for (const auto& clan : game.Resolve<Clans::ClansStorage>().Entities()) {
        reply += fmt::format("{}: {}\n", ToString(clan->GetClanType()),
                             clan->Villagers().Items().size());
    }
    return reply;
}

std::string ChangeVillagers(Container& game, const Arguments& args) {
    if (args.empty()) return ARGUMENT_REQUIRED;
    if (args[0] == "count") return CountVillagers(game);
    if (args[0] != "add" && args[0] != "remove")
        return "The first argument should be either 'add', 'remove' or 'count'";

    // A missing or unknown name becomes None, so both cases meet the same check on the storage's
    // answer below.
    const ClanType type =
        args.size() > 1 ? ParseClan(args[1]).value_or(ClanType::None) : ClanType::None;
    const auto clan = game.Resolve<Clans::ClansStorage>().GetClan(type);
    if (!clan) return "The second argument should be a clan name";
    // A count that is missing or cannot be parsed becomes 1: "villagers add tellis" adds one
    // villager.
    int count = args.size() > 2 ? TryParseInt(args[2]).value_or(1) : 1;

    if (args[0] == "add") {
        // Past what the island's crowd walks at once, a new villager would only stand where it is.
        const int room =
            NavMeshSurface::MOST_AGENTS -
            static_cast<int>(game.Resolve<Villagers::VillagersStorage>().Entities().size());
        // The request is met whole or not at all: with room for 3, asking for 5 adds none. An
        // island already over the limit has a negative room, which the reply shows as 0.
        if (count > room)
            return fmt::format("The island has room for {} more villagers", std::max(room, 0));
        for (int i = 0; i < count; ++i) game.Resolve<Game::ModelBuilder>().CreateVillager(type);
        return fmt::format("Added {} villagers to {}", count, ToString(type));
    }
    // A copy of the list, so that the indexes stay right while villagers are taken out of the
    // storage. The count is then cut to the clan's size, so asking for 10 of 4 removes 4.
    const std::vector<Villagers::VillagerPtr> members = clan->Villagers().Items();
    count = std::min<int>(count, members.size());
    for (int i = 0; i < count; ++i) {
        members[i]->SetLivingStatus(VillagerLivingStatus::Dead);
        game.Resolve<Villagers::VillagersStorage>().Remove(members[i]);
    }
    return fmt::format("Removed {} villagers to {}", count, ToString(type));
}

std::string Godmode(Container& game, const Arguments& args) {
    if (args.empty()) return ARGUMENT_REQUIRED;
    if (args[0] != "true" && args[0] != "false") return "The argument must be either true or false";
    const bool isActive = args[0] == "true";
    game.Resolve<IGodmodeCheatProvider>().SetGodmode(isActive);
    return isActive ? "Godmode is now active." : "Godmode deactivated.";
}

std::string Unlock(Container& game, const Arguments&) {
    game.Resolve<Trivia::TriviaRepository>().UnlockAll();
    return "All trivia entries have been unlocked.";
}

std::string Outcome(Container& game, const Arguments& args) {
    if (args.empty()) return "Command requires one argument";
    const auto outcome = TryParseInt(args[0]);
    if (!outcome) return "Command requires an int as the first parameter";
    for (const auto& villager : game.Resolve<Villagers::VillagersStorage>().Entities())
        villager->SetVoteInfluence(*outcome);
    return fmt::format("Set outcome {}, productivity modifier is {:.7g}", *outcome,
                       game.Resolve<Votes::VotesSettings>().GetVoteInfluence(*outcome));
}

/// Fills a full and a half history, and reads each back.
std::string TestResourceHistory(Container& game, const Arguments&) {
    constexpr int YEARS = 20;
    // Whole numbers this small are exact as floats, so they can be compared with != when read
    // back. The values differ from clan to clan, so a mix-up between clans shows.
    constexpr PerClan<float> SNAPSHOT = {40, 50, 10, 70, 31};
    const auto& settings = game.Resolve<GameStatisticsSettings>();
    const int perYear = settings.ResourceSamplesPerYear;

    // With 4 samples a year, the two runs add 81 and 40 snapshots. Each history is a local object,
    // so the game's own statistics stay as they are.
    for (const int samples : {YEARS * perYear + 1, YEARS / 2 * perYear}) {
        GameStatistics history(YEARS, settings);
        for (int i = 0; i < samples; ++i) history.AddResourcesSnapshot(SNAPSHOT);
        if (history.HistorySamples() != samples)
            return fmt::format("Test failed:\n{} of {} samples kept", history.HistorySamples(),
                               samples);
        for (int i = 0; i < samples; ++i) {
            for (const ClanType clan : ClanSettings::PlayableClans) {
                if (history.GetResourceSnapshot(clan, i) != SNAPSHOT[ToInt(clan)])
                    return fmt::format("Test failed:\nSample {} of {} is wrong", i, ToString(clan));
            }
        }
    }
    return "All tests are successful";
}

} // namespace

CheatCommands::CheatCommands(Container& game) {
    // bind_front copies what it is given, so the container goes in through std::ref and the
    // commands act on the game's own services. The container must outlive this object.
    const auto on = [&game](auto* command) { return std::bind_front(command, std::ref(game)); };
    // This handler captures the object itself, so in a copy it would still list the commands of
    // the first one; the deleted copy constructor rules that out.
    AddCommand(
        "help", [this](const Arguments&) { return Help(); },
        "Prints all available commands with their descriptions to the console", "help");
    AddCommand("win", on(Win),
               "Makes a specified clan win immiediately. Its resources count will be risen to 100 "
               "while the other clans will be set to 50",
               "win tellis");
    AddCommand("lose", on(Lose),
               "Makes a specified clan lose immiediately. Its resources count will be set to 0 "
               "while the other clans will be set to 50",
               "lose globos");
    AddCommand("event", on(NextEvent), "Makes a specified event pop up next", "event 12");
    AddCommand("votes", on(StartVotes),
               "Immediately pops up the votes view with the specified votes", "votes 1 3 7");
    AddCommand(
        "resource", on(Resource),
        "Shows resources of all clans, specific clan or sets the resource for the given clan",
        "resource\n\tresource tellis\n\tresource tellis 53");
    AddCommand("villagers", on(ChangeVillagers),
               "Allows to add or remove see how villagers from the game or see home many there are "
               "for each clan",
               "villagers add tellis 2\n\tvillagers remove globos 1\n\tvillagers count");
    AddCommand("godmode", on(Godmode), "Makes it impossible/possible to lose the game",
               "godmode true\n\tgodmode false");
    AddCommand("unlock", on(Unlock), "Unlocks all trivia entries in glossary", "unlock");
    AddCommand("tie", on(Tie), "Ends game in a tie with max resources for everybody", "tie");
    AddCommand("outcome", on(Outcome), "Sets vote outcome for every villager",
               "outcome 3\noutcome -2");
    AddCommand("trh", on(TestResourceHistory), "Tests resource history", "trh");
}

// The first command under a name wins: a second one is logged and dropped. So is an empty handler,
// which would otherwise throw when called. The console lowers what is typed before it looks a
// command up, so a name with capitals could not be reached from there.
void CheatCommands::AddCommand(const std::string& command, CheatCommandHandler handler,
                               std::string description, std::string exampleUsage) {
    if (std::ranges::count(_commands, command, &CheatCommandData::Command))
        return Log::Error("Command {} won't be added twice", command);
    if (!handler)
        return Log::Error("Cannot add command with null handler. Command was {}", command);
    _commands.push_back(
        {command, std::move(handler), std::move(description), std::move(exampleUsage)});
}

std::string CheatCommands::ExecuteCommand(const std::string& command, const Arguments& args) const {
    const auto found = std::ranges::find(_commands, command, &CheatCommandData::Command);
    if (found != _commands.end()) return found->Handler(args);
    return fmt::format("Command {} is not registered", EscapeMarkup(command));
}

// Entries appear in the order they were added. Their description and usage go in unescaped, so any
// markup in them takes effect.
std::string CheatCommands::Help() const {
    std::string reply;
    for (const CheatCommandData& entry : _commands) {
        reply += fmt::format("<b>{}</b>: {}\n\t<i>{}</i>\n\n", entry.Command, entry.Description,
                             entry.ExampleUsage);
    }
    return reply;
}

} // namespace Vornhal::Cheats
