/*
 * Checks who holds which seat in a game, and how the host waits for those players. The Session
 * tests add computer players and let humans leave, before or after that, and compare the seats.
 * The Quorum tests reuse these seats with a tracker whose progress messages end up in a recorder.
 * A seat that changes hands acts on the tracker at once, without a report from anyone.
 */
#include <gmock/gmock.h>

#include "Network/Quorum/HostQuorumTracker.h"
#include "Support/Network/NullConnection.h"

namespace Vornhal::Network {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum ClanType;

/// Three humans with the network ids 0, 4 and 9, who have chosen Admins, Tellis and Vertis.
class Session : public testing::Test {
protected:
    Session() {
        for (int i = 0; const ClanType clan : {Admins, Tellis, Vertis}) {
            _session.HumanPlayers()[i++]->Clan = clan;
        }
    }

    static std::vector<std::pair<int, ClanType>> Describe(const GameSession::Seats& seats) {
        std::vector<std::pair<int, ClanType>> described;
        for (const auto* seat : seats) described.emplace_back(seat->Id, seat->Clan);
        return described;
    }

    GameSession _session{std::vector<PlayerRecord>{{0}, {4}, {9}}};
};

TEST_F(Session, ComputerPlayersTakeTheFreeClansAndThoseOfLeavers) {
    _session.AddBots();
    _session.ReplacePlayerWithAi(NetworkId(4));
    _session.ReplacePlayerWithAi(Globos);

    // A human who leaves now keeps the seat id and the clan, and only the control passes to the
    // computer. Added seats are numbered from 100 plus the seats already taken, here 103.
    // Replacing Globos, already played by the computer, changes nothing.
    EXPECT_THAT(Describe(_session.Players()),
                ElementsAre(Pair(1, Admins), Pair(2, Tellis), Pair(3, Vertis), Pair(103, Globos),
                            Pair(104, Novatars)));
    EXPECT_THAT(Describe(_session.BotPlayers()),
                ElementsAre(Pair(103, Globos), Pair(104, Novatars), Pair(2, Tellis)));
    EXPECT_EQ(_session.GetPlayerByNetworkId(4), nullptr);
    EXPECT_FALSE(_session.GetPlayerOfClan(Tellis)->IsHuman);
}

TEST_F(Session, WhoeverLeavesBeforeThatGivesUpTheSeat) {
    int changes = 0;
    const auto counting = _session.SessionModified.Subscribe([&] { ++changes; });
    _session.ReplacePlayerWithAi(NetworkId(4));
    // Nobody has this network id, so the seats stay as they are and no change is announced.
    _session.ReplacePlayerWithAi(NetworkId(77));
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(_session.BotPlayers(), ElementsAre());

    _session.AddBots();
    // With two humans left the new seats start at 102, and the clan given up is taken by a
    // computer player.
    EXPECT_THAT(Describe(_session.Players()),
                ElementsAre(Pair(1, Admins), Pair(3, Vertis), Pair(102, Globos),
                            Pair(103, Novatars), Pair(104, Tellis)));
}

/// Keeps each progress message as its mask and its count.
struct ProgressRecorder : NullConnection {
    void SendRequest(Request request) override {
        // Not checked for null, so the tracker may send no other type of message through this
        // recorder.
        const auto* progress = request.As<QuorumProgressMessage>();
        Sent.emplace_back(progress->ClansMask, progress->CountMissing);
    }

    std::vector<std::pair<int, int>> Sent;
};

class Quorum : public Session {
protected:
    // Members are built before this body runs, so the tracker exists before the computer players
    // do, and must look at the seats when a wait begins.
    Quorum() { _session.AddBots(); }

    ProgressRecorder _progress;
    HostQuorumTracker _tracker{_session, _progress};
    int _completions = 0;
};

TEST_F(Quorum, WaitsForThePlayersWhoAreStillSeated) {
    _tracker.RestartTracking([&] { ++_completions; }, false);
    _tracker.ReportPlayerPresent(77);
    _session.ReplacePlayerWithAi(Tellis);
    _tracker.ReportPlayerPresent(4);
    _tracker.ReportPlayerPresent(0);
    // Bits follow the clan numbers: 0b1101 is Admins, Tellis and Vertis. Tellis drops out when its
    // player is replaced, and the later report from 4 sends nothing, just like the one from the
    // unknown 77.
    EXPECT_THAT(_progress.Sent, ElementsAre(Pair(0b1101, 3), Pair(0b1001, 2), Pair(0b1000, 1)));
    EXPECT_EQ(_completions, 0);

    _session.ReplacePlayerWithAi(Vertis);
    // The wait ended with the replacement above, so a late report must not complete it twice.
    _tracker.ReportPlayerPresent(0);
    EXPECT_EQ(_completions, 1);
}

TEST_F(Quorum, AVoteWaitsForClansAndItsEndMayStartTheNextWait) {
    // The first wait's callback starts the second from inside the tracker, which must not
    // overwrite the new wait once the callback returns.
    _tracker.RestartTracking([&] { _tracker.RestartTracking([&] { ++_completions; }, false); },
                             true);
    for (const ClanType clan : {Globos, Novatars, Admins, Tellis}) _tracker.ReportClanPresent(clan);
    _session.ReplacePlayerWithAi(Vertis);
    // The opening message pairs all five clans with a count of 3; after that the count equals the
    // bits set. The last pair belongs to the second wait, for the two humans still seated, Admins
    // and Tellis.
    EXPECT_THAT(_progress.Sent, ElementsAre(Pair(0b11111, 3), Pair(0b11101, 4), Pair(0b01101, 3),
                                            Pair(0b01100, 2), Pair(0b01000, 1), Pair(0b00101, 2)));

    _tracker.ReportPlayerPresent(0);
    _tracker.ReportPlayerPresent(4);
    EXPECT_EQ(_completions, 1);
}

} // namespace
} // namespace Vornhal::Network
