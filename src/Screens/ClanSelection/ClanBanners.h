/*
 * Declares two banners that work as a pair: the first introduces a clan and, on request, passes it
 * to the second, which explains that clan's resource.
 */
#pragma once

#include "Common/Clans/ClanVisualSettings.h"
#include "Engine/Ui/Panel.h"
#include "Engine/Ui/Text.h"
#include "Foundation/Localization/LocalizationManager.h"

namespace Vornhal::ClanSelection {

/// Explains one clan's resource. A button of its own hides it again.
class ResourceDescriptionBanner final : public Component {
public:
    static void Describe(Type<ResourceDescriptionBanner>& type);

    void Show(const ClanVisualSettings& clan);

private:
    // Keeps only the address, so the manager must outlive the banner.
    void Init(const LocalizationManager& localization) { _localization = &localization; }

    Ref<Text> _resourceTitle;
    Ref<Text> _resourceDescription;
    std::vector<Ref<Image>> _clanIcons;
    // Null until Init has run; Show uses it unchecked.
    const LocalizationManager* _localization = nullptr;
};

/// Introduces the highlighted clan.
class ClanSelectionBannerUI final : public Component {
public:
    static void Describe(Type<ClanSelectionBannerUI>& type);

    void SetClan(const ClanVisualSettings& clan);

private:
    void Init(const LocalizationManager& localization) { _localization = &localization; }
    // Shows the clan of the latest SetClan call, which therefore has to come first.
    void ShowResourceDescription() { _resourceDescriptionBanner->Show(_selectedClan); }

    Ref<Image> _icon;
    Ref<Text> _title;
    Ref<Text> _description;
    Ref<ResourceDescriptionBanner> _resourceDescriptionBanner;
    const LocalizationManager* _localization = nullptr;
    // A copy, so it doesn't depend on how long the caller's settings live.
    ClanVisualSettings _selectedClan;
};

} // namespace Vornhal::ClanSelection
