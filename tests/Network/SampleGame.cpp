/*
 * Provides the small game that network tests play, and the means to fill and compare it.
 * SampleGame binds a factory that makes entities by type name and a Timekeeper that ties the clock
 * to the connection: the end of clan selection starts it, and each new year makes the host send
 * its time. Spawn adds entities on the host, and Snapshot turns those of a device into text.
 */
#include "SampleGame.h"

#include "Network/Replication/Base64.h"
#include "Support/Network/PrivateNetwork.h"

namespace Vornhal::Network {
namespace {

class SampleFactory final : public IModelFactory {
public:
    std::shared_ptr<Model> Create(std::string_view type, int id) override {
        // Tests send an unknown type on purpose and count on this to fail.
        if (type != SampleEntity::TYPE_ID) throw std::invalid_argument(std::string(type));
        return std::make_shared<SampleEntity>(id);
    }
};

class Timekeeper {
public:
    // Both handlers keep references to the connection and the clock, which must therefore outlive
    // this object.
    Timekeeper(IConnection& connection, IslandTimeCounter& clock)
        : _newYear(clock.NewYearStarted.Subscribe([&] {
              // The clock runs on clients too, but only the host may say what time it is.
              if (!connection.IsHost()) return;
              connection.SendRequest(GameTimeMessage{clock.YearsProgress()});
          })),
          _start(connection.On<ClanSelectionEndedMessage>([&] { clock.StartTime(); })) {}

private:
    Subscription _newYear;
    Subscription _start;
};

} // namespace

DeviceSetup SampleGame() {
    return {.Game = [](Container& game) {
        game.BindShared(std::make_shared<IslandTimeSettings>(GAME_DURATION, YEAR_TIME));
        game.Bind<SampleFactory>().As<IModelFactory>();
        // Nothing here asks for the Timekeeper, so it has to be made without being requested.
        game.Bind<Timekeeper>().AtOnce();
    }};
}

std::shared_ptr<SampleEntity> Spawn(TestDevice& host) {
    const auto replicator = host.Get<ModelReplicator>();
    auto entity = std::make_shared<SampleEntity>();
    replicator->SignUpForReplication(entity);
    return entity;
}

std::string Snapshot(TestDevice& device) {
    std::string text = "entities";
    for (const auto& [id, model] : device.Get<ModelMap>()->Map()) {
        const Bytes values = model->GetPatchByMask(Model::ALL_PROPERTIES);
        // Neither the separators nor Base64 contain spaces or line breaks, so the text fits in a
        // one-line answer.
        text += fmt::format(",{}:{}", id, Base64::Encode(values));
    }
    return text;
}

void OnBothMedia::SetUp() {
    // The simulated medium needs no real sockets and runs anywhere.
    if (GetParam() == Medium::Udp) RequirePrivateNetwork();
}

// GoogleTest finds this by its argument type and names the test instances with it.
void PrintTo(Medium medium, std::ostream* out) {
    *out << EnumName(medium);
}

} // namespace Vornhal::Network
