/*
 * Plays whole devices against each other on a test network to check who is let into a room, what
 * the host listens to, and how leaving, closing and taken ports show on either side. Tests add
 * devices, step the network until a condition holds or a time limit passes, and then read inboxes,
 * logs and snapshots. Intruder goes around the normal joining code by talking to the transport
 * directly, so it can send frames that a device would not.
 */
#include "Network/Protocol/ConnectionSettings.h"
#include "Network/Protocol/NetworkMessage.h"
#include "SampleGame.h"

namespace Vornhal::Network {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

/// A client that says whatever it likes.
class Intruder {
public:
    // The callbacks capture this object, so it has to stay where it was made for as long as the
    // client lives.
    explicit Intruder(TestNetwork& network)
        : _client(network.AddDevice().Get<Transport>()->Connect(
              network.Room().Ip, ConnectionSettings::SERVER_PORT,
              {[](const PlayerRecord&) {}, [this](NetworkId, std::string_view) { ++FramesHeard; },
               [this](NetworkId) { IsDisconnected = true; }})) {}

    void Send(const Request& request) { SendText(NetworkMessage::Encode(request)); }
    void SendText(std::string text) { _client->Send(std::move(text)); }

    std::atomic<int> FramesHeard = 0;
    std::atomic<bool> IsDisconnected = false;

private:
    // Declared last, so that the counters exist before a callback can use them and outlive the
    // client on destruction.
    std::unique_ptr<TransportClient> _client;
};

class Connections : public OnBothMedia {};
RUN_ON_BOTH_MEDIA(Connections);

TEST_P(Connections, SevenDevicesFindARoomAndPlayOneGameWhileAnEighthIsRefused) {
    TestDevice& host = _network.AddHost();
    // Set up before anybody joins, as the first count is sent for the first player.
    Inbox<PlayerCountMessage> counts(host);
    // Takes the way of joining as a pointer to a member, so that players and spectators are let in
    // by the same steps.
    const auto enter = [&](void (TestDevice::*find)()) {
        TestDevice& device = _network.AddDevice();
        (device.*find)();
        return _network.StepUntil([&] { return device.IsAdmitted(); }, 10);
    };
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(enter(&TestDevice::FindAndJoin));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(enter(&TestDevice::FindAndSpectate));
    ASSERT_TRUE(enter(&TestDevice::FindAndJoin));
    ASSERT_TRUE(_network.StepUntil(
        [&] { return std::ranges::all_of(_network.Devices(), &TestDevice::IsInGame); }, 5));

    std::vector<int> countsSent;
    for (const PlayerCountMessage& message : counts) countsSent.push_back(message.Count);
    // The host counts as one. Three players make 2, 3 and 4, the two spectators repeat 4, and the
    // last player makes 5.
    EXPECT_THAT(countsSent, ElementsAre(2, 3, 4, 4, 4, 5));
    EXPECT_EQ(host.Get<GameSession>()->HumanPlayers().size(), 5);

    const auto clan = Spawn(host);
    host.Send(ClanSelectionEndedMessage());
    // Adds a member on every tenth turn and disposes of the oldest on every thirtieth. That makes
    // 15 added and 5 disposed of in 150 turns, so with the clan itself 1 + 15 - 5 = 11 entities
    // remain.
    for (int turn = 1; turn <= 150; ++turn) {
        clan->Counter.SetValue(turn);
        if (turn % 10 == 0) clan->Members.Add(Spawn(host));
        if (turn % 30 == 0) host.Do([&] { clan->Members[0]->Dispose(); });
        _network.Step();
    }
    _network.StepSeconds(0.5f);

    const float year = host.Get<IslandTimeCounter>()->YearsProgress();
    // Drawing the same number as the host shows that a device's random generator is in the same
    // state. Each side draws exactly once, or the sequences would no longer line up.
    const int draw = host.Do([] { return Random::Range(0, 1000000); });
    EXPECT_GT(year, 1);
    for (TestDevice& device : _network.Devices() | std::views::drop(1)) {
        EXPECT_EQ(device.Get<ModelMap>()->Map().size(), 11);
        EXPECT_EQ(Snapshot(device), Snapshot(host));
        EXPECT_NEAR(device.Get<IslandTimeCounter>()->YearsProgress(), year, 0.1);
        EXPECT_EQ(device.Do([] { return Random::Range(0, 1000000); }), draw);
    }

    // The host, four players and two spectators hold the ids 0 to 6, so this connection is number
    // 7 and would be the sixth to play.
    Intruder sixth(_network);
    sixth.Send(HelloRequest());
    EXPECT_TRUE(_network.StepUntil([&] { return sixth.IsDisconnected.load(); }, 5));
    EXPECT_EQ(host.TakeWarnings("Excessive player 7 sent hello"), 1);
    EXPECT_EQ(sixth.FramesHeard, 0);
}

TEST_P(Connections, TheHostHearsOnlyWhatEachDeviceMaySay) {
    TestDevice& host = _network.AddHost();
    std::vector<int> heard;
    const auto listening =
        host.GetConnection().RequestReceived.Subscribe([&](const Request& request) {
            // The host also hears its own requests, which would blur what came from the intruder.
            if (request.SenderId != HOST_ID) heard.push_back(request.Id());
        });
    const auto sayEverythingAfter = [&](std::optional<Request> greeting) {
        heard.clear();
        Intruder intruder(_network);
        if (greeting) intruder.Send(*greeting);
        // Text that is no message has to be passed over without ending the connection, or the ids
        // after it would not be heard.
        intruder.SendText("nonsense");
        for (int id = 0; id < 32; ++id) {
            // These two are the greetings themselves, 6 to spectate and 10 to play. Without a
            // greeting they are left out, since they would admit the intruder and spoil the case.
            if (!greeting && (id == 6 || id == 10)) continue;
            // Doubled braces stand for single ones, so id 7 gives {"_id":7,"_payload":"{}"}.
            intruder.SendText(fmt::format(R"({{"_id":{},"_payload":"{{}}"}})", id));
        }
        _network.StepSeconds(0.5f);
        return heard;
    };

    EXPECT_THAT(sayEverythingAfter(std::nullopt), IsEmpty());
    EXPECT_THAT(sayEverythingAfter(SpectateRequest()), ElementsAre(6));
    // The greeting, 10, is heard first and once, although the loop sends it again. The others
    // follow in the order in which they were sent.
    EXPECT_THAT(sayEverythingAfter(HelloRequest()),
                ElementsAre(10, 0, 7, 8, 9, 11, 16, 17, 18, 22, 27));
    EXPECT_FALSE(host.IsInGame());
}

TEST_P(Connections, WhoeverComesAfterTheStartIsSentAway) {
    _network.StartGame(1);
    for (const bool asSpectator : {false, true}) {
        TestDevice& late = _network.AddDevice();
        int losses = 0;
        // Subscribed before joining, so that even an immediate refusal is counted.
        const auto lost = late.Holder()->LostConnection.Subscribe([&] { ++losses; });
        late.Holder()->Join(_network.Room(asSpectator));

        EXPECT_TRUE(_network.StepUntil([&] { return losses == 1; }, 2));
        EXPECT_FALSE(late.IsAdmitted());
        EXPECT_EQ(late.TakeErrors("Host disconnected."), 1);
    }
}

TEST_P(Connections, TheResultStillArrivesWhenTheHostClosesAtOnce) {
    _network.StartGame(1, 1);
    _network.Step();
    TestDevice& host = _network.Host();
    Inbox<EndGameMessage> atHost(host), atSpectator(_network.Device(1));
    const auto closing =
        host.GetConnection().On<TerminateHostMessage>([&] { host.Holder()->DisposeConnection(); });

    const GameStatistics statistics(100, {40});
    // The message that makes the host dispose of its connection goes out ahead of the result. The
    // result must still reach both the host's own inbox and the spectator.
    host.Send(TerminateHostMessage());
    host.Send(EndGameMessage{{.IsWin = true}, statistics});
    host.Step(0);
    EXPECT_EQ(atHost.size(), 1);

    // No error either: after the result, the host's leaving is no loss.
    _network.StepSeconds(1);
    EXPECT_THAT(atSpectator, ElementsAre(Field(&EndGameMessage::GameStatistics, statistics)));
}

TEST_P(Connections, APlayerWhoLeavesIsMissedAtOnceAndTheIdIsNotUsedAgain) {
    TestDevice& host = _network.AddHost();
    TestDevice& player = _network.AddPlayer();
    TestDevice& spectator = _network.AddSpectator();
    Inbox<ClanSelectionRequest> lastWords(host);
    std::vector<NetworkId> gone;
    const auto listening = host.GetConnection().PlayerDisconnected.Subscribe(
        [&](NetworkId id) { gone.push_back(id); });

    // A player may send requests but not messages, and the attempt fails on the player's own side.
    EXPECT_THAT([&] { player.Send(KickMessage()); }, FailsWith("Cannot send Message"));
    // Sent right before leaving: closing the connection must not swallow what was already sent.
    player.Send(ClanSelectionRequest{ClanType::Vertis});
    player.Leave();
    spectator.Leave();
    _network.StepSeconds(0.5f);

    EXPECT_THAT(lastWords.Senders, ElementsAre(1));
    // The spectator, with id 2, left as well, but that is not reported as a player's leaving.
    EXPECT_THAT(gone, ElementsAre(1));
    // Ids 0 to 2 were given out, and 1 and 2 are free again, yet the next player gets 3.
    EXPECT_EQ(_network.AddPlayer().Id(), 3);
}

TEST_P(Connections, ATakenPortIsReportedAndAClosedRoomFreesItAtOnce) {
    TestDevice& host = _network.AddDevice();
    auto squatter = host.Get<Transport>()->Listen(ConnectionSettings::SERVER_PORT, 1, {});
    EXPECT_THAT([&] { host.Holder()->Host("Amber I"); },
                testing::Throws<NetworkError>(
                    testing::Property(&NetworkError::Reason, NetworkError::Cause::PortTaken)));
    EXPECT_EQ(host.Holder()->GetConnection(), nullptr);

    squatter.reset();
    host.Holder()->Host("Amber I");
    TestDevice& first = _network.AddPlayer();
    // Hosts again without closing the first room. The new room must take over the port and number
    // its players from 1 afresh, while the first room's player loses the connection.
    host.Holder()->Host("Amber II");
    EXPECT_EQ(_network.AddPlayer().Id(), 1);
    EXPECT_TRUE(_network.StepUntil([&] { return first.TakeErrors("Host disconnected."); }, 2));
}

TEST_P(Connections, ASearchThatCannotListenSaysWhy) {
    TestDevice& device = _network.AddDevice();
    // Occupies the broadcast port on the same device, so that the search cannot open it.
    const auto squatter =
        device.Get<Transport>()->Listen(ConnectionSettings::SERVER_BROADCAST_PORT, 1, {});
    EXPECT_THROW(device.FindAndJoin(), NetworkError);
    EXPECT_EQ(device.TakeErrors("Could not listen on port 50002"), 1);
}

TEST_P(Connections, JunkOnEitherPortDisturbsNobody) {
    _network.AddHost();
    const auto noise = _network.AddDevice().Get<Transport>()->Listen(40000, 1, {});
    TestDevice& player = _network.AddDevice();
    player.FindAndJoin();

    Bytes junk;
    EXPECT_TRUE(_network.StepUntil(
        [&] {
            // Grows by seven bytes at a time, filled with the old size times 37, cut to a byte.
            // The first seven are 0, and the next seven are 7 * 37 = 259, which becomes 3. Length
            // and content thus vary from one datagram to the next.
            junk.resize(junk.size() + 7, junk.size() * 37);
            noise->Broadcast(ConnectionSettings::SERVER_PORT, junk);
            noise->Broadcast(ConnectionSettings::SERVER_BROADCAST_PORT, junk);
            return player.IsAdmitted();
        },
        3));
}

TEST_P(Connections, JoiningARoomThatIsGoneEndsAsALostConnection) {
    TestDevice& device = _network.AddDevice();
    // Joining returns normally although nobody answers. The failure shows later, as the same error
    // that a lost host gives.
    device.Holder()->Join(_network.Room());
    EXPECT_EQ(device.Id(), 0);
    EXPECT_TRUE(_network.StepUntil([&] { return device.TakeErrors("Host disconnected."); }, 8));
}

} // namespace
} // namespace Vornhal::Network
