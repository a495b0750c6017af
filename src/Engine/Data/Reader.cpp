/*
 * Turns nodes into plain values, with one `ReadPlain` specialisation for each type that
 * `PlainValue` admits. The numeric ones rest on `ParseNumber`, which fails at the node's file and
 * line; vectors apply it to each axis, and a rotation is read as a vector first. Only colours use
 * the context, to look up names in the assets.
 */
#include "Engine/Data/Reader.h"

#include <charconv>

#include "Engine/Data/Assets.h"

namespace Vornhal {
namespace {

template <class Number>
Number ParseNumber(std::string_view text, const DataNode& node, auto... base) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
    // Both tests are needed: `12px` parses as 12 without an error but leaves `stop` before `px`,
    // while a number out of range sets `error`.
    if (error != std::errc() || stop != end) {
        const char* kind = std::is_integral_v<Number> ? "whole number" : "number";
        node.Fail(fmt::format("'{}' is no {}", text, kind));
    }
    return value;
}

template <class Vector>
Vector ReadVector(const DataNode& node) {
    if (node.IsScalar()) return Vector(ParseNumber<float>(node.Text(), node));
    // A null node counts as an empty list, so it fails on the count.
    if (std::ssize(node.Items()) != Vector::length()) {
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) {
        vector[i] = ParseNumber<float>(node.Items()[i].Text(), node);
    }
    return vector;
}

Color ParseHexColor(std::string_view digits, const DataNode& node) {
    if (digits.size() != 6 && digits.size() != 8) node.Fail("expected #rrggbb or #rrggbbaa");
    const auto value = ParseNumber<std::uint32_t>(digits, node, 16);
    // With eight digits the low byte is the opacity: `33669980` splits into 0x336699 and 0x80,
    // which gives 128 / 255, about 0.5.
    return digits.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 255) / 255.f);
}

} // namespace

template <>
bool ReadPlain(const DataNode& node, const ReadContext&) {
    if (node.Text() != "true" && node.Text() != "false") node.Fail("expected true or false");
    return node.Text() == "true";
}

template <>
int ReadPlain(const DataNode& node, const ReadContext&) {
    return ParseNumber<int>(node.Text(), node);
}

template <>
float ReadPlain(const DataNode& node, const ReadContext&) {
    return ParseNumber<float>(node.Text(), node);
}

template <>
std::string ReadPlain(const DataNode& node, const ReadContext&) {
    return node.IsNull() ? "" : node.Text();
}

template <>
Vector2 ReadPlain(const DataNode& node, const ReadContext&) {
    return ReadVector<Vector2>(node);
}

template <>
Vector3 ReadPlain(const DataNode& node, const ReadContext&) {
    return ReadVector<Vector3>(node);
}

template <>
Vector4 ReadPlain(const DataNode& node, const ReadContext&) {
    return ReadVector<Vector4>(node);
}

template <>
Quaternion ReadPlain(const DataNode& node, const ReadContext&) {
    return Math::Euler(ReadVector<Vector3>(node));
}

template <>
Color ReadPlain(const DataNode& node, const ReadContext& context) {
    const std::string_view text = node.Text();
    const auto slash = text.find('/');
    // `ink/0.5` has its slash at 3, so the name is `ink` and the opacity `0.5`. Without a slash,
    // `npos` makes `substr` take the whole text.
    const std::string name(text.substr(0, slash));
    const auto color =
        name.starts_with('#') ? ParseHexColor(name.substr(1), node) : context.Files.FindColor(name);
    if (!color) node.Fail(fmt::format("unknown colour '{}'", name));
    if (slash == text.npos) return *color;
    return color->WithAlpha(ParseNumber<float>(text.substr(slash + 1), node));
}

template <>
DataNode ReadPlain(const DataNode& node, const ReadContext&) {
    return node;
}

} // namespace Vornhal
