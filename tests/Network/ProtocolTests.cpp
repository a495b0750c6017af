/*
 * Pins the formats that devices exchange: the JSON envelope with its numeric type id, the Base64
 * text, and the binary room announcement. Expected messages are put together by Envelope and by
 * hand, not by the encoder under test, so a changed id, field name or number format shows up as a
 * mismatch. Each format is tried in both directions and then with input that must be refused, for
 * which message and announcement parsers give an empty result and Base64::Decode throws.
 */
#include <gmock/gmock.h>

#include "Network/Protocol/NetworkMessage.h"
#include "Network/Replication/Base64.h"
#include "Network/Rooms/RoomAnnouncement.h"

namespace Vornhal::Network {
namespace {

// The payload is JSON carried as a string inside JSON, so its quotes and backslashes are escaped
// once more: id 4 with {"Count":3} gives {"_id":4,"_payload":"{\"Count\":3}"}. Other characters
// pass unchanged, so a payload must hold no raw control characters.
std::string Envelope(int id, std::string_view payload) {
    std::string escaped;
    for (const char character : payload) {
        if (character == '"' || character == '\\') escaped += '\\';
        escaped += character;
    }
    return fmt::format(R"({{"_id":{},"_payload":"{}"}})", id, escaped);
}

// Uses different clans so that entries land at telling places in the flat arrays of the expected
// JSON. The strong vote for Vertis, clan 3 with two counters per clan, is at 3 * 2 + 1 = 7, and
// the relocation of Globos and Admins, clans 1 and 0 in a table of five by five, is at 1 * 5 + 0 =
// 5.
EndGameMessage SampleEnding() {
    GameStatistics statistics(0, {});
    statistics.AddResourcesSnapshot(PerClan<float>{50, 50, 50, 50, 0.1f});
    statistics.AddEventImpact(ClanType::Globos, -7);
    statistics.AddProductivityForClan(ClanType::Novatars, 2.5f);
    statistics.AddStrongVoteInFavor(ClanType::Vertis);
    statistics.AddRelocationEvent(ClanType::Globos, ClanType::Admins);
    return {{false, ClanType::Tellis, {1, 2.25f, 0, 4, 5}}, statistics};
}

TEST(Protocol, EveryTypeHasItsIdAndItsJson) {
    // The place in this list is the id of the type, so the order matters and a row put in the
    // middle shifts all that follow. Several values sit at a limit: UINT64_MAX would be rounded if
    // it passed through a double, and 4.0000005 is the short text of the next float above 4.
    const std::vector<std::pair<Request, std::string>> typesById{
        {PingRequest(), "{}"},
        {SelectFactionRequest(), "{}"},
        {SampleEnding(),
         R"({"_gameScore":{"_isWin":false,"_clan":2,"_resources":[1,2.25,0,4,5]},)"
         R"("_gameStatistics":{"_historySamples":1,"_eventImpacts":[0,-7,0,0,0],)"
         R"("_productivityHistory":[0,0,0,0,2.5],"_votesInFavor":[0,0,0,0,0,0,0,1,0,0],)"
         R"("_relocateHistory":[0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
         R"("_resourceHistory":[50,50,50,50,0.1]}})"},
        {GameTimeMessage{4.0000005f}, R"({"YearsProgress":4.0000005})"},
        {PlayerCountMessage{3}, R"({"Count":3})"},
        {ConfigMessage{INT32_MAX, "Möwe \"II\""},
         R"({"Seed":2147483647,"RoomName":"Möwe \"II\""})"},
        {SpectateRequest(), "{}"},
        {ContinueIslandEventRequest(), "{}"},
        {SubmitVoteRequest{ClanType::Vertis, {10, -3}}, R"({"Clan":3,"Votes":[10,-3]})"},
        {FinishVotingRequest(), "{}"},
        {HelloRequest(), "{}"},
        {UseAbilityRequest{AbilityId::Relocate, {7}}, R"({"Id":1,"Payload":[7]})"},
        {QuorumProgressMessage{32, 3}, R"({"ClansMask":32,"CountMissing":3})"},
        {PlayerDisconnectedMessage{UINT32_MAX, ClanType::None},
         R"({"NetworkId":4294967295,"Clan":5})"},
        {VotingResultsMessage{{{{1, 2}, {}}}},
         R"({"Results":[{"VotesPerClan":[1,2],"ReactionsPerClan":[]}]})"},
        {TerminateHostMessage(), "{}"},
        {ManualPauseChangeRequest{ClanType::Globos}, R"({"RequestingClan":1})"},
        {SystemPauseChangeRequest{true}, R"({"IsPaused":true})"},
        {KickPausedPlayersRequest(), "{}"},
        {KickMessage{2}, R"({"PlayerId":2})"},
        {StartLoadingRequest(), "{}"},
        {StartLoadingMessage(), "{}"},
        {LoadingFinishedRequest(), "{}"},
        {LoadingFinishedMessage(), "{}"},
        {ModelAddMessage{1, "RootEntity", "/w=="},
         R"({"Id":1,"Type":"RootEntity","Buffer":"/w=="})"},
        {ModelUpdateMessage{1, UINT64_MAX, ""},
         R"({"Id":1,"Mask":18446744073709551615,"Buffer":""})"},
        {ModelDeleteMessage{9}, R"({"Id":9})"},
        {ClanSelectionRequest{ClanType::Novatars}, R"({"Clan":4})"},
        {ClanSelectionMessage{ClanType::Tellis, 3}, R"({"ClanType":2,"PlayerId":3})"},
        {ClanSelectionEndedMessage(), "{}"},
    };
    // Stops a type from being added to the protocol without a row here.
    ASSERT_EQ(typesById.size(), DataExchangeProtocol::COUNT);

