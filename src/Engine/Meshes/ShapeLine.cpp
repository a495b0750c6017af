/*
 * Splits a line of text into clauses, guided by a table of keywords that says how many names and
 * numbers each takes. A word that is neither keyword nor number becomes the line's colour,
 * unchecked until someone looks it up. Code that reads clauses indexes `Names` and `Numbers`
 * without checks of its own, relying on the table's least counts, so lowering one there means
 * checking its readers.
 */
#include "Engine/Meshes/ShapeLine.h"

#include <charconv>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "Engine/Data/DataNode.h"

namespace Vornhal {
namespace {

using enum ShapeLine::Role;

// Stands for as many as one likes, though a longer list is refused.
constexpr std::size_t MANY = 1000;

/// A keyword takes `Names` words, then from `Least` to `Most` numbers in steps of `Step`.
struct Grammar {
    std::string_view Keyword;
    ShapeLine::Role Kind;
    // `Most` follows `Least` if left out, so `cone` with 2 takes exactly two numbers. `lathe` with
    // 4, MANY, 2 takes 4, 6 or 8, but not 5.
    std::size_t Least = 0, Most = Least, Step = 1, Names = 0;
};

// clang-format off
constexpr Grammar KEYWORDS[] = {
    {"box", Shape, 1, 3},         {"roof", Shape, 3},             {"cyl", Shape, 2, 3},
    {"cone", Shape, 2},           {"ball", Shape, 1, 3},          {"dome", Shape, 1, 2},
    {"gem", Shape, 1, 3},         {"disc", Shape, 1},             {"quad", Shape, 2},
    {"torus", Shape, 2, 3},       {"lathe", Shape, 4, MANY, 2},   {"plate", Shape, 7, MANY, 2},
    {"slab", Shape, 7, MANY, 2},  {"rod", Shape, 7, MANY, 3},     {"path", Shape, 5, MANY, 2},
    {"terrain", Shape},           {"use", Shape, 0, 0, 1, 1},

    {"at", Move, 2, 3},           {"rot", Move, 1, 3, 2},         {"scale", Move, 1, 3},

    {"mirror", Copy},             {"mirrorz", Copy},              {"repeat", Copy, 4},
    {"ring", Copy, 1, 2},         {"ringz", Copy, 1, 2},          {"scatter", Copy, 2, 3},
    {"spots", Copy, 2, MANY, 2},  {"along", Copy, 5, MANY, 2},

    {"sides", Option, 1},         {"taper", Option, 1, 2},        {"bevel", Option, 1},
    {"detail", Option, 1},        {"rough", Option, 1},           {"round", Option},
    {"vary", Option, 1},            {"alpha", Option, 1},
    {"glow", Option, 0, 1},       {"drop", Option},               {"seed", Option, 1},
    {"bone", Option, 0, 0, 1, 1}, {"paint", Option, 0, 0, 1, 2},

    // The lines of a ground.
    {"grid", Shape, 2},           {"coast", Shape, 7, MANY, 2},   {"beach", Shape, 4},
    {"hill", Shape, 4, 5},        {"cover", Shape},               {"above", Option, 1},
    {"below", Option, 1},         {"steep", Option, 1},           {"near", Option, 3},
};
// clang-format on

std::optional<float> ParseNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // from_chars also reads "inf" and "nan", which are turned away here because they would spoil
    // any geometry.
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

} // namespace

float ShapeLine::Clause::Number(std::size_t index, float fallback) const {
    return index < Numbers.size() ? Numbers[index] : fallback;
}

// Needs at least one number. The first fills the gaps: `2` gives 2 2 2, and `2 3` gives 2 3 2.
Vector3 ShapeLine::Clause::Size() const {
    return {Numbers[0], Number(1, Numbers[0]), Number(2, Numbers[0])};
}

// What follows `first` must come in pairs, or the last step reads past the end; the table's step
// of 2 sees to that. Seven numbers with `first` 1 give three points.
std::vector<Vector2> ShapeLine::Clause::Points2(std::size_t first) const {
    std::vector<Vector2> points;
    for (std::size_t i = first; i < Numbers.size(); i += 2) {
        points.emplace_back(Numbers[i], Numbers[i + 1]);
    }
    return points;
}

// As with pairs, but in threes: seven numbers with `first` 1 give two points.
std::vector<Vector3> ShapeLine::Clause::Points3(std::size_t first) const {
    std::vector<Vector3> points;
    for (std::size_t i = first; i < Numbers.size(); i += 3) {
        points.emplace_back(Numbers[i], Numbers[i + 1], Numbers[i + 2]);
    }
    return points;
}

ShapeLine::ShapeLine(std::string_view text, std::string origin) : _origin(std::move(origin)) {
    // The same text gives the same seed wherever it stands, and any edit, even an added space,
    // gives another.
    for (const char letter : text) _seed = _seed * 31 + letter;

    std::istringstream stream{std::string(text)};
    const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    // The loop has no step of its own: each way through it takes at least one word or throws.
    for (auto word = words.begin(); word != words.end();) {
        const Grammar* grammar = std::ranges::find(KEYWORDS, *word, &Grammar::Keyword);
        if (grammar == std::end(KEYWORDS)) {
            // A clause takes all the numbers that follow it, so one met here stands at the start
            // of the line or right after the colour.
            if (ParseNumber(*word)) Fail(fmt::format("{} follows no keyword", *word));
            if (!_color.empty()) {
                Fail(fmt::format("'{}' and '{}' are not keywords, and a line has one colour",
                                 _color, *word));
            }
            _color = *word++;
            continue;
        }
        // Must come before the new clause is added, or a shape would find itself.
        if (grammar->Kind == Role::Shape && Shape()) Fail("a line makes one shape");

        Clause& clause = _clauses.emplace_back(*word++, grammar->Kind);
        // Names are taken as they stand, so even a keyword or a number can serve as one.
        while (clause.Names.size() < grammar->Names) {
            if (word == words.end())
                Fail(fmt::format("a name is missing after '{}'", clause.Keyword));
            clause.Names.push_back(*word++);
        }
        for (; word != words.end() && ParseNumber(*word); ++word) {
            clause.Numbers.push_back(*ParseNumber(*word));
        }
        const std::size_t count = clause.Numbers.size();
        // The least count is tested first, which keeps the unsigned subtraction from wrapping.
        // `rot`, with 1, 3 and 2, takes one or three numbers and refuses two.
        if (count < grammar->Least || count > grammar->Most ||
            (count - grammar->Least) % grammar->Step != 0) {
            Fail(fmt::format("'{}' cannot take {} numbers", clause.Keyword, count));
        }
    }
    // Waits until the whole line is read, as `seed` may stand anywhere in it. A fraction is cut
    // off: 7.9 counts as 7.
    if (const Clause* seed = Find("seed")) _seed = static_cast<int>(seed->Numbers[0]);
}

// The constructor lets in one shape at most, so the first found is the only one. The pointer leads
// into this line and must not outlive it.
const ShapeLine::Clause* ShapeLine::Shape() const {
    const auto found = std::ranges::find(_clauses, Role::Shape, &Clause::Kind);
    return found == _clauses.end() ? nullptr : &*found;
}

// Gives the first of several clauses with the same keyword; the rest are seen only by going
// through them all.
const ShapeLine::Clause* ShapeLine::Find(std::string_view keyword) const {
    const auto found = std::ranges::find(_clauses, keyword, &Clause::Keyword);
    return found == _clauses.end() ? nullptr : &*found;
}

// The fallback serves both a missing clause and one without a number.
float ShapeLine::Number(std::string_view keyword, float fallback) const {
    const Clause* clause = Find(keyword);
    return clause ? clause->Number(0, fallback) : fallback;
}

// Always throws, and callers count on it: what follows a failed check takes for granted that the
// check held.
void ShapeLine::Fail(std::string_view reason) const {
    throw DataError(fmt::format("{}: {}", _origin, reason));
}

} // namespace Vornhal
