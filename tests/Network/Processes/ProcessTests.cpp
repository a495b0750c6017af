/*
 * Plays whole games between real processes and watches them through text questions. The fixture
 * builds a bridge, and each wired peer gets a namespace, a port on that bridge and an address that
 * share one number: the third is device3, port3 and 10.77.0.3. Tests give commands with Ask, then
 * poll with Await, because a state such as playing is reached some time after the command is
 * answered. TearDown ends the peers before it removes the wiring they use.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <deque>
#include <thread>

#include "PeerProcess.h"
#include "Support/Network/PrivateNetwork.h"

namespace Vornhal::Network {
namespace {

using namespace std::chrono_literals;

void Shell(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("Failed: " + command);
}

/// Real processes, each in a network namespace of its own, wired to one bridge.
class Processes : public testing::Test {
protected:
    void SetUp() override {
        RequirePrivateNetwork();
        // Nothing is mounted or wired outside a private network. The fresh /run keeps the names
        // that ip netns stores there apart from those of the machine.
        if (!IsInPrivateNetwork()) return;
        Shell("mount -t tmpfs tmpfs /run && ip link add lan up type bridge");
    }

    void TearDown() override {
        // GoogleTest calls TearDown even after a SetUp that skipped, when there is no wiring to
        // remove.
        if (!IsInPrivateNetwork()) return;
        _peers.clear();
        // Counts by _wired and not by _peers, as a test may have cleared its peers while their
        // ports remain. Deleting a port removes its other end, eth0, as well.
        for (int i = 1; i <= _wired; ++i) Shell(fmt::format("ip link del port{}", i));
        // Lazy, because the namespaces are still mounted below /run.
        Shell("ip link del lan && umount --lazy /run");
    }

    // The shell stops at the first command that fails, so a half-wired device throws before its
    // process is started.
    PeerProcess& AddWiredPeer() {
        Shell(
            fmt::format("set -e; ip netns add device{0}; "
                        "ip link add port{0} up master lan type veth peer eth0 netns device{0}; "
                        "ip -n device{0} address add 10.77.0.{0}/24 dev eth0; "
                        "ip -n device{0} link set eth0 up; "
                        "ip -n device{0} route add default dev eth0",
                        ++_wired));
        return _peers.emplace_back(fmt::format("device{}", _wired));
    }

    /// On the input of each device from that number on.
    void LoseOnePacketInFive(int first = 1) {
        // Covers just the devices wired so far, so it has to follow AddWiredPeer. A second call
        // for the same device would add a second rule and lose 36 packets in 100, which is why a
        // test with several rooms passes the first device of the new one. Each receiver drops for
        // itself, so both directions suffer.
        for (int i = first; i <= _wired; ++i) {
            Shell(
                fmt::format("nsenter --net=/run/netns/device{} nft 'add table ip loss; "
                            "add chain ip loss in {{ type filter hook input priority 0; }}; "
                            "add rule ip loss in meta l4proto udp numgen random mod 100 < 20 drop'",
                            i));
        }
    }

    void StartWithOneGuest(PeerProcess& host, PeerProcess& guest) {
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_EQ(host.Ask("host"), "done");
        guest.Ask("join");
        ASSERT_EQ(guest.Await("state?", "admitted"), "admitted");
        host.Ask("start");
        for (PeerProcess& peer : _peers) ASSERT_EQ(peer.Await("state?", "playing"), "playing");
    }

    /// Plays past a new year, at which the host replaces an entity and sends the time.
    void ExpectOneIsland() {
        PeerProcess& host = _peers.front();
        host.Ask("play");
        const std::string atFirst = host.Ask("entities?");
        while (host.Ask("entities?") == atFirst) std::this_thread::sleep_for(100ms);

        for (PeerProcess& peer : _peers) {
            // The four questions are asked one after another, so a change that falls between them
            // can make equal devices look different for a moment. That is why a mismatch is tried
            // again.
            const auto agrees = [&] {
                const double lag = std::stod(peer.Ask("clock?")) - std::stod(host.Ask("clock?"));
                return std::abs(lag) < 0.2 && peer.Ask("entities?") == host.Ask("entities?");
            };
            // Allows fifty checks, about five seconds of pauses. Agreement at the fiftieth still
            // leaves 1, and only a fiftieth failure brings this to 0.
            int triesLeft = 50;
            while (!agrees() && --triesLeft > 0) std::this_thread::sleep_for(100ms);
            EXPECT_GT(triesLeft, 0) << peer.Ask("entities?") << " at " << peer.Ask("clock?");
        }
    }

    // Tests hold references to peers while they add more. A deque keeps those valid when it grows
    // at the end, and it never has to move a PeerProcess, which cannot be copied or moved.
    std::deque<PeerProcess> _peers;
    int _wired = 0;
};

TEST_F(Processes, FivePlayersAndTwoSpectatorsShareOneIslandAndASixthIsRefused) {
    PeerProcess& host = AddWiredPeer();
    host.Ask("host");
    EXPECT_EQ(host.Ask("address?"), "10.77.0.1");
    for (const char* way : {"join", "join", "join", "spectate", "spectate", "join"}) {
        PeerProcess& peer = AddWiredPeer();
        peer.Ask(way);
        // Nobody asks the host to start. The seventh device brings the fifth player, and is
        // expected to find itself in the game without a further command.
        const char* hoped = _peers.size() < 7 ? "admitted" : "playing";
        ASSERT_EQ(peer.Await("state?", hoped), hoped);
    }
    for (PeerProcess& peer : _peers) ASSERT_EQ(peer.Await("state?", "playing"), "playing");
    ExpectOneIsland();

    PeerProcess& sixth = AddWiredPeer();
    sixth.Ask("connect 10.77.0.1");
    EXPECT_EQ(sixth.Await("state?", "lost", 4), "lost");
    // Turning the sixth player away must not count as losing one.
    EXPECT_EQ(host.Ask("drops?"), "0");
}

TEST_F(Processes, TwoOnOneMachinePlayTogether) {
    PeerProcess& host = _peers.emplace_back();
    PeerProcess& guest = _peers.emplace_back();
    ASSERT_NO_FATAL_FAILURE(StartWithOneGuest(host, guest));
    ExpectOneIsland();
    // The first peer still hosts in the same namespace, so a third process cannot. It lives just
    // for this statement.
    EXPECT_EQ(PeerProcess().Ask("host"), "PortTaken");
}

TEST_F(Processes, UnderHeavyLossEverythingArrivesInOrderAndNobodyIsDropped) {
    PeerProcess& host = AddWiredPeer();
    PeerProcess& guest = AddWiredPeer();
    LoseOnePacketInFive();
    ASSERT_NO_FATAL_FAILURE(StartWithOneGuest(host, guest));

    for (PeerProcess& peer : _peers) peer.Ask("count 400");
    for (PeerProcess& peer : _peers) EXPECT_EQ(peer.Await("counted?", "400", 30), "400");
    // Longer than the six seor so seconds after which a silent device is dropped, so a connection
    // that loss had worn out would show up in the count.
    std::this_thread::sleep_for(8s);
    for (PeerProcess& peer : _peers) EXPECT_EQ(peer.Ask("drops?"), "0");
}

TEST_F(Processes, UnderHeavyLossGuestsWhoComeTogetherAreAdmittedWithinASecondOrSo) {
    // Left to ENet's back-off, the host would answer a lost handshake after 0.5, 1.5, 3.5 or 7.5
    // seconds, and a guest gives up after 6.
    constexpr int ROOMS = 8;
    std::vector<double> slowAdmissions;
    for (int room = 0; room < ROOMS; ++room) {
        const int first = _wired + 1;
        PeerProcess& host = AddWiredPeer();
        std::vector<PeerProcess*> guests;
        guests.reserve(4);
        for (int i = 0; i < 4; ++i) guests.push_back(&AddWiredPeer());
        LoseOnePacketInFive(first);
        host.Ask("host");
        const auto start = std::chrono::steady_clock::now();
        for (PeerProcess* guest : guests) guest->Ask(fmt::format("connect 10.77.0.{}", first));
        while (!guests.empty()) {
            const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
            ASSERT_LT(waited.count(), 8) << "a guest was neither admitted nor lost";
            // A guest leaves the list once it is no longer alone, whether admitted or lost, and a
            // lost one fails the test here. The limit of 1.4 seconds lies just below the second
            // retry at 1.5, so an admission that needed that retry counts as slow.
            std::erase_if(guests, [&](PeerProcess* guest) {
                const std::string state = guest->Ask("state?");
                EXPECT_NE(state, "lost");
                if (state != "alone" && waited.count() > 1.4)
                    slowAdmissions.push_back(waited.count());
                return state != "alone";
            });
            std::this_thread::sleep_for(20ms);
        }
        // The list of guests is empty by now, so no pointer into _peers is left behind.
        _peers.clear();
    }
    // One slow admission among the 32 guests is put down to chance.
    EXPECT_LE(slowAdmissions.size(), 1) << testing::PrintToString(slowAdmissions);
}

TEST_F(Processes, AKilledPlayerIsDroppedAfterAboutSixSeconds) {
    PeerProcess& host = AddWiredPeer();
    PeerProcess& guest = AddWiredPeer();
    ASSERT_NO_FATAL_FAILURE(StartWithOneGuest(host, guest));

    // A killed process can send no farewell, so the host has only the silence to go by.
    guest.Signal(SIGKILL);
    const auto killed = std::chrono::steady_clock::now();
    ASSERT_EQ(host.Await("drops?", "1"), "1");
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - killed;
    EXPECT_NEAR(waited.count(), 6, 1);
}

TEST_F(Processes, ASuspendedHostDropsNobodyAndNobodyDropsIt) {
    PeerProcess& host = AddWiredPeer();
    PeerProcess& guest = AddWiredPeer();
    ASSERT_NO_FATAL_FAILURE(StartWithOneGuest(host, guest));

    // First the guest falls silent for too long, then the host itself sleeps.
    host.Ask("suspend");
    // Asked before anyone sleeps, so that messages are under way when the guest is halted and must
    // still all arrive.
    guest.Ask("count 200");
    for (PeerProcess* sleeper : {&guest, &host}) {
        sleeper->Signal(SIGSTOP);
        // Beyond the longest wait, seven seconds, that the test of a killed player accepts for a
        // drop.
        std::this_thread::sleep_for(7.5s);
        sleeper->Signal(SIGCONT);
    }
    host.Ask("resume");

    EXPECT_EQ(host.Await("counted?", "200"), "200");
    for (PeerProcess& peer : _peers) EXPECT_EQ(peer.Ask("drops?"), "0");
}

TEST_F(Processes, WithoutANetworkTheCallerIsToldWhy) {
    // This namespace has no port on the bridge and is not counted in _wired, so TearDown looks for
    // none.
    Shell("ip netns add nowhere");
    PeerProcess& peer = _peers.emplace_back("nowhere");
    EXPECT_EQ(peer.Ask("connect 10.77.0.1"), "NoNetwork");
    // Connecting reports the failure in its own answer, while hosting is answered first and the
    // reason has to be asked for afterwards.
    EXPECT_EQ(peer.Ask("host"), "done");
    EXPECT_EQ(peer.Await("failure?", "NoNetwork"), "NoNetwork");
}

} // namespace
} // namespace Vornhal::Network
