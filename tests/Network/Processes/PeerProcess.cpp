/*
 * Runs a second copy of the test program as a child process and talks to it over one socket pair.
 * The constructor makes one end the child's standard input and output and keeps the other, Ask
 * sends a line and blocks for the line that answers it, and Await polls by asking again. Questions
 * and answers alternate strictly, so one caller at a time may use a peer.
 */
#include "PeerProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "Peer.h"

namespace Vornhal::Network {

PeerProcess::PeerProcess(const std::string& networkNamespace) {
    // Resolved here, since under nsenter the link would name nsenter itself.
    std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe"),
                                   std::string(PEER_FLAG)};
    if (!networkNamespace.empty()) {
        words.insert(words.begin(), {"nsenter", "--net=/run/netns/" + networkNamespace});
    }
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    // These pointers borrow from words, which must stay unchanged until the spawn.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
    posix_spawn_file_actions_t wiring;
    posix_spawn_file_actions_init(&wiring);
    posix_spawn_file_actions_adddup2(&wiring, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&wiring, ends[1], STDOUT_FILENO);
    const int error = posix_spawnp(&_id, arguments[0], &wiring, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&wiring);
    // Without this the parent would hold the child's end open, and a read in Ask would never see
    // the end of a dead peer.
    close(ends[1]);
    _socket = ends[0];
    if (error) throw std::system_error(error, std::generic_category(), words[0]);
}

PeerProcess::~PeerProcess() {
    // SIGKILL also ends a process that SIGSTOP has halted, so the wait below cannot hang on one.
    Signal(SIGKILL);
    waitpid(_id, nullptr, 0);
    close(_socket);
}

std::string PeerProcess::Ask(const std::string& line) {
    // A dead peer must not raise SIGPIPE and end the whole test program; the failed read below
    // reports it instead.
    send(_socket, (line + '\n').data(), line.size() + 1, MSG_NOSIGNAL);
    std::string answer;
    for (char character; read(_socket, &character, 1) == 1; answer += character) {
        if (character == '\n') return answer;
    }
    throw std::runtime_error("The peer died before it answered " + line);
}

std::string PeerProcess::Await(const std::string& question, const std::string& answer,
                               double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::string given = Ask(question);
    while (given != answer && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        given = Ask(question);
    }
    return given;
}

void PeerProcess::Signal(int signal) {
    kill(_id, signal);
}

} // namespace Vornhal::Network
