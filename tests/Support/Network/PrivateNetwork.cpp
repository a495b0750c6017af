/*
 * Tells from an environment variable whether the process is in a private network, and if not can
 * replace it with the same program run through a script.
 */
#include "Support/Network/PrivateNetwork.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace Vornhal {

bool IsInPrivateNetwork() {
    return std::getenv("VORNHAL_PRIVATE_NETWORK") != nullptr;
}

void RestartInPrivateNetwork(char** argv) {
    if (IsInPrivateNetwork()) return;
    std::string script = SOURCE_DIR "/scripts/private-network";
    // A trial run with `true` shows whether the script works here; if not, the program simply goes
    // on as it is.
    if (std::system(fmt::format("'{}' true 2>/dev/null", script).c_str()) != 0) return;

    std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<char*> arguments{script.data(), program.data()};
    // The first argument is skipped because the resolved program path stands in for it.
    for (++argv; *argv; ++argv) arguments.push_back(*argv);
    arguments.push_back(nullptr);
    execv(script.c_str(), arguments.data());
}

void RequirePrivateNetwork() {
    if (IsInPrivateNetwork()) return;
    constexpr auto REASON = "Network namespaces cannot be made here";
    if (std::getenv("VORNHAL_REQUIRE_NAMESPACES")) FAIL() << REASON;
    GTEST_SKIP() << REASON;
}

} // namespace Vornhal
