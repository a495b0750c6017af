#pragma once

#include <filesystem>

namespace Vornhal {

/// Where the running program lies.
inline std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Vornhal
