#pragma once

#include "Network/GameTime/IslandTimeCounter.h"
#include "Network/Replication/ModelReplicator.h"
#include "Support/Network/SampleEntity.h"
#include "Support/Network/TestNetwork.h"

namespace Vornhal::Network {

inline constexpr float YEAR_TIME = 2;
inline constexpr int GAME_DURATION = 20;

/// The least that makes a game: sample entities, and a host who sends the time once a year.
DeviceSetup SampleGame();

/// Makes an entity on the host, and signs it up.
std::shared_ptr<SampleEntity> Spawn(TestDevice& host);

/// Every entity of a device with all its values, as one word that can be compared.
std::string Snapshot(TestDevice& device);

/// For tests that hold alike on the simulated network and on real sockets.
class OnBothMedia : public testing::TestWithParam<Medium> {
protected:
    void SetUp() override;

    TestNetwork _network{SampleGame(), GetParam()};
};

void PrintTo(Medium medium, std::ostream* out);

#define RUN_ON_BOTH_MEDIA(Suite)                                                       \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Medium::Simulated, Medium::Udp), \
                             testing::PrintToStringParamName())

} // namespace Vornhal::Network
