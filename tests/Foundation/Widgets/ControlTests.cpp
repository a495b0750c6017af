/*
 * Works real widgets with a simulated hand and reads back what they show and report. Controls
 * loads a fresh gallery for each test; paths passed to Find start below its Screen object. Input
 * goes in at screen points, mostly asked from the widgets themselves, so layout, hit testing and
 * event handling are covered together. Screen y grows upwards, which the comparisons of heights
 * rely on.
 */
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/LayoutFaults.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextInput.h"
#include "Engine/Ui/Toggle.h"
#include "Support/Foundation/UiStage.h"

namespace Vornhal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Works the widgets of the gallery scene.
class Controls : public UiStage {
protected:
    template <class T>
    T& Find(const std::string& path) {
        return At<T>(gallery, "Screen/" + path);
    }

    /// A count of the control's clicks from now on.
    const int& Clicks(const Control& control) {
        // After the return the detached subscriber alone owns the number, so the reference is good
        // for as long as the control keeps that subscriber.
        const auto count = std::make_shared<int>();
        control.Clicked.Subscribe([count] { ++*count; }).Detach();
        return *count;
    }

    // Base classes are built before members, so the stage is ready when this loads.
    Scene& gallery = Use<SceneManager>().LoadNow("gallery");
};

TEST_F(Controls, TheGalleryHoldsOnEveryScreen) {
    for (const Vector2& size : {Vector2(854, 480), {1024, 768}, {1280, 720}, {2400, 1080}}) {
        runtime.ScreenSize.SetValue(size);
        // The width is enough to name the failing size, as no two sizes share one.
        EXPECT_THAT(FindLayoutFaults(Use<Ui>()), IsEmpty()) << size.x;
    }
}

