#pragma once

#include <filesystem>

#include "Engine/Data/Reader.h"

namespace Vornhal {

/// A rendered sound, or none. A file gives its name within the audio folder: `ui/click`.
class AudioClip {
public:
    static AudioClip FromData(const DataNode& node, const ReadContext& context);

    explicit operator bool() const { return !_file.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::filesystem::path& File() const { return _file; }

    /// In seconds.
    float Length() const { return _length; }

private:
    std::filesystem::path _file;
    float _length = 0;
};

} // namespace Vornhal
