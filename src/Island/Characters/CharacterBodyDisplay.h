#pragma once

#include "Common/Clans/ClanType.h"
#include "Common/Island/BodyType.h"
#include "Engine/Graphics/MeshRenderer.h"

namespace Vornhal::Characters {

/// Dresses a character's skeleton in one of the bodies.
class CharacterBodyDisplay final : public Component {
public:
    static void Describe(Type<CharacterBodyDisplay>& type);

    BodyType Body() const { return _body; }

    /// One that has no model shows nothing.
    void SetBody(BodyType body);

    /// `None` keeps the body that is shown.
    void SetBody(ClanType clan, bool isMale);

    /// Of everything that is drawn at and below this object.
    bool IsVisible() const { return _renderer->IsEnabled(); }
    void SetVisible(bool isVisible);

    void SetAlternativeSkin(bool isAlternative);

private:
    std::map<BodyType, ModelName> _bodies;
    Ref<MeshRenderer> _renderer;
    int _skinMaterialIndex = 0;
    Material _alternativeSkinMaterial;
    BodyType _body = BodyType::None;
};

} // namespace Vornhal::Characters
