#pragma once

#include "Common/Clans/ClanType.h"
#include "Engine/Data/Type.h"
#include "Engine/Images/Sprite.h"

namespace Vornhal {

/// How the screens show one clan.
struct ClanVisualSettings {
    static void Describe(Type<ClanVisualSettings>& type);

    ClanType AssociatedClan = ClanType::None;
    /// White, to be tinted.
    Sprite Icon;
    Sprite LeaderAvatar;
    /// A pale surface, on which `TextColor` can be read.
    Color ForegroundColor;
    /// The clan's plain colour, for banners and bars. It carries no words.
    Color BackgroundColor;
    /// Carries white words.
    Color ButtonColor;
    Color DarkColor;
    Color TextColor;
};

/// The looks of all five clans: the asset settings/clans.
class ClanVisualSettingsRepository {
public:
    static void Describe(Type<ClanVisualSettingsRepository>& type);

    /// Throws for a clan that has no record.
    const ClanVisualSettings& operator[](ClanType clan) const;

    /// Stands for villagers of any clan.
    const Sprite& VillagersSprite() const { return _villagersSprite; }

private:
    void RefuseDuplicates(const DataNode& fields) const;

    std::vector<ClanVisualSettings> _settings;
    Sprite _villagersSprite;
};

} // namespace Vornhal
