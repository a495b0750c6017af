#pragma once

#include "Engine/Meshes/MeshWriter.h"
#include "Engine/Meshes/ModelLibrary.h"

namespace Vornhal {

/// Follows the lines of one model, and of the models that it uses, and merges all into one mesh.
class MeshBuilder {
public:
    static Mesh Build(ModelLibrary& library, const std::string& name);

private:
    /// A colour, which may be a shade of a slot's.
    struct Paint {
        Color Value;
        std::uint8_t Slot = 0;
    };

    /// What a line hands down to the lines inside it.
    struct Context {
        std::string File;
        Matrix Transform{1};
        bool SwapsSides = false;
        std::string Bone;
        MeshWriter::Finish Finish;
        Paint Own;
        std::map<std::string, Paint, std::less<>> Repaints;
        std::uint32_t Seed = 0;
        /// Counts the copies of the nearest line that makes several.
        std::size_t CopyIndex = 0;
        int Depth = 0;
    };

    MeshBuilder(ModelLibrary& library, const std::string& file);

    void AddLines(std::span<const ShapeLine> lines, const Context& context);
    void AddLine(const ShapeLine& line, const Context& outer);
    void AddUse(const ShapeLine& line, const std::string& name, Context context);
    void AddTerrain(const ShapeLine& line, const Context& context);
    void AddSolid(const ShapeLine& line, Solid solid, const Context& context);

    void ReadOptions(const ShapeLine& line, Context& context);
    Paint ReadPaint(const ShapeLine& line, std::string_view word, const Context& context);
    std::uint8_t SlotNumber(const ShapeLine& line, std::string_view name, const std::string& file);
    const Ground& RequireGround(const ShapeLine& line);

    ModelLibrary& _library;
    std::string _file;
    MeshWriter _writer;
};

} // namespace Vornhal
