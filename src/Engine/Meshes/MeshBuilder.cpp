/*
 * Turns a named model into one mesh by walking its lines depth first. A line is placed once per
 * copy, and each copy gets its own `Context`, which passes down to the lines inside it but not to
 * its siblings. Solids are made in their own space, moved into the model's, painted and handed to
 * the one writer that the whole walk shares. `_file` stays the file of the model being built,
 * while `Context::File` follows a `use` into other files.
 */
#include "Engine/Meshes/MeshBuilder.h"

#include <charconv>

#include <fmt/format.h>

#include "Engine/Data/Assets.h"
#include "Engine/Meshes/Copies.h"
#include "Engine/Meshes/ShapeMaker.h"

namespace Vornhal {
namespace {

// Ends a `use` that leads back to itself before the stack runs out. Plain nesting counts too, so
// lines nested deeper than this fail in the same way.
constexpr int DEEPEST_NESTING = 32;

/// One of "red|white|blue", in turn.
std::string_view Choose(std::string_view choices, std::size_t index) {
    // Two bars mean three choices, so in "red|white|blue" index 4 becomes 1, "red|" is cut off and
    // "white" is left.
    for (index %= std::ranges::count(choices, '|') + 1; index > 0; --index) {
        choices.remove_prefix(choices.find('|') + 1);
    }
    return choices.substr(0, choices.find('|'));
}

/// Darker below 1; towards white above.
Color Shaded(Color color, float shade) {
    // A shade of 0.5 is halfway to black and 1.5 is halfway to white.
    return shade < 1 ? Color::Lerp(Color::BLACK, color, shade)
                     : Color::Lerp(color, Color::WHITE, shade - 1);
}

// Text with anything left over is refused: "1.5x" stops at the x. `number` may have been changed
// even so, and counts only when this returns true.
template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& number, Base... base) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    return error == std::errc() && end == text.end();
}

// Only the last letter decides: "ArmL" becomes "ArmR", and a name that ends otherwise comes back
// as it is.
std::string OtherSide(std::string bone) {
    if (bone.ends_with('L') || bone.ends_with('R')) bone.back() = bone.back() == 'L' ? 'R' : 'L';
    return bone;
}

} // namespace

Mesh MeshBuilder::Build(ModelLibrary& library, const std::string& name) {
    if (!library.Has(name)) throw DataError(fmt::format("There is no model '{}'", name));
    const ModelLibrary::Name model(name);
    // This reference stays good while a `use` loads more files, since the library keeps them in a
    // std::map.
    const ModelFile& file = library.File(model.File);

    MeshBuilder builder(library, model.File);
    // Numbered before any shape is read, so the mesh lists the file's slots in the file's order,
    // even those that no shape uses.
    for (const auto& [slot, line] : file.Slots) builder.SlotNumber(line, slot, model.File);
    builder.AddLines(file.Parts.at(model.Part), {.File = model.File});
    return builder._writer.Take();
}

MeshBuilder::MeshBuilder(ModelLibrary& library, const std::string& file)
    : _library(library), _file(file), _writer(library.File(file).KeepsUndersides) {}

void MeshBuilder::AddLines(std::span<const ShapeLine> lines, const Context& context) {
    for (const ShapeLine& line : lines) AddLine(line, context);
}

void MeshBuilder::AddLine(const ShapeLine& line, const Context& outer) {
    if (outer.Depth > DEEPEST_NESTING) line.Fail("this model uses itself");
    const ShapeLine::Clause* shape = line.Shape();
    if (!shape && line.Children.empty()) line.Fail("this line makes no shape");

    // The outer seed differs from copy to copy, so the same line can come out differently in each.
    // Placements are made before the loop, and each copy draws its seed before its solid; another
    // order would give other shapes.
    Dice dice(line.Seed() + outer.Seed);
    const std::vector<ShapeCopy> placements = PlaceCopies(line, dice);
    for (std::size_t i = 0; i < placements.size(); ++i) {
        Context context = outer;
        ++context.Depth;
        context.Seed = dice.Roll();
        // The copy's own placement acts first, then the outer one.
        context.Transform = outer.Transform * placements[i].Transform;
        // A swap inside a swap cancels out, so a left bone is left again.
        context.SwapsSides = outer.SwapsSides != placements[i].SwapsSides;
        // A line with a single placement keeps the outer index. A "red|blue" box inside a line
        // with three copies is thus red, blue, red.
        if (placements.size() > 1) context.CopyIndex = i;
        // Comes after the transform and the copy index are set, because `drop` reads the one and
        // colours read the other.
        ReadOptions(line, context);

        if (shape && shape->Keyword == "use") {
            AddUse(line, shape->Names[0], context);
        } else if (shape && shape->Keyword == "terrain") {
            AddTerrain(line, context);
        } else if (shape) {
            AddSolid(line, MakeSolid(line, dice), context);
        }
        AddLines(line.Children, context);
    }
}

// The context is taken by value, so the change of file does not reach the lines inside the `use`
// line. A part of the current file is preferred to another file of the same name.
void MeshBuilder::AddUse(const ShapeLine& line, const std::string& name, Context context) {
    std::string part = name;
    if (!_library.File(context.File).Parts.contains(name)) {
        if (!_library.Has(name)) line.Fail(fmt::format("there is no model '{}'", name));
        const ModelLibrary::Name other(name);
        context.File = other.File;
        part = other.Part;
    }
    AddLines(_library.File(context.File).Parts.at(part), context);
}

void MeshBuilder::AddTerrain(const ShapeLine& line, const Context& context) {
    for (const auto& [cover, faces] : RequireGround(line).Patches()) {
        // A fresh copy for each cover, so that one cover's options do not colour the next.
        Context covered = context;
        ReadOptions(*cover, covered);
        AddSolid(*cover, faces, covered);
    }
}

