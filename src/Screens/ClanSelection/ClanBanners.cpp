/*
 * Fills two banners with a clan's icon and localized texts. The introduction banner remembers the
 * clan that it was given last, and the resource banner is filled from that when it is asked for.
 * Both need their localization injected before they can show a clan.
 */
#include "Screens/ClanSelection/ClanBanners.h"

#include "Engine/Core/Log.h"

namespace Vornhal::ClanSelection {

void ResourceDescriptionBanner::Describe(Type<ResourceDescriptionBanner>& type) {
    type.Required("resourceTitle", &ResourceDescriptionBanner::_resourceTitle)
        .Required("resourceDescription", &ResourceDescriptionBanner::_resourceDescription)
        .Required("clanIcons", &ResourceDescriptionBanner::_clanIcons)
        .Inject(&ResourceDescriptionBanner::Init);
}

// Activates the banner as well as filling it, so the same call serves to open it and to switch it
// to another clan.
void ResourceDescriptionBanner::Show(const ClanVisualSettings& clan) {
    const std::string name = ToString(clan.AssociatedClan);
    Owner().SetActive(true);
    // The clan's name is passed along with a fixed key, so one pair of keys serves all clans.
    _resourceTitle->SetText(_localization->Localize({"clan.resource.name", name}));
    _resourceDescription->SetText(_localization->Localize({"clan.resource.description", name}));
    for (const auto& icon : _clanIcons) icon->SetSprite(clan.Icon);
}

void ClanSelectionBannerUI::Describe(Type<ClanSelectionBannerUI>& type) {
    type.Required("icon", &ClanSelectionBannerUI::_icon)
        .Required("title", &ClanSelectionBannerUI::_title)
        .Required("description", &ClanSelectionBannerUI::_description)
        .Required("resourceDescriptionBanner", &ClanSelectionBannerUI::_resourceDescriptionBanner)
        .Method("ShowResourceDescription", &ClanSelectionBannerUI::ShowResourceDescription)
        .Inject(&ClanSelectionBannerUI::Init);
}

void ClanSelectionBannerUI::SetClan(const ClanVisualSettings& clan) {
    const std::string name = ToString(clan.AssociatedClan);
    _icon->SetSprite(clan.Icon);
    _title->SetText(_localization->Localize({"clan.title", name}));
    _description->SetText(_localization->Localize({"clan.description", name}));
    // Kept for ShowResourceDescription, which takes no clan of its own. The resource banner itself
    // isn't touched here; it takes the new clan when it is next shown.
    _selectedClan = clan;
}

} // namespace Vornhal::ClanSelection
