/*
 * Paints four lists of graphics, each in its own colour from a clan's visual settings.
 */
#include "Screens/Base/ClanSkin.h"

namespace Vornhal::UI {

void ClanSkin::Describe(Type<ClanSkin>& type) {
    type.Field("backgroundObjects", &ClanSkin::_backgroundObjects)
        .Field("foregroundObjects", &ClanSkin::_foregroundObjects)
        .Field("buttonObjects", &ClanSkin::_buttonObjects)
        .Field("textObjects", &ClanSkin::_textObjects);
}

// Can be called again for another clan, as each call overwrites the colours. A graphic in several
// lists keeps the last one applied, so text colour wins over button colour.
void ClanSkin::SetClan(const ClanVisualSettings& clan) {
    for (const auto& graphic : _backgroundObjects) graphic->SetColor(clan.BackgroundColor);
    for (const auto& graphic : _foregroundObjects) graphic->SetColor(clan.ForegroundColor);
    for (const auto& graphic : _buttonObjects) graphic->SetColor(clan.ButtonColor);
    for (const auto& graphic : _textObjects) graphic->SetColor(clan.TextColor);
}

} // namespace Vornhal::UI