void MeshBuilder::AddSolid(const ShapeLine& line, Solid solid, const Context& context) {
    // Only a `path` follows the ground, corner by corner, and it stays as made where there is
    // none. The ground is that of the model being built, even if the line comes from another file.
    const Ground* ground = line.Find("path") ? _library.GroundOf(_file) : nullptr;
    for (Vector3& corner : solid.Corners) {
        corner = context.Transform * Vector4(corner, 1);
        if (ground) corner.y += ground->HeightAt({corner.x, corner.z});
    }
    // A mirroring transform has a negative determinant and turns clockwise faces the other way
    // round. They are flipped back before the writer takes their normals.
    if (glm::determinant(context.Transform) < 0) solid.Flip();

    MeshWriter::Finish finish = context.Finish;
    // Opacity comes from `alpha` alone; whatever the colour itself holds is replaced.
    finish.Paint = context.Own.Value.WithAlpha(context.Finish.Paint.A);
    finish.Slot = context.Own.Slot;
    if (!context.Bone.empty()) {
        finish.Bone =
            _writer.BoneNumber(context.SwapsSides ? OtherSide(context.Bone) : context.Bone);
        if (finish.Bone == 0) line.Fail("this model has too many bones");
    }
    // Separate dice for the shades of faces, so that a change of `vary` does not disturb the dice
    // that shape solids.
    Dice dice(context.Seed);
    _writer.Add(solid, finish, dice);
}

void MeshBuilder::ReadOptions(const ShapeLine& line, Context& context) {
    // The colour is read first, wherever it stands in the line, so `paint leaf own` means this
    // line's colour.
    if (!line.ColorWord().empty()) context.Own = ReadPaint(line, line.ColorWord(), context);
    for (const ShapeLine::Clause& clause : line.Clauses()) {
        const std::string& keyword = clause.Keyword;
        if (keyword == "bone") {
            context.Bone = clause.Names[0];
        } else if (keyword == "paint") {
            // The right side is evaluated before the entry is made. So `paint leaf leaf*0.5`
            // darkens the outer `leaf` instead of finding a new, empty one.
            context.Repaints[clause.Names[0]] = ReadPaint(line, clause.Names[1], context);
        } else if (keyword == "alpha") {
            context.Finish.Paint.A = clause.Numbers[0];
        } else if (keyword == "glow") {
            context.Finish.Glow = clause.Number(0, 1);
        } else if (keyword == "vary") {
            context.Finish.Variety = clause.Numbers[0];
        } else if (keyword == "drop") {
            // Column 3 holds the position in the model's space. The shape is raised as a whole, by
            // the height under its origin, and so are the lines inside it.
            Vector4& position = context.Transform[3];
            position.y += RequireGround(line).HeightAt({position.x, position.z});
        }
    }
}

MeshBuilder::Paint MeshBuilder::ReadPaint(const ShapeLine& line, std::string_view word,
                                          const Context& context) {
    // With "red|blue*0.5", copy 1 gets the word "blue*0.5", then the name "blue" and the shade
    // 0.5.
    word = Choose(word, context.CopyIndex);
    const std::string_view name = word.substr(0, word.find('*'));
    float shade = 1;
    if (name != word && !ParseWhole(word.substr(name.size() + 1), shade)) {
        line.Fail(fmt::format("'{}' needs a number after its star", word));
    }

    Paint paint;
    std::uint32_t rgb = 0;
    // Repaints are looked up before anything else, so a `use` line can replace even a plain
    // palette colour inside the part.
    if (const auto repaint = context.Repaints.find(name); repaint != context.Repaints.end()) {
        paint = repaint->second;
    } else if (name == "own") {
        paint = context.Own;
    } else if (name.starts_with('$')) {
        // `SlotNumber` and this method call each other; the check there for a leading `$` ends the
        // round.
        paint.Slot = SlotNumber(line, name.substr(1), context.File);
    } else if (name.size() == 8 && name.starts_with("0x") && ParseWhole(name.substr(2), rgb, 16)) {
        paint.Value = Color::Hex(rgb);
    } else if (const auto color = _library.Files().FindColor(std::string(name))) {
        paint.Value = *color;
    } else {
        line.Fail(fmt::format("'{}' is neither a keyword nor a colour of the palette", name));
    }
    paint.Value = Shaded(paint.Value, shade);
    return paint;
}

std::uint8_t MeshBuilder::SlotNumber(const ShapeLine& line, std::string_view name,
                                     const std::string& file) {
    // The model being built is asked first, so its slot wins over one of the same name in the file
    // that the line comes from.
    for (const std::string& declaring : {_file, file}) {
        for (const auto& [slot, first] : _library.File(declaring).Slots) {
            if (slot != name) continue;
            if (first.ColorWord().starts_with('$')) first.Fail("a slot starts with a plain colour");
            // The empty context keeps repaints and copies out of a slot's default, which must not
            // depend on where the slot is first met.
            const Material material{ReadPaint(first, first.ColorWord(), {}).Value,
                                    first.Number("glow", 0)};
            if (const std::uint8_t number = _writer.SlotNumber({slot, material})) return number;
            line.Fail("this model has too many slots");
        }
    }
    line.Fail(fmt::format("there is no slot '{}'", name));
}

// Asks for the ground of the model being built, so a part that uses `drop` takes the ground of
// whichever model uses it.
const Ground& MeshBuilder::RequireGround(const ShapeLine& line) {
    const Ground* ground = _library.GroundOf(_file);
    if (!ground) line.Fail(fmt::format("the model {} has no ground", _file));
    return *ground;
}

} // namespace Vornhal
