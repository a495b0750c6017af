/*
 * Turns a Request into JSON text and back. A frame is an object with _id, the number of the type,
 * and _payload, a string that holds the body as JSON of its own. DataExchangeProtocol::Visit picks
 * the body type by id, and the Write and Read templates recurse through its fields. Decode gives
 * nullopt for a frame that does not fit.
 */
#include "Network/Protocol/NetworkMessage.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "Network/Protocol/WireFields.h"

namespace Vornhal::Network::NetworkMessage {
namespace {

/// Floats are parsed as floats, so that they come back exactly and one too large is an error.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// The envelope and the payload are measured apart, since the payload's brackets lie inside a
// string of the envelope.
constexpr int DEEPEST_NESTING = 8;

// The highest number that Read accepts for the enum. A value added behind it must take its place
// here, and a further enum type in a message needs its own overload.
constexpr int LastValueOf(ClanType) {
    return static_cast<int>(ClanType::None);
}

constexpr int LastValueOf(AbilityId) {
    return static_cast<int>(AbilityId::Relocate);
}

// The string test must come before the range test, as a std::string is a range too and would be
// written as an array.
template <class T>
void Write(std::string& out, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        Write(out, static_cast<int>(value));
    } else if constexpr (std::same_as<T, float>) {
        // JSON has no NaN or infinity, so either is sent as 0.
        out += fmt::to_string(std::isfinite(value) ? value : 0.f);
    } else if constexpr (std::integral<T>) {
        out += fmt::format("{}", value);
    } else if constexpr (std::same_as<T, std::string>) {
        // Invalid UTF-8 becomes the replacement character instead of causing an exception.
        out += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    } else if constexpr (std::same_as<T, GameStatistics>) {
        Write(out, value.GetRecord());
    } else if constexpr (std::ranges::range<T>) {
        out += '[';
        for (const char* separator = ""; const auto& element : value) {
            out += std::exchange(separator, ",");
            Write(out, element);
        }
        out += ']';
    } else {
        out += '{';
        const char* separator = "";
        ForEachField(value, [&](const char* key, const auto& field) {
            out += fmt::format("{}\"{}\":", std::exchange(separator, ","), key);
            Write(out, field);
        });
        out += '}';
    }
}

void Require(bool condition) {
    if (!condition) throw std::invalid_argument("malformed frame");
}

/// An absent field keeps its default and an unknown one is passed over; all else must fit.
template <class T>
void Read(const Json& json, T& value) {
    if constexpr (std::is_enum_v<T>) {
        int number;
        Read(json, number);
        // Checked while still an int, so a negative number or one past the last value never
        // reaches the cast.
        Require(number >= 0 && number <= LastValueOf(T()));
        value = static_cast<T>(number);
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        json.get_to(value);
    } else if constexpr (std::same_as<T, float>) {
        // Accepts 5 as well as 5.0, since a whole float may be written without a point.
        Require(json.is_number());
        json.get_to(value);
    } else if constexpr (std::integral<T>) {
        Require(json.is_number_integer());
        // An _id of 300 does not fit a ProtocolId and is refused instead of wrapping to 44.
        Require(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                          : std::in_range<T>(json.get<std::int64_t>()));
        json.get_to(value);
    } else if constexpr (std::same_as<T, GameStatistics>) {
        GameStatistics::Record record;
        Read(json, record);
        value = GameStatistics(std::move(record));
    } else if constexpr (std::ranges::range<T>) {
        Require(json.is_array());
        // A vector takes the length of the JSON array, while a fixed array of 3 refuses 2
        // elements.
        if constexpr (requires { value.resize(0); }) value.resize(json.size());
        Require(json.size() == value.size());
        for (std::size_t i = 0; i < value.size(); ++i) Read(json[i], value[i]);
    } else {
        Require(json.is_object());
        ForEachField(value, [&](const char* key, auto& field) {
            if (const auto found = json.find(key); found != json.end()) Read(*found, field);
        });
    }
}

// Counts brackets outside strings only, so {"a":"[["} has depth 1. The scan stops as soon as the
// limit is passed.
bool IsShallow(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size() && depth <= DEEPEST_NESTING; ++i) {
        switch (text[i]) {
        // Skips the escaped character, so that an escaped quote does not end the string.
        case '\\': ++i; break;
        case '"': isInString = !isInString; break;
        case '[':
        case '{': depth += !isInString; break;
        case ']':
        case '}': depth -= !isInString; break;
        }
    }
    return depth <= DEEPEST_NESTING;
}

Json Parse(std::string_view text) {
    Require(IsShallow(text));
    return Json::parse(text);
}

} // namespace

std::string Encode(const Request& request) {
    std::string payload;
    DataExchangeProtocol::Visit(
        request.Id(), [&]<class Row>(Row) { Write(payload, *request.As<typename Row::Type>()); });
    std::string envelope = fmt::format(R"({{"_id":{},"_payload":)", request.Id());
    // The payload is a std::string here, so it is written quoted and escaped, not as a nested
    // object.
    Write(envelope, payload);
    return envelope + '}';
}

std::optional<Request> Decode(std::string_view text) {
    std::optional<Request> request;
    try {
        const Json envelope = Parse(text);
        ProtocolId id;
        Read(envelope.at("_id"), id);
        const Json payload = Parse(envelope.at("_payload").get_ref<const std::string&>());
        // An id without a row calls nothing, and the result stays empty. The body is assigned only
        // after all of it has been read.
        DataExchangeProtocol::Visit(id, [&]<class Row>(Row) {
            typename Row::Type body;
            Read(payload, body);
            request = std::move(body);
        });
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return request;
}

} // namespace Vornhal::Network::NetworkMessage
