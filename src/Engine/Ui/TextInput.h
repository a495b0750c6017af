#pragma once

#include "Engine/Ui/Control.h"
#include "Engine/Ui/Text.h"

namespace Vornhal {

/// One line of text that the player edits. Its label slides inside its parent to keep the caret,
/// which is the label's child, in view.
class TextInput final : public Control {
public:
    static void Describe(Type<TextInput>& type);

    const std::string& GetText() const { return _label->GetText(); }
    /// Puts the caret at the end. Does not raise `Changed`.
    void SetText(const std::string& text);

    bool IsEditing() const { return _caret->IsActive(); }
    /// Takes the keys, as a press on it does.
    void Focus();

    /// The player has changed the text.
    Event<const std::string&> Changed;
    /// Enter was pressed; the editing goes on.
    Event<const std::string&> Submitted;

private:
    void OnDisable() override;
    void OnPointerDown(Vector2 position) override;
    void OnKey(Key key) override;
    void OnText(const std::string& typed) override;
    void OnFocusLost() override;

    void Replace(std::size_t from, std::size_t to, const std::string& insertion);
    void MoveCaret(std::size_t index);
    Routine Blink();

    Ref<Text> _label;
    Ref<SceneObject> _caret;
    Ref<SceneObject> _placeholder;
    /// In bytes, like the caret's index.
    int _maxLength = 256;

    std::size_t _caretIndex = 0;
    RoutineHandle _blink;
};

} // namespace Vornhal
