/*
 * Registers the rules' services in two containers: settings in the application's, storages and
 * controllers in the one for a single game. `BindSettings` combines design data with settings
 * assets, and the game's controllers take the results through their constructors.
 * `BindGameServices` adds the storages and the local player's controllers on every device, and on
 * the host also the controllers that decide the rules. Controllers that work by listening are
 * bound with `AtOnce`, since they must subscribe before the events they wait for.
 */
#include "Rules/RulesServices.h"

#include "Foundation/DesignData/DataImporterSettings.h"
#include "Rules/Abilities/AbilitiesController.h"
#include "Rules/Bots/BotsController.h"
#include "Rules/ClanSelection/ClanSelectionController.h"
#include "Rules/ClanSelection/HostClanSelectionController.h"
#include "Rules/Events/HostIslandEventsController.h"
#include "Rules/Events/IslandEventCollectionDataset.h"
#include "Rules/Events/IslandEventsController.h"
#include "Rules/Game/HostVillagersSpawner.h"
#include "Rules/Pause/ClientSystemPauseController.h"
#include "Rules/Pause/HostKickController.h"
#include "Rules/Pause/HostSystemPauseController.h"
#include "Rules/Pause/ManualPauseControllers.h"
#include "Rules/Tasks/HostVillagerTasksController.h"
#include "Rules/Villagers/VillagerController.h"
#include "Rules/Votes/ClientVotesController.h"
#include "Rules/Votes/HostVotesController.h"
#include "Rules/Votes/VoteImagesContainer.h"
#include "Rules/Votes/VoteModifierController.h"

