#pragma once

#include <sys/types.h>

#include <string>

namespace Vornhal::Network {

/// A device in a process of its own (see Peer.cpp), killed when this ends.
class PeerProcess {
public:
    /// With no name, it shares the test's own network namespace.
    explicit PeerProcess(const std::string& networkNamespace = "");
    PeerProcess(const PeerProcess&) = delete;
    ~PeerProcess();

    /// Throws if the process has died.
    std::string Ask(const std::string& line);

    /// Repeats a question until it gets the answer hoped for or time is up, and gives the last one.
    std::string Await(const std::string& question, const std::string& answer, double seconds = 20);

    void Signal(int signal);

private:
    pid_t _id = 0;
    int _socket = -1;
};

} // namespace Vornhal::Network
