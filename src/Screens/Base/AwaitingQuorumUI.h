/*
 * Switches objects per clan on or off to match a list of clans, and uses this to show a panel with
 * the icons of the clans still awaited.
 */
#pragma once

#include <map>

#include "Common/Clans/ClanType.h"
#include "Engine/Scene/SceneObject.h"

namespace Vornhal::UI {

/// One object for each clan.
using ClanObjects = std::map<ClanType, Ref<SceneObject>>;

// An empty list hides every object, and a listed clan without an object is ignored.
inline void ShowOnly(const ClanObjects& objects, const std::vector<ClanType>& clans) {
    for (const auto& [clan, object] : objects)
        object->SetActive(std::ranges::count(clans, clan) > 0);
}

/// Shows which clans have yet to answer.
class AwaitingQuorumUI final : public Component {
public:
    static void Describe(Type<AwaitingQuorumUI>& type) {
        type.Required("clanIcons", &AwaitingQuorumUI::_clanIcons);
    }

    void SetAwaitedClans(const std::vector<ClanType>& clans) {
        // Undoes an earlier Hide, even when the list is empty.
        Owner().SetActive(true);
        ShowOnly(_clanIcons, clans);
    }

    void Hide() { Owner().SetActive(false); }

private:
    ClanObjects _clanIcons;
};

} // namespace Vornhal::UI