    for (int id = 0; const auto& [request, payload] : typesById) {
        const std::string text = Envelope(id++, payload);
        EXPECT_EQ(NetworkMessage::Encode(request), text);
        const std::optional<Request> decoded = NetworkMessage::Decode(text);
        ASSERT_TRUE(decoded) << text;
        // Encoding the decoded message again shows that no field was lost or altered on the way
        // in.
        EXPECT_EQ(NetworkMessage::Encode(*decoded), text);
    }
}

TEST(Protocol, ReadsFieldsByNameInAnyOrder) {
    // The payload comes before the id, brackets inside a string must not count as nesting, the
    // unknown field is passed over, and the missing ClansMask stays 0.
    const auto request = NetworkMessage::Decode(
        R"( {"_payload": "{\"Extra\": \"[[[[[[[[[[\", \"CountMissing\": 2}", "_id": 12} )");
    ASSERT_TRUE(request && request->Is<QuorumProgressMessage>());
    EXPECT_EQ(request->As<QuorumProgressMessage>()->CountMissing, 2);
    EXPECT_EQ(request->As<QuorumProgressMessage>()->ClansMask, 0);
}

TEST(Protocol, DropsMalformedFrames) {
    // Deep enough to exhaust the stack of a parser that recurses without a limit.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    // Most rows break one rule each. Ids end at 29, so 30 is the first unknown one, and 256 would
    // turn into the valid id 0 if it were cut to a byte. 2147483648 is one more than an int holds,
    // 1e39 is beyond a float, and clan 6 lies past None, which is 5. The last row claims two
    // billion samples without any history to go with them.
    for (const std::string& text : std::vector<std::string>{
             "",
             "[]",
             "\xff\xfe",
             deep,
             R"({"_id":0})",
             R"({"_id":0,"_payload":{}})",
             R"({"_id":"0","_payload":"{}"})",
             Envelope(30, "{}"),
             Envelope(256, "{}"),
             Envelope(-1, "{}"),
             Envelope(0, "{"),
             Envelope(0, "null"),
             Envelope(0, R"({"Extra":)" + deep + "}"),
             Envelope(4, R"({"Count":"3"})"),
             Envelope(4, R"({"Count":1.5})"),
             Envelope(4, R"({"Count":2147483648})"),
             Envelope(3, R"({"YearsProgress":1e39})"),
             Envelope(3, R"({"YearsProgress":true})"),
             Envelope(5, R"({"RoomName":null})"),
             Envelope(17, R"({"IsPaused":1})"),
             Envelope(19, R"({"PlayerId":-1})"),
             Envelope(27, R"({"Clan":6})"),
             Envelope(27, R"({"Clan":-1})"),
             Envelope(11, R"({"Id":2})"),
             Envelope(8, R"({"Votes":[[1]]})"),
             Envelope(2, R"({"_gameScore":{"_resources":[1]}})"),
             Envelope(2, R"({"_gameStatistics":{"_historySamples":2000000000}})")}) {
        // Cut short, since the nested rows run to more than 100,000 characters.
        EXPECT_FALSE(NetworkMessage::Decode(text)) << text.substr(0, 100);
    }
}

TEST(Base64, IsTheStandardOneAndStrict) {
    // The lengths cover two, one and no padding characters, and the bytes fb ff give the values 62
    // and 63, which are written as + and /.
    for (const auto& [plain, text] : std::map<std::string, std::string>{{"", ""},
                                                                        {"f", "Zg=="},
                                                                        {"fo", "Zm8="},
                                                                        {"foobar", "Zm9vYmFy"},
                                                                        {"\xfb\xff", "+/8="}}) {
        const Bytes bytes(plain.begin(), plain.end());
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // In turn: padding left out, too much of it, padding in the middle, a line break, and nothing
    // but padding.
    for (const char* text : {"Zg", "Z===", "Z=g=", "Zm9\n", "===="}) {
        EXPECT_THROW(Base64::Decode(text), std::invalid_argument) << text;
    }
}

TEST(RoomAnnouncement, HasItsLayoutAndSkipsWhatDoesNotFitIt) {
    // Three little-endian integers of four bytes come before the name: a fixed start, the 1 given
    // below, and the length of the name. The ö is sent as a single question mark, so the length is
    // 6, although the name takes 7 bytes in UTF-8.
    const Bytes datagram{9, 3, 0, 0, 1, 0, 0, 0, 6, 0, 0, 0, 'M', '?', 'w', 'e', ' ', 'V'};
    EXPECT_EQ((RoomAnnouncement{1, "Möwe V"}.Compose()), datagram);
    EXPECT_EQ(RoomAnnouncement::Parse(datagram).value().Name, "M?we V");

    // Each shorter piece, from 0 to 17 bytes, either cuts the header or holds less of the name
    // than its length promises.
    for (std::size_t size = 0; size < datagram.size(); ++size) {
        EXPECT_FALSE(RoomAnnouncement::Parse(std::span(datagram).first(size))) << size;
    }
    // Differs from a valid announcement with an empty name in its first byte alone.
    EXPECT_FALSE(RoomAnnouncement::Parse(Bytes{8, 3, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    // The length is -1 or 4294967295, depending on the sign, and neither fits the datagram.
    EXPECT_FALSE(RoomAnnouncement::Parse(Bytes{9, 3, 0, 0, 1, 0, 0, 0, 255, 255, 255, 255}));
}

} // namespace
} // namespace Vornhal::Network
