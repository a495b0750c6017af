/*
 * Turns a link or file into a target string and raises it as an event; without a subscriber,
 * nothing opens.
 */
#include "Engine/Platform/Desktop.h"

#include "Engine/Core/Log.h"

namespace Vornhal {

void Desktop::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("Not opening '{}': it is no web address", url);
        return;
    }
    OpenRequested.Raise(url);
}

void Desktop::OpenFile(const std::filesystem::path& file) {
    // A relative path is resolved against the process's working directory.
    OpenRequested.Raise(std::filesystem::absolute(file).string());
}

} // namespace Vornhal
