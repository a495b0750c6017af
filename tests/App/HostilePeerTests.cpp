/*
 * Lets one of several players write frames of its own making onto its connection, and checks that
 * the host neither obeys them nor breaks. `Forbidden` gathers broken envelopes, odd payloads and
 * well-formed forgeries, and `ExpectForbiddenToChangeNothing` sends them between two snapshots of
 * the host's entities and seats. The forgeries name ids read from the running game, so the frames
 * are built anew for each phase. The long test walks through the phases of a game in order, and
 * each phase starts from the state that the one before has left. Two further tests cover a player
 * who stays after being kicked and one who ignores a cooldown.
 */
#include <fmt/format.h>

#include "Network/Protocol/NetworkMessage.h"
#include "Network/Session/LocalSession.h"
#include "Rules/Abilities/AbilitiesController.h"
#include "Rules/Events/HostIslandEventsController.h"
#include "Rules/Pause/ISystemPauseController.h"
#include "Rules/Pause/ManualPauseControllers.h"
#include "Rules/Resources/HostResourcesController.h"
#include "Rules/Votes/HostVotesController.h"
#include "Support/Rules/Party.h"

namespace Vornhal::Rules {
namespace {

using namespace Network;
using namespace testing;
using enum ClanType;

/// The text as a JSON string.
std::string Quoted(std::string_view text) {
    // Just the quote and the backslash are escaped, and other bytes go through as they are, so
    // that a payload such as `\xff\xfe{}` reaches the host raw. `{"a":1}` becomes `"{\"a\":1}"`.
    std::string quoted = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\') quoted += '\\';
        quoted += character;
    }
    return quoted + '"';
}

// The payload is JSON text inside a JSON string, so it is quoted, while the id goes in bare and
// may be any text, even a string or a fraction. `8` and `{}` give `{"_id":8,"_payload":"{}"}`. The
// doubled braces are how fmt writes single ones.
std::string Envelope(std::string_view id, std::string_view payload) {
    return fmt::format(R"({{"_id":{},"_payload":{}}})", id, Quoted(payload));
}

/// The keys of each type that has any. Of the types without keys, those that a player may send
/// are left out: any object is a sound request of theirs.
const std::map<int, std::vector<std::string_view>> KEYS = {
    {1, {"Unknown"}},
    {2, {"_gameScore", "_gameStatistics"}},
    {3, {"YearsProgress"}},
    {4, {"Count"}},
    {5, {"Seed", "RoomName"}},
    {6, {"Unknown"}},
    {8, {"Clan", "Votes"}},
    {10, {"Unknown"}},
    {11, {"Id", "Payload"}},
    {12, {"ClansMask", "CountMissing"}},
    {13, {"NetworkId", "Clan"}},
    {14, {"Results"}},
    {15, {"Unknown"}},
    {16, {"RequestingClan"}},
    {17, {"IsPaused"}},
    {19, {"PlayerId"}},
    {20, {"Unknown"}},
    {21, {"Unknown"}},
    {23, {"Unknown"}},
    {24, {"Id", "Type", "Buffer"}},
    {25, {"Id", "Mask", "Buffer"}},
    {26, {"Id"}},
    {27, {"Clan"}},
    {28, {"ClanType", "PlayerId"}},
    {29, {"Unknown"}},
};

/// None of them is a value that a player could mean for any key.
const std::vector<std::string> ODD_VALUES = {"-1",
                                             "6",
                                             "-2147483649",
                                             "4294967296",
                                             "18446744073709551616",
                                             "-9223372036854775809",
                                             "1.5",
                                             "1e39",
                                             "-1e39",
                                             "NaN",
                                             "Infinity",
                                             "null",
                                             R"("true")",
                                             R"("1")",
                                             "[]",
                                             "[-1]",
                                             "[2147483647,-2147483648]",
                                             "[[[[[[[[[1]]]]]]]]]",
                                             "{}",
                                             R"({"_isWin":true,"_clan":1})",
                                             Quoted(std::string(100'000, 'x'))};

/// Payloads that are no request of any type.
const std::vector<std::string> ODD_PAYLOADS = {
    "",
    "null",
    "[]",
    "1",
    R"("{}")",
    "{",
    "}",
    R"({"Clan":1,})",
    "[[[[[[[[[[[]]]]]]]]]]]",
    R"({"a":{"a":{"a":{"a":{"a":{"a":{"a":{"a":{"a":1}}}}}}}}})",
    "\xff\xfe{}"};

/// A sound payload of any type that no player may send.
const std::string HUGE_PAYLOAD = R"({"RoomName":")" + std::string(300'000, 'x') + "\"}";

/// Three players: the host holds the Admins, a hostile player the Globos and an honest one the
/// Tellis. The hostile one writes what it likes straight onto its connection.
class HostilePeer : public Test, public Party {
public:
    // These are indices of the party's devices. The host is device 0.
    static constexpr int HOSTILE = 1;
    static constexpr int HONEST = 2;

    // The party waits in the lobby, so a test can send frames before the game exists. Each test
    // calls `StartLoading` itself when it wants to go on.
    HostilePeer() : Party({.Humans = 3, .StaysInLobby = true}) {}

    // The text goes out through the connection's tap as it stands, without being encoded from a
    // request, so it may be something that no request could produce.
    void Send(std::string frame) { Device(HOSTILE).Tap().SendAsClient(std::move(frame)); }

    /// Every frame that no player may send, or not in its own name, or that is no frame at all.
    std::vector<std::string> Forbidden() {
        // Each of these breaks the envelope: no text or torn text, brackets nested 100,000 deep, a
        // missing member, or an id or payload of the wrong JSON type. The last one is a sound vote
        // but for the `{}` behind it.
        std::vector<std::string> frames = {
            "",
            " ",
            "{",
            "null",
            "[]",
            "{}",
            "\xff",
            std::string(100'000, '['),
            R"({"_id":8})",
            R"({"_payload":"{}"})",
            R"({"_id":8,"_payload":{}})",
            R"({"_id":"8","_payload":"{}"})",
            R"({"_id":8.0,"_payload":"{}"})",
            R"({"_id":[8],"_payload":"{}"})",
            R"({"_id":8,"_payload":null})",
            Envelope("8", R"({"Clan":3,"Votes":[1,1]})") + "{}",
        };
        // The sender is the connection's, whatever the frame says.
        const NetworkId honest = Device(HONEST).Id();
        // The same three requests are sent twice, with the honest player's id once inside the
        // payload and once beside it in the envelope.
        for (const auto& [id, payload] : {std::pair("8", R"("Clan":2,"Votes":[1,1])"),
                                          {"16", R"("RequestingClan":2)"},
                                          {"27", R"("Clan":2)"}}) {
            // The payloads come without braces so that another member can be added. With 7 as the
            // honest id, the last one becomes `{"Clan":2,"SenderId":7}`.
            frames.push_back(Envelope(id, fmt::format(R"({{{},"SenderId":{}}})", payload, honest)));
            frames.push_back(fmt::format(R"({{"_id":{},"_payload":{},"SenderId":{}}})", id,
                                         Quoted(fmt::format("{{{}}}", payload)), honest));
        }
        // Ids outside the protocol or not written as whole numbers. 256 and 65536 matter because
        // they turn into 0 when cut down to 8 or 16 bits.
        for (const std::string_view id :
             {"-1", "30", "31", "255", "256", "65536", "1e2", "8.5", "null", "true", R"("8")"}) {
            frames.push_back(Envelope(id, "{}"));
        }
        // Each type is tried, whoever may send it, since none of the odd payloads is a request of
        // any type.
        for (int id = 0; id < int(DataExchangeProtocol::COUNT); ++id) {
            for (const std::string& payload : ODD_PAYLOADS) {
                frames.push_back(Envelope(std::to_string(id), payload));
            }
            // Here the payload can be read, so the sender is the one reason to refuse it. For a
            // type that players may send it would be a sound request, and so no forbidden frame.
            if (DataExchangeProtocol::SENDERS[id] != SentBy::Players) {
                frames.push_back(Envelope(std::to_string(id), HUGE_PAYLOAD));
            }
            // Types without keys have had their share above. `KEYS` is constant, so it has to be
            // read with `at`, which throws for a missing id.
            if (!KEYS.contains(id)) continue;
            for (const std::string_view key : KEYS.at(id)) {
                // One frame holds one key with one odd value, and the other keys of the type are
                // absent. Type 8 has two keys, which with 21 values makes 42 frames.
                for (const std::string& value : ODD_VALUES) {
                    frames.push_back(
                        Envelope(std::to_string(id), fmt::format(R"({{"{}":{}}})", key, value)));
                }
            }
        }
        // These go through the real encoder, so nothing about their form can be the reason for
        // refusing them.
        for (const Request& request : Forgeries())
            frames.push_back(NetworkMessage::Encode(request));
        return frames;
    }

    /// Sound frames: the host's messages, and requests in another's name or beside the point.
    std::vector<Request> Forgeries() {
        const NetworkId honest = Device(HONEST).Id();
        const NetworkId hostile = Device(HOSTILE).Id();
        const bool isInGame = Host().IsInGame();
        // In the lobby there are no villagers to look up, so any number will do. In a game the
        // loop picks one of the honest player's clan, so that a request that got through would
        // touch a real villager.
        int villager = 1;
        if (isInGame) {
            for (const Villagers::VillagerPtr& each :
                 Host().Get<Villagers::VillagersStorage>()->Entities()) {
                if (each->Clan() == Tellis) villager = each->Id();
            }
        }
        // `-limit - 1` below is the least integer, reached without an overflow.
        const int limit = std::numeric_limits<int>::max();

        // The relocations go wrong one by one: no clan given, a villager id at the limit, the clan
        // in which the villager already is, and clans that are none or out of range. The end
        // message claims a win for the Globos, which the long test later tells apart from the real
        // defeat.
        std::vector<Request> forged = {
            SelectFactionRequest(),
            HelloRequest(),
            SpectateRequest(),
            EndGameMessage{{true, Globos, {100, 100, 100, 100, 100}}, {}},
            GameTimeMessage{19.99f},
            PlayerCountMessage{5},
            ConfigMessage{7, "Amber III"},
            QuorumProgressMessage{0, 0},
            PlayerDisconnectedMessage{honest, Tellis},
            VotingResultsMessage{{{{100, 0, 0, 0, 0}, {1, 1, 1, 1, 1}}}},
            TerminateHostMessage(),
            KickMessage{honest},
            KickMessage{HOST_ID},
            StartLoadingRequest(),
            StartLoadingMessage(),
            LoadingFinishedMessage(),
            ClanSelectionMessage{Tellis, hostile},
            ClanSelectionMessage{None, honest},
            ClanSelectionEndedMessage(),
            ModelAddMessage{9999, "VillagerEntity", ""},
            UseAbilityRequest{AbilityId::Motivate, {}},
            UseAbilityRequest{AbilityId(7), {villager}},
            UseAbilityRequest{AbilityId::Motivate, {-limit - 1}},
            UseAbilityRequest{AbilityId::Relocate, {villager}},
            UseAbilityRequest{AbilityId::Relocate, {limit, 1}},
            UseAbilityRequest{AbilityId::Relocate, {villager, ToInt(Tellis)}},
            UseAbilityRequest{AbilityId::Relocate, {villager, ToInt(None)}},
            UseAbilityRequest{AbilityId::Relocate, {villager, -1}},
            UseAbilityRequest{AbilityId::Relocate, {villager, limit}},
        };
        std::vector<int> entities{1, 2, 3};
        if (isInGame) {
            entities.clear();
            for (const auto& [id, entity] : EntitiesOn(0)) entities.push_back(id);
        }
        for (const int entity : entities) {
            // All 64 bits of the mask are set, so the update claims to change each field that a
            // mask can name.
            forged.emplace_back(ModelUpdateMessage{entity, ~std::uint64_t(0), "AAAA"});
            forged.emplace_back(ModelDeleteMessage{entity});
        }
        // The sender's own clan is left out of the votes and pauses, because those would be honest
        // requests. `None` is left out of the pauses, because anybody may end one, and that would
        // change the state in the phase that tests a pause.
        for (const ClanType clan : {Admins, Tellis, Vertis, Novatars, None, Globos}) {
            forged.emplace_back(ClanSelectionRequest{clan});
            if (clan == Globos) continue;
            forged.emplace_back(SubmitVoteRequest{clan, {1, 1}});
            if (clan != None) forged.emplace_back(ManualPauseChangeRequest{clan});
        }
        return forged;
    }

    /// Frames in which no time passes: what was sent arrives and is handled, but nothing moves.
    void StandStill() {
        // The network's clock goes on while the devices step by zero seconds. Frames under way
        // therefore arrive, but the game's own time can't alter the entities that are being
        // compared.
        for (int frame = 0; frame < 12; ++frame) {
            Lan().Advance(FrameSeconds);
            for (TestDevice& device : Devices()) device.Step(0);
        }
    }

    /// Sends every forbidden frame, and expects the host's entities and seats to stay as they were.
    void ExpectForbiddenToChangeNothing(std::string_view phase) {
        // The first standstill lets earlier messages arrive before the snapshot. The second proves
        // that the snapshot holds by itself, since otherwise a difference could not be blamed on
        // the forbidden frames.
        StandStill();
        const Entities before = EntitiesOn(0);
        const std::vector<ClanType> seats = Seats();
        StandStill();
        ASSERT_EQ(EntitiesOn(0), before) << "the host stands still in " << phase;

        for (std::string& frame : Forbidden()) Send(std::move(frame));
        StandStill();
        EXPECT_EQ(EntitiesOn(0), before) << phase;
        EXPECT_EQ(Seats(), seats) << phase;
        // The entities would not show a forged ending or kick that had been passed on, so the
        // honest player's device is asked too.
        EXPECT_FALSE(Player(HONEST).Ending) << phase;
        EXPECT_TRUE(Device(HONEST).Holder()->GetConnection()) << phase;
    }

    /// The clans of the humans, in the order in which they sat down.
    std::vector<ClanType> Seats() {
        // Read from the host's session. A player without a clan counts as `None`, so the length
        // also tells whether somebody has lost the seat.
        std::vector<ClanType> clans;
        for (const SessionParticipant* seat : Host().Get<GameSession>()->HumanPlayers()) {
            clans.push_back(seat->Clan);
        }
        return clans;
    }

    // Asked of the honest player's device and not of the host, so a pause has to have crossed the
    // network to be seen. It is `None` while nobody has paused.
    ClanType PausedBy() {
        return Device(HONEST).Get<Pause::ManualPauseStorage>()->Value()->PauseRequestingClan();
    }
};

TEST_F(HostilePeer, NeitherStartsTheGameNorTakesASeatInTheLobby) {
    for (std::string& frame : Forbidden()) Send(std::move(frame));
    // Gives a start that was wrongly accepted the time to reach the honest device.
    StepSeconds(2);
    EXPECT_FALSE(Device(HONEST).IsInGame());
    // The cast is to a reference and throws if the host's connection is of another type.
    EXPECT_FALSE(dynamic_cast<ServerConnection&>(Host().GetConnection()).Session());

    StartLoading();
    // Three seats, none with a clan: the forged selections have left no trace that shows up once
    // the game loads.
    EXPECT_EQ(Seats(), std::vector(3, None));
    EXPECT_EQ(Host().Get<GameSession>()->HumanPlayers()[HOSTILE]->Player->Id, Device(HOSTILE).Id());
}

TEST_F(HostilePeer, SpeaksForNoOtherClanInAnyPhaseOfTheGame) {
    StartLoading();
    Choose(0, Admins);
    // The honest player doesn't choose yet, which keeps the selection open while the frames are
    // sent. That the Tellis can still be taken afterwards shows that no forgery has seized them.
    Choose(HOSTILE, Globos);
    Settle();
    ExpectForbiddenToChangeNothing("clan selection");
    EXPECT_EQ(Seats(), std::vector({Admins, Globos, None}));
    Choose(HONEST, Tellis);
    Settle();
    ASSERT_EQ(Device(HONEST).Get<LocalSession>()->Clan(), Tellis);
    ExpectForbiddenToChangeNothing("the running game");

    Host().Get<Votes::HostVotesController>()->StartVotesCheat({2, 4});
    Settle();
    {
        // The inbox lives in this block alone, so it covers the forbidden frames and not the real
        // votes further down.
        Inbox<QuorumProgressMessage> progress(Device(HONEST));
        ExpectForbiddenToChangeNothing("a voting");
        EXPECT_THAT(progress, IsEmpty()) << "nobody's points have counted";
    }
    Inbox<VotingResultsMessage> results(Device(HONEST));
    // The points differ from player to player, so a vote counted for the wrong clan would show. A
    // forged vote carries 1 and 1 and would spoil the sums as well.
    for (const auto& [device, clan, points] :
         {std::tuple(0, Admins, 10), {HOSTILE, Globos, 30}, {HONEST, Tellis, 20}}) {
        Device(device).Send(SubmitVoteRequest{clan, {points, -points}});
    }
    Settle();
    // Stops the test here if no result has come, since the next line reads the first one.
    ASSERT_THAT(results, SizeIs(1));
    EXPECT_THAT(results[0].Results[0].VotesPerClan, ElementsAre(10, 30, 20, _, _));
    {
        Inbox<QuorumProgressMessage> progress(Device(HONEST));
        ExpectForbiddenToChangeNothing("the results of a voting");
        EXPECT_THAT(progress, IsEmpty());
    }
    for (int device = 0; device < 3; ++device) Device(device).Send(FinishVotingRequest());
    Settle();
    EXPECT_FALSE(VotesOn(HONEST).IsVotingActive());

    Host().Get<IslandEvents::HostIslandEventsController>()->StartIslandEvent();
    Settle();
    // -1 means that no event is on. The test needs a running one, or the frames would be sent in
    // the wrong phase.
    ASSERT_NE(CurrentEventOn(HONEST), -1);
    ExpectForbiddenToChangeNothing("an island event");
    for (int device = 0; device < 3; ++device) Device(device).Send(ContinueIslandEventRequest());
    Settle();
    EXPECT_EQ(CurrentEventOn(HONEST), -1);

    Device(HONEST).Get<Pause::ClientManualPauseController>()->RequestPauseCommand().Execute(true);
    Settle();
    ASSERT_EQ(PausedBy(), Tellis);
    ExpectForbiddenToChangeNothing("a pause");
    // The same request that `Forgeries` leaves out: it is allowed from a player who didn't ask for
    // the pause.
    Device(HOSTILE).Send(ManualPauseChangeRequest{None});
    Settle();
    EXPECT_EQ(PausedBy(), None) << "anybody may end a pause";

    Device(HONEST).Get<Pause::ISystemPauseController>()->OnSystemPause(true);
    Settle();
    ExpectForbiddenToChangeNothing("a sleeping device's pause");
    // The pause has to end before the game can run on to its defeat.
    Device(HONEST).Get<Pause::ISystemPauseController>()->OnSystemPause(false);
    Settle();

    // The player stays connected after the end, so that it can still send frames then.
    Player(HOSTILE).LeavesAtTheEnd = false;
    Host().Get<IslandResources::HostResourcesController>()->ModifyResource(Vertis, -100);
    RunUntil([&] { return Player(HOSTILE).Ending.has_value(); });
    // A copy taken before the frames are sent. A forged ending that got through would replace the
    // defeat with a win and differ from it.
    const GameScore score = Player(HOSTILE).Ending->GameScore;
    EXPECT_FALSE(score.IsWin);
    for (std::string& frame : Forbidden()) Send(std::move(frame));
    Settle();
    EXPECT_EQ(Player(0).Ending.value().GameScore, score);
    Device(HOSTILE).Leave();
    RunUntil([&] { return !Host().Holder()->GetConnection(); });
}

TEST_F(HostilePeer, OnceKickedNeitherUsesAbilitiesNorKicksOthers) {
    StartLoading();
    ChooseClans();
    // Without this the device would leave by itself, and nothing sent afterwards would test the
    // host.
    Player(HOSTILE).LeavesWhenKicked = false;
    // The request below kicks paused players, so the hostile device has to be paused first.
    Device(HOSTILE).Get<Pause::ISystemPauseController>()->OnSystemPause(true);
    Settle();
    Device(HONEST).Send(KickPausedPlayersRequest());
    Settle();
    ASSERT_EQ(Seats(), std::vector({Admins, Tellis}));
    ASSERT_TRUE(Device(HOSTILE).Holder()->GetConnection()) << "it did not go";

    // Now the honest player is the paused one. If the kicked device's request still counted, it
    // would throw that player out.
    Device(HONEST).Get<Pause::ISystemPauseController>()->OnSystemPause(true);
    Settle();
    // The villager belongs to the honest player's clan. Happiness is the mark that motivating it
    // would leave.
    const int villager = VillagersOf(Tellis)[0]->Id();
    Device(HOSTILE).Send(UseAbilityRequest{AbilityId::Motivate, {villager}});
    Device(HOSTILE).Send(KickPausedPlayersRequest());
    Settle();
    EXPECT_EQ(Seats(), std::vector({Admins, Tellis}));
    EXPECT_NE(VillagersOf(Tellis)[0]->Mood(), VillagerMood::Happy);
    EXPECT_EQ(Host().TakeWarnings("has no seat any more"), 1);
}

TEST(HostilePlayer, UsesAbilitiesNoFasterThanItsCooldownAllows) {
    // Five humans, so that no computer player moves anybody, and a clock that stands still.
    Party party({.Humans = 5});
    party.ChooseClans();
    party.Host().Get<IslandTimeCounter>()->SetTimeScale(0);
    const auto moved = [&] { return party.VillagersOf(Globos).Count(); };
    const int before = moved();

    // The villagers are copied into a vector first, because relocating them changes the set that
    // is being walked through. All requests go out at once, so one at most can fall outside the
    // cooldown.
    for (const Villagers::VillagerPtr& villager : std::vector(party.VillagersOf(Vertis).Items())) {
        party.Device(1).Send(UseAbilityRequest{AbilityId::Relocate, {villager->Id(), 1}});
    }
    party.Settle();
    EXPECT_EQ(moved(), before + 1);
    EXPECT_GT(party.Host().TakeWarnings("too early"), 0);

    // The honest player goes through its own controller and command, as the game does, and not
    // through a bare request.
    auto& honest = *party.Device(2).Get<Abilities::AbilitiesController>();
    for (int use = 0; use < 2; ++use) {
        // Looked up in each round, since the villager of the round before has left the clan.
        const int villager = party.VillagersOf(Vertis, 2)[0]->Id();
        party.Device(2).Do([&] {
            return honest.RelocateCommand().Execute(Abilities::RelocatePayload(villager, Globos));
        });
        // Waits a tenth of a second longer than the cooldown, so that the next use is clearly in
        // time.
        party.StepSeconds(Abilities::AbilitiesProvider::RELOCATE_COOLDOWN + 0.1f);
    }
    // One move from the burst and two from the honest player.
    EXPECT_EQ(moved(), before + 3) << "an honest player's uses all count";
    EXPECT_EQ(party.Host().TakeWarnings("too early"), 0);
}

} // namespace
} // namespace Vornhal::Rules
