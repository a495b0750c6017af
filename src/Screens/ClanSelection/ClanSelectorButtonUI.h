#pragma once

#include "Common/Clans/ClanVisualSettings.h"
#include "Engine/Ui/Widget.h"

namespace Vornhal::ClanSelection {

/// The button of one clan.
class ClanSelectorButtonUI final : public Component {
public:
    static void Describe(Type<ClanSelectorButtonUI>& type);

    ClanType Clan() const { return _clan; }

    /// False once a player has the clan.
    bool IsAvailable() const { return _isAvailable; }
    void SetAvailable(bool isAvailable);

    void SetHighlight(bool isHighlighted, const ClanVisualSettings& settings);

    /// Marks the clan that this player has asked for.
    void SetSelected(Vector2 size);
    void CancelSelection();

private:
    void Start() override;

    ClanType _clan = ClanType::None;
    Ref<Graphic> _icon;
    Ref<SceneObject> _highlighter;
    Ref<SceneObject> _chosenMarker;
    Ref<SceneObject> _takenMarker;
    bool _isAvailable = true;
    Vector2 _originalSize{};
};

} // namespace Vornhal::ClanSelection