namespace Vornhal::Rules {
namespace {

// The name is relative to the settings folder: "vote_images" loads "settings/vote_images".
template <class T>
Asset<T> LoadSettings(const std::string& name) {
    return Use<Assets>().Load<T>("settings/" + name);
}

// `BindShared` is given a shared pointer, so a value built on the spot is moved into one first.
template <class T>
void BindValue(Container& container, T value) {
    container.BindShared(std::make_shared<T>(std::move(value)));
}

// Host and clients bind the same storages, because the entities replicate their fields. The
// resources, for one, are moved by a controller that only the host binds, yet are read on every
// device.
void BindModel(Container& game) {
    game.Bind<Game::RootStorage>();
    game.Bind<Clans::ClansStorage>();
    game.Bind<Villagers::VillagersStorage>();
    game.Bind<IslandEvents::IslandEventsStorage>();
    game.Bind<Votes::VotesStorage>();
    game.Bind<IslandResources::ResourcesStorage>();
    game.Bind<IslandResources::ResourceTrendsStorage>();
    game.Bind<Pause::ManualPauseStorage>();
    game.Bind<Pause::SystemPauseStorage>();
    game.Bind<Game::ModelFactory>().As<Network::IModelFactory>();
}

void BindLocalPlayer(Container& game, bool isHost) {
    game.Bind<GamePause>();
    game.Bind<Votes::VotesRuntimeSettings>();
    game.Bind<Game::ClientDisconnectHandler>().AtOnce();
    game.Bind<ClanSelection::ClanSelectionController>().AtOnce();
    game.Bind<Votes::ClientVotesController>().AtOnce();
    game.Bind<Votes::VoteModifierController>().AtOnce();
    game.Bind<IslandEvents::IslandEventsController>().AtOnce();
    game.Bind<Abilities::AbilitiesProvider>().AtOnce();
    game.Bind<Abilities::AbilitiesController>().AtOnce();
    game.Bind<Pause::ClientManualPauseController>();

    // On the host, `BindHost` gives `ISystemPauseController` to the host's own controller. Binding
    // the interface here only on clients leaves one implementation in each game, while the host
    // can still resolve this class by its own type.
    const auto systemPause = game.Bind<Pause::ClientSystemPauseController>();
    if (!isHost) systemPause.As<Pause::ISystemPauseController>();
}

void BindHost(Container& game) {
    // The statistics take a single duration out of the time settings, not the settings as a whole,
    // so a function builds them.
    game.Bind<GameStatistics>(
        [](const Network::IslandTimeSettings& time, const GameStatisticsSettings& settings) {
            return GameStatistics(time.GameDuration, settings);
        });
    game.Bind<Game::ModelBuilder>();
    game.Bind<Game::HostDisconnectHandler>().AtOnce();
    game.Bind<Game::HostGameController>().As<Cheats::IGodmodeCheatProvider>();
    game.Bind<Game::HostVillagersSpawner>();
    game.Bind<ClanSelection::HostClanSelectionController>().AtOnce();

    game.Bind<Villagers::VillagerController>();
    game.Bind<Villagers::HostVillagerActivityController>();
    game.Bind<Clans::HostClansController>();
    game.Bind<Tasks::HostVillagerTasksController>().AtOnce();
    game.Bind<IslandResources::HostVillagerProductivityController>();
    // Its constructor subscribes to the start of the clock, and an instance created after that
    // event would never begin to update. The productivity controller above only answers calls, so
    // it can wait until it is asked for.
    game.Bind<IslandResources::HostResourcesController>().AtOnce();

    game.Bind<Agenda::HostAgenda>();
    game.Bind<Votes::HostVoteInfluence>();
    game.Bind<Votes::HostVotesController>().As<Cheats::IVotesCheatsProvider>().AtOnce();
    game.Bind<IslandEvents::HostIslandEventsController>()
        .As<Cheats::IEventsCheatsProvider>()
        .AtOnce();

    // Offers no public methods and acts through its subscription to requests, so no caller has a
    // reason to ask for it.
    game.Bind<Pause::HostManualPauseController>().AtOnce();
    game.Bind<Pause::HostSystemPauseController>().As<Pause::ISystemPauseController>().AtOnce();
    game.Bind<Pause::HostKickController>().AtOnce();

    // These are factories because a strategy is built for a given `ClanType`.
    game.BindFactory<Bots::BalancedAbilitiesStrategy, ClanType>();
    game.BindFactory<Bots::EducatedVotingStrategy, ClanType>();
    game.Bind<Bots::BotsController>().AtOnce();
}

} // namespace

// Only fetches the shipped sheets and hands them on, so both overloads bind the same set of
// settings.
void BindSettings(Container& application) {
    const auto settings = LoadSettings<DataImporterSettings>("design_data");
    BindSettings(application, DataImporterModelRepository(settings->RawData));
}

void BindSettings(Container& application, const DataImporterModelRepository& store) {
    // Imported ahead of the bindings, because `VotesSettings` below also needs the villagers'
    // normal productivity from it.
    const auto resources = IslandResources::ResourcesSettings::Import(store);
    const auto events = LoadSettings<IslandEvents::IslandEventCollectionDataset>("island_events");
    BindValue(application, resources);
    BindValue(application, Votes::VoteSubjectContainer(store));
    BindValue(application, Votes::VotesSettings(store, resources.VillagerNormalProductivity));
    BindValue(application, Network::IslandTimeSettings(store));
    // Merges the events asset with the design data. Only the merged collection is bound, not the
    // dataset.
    BindValue(application, IslandEvents::IslandEventCollection(*events, store));

    application.BindShared(LoadSettings<Votes::VoteImagesContainer>("vote_images"));
    application.BindShared(LoadSettings<Tasks::VillagerTasksSettings>("villager_tasks"));
    application.BindShared(LoadSettings<GameStatisticsSettings>("game_statistics"));
    application.BindShared(
        LoadSettings<IslandResources::VillagerProductivityModifiers>("villager_productivity"));
}

void BindGameServices(Container& game) {
    // The connection is resolved right here, so it must be bound before this call. The role is
    // read once, so that the two functions below agree on who provides `ISystemPauseController`.
    const bool isHost = game.Resolve<Network::IConnection>().IsHost();
    BindModel(game);
    BindLocalPlayer(game, isHost);
    if (isHost) BindHost(game);
}

} // namespace Vornhal::Rules
