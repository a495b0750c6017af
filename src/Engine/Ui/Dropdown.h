#pragma once

#include "Engine/Scene/Blueprint.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"

namespace Vornhal {

/// A control that shows one of a few options, and lists them all when it is clicked.
class Dropdown final : public Control {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    int Value() const { return _value; }
    /// Keeps it to the options that there are. Does not raise `ValueChanged`.
    void SetValue(int index);

    bool IsOpen() const { return _list->IsActive(); }

    /// The player has chosen another option.
    Event<int> ValueChanged;

private:
    void OnDisable() override;
    void OnClick(Vector2 position) override;
    void OnKey(Key key) override;
    void OnFocusLost() override { Close(); }

    void Open();
    void Close() { _list->SetActive(false); }
    void Choose(int index);

    Ref<Text> _label;
    Ref<SceneObject> _list;
    /// A button with a text in it.
    Prefab _optionPrefab;

    std::vector<std::string> _options;
    int _value = 0;
    std::vector<Ref<Button>> _buttons;
    Subscriptions _choices;
};

} // namespace Vornhal
