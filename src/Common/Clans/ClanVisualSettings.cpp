/*
 * Binds the clans' visual records to their data and finds a record by its clan. The records form a
 * plain list, so the lookup is a linear search that returns the first match, and RefuseDuplicates
 * uses that same lookup to reject a clan listed twice.
 */
#include "Common/Clans/ClanVisualSettings.h"

#include "Engine/Core/Log.h"

namespace Vornhal {

void ClanVisualSettings::Describe(Type<ClanVisualSettings>& type) {
    type.Required("clan", &ClanVisualSettings::AssociatedClan)
        .Required("icon", &ClanVisualSettings::Icon)
        .Field("leaderAvatar", &ClanVisualSettings::LeaderAvatar)
        .Required("foregroundColor", &ClanVisualSettings::ForegroundColor)
        .Required("backgroundColor", &ClanVisualSettings::BackgroundColor)
        .Required("buttonColor", &ClanVisualSettings::ButtonColor)
        .Required("darkColor", &ClanVisualSettings::DarkColor)
        .Required("textColor", &ClanVisualSettings::TextColor);
}

void ClanVisualSettingsRepository::Describe(Type<ClanVisualSettingsRepository>& type) {
    type.Required("settings", &ClanVisualSettingsRepository::_settings)
        .Required("villagersSprite", &ClanVisualSettingsRepository::_villagersSprite)
        .Check(&ClanVisualSettingsRepository::RefuseDuplicates);
}

// The reference points into _settings, so it must not outlive the repository.
const ClanVisualSettings& ClanVisualSettingsRepository::operator[](ClanType clan) const {
    const auto found = std::ranges::find(_settings, clan, &ClanVisualSettings::AssociatedClan);
    if (found != _settings.end()) return *found;
    throw std::out_of_range(fmt::format("The clan {} has no visual settings", ToString(clan)));
}

void ClanVisualSettingsRepository::RefuseDuplicates(const DataNode& fields) const {
    for (const ClanVisualSettings& record : _settings) {
        // Compares addresses, not contents, so the loop must take each record by reference. With
        // Admins, Globos, Admins, the third lookup finds the first record, the addresses differ
        // and the data is refused. A clan with no record passes here and throws only when asked
        // for.
        if (&(*this)[record.AssociatedClan] == &record) continue;
        fields.Fail(fmt::format("{} has two records", ToString(record.AssociatedClan)));
    }
}

} // namespace Vornhal
