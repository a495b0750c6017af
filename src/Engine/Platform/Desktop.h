#pragma once

#include <filesystem>
#include <string>

#include "Engine/Reactive/Event.h"

namespace Vornhal {

/// Hands links and files to the user's own programs. Only a real window carries the requests out,
/// and never through a shell.
class Desktop {
public:
    /// Anything but a web address is refused with a warning.
    void OpenUrl(const std::string& url);
    void OpenFile(const std::filesystem::path& file);

    /// With a web address or an absolute path, neither of which can pass for an option.
    Event<const std::string&> OpenRequested;
};

} // namespace Vornhal
