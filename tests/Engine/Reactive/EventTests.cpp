/*
 * Puts events and observable values through changes made while they are publishing: handlers that
 * remove themselves or others, add new ones, or destroy the publisher. What was heard is gathered
 * in a string or list, whose content shows which handlers ran and in what order.
 */
#include <gmock/gmock.h>

#include "Engine/Reactive/ObservableList.h"
#include "Engine/Reactive/ObservableValue.h"

namespace Vornhal {
namespace {

TEST(Event, HandlersMaySubscribeAndUnsubscribeWhileItIsRaised) {
    Event<int> event;
    std::string heard;
    Subscription first, second, late;
    // The captured string is too long to be stored inline, so reading it after the handler has
    // disposed of itself shows that the handler is kept until it returns. The first raise gives
    // "ac", as b is already gone and the late one has to wait; the second gives "c2".
    first = event.Subscribe([&, name = std::string(40, 'a')] {
        first.Dispose();
        second.Dispose();
        late = event.Subscribe([&](int value) { heard += std::to_string(value); });
        heard += name.back();
    });
    second = event.Subscribe([&] { heard += 'b'; });
    const Subscription third = event.Subscribe([&] { heard += 'c'; });

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(heard, "acc2");
}

TEST(Event, APublisherMayBeDestroyedByItsOwnHandler) {
    auto list = std::make_unique<ObservableList<std::string>>();
    std::string heard;
    Subscriptions subscriptions;
    subscriptions += list->Added.Subscribe([&](const std::string& item, int) {
        // Destroys the list in the middle of its own Add. The item must stay readable on the next
        // line, and no later handler may run.
        list.reset();
        heard = item;
    });
    subscriptions += list->Added.Subscribe([] { FAIL(); });
    subscriptions += list->Changed.Subscribe([] { FAIL(); });

    list->Add(std::string(40, 'x'));
    EXPECT_EQ(heard.size(), 40u);
}

TEST(ObservableValue, ReplaysThenPublishesChangesUntilCompleted) {
    ObservableValue<int> value(5);
    std::vector<int> seen;
    const Subscription subscription = value.Subscribe([&](int each) { seen.push_back(each); });
    // Subscribing already gave 5, so setting 5 again is silent, and so is the second 6. After
    // completion 7 is stored but not published.
    for (const int next : {5, 6, 6}) value.SetValue(next);
    value.Complete();
    value.SetValue(7);

    EXPECT_THAT(seen, testing::ElementsAre(5, 6));
    EXPECT_EQ(value.Value(), 7);
}

} // namespace
} // namespace Vornhal
