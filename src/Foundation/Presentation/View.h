#pragma once

#include <map>

#include "Engine/Ui/Button.h"
#include "Foundation/Presentation/Command.h"

namespace Vornhal {

/// A component that binds commands to buttons, each under a label of its own.
class View : public Component {
public:
    /// Runs its command if that still exists and may run.
    using CommandAction = std::function<void()>;

    /// Throws for a label that is taken.
    CommandAction RegisterCommand(const std::string& label, Ref<Command<>> command);

    void AddCommandOnClick(const Button& button, const std::string& label, Ref<Command<>> command);

    /// Frees the label. An unknown one is ignored.
    void RemoveCommandOnClick(const std::string& label) { _clicksByLabel.erase(label); }

private:
    std::map<std::string, Subscription> _clicksByLabel;
};

} // namespace Vornhal
