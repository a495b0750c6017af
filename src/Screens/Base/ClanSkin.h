#pragma once

#include "Common/Clans/ClanVisualSettings.h"
#include "Engine/Ui/Widget.h"

namespace Vornhal::UI {

/// Colours the parts of a screen in one clan's colours.
class ClanSkin final : public Component {
public:
    static void Describe(Type<ClanSkin>& type);

    void SetClan(const ClanVisualSettings& clan);

private:
    std::vector<Ref<Graphic>> _backgroundObjects;
    std::vector<Ref<Graphic>> _foregroundObjects;
    std::vector<Ref<Graphic>> _buttonObjects;
    std::vector<Ref<Graphic>> _textObjects;
};

} // namespace Vornhal::UI
