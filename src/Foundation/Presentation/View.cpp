/*
 * Reserves a label first and fills in its click subscription afterwards, so that a taken label
 * throws before anything is subscribed.
 */
#include "Foundation/Presentation/View.h"

#include "Foundation/Model/VornMVRPException.h"

namespace Vornhal {

View::CommandAction View::RegisterCommand(const std::string& label, Ref<Command<>> command) {
    // The empty subscription keeps the label taken even when the caller uses the returned action
    // without a button.
    if (!_clicksByLabel.try_emplace(label).second) {
        throw VornMVRPException(fmt::format(
            "Tried to add more than one Command under the label {} in {}", label, GetType().Name));
    }
    return [command] {
        if (command) command->Execute();
    };
}

void View::AddCommandOnClick(const Button& button, const std::string& label,
                             Ref<Command<>> command) {
    CommandAction action = RegisterCommand(label, std::move(command));
    _clicksByLabel[label] = button.Clicked.Subscribe(std::move(action));
}

} // namespace Vornhal
