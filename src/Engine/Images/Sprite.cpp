/*
 * Finds SVG and PNG pictures, reads them on demand and draws them at the sizes asked for. A Sprite
 * is a shared handle to a Picture, which reads its file at the first call of Size or Draw and
 * keeps some finished bitmaps. Find stores its sprites by name in KnownSprites, so all who ask for
 * one name share a Picture and its bitmaps.
 */
#include "Engine/Images/Sprite.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Runtime.h"
#include "Engine/Data/Assets.h"
#include "Engine/Images/Drawing.h"

namespace Vornhal {
namespace {

struct KnownSprites {
    std::map<std::string, Sprite> ByName;
};

} // namespace

// After a successful read just one of _svg and _png is set. Both stay null when reading throws, so
// the next call tries the file again.
class Sprite::Picture {
public:
    explicit Picture(std::filesystem::path file) : File(std::move(file)) {}

    const std::filesystem::path File;

    Vector2 Size() {
        if (!_svg && !_png) File.extension() == ".png" ? ReadPng() : ReadSvg();
        return _size;
    }

    std::shared_ptr<const Bitmap> Rasterize(int width, int height) {
        const auto kept = std::ranges::find_if(_bitmaps, [&](const auto& bitmap) {
            return bitmap->Width == width && bitmap->Height == height;
        });
        // The list runs from the least to the most recently used. With sizes A, B and C kept,
        // asking for A leaves B, C, A.
        if (kept != _bitmaps.end()) {
            std::rotate(kept, kept + 1, _bitmaps.end());
            return _bitmaps.back();
        }
        // The front is the size unused for longest. Whoever still holds that bitmap keeps it alive
        // through the shared pointer.
        if (_bitmaps.size() == KEPT_SIZES) _bitmaps.erase(_bitmaps.begin());
        return _bitmaps.emplace_back(std::make_shared<Bitmap>(Draw(width, height)));
    }

private:
    static constexpr std::size_t KEPT_SIZES = 6;

    void ReadPng() {
        decltype(_png) png(cairo_image_surface_create_from_png(File.c_str()), _png.get_deleter());
        // Cairo reports a failed read through the surface's status; it does not return null.
        if (const auto status = cairo_surface_status(png.get())) {
            Fail(cairo_status_to_string(status));
        }
        _size = {cairo_image_surface_get_width(png.get()),
                 cairo_image_surface_get_height(png.get())};
        _png = std::move(png);
    }

    void ReadSvg() {
        GError* error = nullptr;
        decltype(_svg) svg(rsvg_handle_new_from_file(File.c_str(), &error), _svg.get_deleter());
        if (!svg) {
            // Fail throws, so the message is copied and the error freed before it is called.
            const std::string reason = error->message;
            g_error_free(error);
            Fail(reason);
        }
        gboolean hasViewBox = false;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(svg.get(), nullptr, nullptr, nullptr, nullptr,
                                             &hasViewBox, &viewBox);
        if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) Fail("it has no viewBox");
        _size = {viewBox.width, viewBox.height};
        _svg = std::move(svg);
    }

    Bitmap Draw(int width, int height) {
        // This also makes sure that the file has been read before the lambda chooses between _svg
        // and _png.
        const Vector2 size = Size();
        return DrawWithCairo(width, height, [&](cairo_t* context) {
            // From here on, drawing uses the picture's own units. A picture of 50 by 100 asked for
            // at 200 by 200 is scaled by 4 across and by 2 down.
            cairo_scale(context, width / size.x, height / size.y);
            if (_svg) {
                const RsvgRectangle viewport{0, 0, size.x, size.y};
                rsvg_handle_render_document(_svg.get(), context, &viewport, nullptr);
                return;
            }
            cairo_set_source_surface(context, _png.get(), 0, 0);
            // Scaling blends neighbouring pixels. Repeating the outermost ones keeps transparency
            // from bleeding in at the edges.
            cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
            cairo_paint(context);
        });
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", File.string(), reason));
    }

    std::unique_ptr<RsvgHandle, void (*)(void*)> _svg{nullptr, g_object_unref};
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> _png{nullptr,
                                                                      cairo_surface_destroy};
    Vector2 _size{};
    /// The one used last is at the back.
    std::vector<std::shared_ptr<const Bitmap>> _bitmaps;
};

Sprite::Sprite(std::filesystem::path file) : _picture(std::make_shared<Picture>(std::move(file))) {}

Sprite Sprite::Find(const std::string& name) {
    // A new name gets an empty entry here. It stays empty while no file is found, so later calls
    // look again.
    Sprite& sprite = Use<KnownSprites>().ByName[name];
    for (const char* extension : {".svg", ".png"}) {
        if (sprite) break;
        if (const auto file = Use<Assets>().Find("art/" + name + extension)) sprite = Sprite(*file);
    }
    return sprite;
}

Sprite Sprite::FromData(const DataNode& node, const ReadContext&) {
    if (node.IsNull()) return {};
    if (Sprite sprite = Find(node.Text())) return sprite;
    node.Fail(fmt::format("there is no picture art/{}.svg", node.Text()));
}

const std::filesystem::path& Sprite::File() const {
    // Sprites without a picture compare equal, since each of them gives this empty path.
    static const std::filesystem::path NONE;
    return _picture ? _picture->File : NONE;
}

Vector2 Sprite::Size() const {
    return _picture ? _picture->Size() : Vector2{};
}

std::shared_ptr<const Bitmap> Sprite::Rasterize(int width, int height) const {
    return _picture ? _picture->Rasterize(std::max(width, 1), std::max(height, 1)) : nullptr;
}

} // namespace Vornhal
