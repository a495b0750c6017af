#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Vornhal {

/// A picture in main memory: rows from the top, colours premultiplied by their alpha.
struct Bitmap {
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;

        bool operator==(const Pixel&) const = default;
    };

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height)
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height) {}

    Pixel& At(int column, int row) { return Pixels[row * Width + column]; }
    const Pixel& At(int column, int row) const { return Pixels[row * Width + column]; }

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace Vornhal
