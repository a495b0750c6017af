/*
 * Builds the glossary screen from the trivia repository. Enabling it gives each entry a list
 * button, and a press on one sends its entry, or null while locked, to SetupWithEntry, which fills
 * the page. ShowDefault returns the screen to its starting entry on enabling, opening and closing.
 */
#include "Screens/Glossary/GlossaryView.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Desktop.h"

namespace Vornhal::Trivia {

void GlossaryEntryButton::Describe(Type<GlossaryEntryButton>& type) {
    type.Required("title", &GlossaryEntryButton::_title)
        .Required("image", &GlossaryEntryButton::_image)
        .Required("lockedIndicator", &GlossaryEntryButton::_lockedIndicator)
        .Method("OnClicked", &GlossaryEntryButton::OnClicked);
}

void GlossaryEntryButton::Setup(std::function<void(const GlossaryEntry*)> callback,
                                const GlossaryEntry& entry) {
    const bool isUnlocked = entry.IsUnlocked();
    _clickedCallback = std::move(callback);
    // Points at the caller's entry, which must therefore stay in place while the button can be
    // pressed. The lock is read only here, so a later unlock shows after the next Setup.
    _unlockedEntry = isUnlocked ? &entry : nullptr;
    _title->Localize(isUnlocked ? entry.Title + ".title" : "glossary.unlock");
    _image->SetSprite(entry.Image);
    _image->Owner().SetActive(isUnlocked && entry.Image);
    _lockedIndicator->SetActive(!isUnlocked);
}

void GlossaryLinkButton::Describe(Type<GlossaryLinkButton>& type) {
    type.Required("description", &GlossaryLinkButton::_description)
        .Required("buttonText", &GlossaryLinkButton::_buttonText)
        .Method("OnButtonClicked", &GlossaryLinkButton::OnButtonClicked);
}

void GlossaryLinkButton::Setup(const GlossaryLink& link) {
    _description->Localize(link.Description);
    _buttonText->Localize(link.Text);
    _target = link.TargetUri;
}

void GlossaryLinkButton::OnButtonClicked() {
    Use<Desktop>().OpenUrl(_target);
}

void GlossaryView::Describe(Type<GlossaryView>& type) {
    type.Base<UiView>()
        .Required("list", &GlossaryView::_list)
        .Required("buttonPrefab", &GlossaryView::_buttonPrefab)
        .Required("links", &GlossaryView::_links)
        .Required("type", &GlossaryView::_type)
        .Required("title", &GlossaryView::_title)
        .Required("description", &GlossaryView::_description)
        .Required("image", &GlossaryView::_image)
        .Required("lockedArea", &GlossaryView::_lockedArea)
        .Required("descriptionArea", &GlossaryView::_descriptionArea)
        .Required("scroll", &GlossaryView::_scroll)
        .Inject(&GlossaryView::Init);
}

void GlossaryView::SetupWithEntry(const GlossaryEntry* entry) {
    // Null swaps the page for the locked area and leaves the old texts in the hidden one.
    _lockedArea->SetActive(!entry);
    _descriptionArea->SetActive(entry);
    if (!entry) return;

    _type->Owner().SetActive(!entry->Type.empty());
    _type->Localize(entry->Type);
    _title->Localize(entry->Title + ".title");
    _description->Localize(entry->Description);
    _image->SetSprite(entry->Image);
    _image->Owner().SetActive(static_cast<bool>(entry->Image));
    // The set of link buttons is fixed. With three buttons and two links the third is hidden, and
    // links beyond the last button are not shown.
    for (std::size_t i = 0; i < _links.size(); ++i) {
        _links[i]->Owner().SetActive(i < entry->Links.size());
        if (i < entry->Links.size()) _links[i]->Setup(entry->Links[i]);
    }
    _scroll->SetVerticalPosition(1);
}

void GlossaryView::OnEnable() {
    const auto& entries = _triviaRepository->Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Buttons from an earlier enabling are reused. With three buttons and five entries, new
        // ones are made only at indexes 3 and 4, yet all five are set up again, which refreshes
        // their locks.
        if (i == _glossaryElements.size()) {
            _glossaryElements.emplace_back(
                Owner().GetScene().Instantiate<GlossaryEntryButton>(_buttonPrefab, &*_list));
        }
        _glossaryElements[i]->Setup(std::bind_front(&GlossaryView::SetupWithEntry, this),
                                    entries[i]);
    }
    ShowDefault();
}

void GlossaryView::ShowDefault() {
    // Taking the front needs at least one button, so OnEnable must have run with a non-empty
    // repository before this.
    _glossaryElements.front()->Owner().RequireComponent<Button>().Select();
    SetupWithEntry(&_triviaRepository->Default());
}

} // namespace Vornhal::Trivia
