/*
 * Edits one line that is stored in the label, with the caret as a byte index into it. Keys and
 * typing that change the line end in Replace, which sets the label, moves the caret and then
 * raises Changed; the other caret keys go straight to MoveCaret. An active caret object is what
 * marks the input as being edited: Focus switches it on, and OnFocusLost switches it off.
 */
#include "Engine/Ui/TextInput.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Ui/Ui.h"

namespace Vornhal {
namespace {

constexpr float BLINK_SECONDS = 0.53f;
/// Kept free to the right of the caret.
constexpr float CARET_ROOM = 6;

// In UTF-8 the bytes after a letter's first have 10 as their top bits: é is C3 A9, and A9 & C0 is
// 80.
bool ContinuesLetter(const std::string& text, std::size_t index) {
    return index < text.size() && (text[index] & 0xC0) == 0x80;
}

std::size_t LetterBefore(const std::string& text, std::size_t index) {
    // The index goes down before each test. From 3 in "aé" it passes 2, which continues the
    // letter, and stops at 1.
    while (index > 0 && ContinuesLetter(text, --index)) {
    }
    return index;
}

std::size_t LetterAfter(const std::string& text, std::size_t index) {
    while (index < text.size() && ContinuesLetter(text, ++index)) {
    }
    return index;
}

// Mends the encoding first, so that stepping by letters meets whole ones, then drops line breaks
// and tabs with the other control characters. The byte is unsigned because std::iscntrl is
// undefined for negative values.
std::string Printable(const std::string& text) {
    std::string line = MakeValidUtf8(text);
    std::erase_if(line, [](unsigned char byte) { return std::iscntrl(byte); });
    return line;
}

} // namespace

void TextInput::Describe(Type<TextInput>& type) {
    type.Base<Control>()
        .Required("label", &TextInput::_label)
        .Required("caret", &TextInput::_caret)
        .Field("placeholder", &TextInput::_placeholder)
        .Field("maxLength", &TextInput::_maxLength)
        .Method("Focus", &TextInput::Focus);
}

void TextInput::SetText(const std::string& text) {
    _label->SetText(Printable(text));
    MoveCaret(GetText().size());
}

void TextInput::Focus() {
    if (!IsActiveAndEnabled()) return;
    Use<Ui>().Router().SetFocus(this);
    // Has to come before MoveCaret, which neither slides the label nor starts the blinking while
    // the caret is inactive.
    _caret->SetActive(true);
    MoveCaret(_caretIndex);
}

void TextInput::OnDisable() {
    Control::OnDisable();
    if (PointerRouter& router = Use<Ui>().Router(); router.Focused() == this)
        router.SetFocus(nullptr);
}

void TextInput::OnPointerDown(Vector2 position) {
    Control::OnPointerDown(position);
    _caretIndex =
        _label->Unwrapped().IndexAt(_label->GetBox().GetPlacement().LocalPoint(position).x);
    Focus();
}

void TextInput::OnKey(Key key) {
    const std::string text = GetText();
    switch (key) {
    case Key::Backspace: return Replace(LetterBefore(text, _caretIndex), _caretIndex, "");
    case Key::Delete: return Replace(_caretIndex, LetterAfter(text, _caretIndex), "");
    case Key::Left: return MoveCaret(LetterBefore(text, _caretIndex));
    case Key::Right: return MoveCaret(LetterAfter(text, _caretIndex));
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(text.size());
    case Key::Enter: return Submitted.Raise(text);
    case Key::Escape: return Use<Ui>().Router().SetFocus(nullptr);
    case Key::Up:
    case Key::Down: return;
    }
}

void TextInput::OnText(const std::string& typed) {
    const std::string insertion = Printable(typed);
    // An insertion goes in whole or not at all. With 255 of 256 bytes used, an é is refused
    // because it takes two.
    if (std::ssize(GetText()) + std::ssize(insertion) <= _maxLength)
        Replace(_caretIndex, _caretIndex, insertion);
}

void TextInput::OnFocusLost() {
    _blink.Stop();
    _caret->SetActive(false);
}

void TextInput::Replace(std::size_t from, std::size_t to, const std::string& insertion) {
    if (from == to && insertion.empty()) return;
    // Works on a copy, so that a listener of Changed that sets the text again does not alter the
    // string being handed round.
    const std::string text = std::string(GetText()).replace(from, to - from, insertion);
    _label->SetText(text);
    MoveCaret(from + insertion.size());
    Changed.Raise(text);
}

void TextInput::MoveCaret(std::size_t index) {
    _caretIndex = index;
    if (_placeholder) _placeholder->SetActive(GetText().empty());
    SceneObject& label = _label->Owner();
    // While nobody edits, the line is shown from its start.
    if (!IsEditing()) return label.SetLocalPosition({});

    const TextLayout line = _label->Unwrapped();
    const float caret = line.OffsetOf(index);
    const float room = std::max(Box::Of(*label.Parent()).Size().x - CARET_ROOM, 0.f);
    // Keeps the present slide if the caret is in view, and otherwise moves as little as it can:
    // with a room of 100 and the caret at 130, a slide of 0 becomes 30. The clamp below then keeps
    // a shortened line from leaving a gap at its end.
    const float slide = std::clamp(-label.LocalPosition().x, caret - room, caret);
    label.SetLocalPosition({-std::clamp(slide, 0.f, std::max(line.Size().x - room, 0.f)), 0, 0});
    _caret->SetLocalPosition({caret, 0, 0});
    // Starting the blink again makes the caret lit right after each move.
    _blink.Stop();
    _blink = StartRoutine(Blink());
}

Routine TextInput::Blink() {
    for (bool isLit = true;; isLit = !isLit) {
        // Switches only the graphic, since the object's active state is what IsEditing reads.
        _caret->RequireComponent<Graphic>().SetEnabled(isLit);
        co_await WaitForSeconds(BLINK_SECONDS);
    }
}

} // namespace Vornhal
