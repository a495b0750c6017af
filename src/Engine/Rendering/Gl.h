#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"

/// Owners of OpenGL objects. They all need the context in which they were made to be current.
namespace Vornhal::Gl {

/// The name of one object, which is deleted with its handle.
class Handle {
public:
    using Deleter = void (*)(unsigned);

    Handle() = default;
    Handle(unsigned name, Deleter deleter) : _name(name), _deleter(deleter) {}
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_name, other._name);
        std::swap(_deleter, other._deleter);
        return *this;
    }
    ~Handle() {
        if (_name) _deleter(_name);
    }

    operator unsigned() const { return _name; }

private:
    unsigned _name = 0;
    Deleter _deleter = nullptr;
};

/// A shader program. A mistake in its source is thrown.
class Program {
public:
    Program(const std::string& vertexSource, const std::string& fragmentSource);

    /// Makes it current, which `Set` relies on.
    void Use() const;

    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vector2 value);
    void Set(const char* uniform, Vector3 value);
    void Set(const char* uniform, Vector4 value);
    void Set(const char* uniform, std::span<const Vector4> values);
    void Set(const char* uniform, const Matrix& value);

private:
    int Locate(const char* uniform);

    Handle _program;
    std::map<std::string, int, std::less<>> _locations;
};

/// A two-dimensional texture. Colours are sampled bilinearly.
class Texture {
public:
    enum class Format { Rgba, Red, Depth, ShadowDepth };

    Texture() = default;
    /// `pixels` may be null. Their first row is the one at v = 0.
    Texture(glm::ivec2 size, Format format, const void* pixels = nullptr);

    void Bind(int unit) const;
    /// From now on it is read through a shadow sampler.
    void CompareDepths(bool isFiltered) const;
    glm::ivec2 Size() const { return _size; }
    unsigned Name() const { return _texture; }

private:
    Handle _texture;
    glm::ivec2 _size{};
};

/// Somewhere to draw: the window, or textures.
class Target {
public:
    enum class Kind { Color, ColorAndDepth, Multisampled, Shadow };

    Target() = default;
    Target(glm::ivec2 size, Kind kind);
    static Target Window(glm::ivec2 size);

    /// Draws into all of it from now on.
    void Bind() const;
    /// Copies the colours, and the depths if asked, resolving samples and stretching to fit.
    void CopyTo(const Target& other, bool withDepth = false) const;
    /// RGBA, the bottom row first.
    std::vector<std::uint8_t> Read() const;

    glm::ivec2 Size() const { return _size; }
    const Texture& Colors() const { return _colors; }
    const Texture& Depths() const { return _depths; }

private:
    glm::ivec2 _size{};
    Handle _framebuffer;
    Texture _colors;
    Texture _depths;
    Handle _colorSamples;
    Handle _depthSamples;
};

/// Vertices and the indices of their triangles.
class Geometry {
public:
    struct Attribute {
        enum class Kind { Float, SignedFraction, Fraction, Byte };
        Kind Type;
        int Count;
        std::size_t Offset;
    };

    /// The attributes take the shader's locations in order.
    Geometry(std::size_t stride, std::initializer_list<Attribute> attributes);

    template <class Vertex>
    void Fill(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
        FillBytes(std::as_bytes(std::span(vertices)), indices);
    }

    void Draw() const { Draw(0, _indexCount); }
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    void FillBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    Handle _array;
    Handle _vertices;
    Handle _indices;
    std::size_t _indexCount = 0;
};

/// Everything about how triangles land on the target, set in one go so that no pass inherits any.
struct State {
    enum class Depth { Ignore, Test, TestAndWrite, Overwrite };

    Depth DepthMode = Depth::Ignore;
    /// Blends premultiplied colours.
    bool Blends = false;
    bool CullsBackFaces = false;

    void Apply() const;
};

/// Clears the bound target to a colour and to the far plane.
void Clear(Vector4 color);
/// Covers the bound target, for a program whose vertex stage is that of screen.glsl.
void DrawScreen();
/// Keeps drawing within an area of pixels, or with none lets it go anywhere again.
void Scissor(const std::optional<Rect>& area);
/// Lets the driver begin on what it has been given so far.
void Flush();
/// Waits until everything has been drawn.
void Finish();

} // namespace Vornhal::Gl
