/*
 * Draws and saves bitmaps through cairo by laying a surface straight over a bitmap's own pixels.
 * As the two disagree on the order of colours, DrawWithCairo swaps red and blue after drawing, and
 * SavePng does so before writing.
 */
#include "Engine/Images/Drawing.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Vornhal {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Cairo keeps blue where a bitmap keeps red.
void SwapRedAndBlue(Bitmap& bitmap) {
    for (auto& pixel : bitmap.Pixels) std::swap(pixel.r, pixel.b);
}

// The surface only borrows the pixels, so the bitmap must outlive it and its vector must not be
// resized meanwhile.
Surface SurfaceOver(Bitmap& bitmap) {
    auto* bytes = reinterpret_cast<unsigned char*>(bitmap.Pixels.data());
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.Width,
                                                bitmap.Height, bitmap.Width * 4),
            cairo_surface_destroy};
}

} // namespace

Bitmap DrawWithCairo(int width, int height, const std::function<void(cairo_t*)>& draw) {
    Bitmap bitmap(std::max(width, 1), std::max(height, 1));
    {
        // The inner scope destroys the context and then the surface, so that cairo is done with
        // the pixels before they are swapped.
        const Surface surface = SurfaceOver(bitmap);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(
            cairo_create(surface.get()), cairo_destroy);
        draw(context.get());
    }
    SwapRedAndBlue(bitmap);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    Bitmap copy = *this;
    SwapRedAndBlue(copy);
    const auto status = cairo_surface_write_to_png(SurfaceOver(copy).get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(
            fmt::format("Cannot write {}: {}", file.string(), cairo_status_to_string(status)));
    }
}

} // namespace Vornhal
