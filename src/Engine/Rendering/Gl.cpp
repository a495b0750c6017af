/*
 * Wraps the GL objects that the renderer uses in owning types, and sets the global state around
 * them. A `Program` takes uniforms while it is in use, a `Target` collects attachments for
 * drawing, and a `Geometry` is filled and then drawn in ranges of indices. GL keeps its bindings
 * globally, so most calls here leave something bound, and the order of calls matters. Failed
 * shaders and incomplete targets throw.
 */
#include "Engine/Rendering/Gl.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace Vornhal::Gl {
namespace {

constexpr int SAMPLES = 4;
constexpr int MAX_LOG_LENGTH = 2048;

/// Calls one of the `glGen...` functions for a single name.
template <class Generate>
unsigned NewName(Generate generate) {
    unsigned name = 0;
    generate(1, &name);
    return name;
}

Handle NewBuffer() {
    return {NewName(glGenBuffers), [](unsigned name) { glDeleteBuffers(1, &name); }};
}

// Works on the framebuffer that is bound at the moment, as `AttachTexture` does, so `Target` binds
// itself before calling either. The returned handle must be kept as long as the framebuffer uses
// the buffer.
Handle AttachSamples(glm::ivec2 size, GLenum format, GLenum attachment) {
    Handle buffer(NewName(glGenRenderbuffers),
                  [](unsigned name) { glDeleteRenderbuffers(1, &name); });
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

Texture AttachTexture(glm::ivec2 size, Texture::Format format, GLenum attachment) {
    Texture texture(size, format);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
    return texture;
}

void AttachStage(unsigned program, GLenum stage, const std::string& source) {
    // The handle deletes the shader on leaving, even by an exception. GL keeps an attached shader
    // alive until its program is gone.
    const Handle shader(glCreateShader(stage), [](unsigned name) { glDeleteShader(name); });
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    int isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char log[MAX_LOG_LENGTH] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("A shader does not compile: {}", log));
    }
    glAttachShader(program, shader);
}

void SetFilter(GLenum filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

/// GL takes an offset into the bound buffer in the place of a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void Enable(GLenum capability, bool isEnabled) {
    isEnabled ? glEnable(capability) : glDisable(capability);
}

} // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : _program(glCreateProgram(), [](unsigned name) { glDeleteProgram(name); }) {
    // If a stage throws, `_program` is already constructed, so its handle still releases the
    // program.
    AttachStage(_program, GL_VERTEX_SHADER, vertexSource);
    AttachStage(_program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_program);

    int isLinked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[MAX_LOG_LENGTH] = "";
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("A shader does not link: {}", log));
    }
}

void Program::Use() const {
    glUseProgram(_program);
}

// GL sets uniforms on the program in use, so `Use` must come before this and the other overloads.
void Program::Set(const char* uniform, int value) {
    glUniform1i(Locate(uniform), value);
}

void Program::Set(const char* uniform, float value) {
    glUniform1f(Locate(uniform), value);
}