TEST_F(Controls, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    Button& play = Find<Button>("Buttons/Play");
    const int& clicks = Clicks(play);
    const Vector2 on = play.PressPoint().value();
    const Vector2 off{2, 2};

    hand.Press(on);
    EXPECT_TRUE(play.IsPressed());
    // A cancelled press ends without a click, unlike a release on the button.
    hand.Feed(MouseEvent{PointerAction::Cancel, on});
    EXPECT_FALSE(play.IsPressed());
    // Neither half of a click is enough: one drag leaves the button before the release, the other
    // enters it after the press.
    hand.Drag(on, off);
    hand.Drag(off, on);
    hand.Click(on, MouseButton::Right);
    EXPECT_EQ(clicks, 0);

    hand.Click(on);
    EXPECT_EQ(clicks, 1);

    // Two fingers on one button are one press.
    for (const PointerAction action : {PointerAction::Down, PointerAction::Up}) {
        // Both fingers go down before either is lifted, so the presses overlap. The count rises by
        // 1, from 1 to 2.
        for (const int finger : {0, 1}) hand.Feed(TouchEvent{action, on, finger});
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, PressPointTellsWhetherAPressWouldArrive) {
    Button& play = Find<Button>("Buttons/Play");
    const int& clicks = Clicks(play);
    OpacityGroup& group = At<OpacityGroup>(gallery, "Screen");
    // Starts inactive, so the button is free until the first obstacle switches the dialog on.
    Scene& above = Show("{prefab: ui/dialog, name: Dialog, active: false}");
    const std::pair<const char*, std::function<void(bool)>> obstacles[] = {
        {"covered", [&](bool is) { At(above, "Dialog").SetActive(is); }},
        {"switched off", [&](bool is) { play.SetInteractable(!is); }},
        {"inactive", [&](bool is) { play.Owner().SetActive(!is); }},
        {"group switched off", [&](bool is) { group.SetInteractable(!is); }},
        {"transparent", [&](bool is) { group.SetOpacity(!is); }},
        {"canvas disabled", [&](bool is) { At<Canvas>(gallery, "").SetEnabled(!is); }},
    };
    for (const auto& [name, obstruct] : obstacles) {
        // Taken before the obstacle is put up, since there is no press point afterwards. It also
        // proves that the previous obstacle was fully removed, because value() throws on an empty
        // result.
        const Vector2 point = play.PressPoint().value();
        obstruct(true);
        EXPECT_FALSE(play.PressPoint()) << name;
        hand.Click(point);
        EXPECT_EQ(clicks, 0) << name;
        obstruct(false);
    }
}

TEST_F(Controls, TogglesAndTabsShowTheirState) {
    std::vector<bool> values;
    // The subscription is kept in a variable declared after values, so it ends before the vector
    // it writes to.
    const auto watch = Find<Toggle>("Options/Hints").ValueChanged.Subscribe([&](bool isOn) {
        values.push_back(isOn);
    });
    hand.Click(At(gallery, "Screen/Options/Hints"));
    EXPECT_TRUE(At(gallery, "Screen/Options/Hints/On").IsActive());
    hand.Click(At(gallery, "Screen/Options/Hints"));
    EXPECT_THAT(values, ElementsAre(true, false));

    hand.Click(At(gallery, "Screen/Buttons/Tabs/Table"));
    EXPECT_TRUE(At(gallery, "Screen/Buttons/Tabs/Table/Mark").IsActive());
    EXPECT_FALSE(At(gallery, "Screen/Buttons/Tabs/Chart/Mark").IsActive());
}

TEST_F(Controls, ASliderFollowsThePointerWithinItsRange) {
    Slider& points = Find<Slider>("Words/Story/Points");
    float heard = 0;
    const auto watch = points.ValueChanged.Subscribe([&](float value) { heard = value; });
    points.SetValue(500);
    // The value is cut to the upper limit of 100. Setting it from code raises no ValueChanged, so
    // heard stays 0.
    EXPECT_EQ(points.Value(), 100);
    EXPECT_EQ(heard, 0);

    hand.Press(points.PointFor(0.25f));
    // The range runs from -100 to 100, so a quarter of the way is -100 + 0.25 * 200 = -50.
    EXPECT_NEAR(heard, -50, 0.01f);
    EXPECT_NEAR(Find<Box>("Words/Story/Points/Track/Handle").ScreenRect().Center().y,
                points.PointFor(0.25f).y, 0.01f);
    // The button is still held, so the slider follows the pointer even off its track and stops at
    // the lower limit.
    hand.MoveTo({0, 0});
    EXPECT_EQ(heard, -100);
}

TEST_F(Controls, TheLanguageListCoversItsNeighboursAndSwitchesEveryLabel) {
    Scene& labels = Show(
        "{prefab: ui/text, name: A, text: menu.play}, {prefab: ui/text, name: B, text: menu.play}");
    // B is inactive during the switch and cannot be judged until it returns; it must then show the
    // new language, not the text it had before.
    At(labels, "B").SetActive(false);
    Dropdown& languages = Find<Dropdown>("Options/Language");
    EXPECT_THAT(languages.Options(), ElementsAre("English", "Deutsch"));
    EXPECT_EQ(At<Text>(labels, "A").GetText(), "Play");

    hand.Click(languages.Owner());
    EXPECT_TRUE(languages.IsOpen());
    // A click outside the list closes it without choosing.
    hand.Click({2, 2});
    EXPECT_FALSE(languages.IsOpen());

    hand.Click(languages.Owner());
    hand.Click(*At(gallery, "Screen/Options/Language/List").Children()[1]);
    EXPECT_FALSE(languages.IsOpen());
    // The open list lies over this toggle, so the click on an entry must not reach what is beneath
    // it.
    EXPECT_FALSE(Find<Toggle>("Options/Hints").IsOn());
    EXPECT_EQ(Find<Text>("Options/Language/Label").GetText(), "Deutsch");
    EXPECT_EQ(At<Text>(labels, "A").GetText(), "Spielen");
    At(labels, "B").SetActive(true);
    EXPECT_EQ(At<Text>(labels, "B").GetText(), "Spielen");
}

TEST_F(Controls, AListAtTheBottomOfTheScreenOpensUpwards) {
    Scene& scene = Show("{prefab: ui/dropdown, name: D, anchor: BottomLeft}");
    At<Dropdown>(scene, "D").SetOptions({"One", "Two"});
    hand.Click(At(scene, "D"));
    // The list's lower edge is above the dropdown's upper edge; below the dropdown there would be
    // no room on the screen.
    EXPECT_GT(At<Box>(scene, "D/List").ScreenRect().Min.y, At<Box>(scene, "D").ScreenRect().Max.y);
}

TEST_F(Controls, AScrollViewTakesADragFromTheButtonInIt) {
    ScrollView& scroll = Find<ScrollView>("Words/Story/Scroll");
    Button& more = Find<Button>("Words/Story/Scroll/More");
    const int& clicks = Clicks(more);
    const Vector2 start = more.PressPoint().value();
    const float height = more.GetBox().ScreenRect().Min.y;

    // The press begins on the button, but the movement turns it into a scroll: the content follows
    // by the full 80 and the button gets no click.
    hand.Drag(start, start + Vector2(0, 80));
    // Gives any movement after the release time to settle before the position is measured.
    runtime.StepSeconds(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(more.GetBox().ScreenRect().Min.y, height + 80, 0.1f);

    hand.Feed(WheelEvent{start, -50});
    runtime.StepSeconds(2);
    // 0 is the bottom end and 1 the top. Down here the button is scrolled out of view, so it has
    // no press point.
    EXPECT_EQ(scroll.VerticalPosition(), 0);
    EXPECT_FALSE(more.PressPoint());

    scroll.SetVerticalPosition(1);
    // Back at the top the button is where it was first found, so the old point hits it again.
    hand.Click(start);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ATextInputEditsWholeLettersAndKeepsItsCaretInView) {
    TextInput& line = Find<TextInput>("Options/Line");
    std::vector<std::string> submitted;
    const auto watch =
        line.Submitted.Subscribe([&](const std::string& text) { submitted.push_back(text); });
    // Nothing has the focus yet. Had these letters been kept, they would turn up in the submitted
    // text.
    hand.Type("unheard");
    hand.Click(line.Owner());
    EXPECT_TRUE(Use<Ui>().IsTyping());

    hand.Type("Größ\ne");
    // The line break is dropped, leaving Größe with the caret at the end. Left steps before e,
    // Backspace removes ß, Left steps before ö and Delete removes it: Gre, with the caret after r.
    // Both letters take two bytes in UTF-8, so removing single bytes would leave broken text.
    for (const Key key : {Key::Left, Key::Backspace, Key::Left, Key::Delete}) hand.Hit(key);
    hand.Type("<b>");
    hand.Hit(Key::Enter);
    // The tag typed at the caret comes back as plain characters. The single entry also shows that
    // the line break in the typed text submitted nothing.
    EXPECT_THAT(submitted, ElementsAre("Gr<b>e"));

    hand.Type(std::string(60, 'W'));
    const Rect caret = Find<Box>("Options/Line/View/Label/Caret").ScreenRect();
    // The label may grow wider than its view, so the text has to shift until the whole caret is
    // inside.
    EXPECT_TRUE(Find<Box>("Options/Line/View").ScreenRect().Contains(caret));

    hand.Click({2, 2});
    EXPECT_FALSE(Use<Ui>().IsTyping());
}

} // namespace
} // namespace Vornhal
