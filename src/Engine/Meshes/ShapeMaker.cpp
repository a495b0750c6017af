/*
 * Turns one parsed line of a model file into a solid. The shape keyword picks a builder from
 * Solids and the line's options fill in its other arguments. The finished corners are then checked
 * and, if the line asks for it, shaken with the dice. The check comes last because points that
 * coincide show up only as NaN in the corners.
 */
#include "Engine/Meshes/ShapeMaker.h"

#include <array>

#include <fmt/format.h>

namespace Vornhal {
namespace {

Solid MakeSmoothSolid(const ShapeLine& line) {
    // The line must have a shape clause, since a group's null would be dereferenced here, and as
    // many numbers as its shape reads below.
    const ShapeLine::Clause& shape = *line.Shape();
    const std::string& kind = shape.Keyword;
    const std::vector<float>& n = shape.Numbers;
    const auto sides = [&](int usual) {
        return std::max(3, static_cast<int>(line.Number("sides", usual)));
    };
    // The outline starts at number 1, because number 0 is the thickness.
    const auto outline = [&] {
        return line.Find("round") ? RoundOff(shape.Points2(1), true) : shape.Points2(1);
    };
    const float taper = line.Number("taper", 1);

    if (kind == "box") {
        const ShapeLine::Clause* clause = line.Find("taper");
        const Vector2 top(taper, clause ? clause->Number(1, taper) : 1);
        return Solids::Box(shape.Size(), top, line.Number("bevel", 0));
    }
    if (kind == "cyl" || kind == "cone") {
        // A cone's radius of 0 shrinks the upper loop to one point; `cyl 1 2` without a third
        // number keeps its radius of 1 at the top.
        const float top = kind == "cone" ? 0 : shape.Number(2, n[0]);
        return Solids::Lathe(std::array{Vector2(n[0], 0), Vector2(top, n[1])}, sides(8));
    }
    if (kind == "quad") {
        const Vector2 half(n[0] / 2, n[1] / 2), across(half.x, -half.y);
        return Solids::Slab(std::array{half, across, -half, -across}, 0);
    }
    if (kind == "disc") {
        // A profile of one point gets two caps and no sides, and the last cap is the one that
        // faces up.
        Solid disc = Solids::Lathe(std::array{Vector2(n[0], 0)}, sides(10));
        disc.Faces = {disc.Faces.back()};
        return disc;
    }
    if (kind == "roof") return Solids::Roof(shape.Size());
    if (kind == "ball") return Solids::Ball(shape.Size(), sides(8));
    if (kind == "dome") return Solids::Dome(n[0], shape.Number(1, n[0]), sides(8));
    if (kind == "gem") return Solids::Gem(shape.Size(), line.Number("detail", 0));
    if (kind == "torus") return Solids::Torus(n[0], n[1], shape.Number(2, 360), sides(10));
    if (kind == "lathe") return Solids::Lathe(shape.Points2(0), sides(8));
    if (kind == "plate") return Solids::Plate(outline(), n[0]);
    if (kind == "slab") return Solids::Slab(outline(), n[0]);
    if (kind == "rod") return Solids::Rod(shape.Points3(1), n[0], n[0] * taper, sides(4));
    if (kind == "path") return Solids::Ribbon(RoundOff(shape.Points2(1), false), n[0]);
    line.Fail(fmt::format("'{}' belongs in a ground", kind));
}

} // namespace

Solid MakeSolid(const ShapeLine& line, Dice& dice) {
    Solid solid = MakeSmoothSolid(line);
    const float roughness = line.Number("rough", 0);
    // What lies flat on the ground stays flat.
    const bool isFlat = line.Find("path") || line.Find("disc") || line.Find("slab");
    for (Vector3& corner : solid.Corners) {
        if (glm::any(glm::isnan(corner))) line.Fail("two points of this shape coincide");
        if (roughness == 0) continue;
        // The braces fix the order of the rolls, x first and z last, which parentheses would not.
        // Faces share corners by index, so moving one opens no gap between the faces that use it.
        corner += Vector3{dice.Spread(roughness), isFlat ? 0 : dice.Spread(roughness),
                          dice.Spread(roughness)};
    }
    return solid;
}

} // namespace Vornhal
