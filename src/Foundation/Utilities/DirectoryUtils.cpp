/*
 * Copies folder trees, and cuts paths down to their part from "Assets" on.
 */
#include "Foundation/Utilities/DirectoryUtils.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace Vornhal::DirectoryUtils {

constexpr auto ASSETS_FOLDER = "Assets";

void CopyDirectory(const fs::path& source, const fs::path& destination) {
    if (!fs::is_directory(source)) {
        throw std::invalid_argument("Source directory doesn't exist: " + source.string());
    }
    // Makes missing parents too, whereas `copy` creates only the last level.
    fs::create_directories(destination);
    fs::copy(source, destination, fs::copy_options::recursive);
}

fs::path TrimTillFolderFound(const fs::path& path, const fs::path& folder) {
    fs::path trimmed;
    for (auto part = std::ranges::find(path, folder); part != path.end(); ++part) {
        // A trailing slash yields an empty last component, which is skipped: "C/Assets/Art/"
        // becomes "Assets/Art".
        if (!part->empty()) trimmed /= *part;
    }
    return trimmed.empty() ? path : trimmed;
}

fs::path EnsurePathInsideAssets(const fs::path& path) {
    return TrimTillFolderFound(path, ASSETS_FOLDER);
}

void EnsureDirectoryExists(const fs::path& path) {
    // Matches a whole component, so "MyAssets/Art" creates nothing.
    if (std::ranges::count(path, ASSETS_FOLDER) > 0) fs::create_directories(path);
}

} // namespace Vornhal::DirectoryUtils
