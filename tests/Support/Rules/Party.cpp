/*
 * Builds a room of simulated devices and steers it from the lobby through loading and clan choice
 * to the end of a game. StartLoading and ChooseClans settle before they return, so the next call
 * finds the devices caught up. Commands go through the controllers of the device that gives them,
 * and the readers look into the services of one chosen device, so what it shows depends on what
 * has reached it.
 */
#include "Support/Rules/Party.h"

#include "Foundation/DesignData/DataImporterModelRepository.h"
#include "Foundation/DesignData/DataImporterSettings.h"
#include "Foundation/Utilities/StringExtensions.h"
#include "Network/Replication/ModelMap.h"
#include "Rules/ClanSelection/ClanSelectionController.h"
#include "Rules/Resources/ResourcesStorage.h"
#include "Rules/RulesServices.h"

namespace Vornhal::Rules {
namespace {

using namespace Network;

DeviceSetup SetupFor(const PartyOptions& options) {
    // The edits are copied, because the lambda is returned and must not refer to the options.
    const auto application = [edits = options.SheetEdits](Container& services) {
        if (edits.empty()) return BindSettings(services);

        // A copy, so the edits leave the loaded asset as it was.
        auto sheets = Use<Assets>().Load<DataImporterSettings>("settings/design_data")->RawData;
        for (Sheet& sheet : sheets) {
            // Each edit works on the result of those before it, so their order matters.
            for (const auto& [what, with] : edits) sheet.Text = ReplaceAll(sheet.Text, what, with);
        }
        BindSettings(services, DataImporterModelRepository(sheets));
    };
    const auto game = [](Container& services) {
        BindGameServices(services);
        services.Bind<AutoPlayer>().AtOnce();
    };
    return {application, game};
}

} // namespace

Party::Party(PartyOptions options)
    : TestNetwork(SetupFor(options), Medium::Simulated, options.Seed),
      _humans(options.Humans),
      _style(options.Style) {
    FrameSeconds = 0.1f;
    OpenRoom(options.Humans, options.Spectators);
    if (!options.StaysInLobby) StartLoading();
}

void Party::StartLoading() {
    TestNetwork::StartLoading();
    // AutoPlayer is bound with the game services, so the style waits in _style until loading has
    // been started.
    SetStyle(_style);
    Settle();
}

void Party::ChooseClans() {
    for (int i = 0; i < _humans; ++i) Choose(i, ClanFromInt(i));
    Settle();
}

void Party::Choose(int device, ClanType clan) {
    Device(device).Get<ClanSelection::ClanSelectionController>()->SelectClanCommand().Execute(clan);
}

void Party::SetStyle(PlayStyle style) {
    // Only the first _humans devices are set; the others keep their own style.
    for (int i = 0; i < _humans; ++i) Player(i).Style = style;
}

void Party::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    if (!StepUntil(condition, maxSeconds)) throw std::runtime_error("The game has got stuck");
}

const EndGameMessage& Party::PlayToTheEnd() {
    // Both are awaited, as the result can come before the host has left. RunUntil throws
    // otherwise, so Ending is set below.
    RunUntil([this] { return Player(0).Ending && !Host().Holder()->GetConnection(); });
    return *Player(0).Ending;
}

Votes::VotesEntity& Party::VotesOn(int device) {
    return *Device(device).Get<Votes::VotesStorage>()->Entities().at(0);
}

int Party::CurrentEventOn(int device) {
    return Device(device).Get<IslandEvents::IslandEventsStorage>()->Entities().at(0)->Current();
}

const ObservableList<Villagers::VillagerPtr>& Party::VillagersOf(ClanType clan, int device) {
    return Device(device).Get<Clans::ClansStorage>()->GetClan(clan)->Villagers();
}

Party::Entities Party::EntitiesOn(int device) {
    Entities entities;
    for (const auto& [id, model] : Device(device).Get<ModelMap>()->Map()) {
        entities[id] = {model->TypeId(), model->GetPatchByMask(Model::ALL_PROPERTIES)};
    }
    return entities;
}

float Party::Resource(ClanType clan) {
    return (*Host().Get<IslandResources::ResourcesStorage>())[clan];
}

void Party::ExpectAllInStep() {
    // In frames of no length nothing moves, but the devices still send and receive.
    for (int frame = 0; frame < 12; ++frame) {
        // Twelve frames of 0.1 seconds give the network 1.2 seconds to deliver.
        Lan().Advance(FrameSeconds);
        for (TestDevice& device : Devices()) device.Step(0);
    }
    for (int device = 0; device < std::ssize(Devices()); ++device) {
        // Devices that have left get no more updates, so they are not compared.
        if (Device(device).Holder()->GetConnection()) {
            EXPECT_EQ(EntitiesOn(device), EntitiesOn(0)) << "on device " << Device(device).Id();
        }
    }
}

} // namespace Vornhal::Rules
