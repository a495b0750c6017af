#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Vornhal {

/// One line of a model file, such as `box 2 1 2 at 0 1 0 wood`: keywords, each with what follows
/// it, and at most one colour. docs/art.md lists the keywords.
class ShapeLine {
public:
    enum class Role { Shape, Move, Copy, Option };

    struct Clause {
        std::string Keyword;
        Role Kind;
        std::vector<std::string> Names;
        std::vector<float> Numbers;

        float Number(std::size_t index, float fallback) const;
        /// One number stands for all three; with two, the first serves x and z.
        Vector3 Size() const;
        std::vector<Vector2> Points2(std::size_t first) const;
        std::vector<Vector3> Points3(std::size_t first) const;
    };

    /// `origin` is the file and line, for reports. Throws for a line that breaks the grammar.
    ShapeLine(std::string_view text, std::string origin);

    std::span<const Clause> Clauses() const { return _clauses; }
    /// The clause that says what to make; a group has none.
    const Clause* Shape() const;
    const Clause* Find(std::string_view keyword) const;
    /// The first number after a keyword.
    float Number(std::string_view keyword, float fallback) const;
    const std::string& ColorWord() const { return _color; }

    /// The same for the same text, so that editing one line does not reshuffle the others.
    std::uint32_t Seed() const { return _seed; }

    [[noreturn]] void Fail(std::string_view reason) const;

    std::vector<ShapeLine> Children;

private:
    std::string _origin;
    std::vector<Clause> _clauses;
    std::string _color;
    std::uint32_t _seed = 0;
};

} // namespace Vornhal
