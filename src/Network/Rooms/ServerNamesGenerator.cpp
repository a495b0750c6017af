#include "Network/Rooms/ServerNamesGenerator.h"

#include "Engine/Core/Random.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Network/Rooms/RoomAnnouncement.h"

namespace Vornhal::Network {
namespace {

constexpr int NAMES_COUNT = 6;
constexpr std::string_view ROOM_NAME_TRANSLATION_TAG = "menu.roomName";
constexpr std::array NUMBERS{"I", "II", "III", "IV", "V"};

/// Enough to find the last free name of the thirty, short of a chance of one in 10^14.
constexpr int MOST_DRAWS = 1000;

/// A name as other devices hear it, which is how the used ones are known.
std::string AsAnnounced(const std::string& name) {
    return RoomAnnouncement::Parse(RoomAnnouncement{.Name = name}.Compose())->Name;
}

} // namespace

std::string ServerNamesGenerator::GetUniqueRoomName(std::span<const std::string> usedNames) const {
    std::string name = GenerateRoomName();
    for (int draws = 1; draws < MOST_DRAWS; ++draws) {
        if (std::ranges::count(usedNames, AsAnnounced(name)) == 0) break;
        name = GenerateRoomName();
    }
    return name;
}

std::string ServerNamesGenerator::GenerateRoomName() const {
    const int word = Random::Range(1, NAMES_COUNT + 1);
    const int numeral = Random::Range(0, static_cast<int>(NUMBERS.size()));
    const std::string key = fmt::format("{}{}", ROOM_NAME_TRANSLATION_TAG, word);
    return fmt::format("{} {}", _localization.Localize(key), NUMBERS[numeral]);
}

} // namespace Vornhal::Network
