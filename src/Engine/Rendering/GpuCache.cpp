/*
 * Makes GPU objects on first demand and hands out references to them: programs by variant string,
 * copies of meshes, bitmaps and render textures by their shared original, work targets by name. A
 * lookup that misses builds the object and stores it in a map whose entries stay put, so a
 * reference holds until its entry is erased. Originals are held weakly, and DropUnused erases the
 * copies of those that have died.
 */
#include "Engine/Rendering/GpuCache.h"

#include <sstream>

#include <fmt/format.h>

#include "Engine/Data/Assets.h"

namespace Vornhal {

Gl::Program& GpuCache::UseProgram(const std::string& variant) {
    auto program = _programs.find(variant);
    if (program == _programs.end()) {
        std::istringstream words(variant);
        std::string file, source = "precision highp float;\nprecision highp int;\n";
        words >> file;
        for (std::string macro; words >> macro;) source += fmt::format("#define {}\n", macro);
        source += ReadShader(file + ".glsl");
        // Both stages share one text and differ in the macro that picks their part. GLSL wants
        // #version before anything else, so it is put in front here.
        const auto stage = [&](const char* name) {
            return fmt::format("#version 300 es\n#define {}\n{}", name, source);
        };
        program = _programs.try_emplace(variant, stage("VERTEX"), stage("FRAGMENT")).first;
    }
    program->second.Use();
    return program->second;
}

std::string GpuCache::ReadShader(const std::string& file) const {
    constexpr std::string_view INCLUDE = "#include \"";
    std::istringstream lines(_assets.ReadText("shaders/" + file));
    std::string source;
    for (std::string line; std::getline(lines, line); source += '\n') {
        const bool includes = line.starts_with(INCLUDE);
        // An include must start its line and end at the closing quote, which the - 1 drops:
        // #include "sea.glsl" has 19 characters, and less 10 and 1 that leaves the 8 of the name.
        source += includes
                      ? ReadShader(line.substr(INCLUDE.size(), line.size() - INCLUDE.size() - 1))
                      : line;
    }
    return source;
}

const Gl::Geometry& GpuCache::GeometryOf(const std::shared_ptr<const Mesh>& mesh) {
    if (const auto known = _geometries.find(mesh); known != _geometries.end()) return known->second;

    using enum Gl::Geometry::Attribute::Kind;
    using Vertex = Mesh::Vertex;
    Gl::Geometry geometry(sizeof(Vertex), {{Float, 3, offsetof(Vertex, Position)},
                                           {SignedFraction, 4, offsetof(Vertex, Normal)},
                                           {Fraction, 4, offsetof(Vertex, Rgba)},
                                           {Byte, 3, offsetof(Vertex, Bone)}});
    geometry.Fill(mesh->Vertices, mesh->Indices);
    return _geometries.emplace(mesh, std::move(geometry)).first->second;
}

const Gl::Texture& GpuCache::TextureOf(const std::shared_ptr<const Bitmap>& bitmap) {
    const glm::ivec2 size(bitmap->Width, bitmap->Height);
    // A known bitmap gets its texture back as it is, so pixels changed after the first call are
    // not uploaded again.
    return _textures.try_emplace(bitmap, size, Gl::Texture::Format::Rgba, bitmap->Pixels.data())
        .first->second;
}

const Gl::Target& GpuCache::TargetOf(const std::shared_ptr<const RenderTexture>& texture,
                                     glm::ivec2 size) {
    // A new entry has size 0 by 0, which differs from any real size, so the next line gives it its
    // target.
    Gl::Target& target = _targets[texture];
    if (target.Size() != size) target = Gl::Target(size, Gl::Target::Kind::Color);
    return target;
}

const Gl::Target* GpuCache::FindTarget(const std::shared_ptr<const RenderTexture>& texture) const {
    const auto known = _targets.find(texture);
    return known == _targets.end() ? nullptr : &known->second;
}

const Gl::Target& GpuCache::Scratch(const std::string& name, glm::ivec2 size,
                                    Gl::Target::Kind kind) {
    Gl::Target& target = _scratch[name];
    if (target.Size() != size) target = Gl::Target(size, kind);
    return target;
}

void GpuCache::DropUnused() {
    const auto isOrphan = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(_geometries, isOrphan);
    std::erase_if(_textures, isOrphan);
    std::erase_if(_targets, isOrphan);
}

} // namespace Vornhal
