#pragma once

#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Panel.h"
#include "Engine/Ui/ScrollView.h"
#include "Foundation/Localization/LocalizeThis.h"
#include "Screens/Base/UiView.h"
#include "Screens/Glossary/TriviaRepository.h"

namespace Vornhal::Trivia {

/// One entry in the glossary's list.
class GlossaryEntryButton final : public Component {
public:
    static void Describe(Type<GlossaryEntryButton>& type);

    /// The callback is given null while the entry is locked.
    void Setup(std::function<void(const GlossaryEntry*)> callback, const GlossaryEntry& entry);

private:
    void OnClicked() { _clickedCallback(_unlockedEntry); }

    Ref<LocalizeThis> _title;
    Ref<Image> _image;
    Ref<SceneObject> _lockedIndicator;
    std::function<void(const GlossaryEntry*)> _clickedCallback;
    const GlossaryEntry* _unlockedEntry = nullptr;
};

/// Opens further reading in the player's browser.
class GlossaryLinkButton final : public Component {
public:
    static void Describe(Type<GlossaryLinkButton>& type);

    void Setup(const GlossaryLink& link);

private:
    void OnButtonClicked();

    Ref<LocalizeThis> _description, _buttonText;
    std::string _target;
};

/// The glossary screen: the list of all entries, and the page of the chosen one.
class GlossaryView final : public UI::UiView {
public:
    static void Describe(Type<GlossaryView>& type);

    /// Null shows the page of a locked entry.
    void SetupWithEntry(const GlossaryEntry* entry);

private:
    void Init(const TriviaRepository& repository) { _triviaRepository = &repository; }
    void OnEnable() override;
    void OnOpen() override { ShowDefault(); }
    void OnClose() override { ShowDefault(); }

    void ShowDefault();

    std::vector<Ref<GlossaryEntryButton>> _glossaryElements;
    std::vector<Ref<GlossaryLinkButton>> _links;
    Ref<LocalizeThis> _type, _description, _title;
    Ref<Image> _image;
    Ref<SceneObject> _list, _lockedArea, _descriptionArea;
    Prefab _buttonPrefab;
    Ref<ScrollView> _scroll;
    const TriviaRepository* _triviaRepository = nullptr;
};

} // namespace Vornhal::Trivia
