/*
 * Checks how rooms are announced and found: single searches, the spectators' list, what a room's
 * count includes, and the choice of unused room names. Most tests put hosts and a seeker on one
 * test network and let simulated time run until the discovery event is raised. The name test needs
 * no network, but passes names through an announcement to get them as a seeker would.
 */
#include "Foundation/Localization/LocalizationManager.h"
#include "Network/Protocol/ConnectionSettings.h"
#include "Network/Rooms/RoomAnnouncement.h"
#include "Network/Rooms/ServerNamesGenerator.h"
#include "SampleGame.h"

namespace Vornhal::Network {
namespace {

using testing::ElementsAre;
using testing::Field;

class Discovery : public testing::Test {
protected:
    // Subscribes before the search starts and then steps until a result is in. The limit lies just
    // above the ten seconds that a fruitless search lasts, so finding nothing also gives a result,
    // one that is not valid.
    ConnectionParams Search(TestDevice& device, std::optional<std::string> ipToIgnore = {}) {
        std::optional<ConnectionParams> result;
        const auto listening = device.Get<ServiceDiscoveryHandler>()->DiscoveryFinished.Subscribe(
            [&](const ConnectionParams& found) { result = found; });
        device.Get<ServiceDiscoveryHandler>()->LookForServer(ipToIgnore);
        EXPECT_TRUE(_network.StepUntil([&] { return result.has_value(); }, 10.1f));
        return result.value();
    }

    TestNetwork _network{SampleGame()};
};

TEST_F(Discovery, TheFirstRoomHeardEndsTheSearchEvenWhenItIsFull) {
    _network.AddHost("Amber II");
    _network.AddSpectator();
    _network.AddPlayer();
    _network.AddPlayer();
    TestDevice& seeker = _network.AddDevice();
    // The host, a spectator and two players make four, which leaves room for one more. The player
    // added below makes five, and the room is full.
    const ConnectionParams withFour = Search(seeker);
    EXPECT_TRUE(withFour.IsValid);
    EXPECT_EQ(withFour.Ip, "10.0.0.1");

    _network.AddPlayer();
    const ConnectionParams withFive = Search(seeker);
    EXPECT_FALSE(withFive.IsValid) << "a spectator counts as well";
    // Even a full room passes on its name, so that a new host can avoid it.
    EXPECT_THAT(withFive.UsedServerNames, ElementsAre("Amber II"));
    // Both searches ended at the first room heard instead of lasting their ten seconds.
    EXPECT_LT(_network.Now(), 1);
}

TEST_F(Discovery, ARoomCountsEveryConnectionThatThereWasWhenAPlayerLastCameOrWent) {
    _network.AddHost("Amber II");
    std::atomic<int> heard = 0;
    const auto listening = _network.AddDevice().Line().ReceiveBroadcasts(
        ConnectionSettings::SERVER_BROADCAST_PORT,
        [&](const std::string&, std::span<const std::uint8_t> datagram) {
            if (const auto room = RoomAnnouncement::Parse(datagram)) heard = room->Count;
        });
    const auto count = [&] {
        _network.StepSeconds(0.2f);
        return heard.load();
    };
    EXPECT_EQ(count(), 1);

    TestDevice& spectator = _network.AddSpectator();
    // Connects on the transport alone and never says hello, so the host has a connection that is
    // neither player nor spectator.
    auto undecided = _network.AddDevice().Line().Connect(
        "10.0.0.1", ConnectionSettings::SERVER_PORT,
        {[](const PlayerRecord&) {}, [](NetworkId, std::string_view) {}, [](NetworkId) {}});
    EXPECT_EQ(count(), 1) << "neither shows before a player comes";
    TestDevice& player = _network.AddPlayer();
    EXPECT_EQ(count(), 4) << "the host, the player, the spectator and the one yet to say hello";

    // The count is taken afresh when a player comes or goes. Losing this connection and the
    // spectator leaves it at 4, and the player's leaving then brings it straight down to 1.
    undecided.reset();
    spectator.Leave();
    EXPECT_EQ(count(), 4) << "nor does their going";
    player.Leave();
    EXPECT_EQ(count(), 1);
}

TEST_F(Discovery, AHostHearsNeitherItselfNorARoomThatHasStarted) {
    _network.StartGame(1);
    TestDevice& host = _network.AddHost();
    // The host ignores its own address, and the other game has already started, so nothing is
    // found and the search runs its full time.
    EXPECT_FALSE(Search(host, host.Holder()->LocalIp()).IsValid);
    EXPECT_GT(_network.Now(), 10);
}

TEST_F(Discovery, AnAbortedSearchReportsOnceAndHearsNoMore) {
    TestDevice& seeker = _network.AddDevice();
    std::vector<bool> results;
    const auto listening = seeker.Get<ServiceDiscoveryHandler>()->DiscoveryFinished.Subscribe(
        [&](const ConnectionParams& found) { results.push_back(found.IsValid); });
    seeker.Get<ServiceDiscoveryHandler>()->LookForServer();
    seeker.Get<ServiceDiscoveryHandler>()->Abort();
    _network.AddHost();
    // Outlasts the ten seconds of a search twice over, so that a timeout or the new host's
    // announcements would show as a second result.
    _network.StepSeconds(25);
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(Discovery, TheSpectatorsListNamesEachRoomOnce) {
    for (const char* name : {"Amber I", "", "Birch V", "Amber I"}) _network.AddHost(name);
    TestDevice& seeker = _network.AddDevice();
    std::vector<SpectatorConnectionParams> rooms;
    const auto listening =
        seeker.Get<ServiceDiscoveryHandler>()->SpectatorDiscoveryFinished.Subscribe(
            [&](const auto& found) { rooms = found; });
    seeker.Get<ServiceDiscoveryHandler>()->ListAllServers();
    // The list is delivered after about two seconds, not at the first room.
    _network.StepSeconds(2.1f);

    // Two hosts are called Amber I. The address shows that the entry kept is that of the first
    // one.
    EXPECT_THAT(rooms, ElementsAre(Field(&SpectatorConnectionParams::Ip, "10.0.0.1"),
                                   Field(&SpectatorConnectionParams::ServerName, "Birch V")));
}

TEST(RoomNames, AvoidThoseHeardUntilNoneIsLeft) {
    const TestRuntime runtime;
    std::string sheet = ",en\nlanguage,English\n";
    for (int i = 1; i <= 6; ++i) sheet += fmt::format("menu.roomName{0},Möwe{0}\n", i);
    const LocalizationManager localization({{"names", sheet}});
    const ServerNamesGenerator generator(localization);

    std::vector<std::string> heard;
    // Six names with five numerals make 30 combinations, so the 31st call finds all of them taken
    // and must still return a well-formed name.
    for (int i = 0; i < 31; ++i) {
        const std::string name = generator.GetUniqueRoomName(heard);
        EXPECT_THAT(name, testing::MatchesRegex("Möwe[1-6] (I|II|III|IV|V)"));
        // Composing and parsing gives the name as it is heard on the network. The umlaut has to
        // survive this, or the generator would not recognise the name as used.
        heard.push_back(RoomAnnouncement::Parse(RoomAnnouncement{1, name}.Compose())->Name);
    }
    // Leaves out the last name, which has to repeat an earlier one.
    EXPECT_EQ(std::set(heard.begin(), heard.end() - 1).size(), 30);
}

} // namespace
} // namespace Vornhal::Network
