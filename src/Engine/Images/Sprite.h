#pragma once

#include <filesystem>
#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Images/Bitmap.h"

namespace Vornhal {

class DataNode;
struct ReadContext;

/// A shared handle to an SVG or PNG picture, or to none. The file is read when first needed.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::filesystem::path file);

    /// The picture art/<name>.svg or art/<name>.png, shared within this device; or none.
    static Sprite Find(const std::string& name);
    static Sprite FromData(const DataNode& node, const ReadContext& context);

    explicit operator bool() const { return _picture != nullptr; }
    bool operator==(const Sprite& other) const { return File() == other.File(); }

    /// Empty for no picture.
    const std::filesystem::path& File() const;

    /// The size that the file states. Throws when it holds no picture.
    Vector2 Size() const;

    /// The picture stretched to this many pixels. The few sizes last asked for are kept, so asking
    /// again gives the same bitmap.
    std::shared_ptr<const Bitmap> Rasterize(int width, int height) const;

private:
    class Picture;

    std::shared_ptr<Picture> _picture;
};

} // namespace Vornhal
