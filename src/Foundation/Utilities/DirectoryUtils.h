#pragma once

#include <filesystem>

/// File operations for content tools.
namespace Vornhal::DirectoryUtils {

/// Copies a whole tree. Throws when the source is missing or a target file exists.
void CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& destination);

/// The path from its first component named `folder` on; unchanged when it has none.
std::filesystem::path TrimTillFolderFound(const std::filesystem::path& path,
                                          const std::filesystem::path& folder);

std::filesystem::path EnsurePathInsideAssets(const std::filesystem::path& path);

/// Creates the path's missing directories, provided that it leads through "Assets".
void EnsureDirectoryExists(const std::filesystem::path& path);

} // namespace Vornhal::DirectoryUtils
