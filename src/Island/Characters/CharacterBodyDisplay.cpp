/*
 * Shows a character by putting the model of its body on one mesh renderer. The clan version of
 * SetBody picks from a table and passes the choice to the version that takes a body type, which
 * the check in Describe also calls with the body from the data. The alternative skin replaces a
 * single material slot of that renderer.
 */
#include "Island/Characters/CharacterBodyDisplay.h"

#include "Common/Clans/ClanSettings.h"

namespace Vornhal::Characters {
namespace {

struct Couple {
    BodyType Female, Male;
};

// Indexed by ToInt(clan), so the rows must keep the order of the clan values.
constexpr PerClan<Couple> CLAN_BODIES{{{BodyType::AdminFemale, BodyType::AdminMale},
                                       {BodyType::GloboFemale, BodyType::GloboMale},
                                       {BodyType::TelliFemale, BodyType::TelliMale},
                                       {BodyType::VertiFemale, BodyType::VertiMale},
                                       {BodyType::NovatarFemale, BodyType::NovatarMale}}};

} // namespace

void CharacterBodyDisplay::Describe(Type<CharacterBodyDisplay>& type) {
    type.Required("bodies", &CharacterBodyDisplay::_bodies)
        .Required("renderer", &CharacterBodyDisplay::_renderer)
        .Field("skinMaterialIndex", &CharacterBodyDisplay::_skinMaterialIndex)
        .Required("alternativeSkin", &CharacterBodyDisplay::_alternativeSkinMaterial)
        .Field("body", &CharacterBodyDisplay::_body)
        .Check([](CharacterBodyDisplay& self, const DataNode&) { self.SetBody(self._body); });
}

void CharacterBodyDisplay::SetBody(BodyType body) {
    _body = body;
    const auto model = _bodies.find(body);
    if (model != _bodies.end()) _renderer->SetModel(model->second.Text);
    // A body without a model leaves the old model in place and switches off the renderer's object;
    // the next body that has one switches it on again.
    _renderer->Owner().SetActive(model != _bodies.end());
}

void CharacterBodyDisplay::SetBody(ClanType clan, bool isMale) {
    // A clan that is not playable must not get as far as indexing the table.
    if (!IsPlayable(clan)) return;
    const Couple& couple = CLAN_BODIES[ToInt(clan)];
    SetBody(isMale ? couple.Male : couple.Female);
}

void CharacterBodyDisplay::SetVisible(bool isVisible) {
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>()) {
        // This sets the renderers' own flags, while SetBody sets the object's, so giving a hidden
        // character a new body does not bring it back into view.
        renderer->SetEnabled(isVisible);
    }
}

void CharacterBodyDisplay::SetAlternativeSkin(bool isAlternative) {
    if (isAlternative) {
        _renderer->SetMaterial(_skinMaterialIndex, _alternativeSkinMaterial);
    } else {
        _renderer->ResetMaterial(_skinMaterialIndex);
    }
}

} // namespace Vornhal::Characters