void Program::Set(const char* uniform, Vector2 value) {
    glUniform2f(Locate(uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vector3 value) {
    glUniform3f(Locate(uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Vector4 value) {
    Set(uniform, std::span(&value, 1));
}

void Program::Set(const char* uniform, std::span<const Vector4> values) {
    // The span must not be empty, since `front` is read from it.
    glUniform4fv(Locate(uniform), values.size(), glm::value_ptr(values.front()));
}

void Program::Set(const char* uniform, const Matrix& value) {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

int Program::Locate(const char* uniform) {
    const auto known = _locations.find(std::string_view(uniform));
    if (known != _locations.end()) return known->second;
    // A uniform that the linked program lacks is remembered as -1, which GL silently ignores when
    // it is set.
    return _locations[uniform] = glGetUniformLocation(_program, uniform);
}

Texture::Texture(glm::ivec2 size, Format format, const void* pixels)
    : _texture(NewName(glGenTextures), [](unsigned name) { glDeleteTextures(1, &name); }),
      _size(size) {
    const auto store = [&](GLenum stored, GLenum channels, GLenum type) {
        // Null pixels only reserve the storage, as for textures that will be drawn into.
        glTexImage2D(GL_TEXTURE_2D, 0, stored, size.x, size.y, 0, channels, type, pixels);
    };
    Bind(0);
    // Rows are packed without gaps. With GL's default of 4, a one-channel picture 5 pixels wide
    // would be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    switch (format) {
    case Format::Rgba: store(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE); break;
    case Format::Red: store(GL_R8, GL_RED, GL_UNSIGNED_BYTE); break;
    case Format::Depth: store(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT); break;
    case Format::ShadowDepth:
        store(GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT);
        break;
    }
    // Depths can be filtered only while they are being compared.
    SetFilter(format == Format::Depth || format == Format::ShadowDepth ? GL_NEAREST : GL_LINEAR);
    // Keeps filtering at an edge from blending in the opposite one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture);
}

void Texture::CompareDepths(bool isFiltered) const {
    Bind(0);
    // From now on a shadow sampler gets the result of a comparison instead of a depth. Linear
    // filtering then blends neighbouring results into a soft edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    SetFilter(isFiltered ? GL_LINEAR : GL_NEAREST);
}

Target::Target(glm::ivec2 size, Kind kind)
    : _size(size), _framebuffer(NewName(glGenFramebuffers), [](unsigned name) {
          glDeleteFramebuffers(1, &name);
      }) {
    Bind();
    switch (kind) {
    case Kind::ColorAndDepth:
        _depths = AttachTexture(size, Texture::Format::Depth, GL_DEPTH_ATTACHMENT);
        // A target with both is a colour target with depths added.
        [[fallthrough]];
    case Kind::Color:
        _colors = AttachTexture(size, Texture::Format::Rgba, GL_COLOR_ATTACHMENT0);
        break;
    case Kind::Multisampled:
        _colorSamples = AttachSamples(size, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        _depthSamples = AttachSamples(size, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
        break;
    case Kind::Shadow:
        // Shadows need depths alone, so there is no colour attachment.
        _depths = AttachTexture(size, Texture::Format::ShadowDepth, GL_DEPTH_ATTACHMENT);
        break;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("Cannot draw into {}x{} pixels.", size.x, size.y));
    }
}

Target Target::Window(glm::ivec2 size) {
    // GL's own framebuffer stands for the window, so none is generated, and the size has to be
    // told.
    Target window;
    window._size = size;
    return window;
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // The viewport is not part of a framebuffer, so it must follow each change of target.
    glViewport(0, 0, _size.x, _size.y);
}

void Target::CopyTo(const Target& other, bool withDepth) const {
    // Leaves this target bound for reading and the other for drawing, with the old viewport, so
    // `Bind` is needed before the next draw. Depths can be copied only between equal sizes,
    // because GL allows no linear filter for them; resolving samples needs equal sizes too.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other._framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, other._size.x, other._size.y,
                      GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0),
                      _size == other._size ? GL_NEAREST : GL_LINEAR);
}

std::vector<std::uint8_t> Target::Read() const {
    std::vector<std::uint8_t> pixels(4 * _size.x * _size.y);
    Bind();
    // The bottom row comes first. Four bytes a pixel always satisfy GL's default row alignment, so
    // no padding appears.
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

Geometry::Geometry(std::size_t stride, std::initializer_list<Attribute> attributes)
    : _array(NewName(glGenVertexArrays), [](unsigned name) { glDeleteVertexArrays(1, &name); }),
      _vertices(NewBuffer()),
      _indices(NewBuffer()) {
    // The vertex array remembers the index buffer and the attribute layout, which is why `Draw`
    // has to bind nothing else.
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);

    using Kind = Attribute::Kind;
    unsigned location = 0;
    for (const auto& [kind, count, offset] : attributes) {
        const GLenum type = kind == Kind::Float            ? GL_FLOAT
                            : kind == Kind::SignedFraction ? GL_BYTE
                                                           : GL_UNSIGNED_BYTE;
        // Fractions are normalised: an unsigned byte of 255 reaches the shader as 1.
        const bool isFraction = kind == Kind::SignedFraction || kind == Kind::Fraction;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, isFraction, stride, BufferOffset(offset));
    }
}

void Geometry::FillBytes(std::span<const std::byte> vertices,
                         std::span<const std::uint32_t> indices) {
    // Geometry filled once is taken as static; a refill marks it as changing often. A fill without
    // indices leaves the count at 0, so the next one counts as a first fill again.
    const GLenum usage = _indexCount == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindVertexArray(_array);
    // Unlike the index buffer, this binding is not kept by the vertex array, so it is restored by
    // hand before the upload.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
    _indexCount = indices.size();
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(_array);
    // GL wants the offset in bytes: first index 6 becomes 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

void State::Apply() const {
    // Every setting is written each time, so nothing is left over from an earlier pass. GL writes
    // depths only while the test is enabled, so `Ignore` neither tests nor writes, `Test` tests
    // without writing, and `Overwrite` passes always and writes.
    Enable(GL_DEPTH_TEST, DepthMode != Depth::Ignore);
    glDepthMask(DepthMode != Depth::Test);
    glDepthFunc(DepthMode == Depth::Overwrite ? GL_ALWAYS : GL_LEQUAL);
    Enable(GL_BLEND, Blends);
    // For premultiplied colours: the result is the source plus what its alpha lets through. An
    // alpha of 0 therefore purely adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Enable(GL_CULL_FACE, CullsBackFaces);
    glFrontFace(GL_CW);
}

void Clear(Vector4 color) {
    // `glClear` obeys the depth mask, which a pass with `Depth::Test` leaves off; the old depths
    // would then survive.
    glDepthMask(GL_TRUE);
    glClearColor(color.x, color.y, color.z, color.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void DrawScreen() {
    glBindVertexArray(0);
    // No attributes are supplied, so the vertex shader has to place the four corners by their
    // index.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void Scissor(const std::optional<Rect>& area) {
    Enable(GL_SCISSOR_TEST, area.has_value());
    if (!area) return;
    constexpr float LARGEST = 1 << 15;
    // Clamped before the conversion, since a huge or infinite float does not fit an int. Edges are
    // rounded rather than sizes, so neighbouring areas meet exactly: 10.4 to 20.6 becomes 10 to
    // 21.
    const glm::ivec2 low = glm::round(glm::clamp(area->Min, 0.f, LARGEST));
    // An inverted area becomes an empty one, as GL rejects negative sizes.
    const glm::ivec2 high =
        glm::max(low, glm::ivec2(glm::round(glm::clamp(area->Max, 0.f, LARGEST))));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

void Flush() {
    glFlush();
}

void Finish() {
    // Waits until all commands are done, whereas `Flush` only sends them on their way.
    glFinish();
}

} // namespace Vornhal::Gl
