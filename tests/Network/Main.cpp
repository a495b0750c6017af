/*
 * Runs the network tests, or a peer that serves them when the peer flag is the sole argument.
 */
#include "Processes/Peer.h"
#include "Support/Network/PrivateNetwork.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    Vornhal::RestartInPrivateNetwork(argv);
    if (argc == 2 && argv[1] == Vornhal::Network::PEER_FLAG) return Vornhal::Network::RunPeer();

    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
