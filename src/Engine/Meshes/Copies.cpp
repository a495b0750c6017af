/*
 * Works out where the copies of one shape go, by running through a line's clauses from left to
 * right with a growing list of placements. Moves are gathered until a copying keyword or the end
 * of the line, then applied to the whole list; a copying keyword replaces each placement by its
 * copies. The dice are rolled in a fixed order, so one more roll changes what comes after it.
 */
#include "Engine/Meshes/Copies.h"

#include <utility>

#include <glm/gtx/transform.hpp>

namespace Vornhal {
namespace {

using Clause = ShapeLine::Clause;

constexpr float GOLDEN_ANGLE = 2.39996f;
constexpr float SIZE_VARIETY = 0.2f;

/// The moves between two copying keywords.
struct Moves {
    Vector3 Shift{0}, Turn{0}, Scale{1};

    // A repeated keyword replaces the earlier value and does not add to it. A single number for a
    // turn goes about the vertical axis, and two numbers for a shift are x and z.
    void Read(const Clause& clause) {
        const std::vector<float>& n = clause.Numbers;
        if (clause.Keyword == "scale") {
            Scale = clause.Size();
        } else if (clause.Keyword == "rot") {
            Turn = n.size() == 1 ? Vector3(0, n[0], 0) : clause.Size();
        } else {
            Shift = n.size() == 2 ? Vector3(n[0], 0, n[1]) : clause.Size();
        }
    }

    void ApplyTo(std::vector<ShapeCopy>& placements) const {
        const Matrix matrix =
            glm::translate(Shift) * glm::mat4_cast(Math::Euler(Turn)) * glm::scale(Scale);
        // Multiplying from the left moves the group about the common origin, not each copy about
        // itself: a copy at x = 2, scaled by 3 and shifted by 1, ends at 7.
        for (ShapeCopy& placement : placements) placement.Transform = matrix * placement.Transform;
    }
};

/// Turns and scales a copy where it stands, then shifts it over the ground.
ShapeCopy Planted(ShapeCopy placement, Vector2 shift, float radians, float size) {
    // Kept aside because the turn and scale below would also swing and stretch the copy's place;
    // the height stays as it was.
    const Vector4 position = placement.Transform[3] + Vector4(shift.x, 0, shift.y, 0);
    placement.Transform =
        glm::rotate(radians, Math::UP) * glm::scale(Vector3(size)) * placement.Transform;
    placement.Transform[3] = position;
    return placement;
}

/// Fills an ellipse evenly like a sunflower, then shakes the pattern out of it.
std::vector<Vector2> ScatteredSpots(int count, Vector2 radii, Dice& dice) {
    std::vector<Vector2> spots;
    const float start = dice.Spread(Math::PI);
    for (int i = 0; i < count; ++i) {
        const float angle = start + i * GOLDEN_ANGLE + dice.Spread(0.3f);
        // The square root gives each spot an equal share of the area. With four spots the first
        // lies 0.22 to 0.45 of the way out and the last 0.89 to 0.97.
        const float reach = std::sqrt((i + dice.Range(0.2f, 0.8f)) / count);
        spots.push_back(Vector2(std::cos(angle), std::sin(angle)) * reach * radii);
    }
    return spots;
}

/// Puts a copy in the middle of each of `count` equal stretches of a line, its x axis along it.
void CopyAlong(const ShapeCopy& original, int count, std::span<const Vector2> line,
               std::vector<ShapeCopy>& copies) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);

    // Half a stretch in: a line of 10 with two copies gets them at 2.5 and 7.5. If its legs are 4
    // and 6, the second copy stands 3.5 into the second leg, because the rest is carried over.
    float ahead = length / count / 2;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vector2 leg = line[i] - line[i - 1];
        for (; ahead < glm::length(leg); ahead += length / count) {
            const Vector2 spot = line[i - 1] + glm::normalize(leg) * ahead;
            // The minus is there because a positive turn about the vertical axis takes x towards
            // negative z.
            copies.push_back(Planted(original, spot, std::atan2(-leg.y, leg.x), 1));
        }
        ahead -= glm::length(leg);
    }
}

void Copy(const ShapeCopy& original, const Clause& clause, Dice& dice,
          std::vector<ShapeCopy>& copies) {
    const std::string& keyword = clause.Keyword;
    const int count = static_cast<int>(clause.Number(0, 0));
    const auto add = [&](const Matrix& matrix, bool swapsSides = false) {
        // Two mirrorings from right to left cancel out, so the flag flips instead of being set.
        copies.push_back({matrix * original.Transform, original.SwapsSides != swapsSides});
    };
    const auto plant = [&](const std::vector<Vector2>& spots) {
        for (const Vector2& spot : spots) {
            const float turn = dice.Spread(Math::PI);
            copies.push_back(Planted(original, spot, turn, 1 + dice.Spread(SIZE_VARIETY)));
        }
    };

    if (keyword == "mirror" || keyword == "mirrorz") {
        const bool isAcross = keyword == "mirror";
        add(Matrix(1));
        add(glm::scale(isAcross ? Vector3(-1, 1, 1) : Vector3(1, 1, -1)), isAcross);
    } else if (keyword == "repeat") {
        // The first copy stays in place. The original itself is not kept, so a count of 0 leaves
        // nothing.
        for (int i = 0; i < count; ++i) add(glm::translate(clause.Points3(1)[0] * float(i)));
    } else if (keyword == "ring" || keyword == "ringz") {
        // An arc fills both its ends: four copies over 90 degrees stand at 0, 30, 60 and 90. A
        // full ring of four steps by 90 and stops at 270, short of doubling the first. A lone copy
        // must not take the arc's way, which would divide by zero.
        const bool isArc = clause.Numbers.size() > 1 && count > 1;
        const float step = isArc ? clause.Numbers[1] / (count - 1) : 360.f / count;
        const Vector3 axis = keyword == "ring" ? Math::UP : Math::FORWARD;
        for (int i = 0; i < count; ++i) add(glm::rotate(glm::radians(step * i), axis));
    } else if (keyword == "scatter") {
        // Without a third number the ellipse is a circle.
        plant(
            ScatteredSpots(count, {clause.Numbers[1], clause.Number(2, clause.Numbers[1])}, dice));
    } else if (keyword == "spots") {
        plant(clause.Points2(0));
    } else if (count > 0) {
        CopyAlong(original, count, clause.Points2(1), copies);
    }
}

} // namespace

std::vector<ShapeCopy> PlaceCopies(const ShapeLine& line, Dice& dice) {
    std::vector<ShapeCopy> placements(1);
    Moves moves;
    for (const Clause& clause : line.Clauses()) {
        if (clause.Kind == ShapeLine::Role::Move) moves.Read(clause);
        if (clause.Kind != ShapeLine::Role::Copy) continue;

        // Emptying the moves keeps them from being applied again after the next keyword.
        std::exchange(moves, {}).ApplyTo(placements);
        for (const ShapeCopy& original : std::exchange(placements, {})) {
            // Each copying keyword multiplies the list: a mirror followed by a repeat of 3 gives
            // six copies.
            Copy(original, clause, dice, placements);
        }
    }
    // Moves after the last copying keyword shift the finished group as a whole.
    moves.ApplyTo(placements);
    return placements;
}

} // namespace Vornhal
