/*
 * Checks how a host's entities are mirrored on a client. The fixture starts a game on two devices
 * and notes each update and deletion that reaches the client as a line of text; additions are not
 * noted. Tests change entities on the host, call Settle to let the network run, and compare the
 * lines it hands back, so both the content and the order of the messages count.
 */
#include "Network/Replication/Base64.h"
#include "SampleGame.h"

namespace Vornhal::Network {
namespace {

using testing::ElementsAre;

class Replication : public testing::Test {
protected:
    Replication() {
        _network.StartGame(2);
        // Runs before the subscription below, so that messages from the start of the game stay out
        // of the record.
        _network.StepSeconds(0.1f);
        _listening =
            Client().GetConnection().RequestReceived.Subscribe([this](const Request& request) {
                if (const auto* update = request.As<ModelUpdateMessage>()) {
                    _traffic.push_back(fmt::format("update {} {:b}", update->Id, update->Mask));
                } else if (const auto* deletion = request.As<ModelDeleteMessage>()) {
                    _traffic.push_back(fmt::format("delete {}", deletion->Id));
                }
            });
    }

    TestDevice& Host() { return _network.Host(); }
    TestDevice& Client() { return _network.Device(1); }
    // Throws for an id the client does not have.
    auto Mirror(int id) { return Client().Get<ModelMap>()->GetById<SampleEntity>(id); }

    std::vector<std::string> Settle() {
        _network.StepSeconds(0.1f);
        // Leaves the record empty, so each call returns just what came since the last one.
        return std::exchange(_traffic, {});
    }

    TestNetwork _network{SampleGame()};
    std::vector<std::string> _traffic;
    // Declared last and so destroyed first, before the record and the network that its handler
    // uses.
    Subscription _listening;
};

TEST_F(Replication, SendsEachEntityOnceAFrameWithItsLatestValues) {
    const auto clan = Spawn(Host());
    clan->Counter.SetValue(1);
    clan->Counter.SetValue(2);
    clan->Leader.SetValue(Spawn(Host()));
    // The mask names the changed properties in binary, Counter as bit 0 and Leader as bit 7. Two
    // values for Counter make one update, and the second entity, unchanged since it was added,
    // gets none.
    EXPECT_THAT(Settle(), ElementsAre("update 1 10000001"));
    EXPECT_EQ(Mirror(1)->Counter.Value(), 2);
    EXPECT_EQ(Mirror(1)->Leader.Value(), Mirror(2));
    EXPECT_THAT(Settle(), ElementsAre());
}

TEST_F(Replication, ChangesGoOutAheadOfADeletionAndWhenAskedFor) {
    const auto first = Spawn(Host()), second = Spawn(Host());
    Settle();
    // Kept from here on, as Mirror(1) throws after the deletion.
    const auto mirror = Mirror(1);
    Host().Do([&] {
        second->IsHappy.SetValue(true);
        second->NotifyNeedsReplication();
        second->NotifyNeedsReplication();
        first->Counter.SetValue(9);
        first->Dispose();
    });

    // The notified entity goes first, with IsHappy as bit 2. The disposed one still sends its last
    // Counter before it is deleted. The second notification found nothing left to send, hence the
    // single warning below.
    EXPECT_THAT(Settle(), ElementsAre("update 2 100", "update 1 1", "delete 1"));
    EXPECT_EQ(Host().TakeWarnings("Model 2 was not modified"), 1);
    EXPECT_TRUE(mirror->IsDisposed());
    EXPECT_EQ(mirror->Counter.Value(), 9);
    EXPECT_THAT([&] { Mirror(1); }, FailsWith("id:1 was not present"));
}

TEST_F(Replication, AClientMeetsAnEntityBeforeItsValuesArrive) {
    const auto setUp = Host().Get<ModelReplicator>()->ModelExtended.Subscribe(
        [](const auto& model) { static_cast<SampleEntity&>(*model).Counter.SetValue(5); });
    std::vector<int> seen;
    const auto watching = Client().Get<ModelReplicator>()->ModelExtended.Subscribe(
        [&](const auto& model) { seen.push_back(Mirror(model->Id())->Counter.Value()); });
    const auto entity = Spawn(Host());
    // Signing up the same object again changes nothing, whereas another object with its id is
    // refused.
    Host().Get<ModelReplicator>()->SignUpForReplication(entity);
    const auto impostor = std::make_shared<SampleEntity>(entity->Id());
    EXPECT_THAT([&] { Host().Get<ModelReplicator>()->SignUpForReplication(impostor); },
                FailsWith("2 different objects added with the same Id"));

    // No update was needed, so the 5 came with the addition itself, yet the client's handler still
    // saw 0.
    EXPECT_THAT(Settle(), ElementsAre());
    EXPECT_THAT(seen, ElementsAre(0));
    EXPECT_EQ(Mirror(1)->Counter.Value(), 5);
}

TEST_F(Replication, NonsenseFromTheHostIsLoggedAndTheMirrorGoesOn) {
    const auto entity = Spawn(Host());
    const auto patch = [](int value) {
        return Base64::Encode(BitConverterExtended::GetBytes(value));
    };
    const std::string whole = Base64::Encode(entity->GetPatchByMask(Model::ALL_PROPERTIES));
    // The first three carry a valid buffer, so the id or the type alone is at fault. "AA==" is one
    // byte where Counter needs four, and the last three hold values that their properties must
    // refuse.
    for (const Request& nonsense : std::vector<Request>{
             ModelAddMessage{1, "SampleEntity", whole}, ModelAddMessage{0, "SampleEntity", whole},
             ModelAddMessage{7, "Dragon", whole}, ModelAddMessage{7, "SampleEntity", "?!"},
             ModelUpdateMessage{1, 0b1, "AA=="}, ModelUpdateMessage{1, 0b10, patch(6)},
             ModelUpdateMessage{1, 0b1000, patch(INT32_MAX)},
             ModelUpdateMessage{1, 0b100000, patch(INT32_MAX)}}) {
        Host().Send(nonsense);
        Settle();
        EXPECT_EQ(Client().TakeErrors("Could not replicate model"), 1);
    }
    // An unknown id is no error: these two messages together leave one warning.
    Host().Send(ModelUpdateMessage{8, 1, patch(1)});
    Host().Send(ModelDeleteMessage{8});
    entity->Counter.SetValue(3);
    Settle();

    EXPECT_EQ(Client().TakeWarnings("Failed to locate model with id: 8"), 1);
    // The nonsense was sent past the replicator and never touched the host's entity, so equal
    // snapshots show that none of it stuck to the mirror.
    EXPECT_EQ(Snapshot(Client()), Snapshot(Host()));
}

} // namespace
} // namespace Vornhal::Network
