/*
 * Clicks one button through a command's life: forbidden, allowed, unbound, bound again and
 * destroyed. The command counts its own runs, so the count shows which clicks got through the
 * View.
 */
#include "Foundation/Presentation/View.h"
#include "Support/Foundation/UiStage.h"

namespace Vornhal {
namespace {

struct Counting final : Command<> {
    bool CanExecute() const override { return IsAllowed; }
    void ExecuteImpl() override { ++Runs; }

    bool IsAllowed = false;
    int Runs = 0;
};

using ViewCommands = UiStage;

TEST_F(ViewCommands, AButtonRunsItsCommandWhileThatIsBoundAndAllowed) {
    Button& button = At<Button>(Show("{prefab: ui/button, name: Go}"), "Go");
    View& view = button.Owner().AddComponent<View>();
    auto command = std::make_unique<Counting>();
    view.AddCommandOnClick(button, "Go", *command);
    EXPECT_THAT([&] { view.AddCommandOnClick(button, "Go", *command); },
                FailsWith("more than one Command under the label Go in View"));

    hand.Click(button.Owner());
    command->IsAllowed = true;
    hand.Click(button.Owner());
    // Removal frees the label too, so the same label can be bound again below without the
    // duplicate failure.
    view.RemoveCommandOnClick("Go");
    hand.Click(button.Owner());
    EXPECT_EQ(command->Runs, 1);

    view.AddCommandOnClick(button, "Go", *command);
    hand.Click(button.Owner());
    EXPECT_EQ(command->Runs, 2);
    // The command dies while still bound. With no counter left to read, the test asks just that
    // the next click does no harm.
    command.reset();
    hand.Click(button.Owner());
}

} // namespace
} // namespace Vornhal
