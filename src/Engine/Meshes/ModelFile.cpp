/*
 * Sorts the entries of a model file into parts, slots, bones and a ground. Lines are split into
 * clauses here but not yet given shape, and each carries its place in the file, so that later
 * failures can name it. Groups may nest to any depth, as `ReadLines` calls itself for the lines
 * inside.
 */
#include "Engine/Meshes/ModelFile.h"

#include "Engine/Data/Reader.h"

namespace Vornhal {
namespace {

ShapeLine ReadLine(const DataNode& text) {
    return {text.Text(), text.Where()};
}

/// A single line, or a list of lines and of groups: `- line: [lines inside it]`.
std::vector<ShapeLine> ReadLines(const DataNode& node) {
    if (node.IsScalar()) return {ReadLine(node)};
    std::vector<ShapeLine> lines;
    for (const DataNode& item : node.Items()) {
        if (item.IsScalar()) {
            lines.push_back(ReadLine(item));
            continue;
        }
        // A group with several heads gives several lines, each with its own children.
        for (const auto& [head, inside] : item.Entries()) {
            lines.push_back(ReadLine(head));
            lines.back().Children = ReadLines(inside);
        }
    }
    return lines;
}

} // namespace

ModelFile ModelFile::FromData(const DataNode& root, const ReadContext& context) {
    ModelFile file;
    for (const auto& [key, value] : root.Entries()) {
        const std::string& name = key.Text();
        if (name == "shapes") {
            file.Parts[""] = ReadLines(value);
        } else if (name == "parts") {
            for (const auto& part : value.Entries())
                file.Parts[part.Name()] = ReadLines(part.Value);
        } else if (name == "slots") {
            for (const auto& slot : value.Entries())
                file.Slots.emplace_back(slot.Name(), ReadLine(slot.Value));
        } else if (name == "bones") {
            for (const auto& bone : value.Entries()) {
                file.Bones.push_back({bone.Name(), Read<Vector3>(bone.Value, context)});
            }
        } else if (name == "undersides") {
            file.KeepsUndersides = Read<bool>(value, context);
        } else if (name == "ground" && value.IsScalar()) {
            // Plain text names another file, so even a ground of a single line must be written as
            // a list.
            file.GroundFile = value.Text();
        } else if (name == "ground") {
            file.GroundLines = ReadLines(value);
        } else {
            // An unknown key fails, so a misspelt one cannot silently lose its shapes.
            key.Fail(fmt::format("a model file has no '{}'", name));
        }
    }
    return file;
}

} // namespace Vornhal
