/*
 * Keeps a drop-down and the quality controller in step: the labels and the selection come from the
 * controller's levels, and a choice goes back to it. Init must have run before Start, which uses
 * what it stored.
 */
#include "Foundation/Quality/QualityDropdown.h"

#include "Engine/Ui/Dropdown.h"

namespace Vornhal {

void QualityDropdown::Describe(Type<QualityDropdown>& type) {
    type.Inject(&QualityDropdown::Init);
}

void QualityDropdown::Init(QualityController& quality, LocalizationManager& localization) {
    _quality = &quality;
    _localization = &localization;
}

void QualityDropdown::Start() {
    // Filled before ValueChanged is subscribed to, so this first selection is not taken for a
    // choice.
    Fill();
    _subscriptions += _localization->LocalizationChanged.Subscribe([this] { Fill(); });
    _subscriptions += Owner().RequireComponent<Dropdown>().ValueChanged.Subscribe(
        [this](int index) { _quality->SetQualityLevel(static_cast<QualityLevel>(index)); });
}

void QualityDropdown::Fill() {
    std::vector<std::string> labels;
    // The order matters: an entry's index is cast straight to a level, so entry 1 must be High.
    for (const QualityLevel level : QualityController::GetAllowedQualityLevels()) {
        labels.push_back(_localization->Localize(fmt::format("menu.quality{}", EnumName(level))));
    }
    Dropdown& dropdown = Owner().RequireComponent<Dropdown>();
    dropdown.SetOptions(std::move(labels));
    dropdown.SetValue(static_cast<int>(_quality->GetQualityLevel()));
}

} // namespace Vornhal
