#pragma once

// The names of types and enumerators, read at compile time from the compiler's own spelling.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vornhal {
namespace Detail {

/// From "... [with Named = Vornhal::Votes::VotesView]", the last part of the name.
constexpr std::string_view NameInSignature(std::string_view signature) {
    constexpr std::string_view MARK = "Named = ";
    signature.remove_prefix(signature.find(MARK) + MARK.size());
    signature = signature.substr(0, signature.find_first_of(";]"));
    const auto scope =
        signature.rfind("::", signature.ends_with('>') ? signature.find('<') : signature.npos);
    return scope == signature.npos ? signature : signature.substr(scope + 2);
}

template <class Named>
constexpr std::string_view Spell() {
    return NameInSignature(__PRETTY_FUNCTION__);
}

/// Empty for a value that no enumerator has: compilers spell those as a cast or a number.
template <auto Named>
constexpr std::string_view Spell() {
    const std::string_view name = NameInSignature(__PRETTY_FUNCTION__);
    return name[0] >= 'A' && name.find(')') == name.npos ? name : "";
}

template <class Enum, int... VALUES>
constexpr auto SpellAll(std::integer_sequence<int, VALUES...>) {
    return std::array{Spell<static_cast<Enum>(VALUES)>()...};
}

/// Indexed by value. Only enumerators from 0 to 63 are known by name.
template <class Enum>
inline constexpr auto ENUM_NAMES = SpellAll<Enum>(std::make_integer_sequence<int, 64>());

} // namespace Detail

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// The name of a type, without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view NAME = Detail::Spell<T>();
    return NAME;
}

/// Empty when no enumerator has that value.
template <Enumeration Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < Detail::ENUM_NAMES<Enum>.size() ? Detail::ENUM_NAMES<Enum>[index] : "";
}

template <Enumeration Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    const auto& names = Detail::ENUM_NAMES<Enum>;
    const auto found = std::ranges::find(names, name);
    if (name.empty() || found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

/// Every enumerator, by ascending value.
template <Enumeration Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (std::size_t i = 0; i < Detail::ENUM_NAMES<Enum>.size(); ++i) {
        if (!Detail::ENUM_NAMES<Enum>[i].empty()) values.push_back(static_cast<Enum>(i));
    }
    return values;
}

} // namespace Vornhal
