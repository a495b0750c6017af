#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Graphics/RenderTexture.h"
#include "Engine/Images/Bitmap.h"
#include "Engine/Meshes/Mesh.h"
#include "Engine/Rendering/Gl.h"

namespace Vornhal {

class Assets;

/// The GPU's copies of shaders, meshes and pictures. Each is made when first drawn, and kept for as
/// long as its original lives.
class GpuCache {
public:
    explicit GpuCache(Assets& assets) : _assets(assets) {}

    /// Makes a program current. `variant` is a file of assets/shaders, then the macros that it is
    /// built with: "mesh JOINTED".
    Gl::Program& UseProgram(const std::string& variant);

    const Gl::Geometry& GeometryOf(const std::shared_ptr<const Mesh>& mesh);
    const Gl::Texture& TextureOf(const std::shared_ptr<const Bitmap>& bitmap);

    /// Where a camera draws into a render texture, made anew if it had another size.
    const Gl::Target& TargetOf(const std::shared_ptr<const RenderTexture>& texture,
                               glm::ivec2 size);
    /// Null until something was drawn into it.
    const Gl::Target* FindTarget(const std::shared_ptr<const RenderTexture>& texture) const;

    /// A target to work in. Those of one name share it, as long as they want one size.
    const Gl::Target& Scratch(const std::string& name, glm::ivec2 size, Gl::Target::Kind kind);

    void DropUnused();

private:
    template <class Original, class Copy>
    using Copies = std::map<std::weak_ptr<const Original>, Copy, std::owner_less<>>;

    std::string ReadShader(const std::string& file) const;

    Assets& _assets;
    std::map<std::string, Gl::Program> _programs;
    Copies<Mesh, Gl::Geometry> _geometries;
    Copies<Bitmap, Gl::Texture> _textures;
    Copies<RenderTexture, Gl::Target> _targets;
    std::map<std::string, Gl::Target> _scratch;
};

} // namespace Vornhal
