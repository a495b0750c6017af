/*
 * Builds scenes from YAML text defined in memory and checks how they load, live, report mistakes
 * and go. Witness and Well append to a diary that belongs to the runtime, so the order of a whole
 * life can be compared as one string, even after the scene is gone. Sign has a field of each kind
 * that the YAML tests need, among them an enum, a colour, a reference and a method call. Witness
 * needs a Well injected, so its scenes install one themselves or lie inside a scene that does.
 */
#include "Engine/Scene/MethodCall.h"
#include "Engine/Scene/Pool.h"
#include "Support/Engine/TestRuntime.h"

namespace Vornhal {
namespace {

enum class Weather { Sun, Rain };

/// One a runtime, so that it outlasts the scenes.
struct Diary {
    std::string Text;
    // Empties the diary as it reads it, so each check sees just what happened since the last one.
    std::string Take() { return std::exchange(Text, ""); }
};

struct Well : IDisposable {
    void Dispose() override { Use<Diary>().Text += "dispose "; }
    Event<> Overflowed;
};

struct WellInstaller : Installer {
    void InstallBindings(Container& container) override { container.Bind<Well>(); }
};

/// Writes down everything that happens to it.
struct Witness : Component {
    static void Describe(Type<Witness>& type) { type.Inject(&Witness::Init); }

    void Init(Well& well) {
        Source = &well;
        Note("inject");
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& what) { Use<Diary>().Text += what + " "; }

    // Asks for its own scene to be unloaded and then raises an event of the scene's own Well, at
    // once and again in each frame for as long as it lives.
    Routine UnloadOwnScene() {
        Use<SceneManager>().Unload(Owner().GetScene().Path());
        for (;; co_await NextFrame()) Source->Overflowed.Raise();
    }

    Well* Source = nullptr;
};

struct Sign : Component {
    // Ties the names used in YAML to members. A scene must give a required field, while the others
    // keep the defaults below.
    static void Describe(Type<Sign>& type) {
        type.Required("text", &Sign::Text)
            .Field("weather", &Sign::Sky)
            .Field("tint", &Sign::Tint)
            .Field("size", &Sign::Size)
            .Field("next", &Sign::Next)
            .Field("onTap", &Sign::OnTap)
            .Method("Forecast", &Sign::Forecast);
    }

    void Forecast(Weather weather) { Sky = weather; }

    std::string Text;
    Weather Sky = Weather::Sun;
    Color Tint;
    int Size = 1;
    Ref<Sign> Next;
    MethodCall OnTap;
};

class Scenes : public testing::Test {
protected:
    Scenes() { _runtime.Use<TypeRegistry>().Add<WellInstaller, Witness, Sign>(); }

    void Define(const std::string& name, const std::string& text) {
        _runtime.Use<Assets>().Define(name, text);
    }

    // Must stay above the two references, which are taken from it as the members are initialised
    // in order.
    TestRuntime _runtime;
    Diary& _diary = _runtime.Use<Diary>();
    SceneManager& _scenes = _runtime.Use<SceneManager>();
};

TEST_F(Scenes, AComponentIsInjectedWhileInactiveAndLivesInOrder) {
    Scene& scene = _runtime.LoadScene(R"(
        components: [WellInstaller]
        children: [{ name: Hut, active: false, children: [{ name: Eye, components: [Witness] }] }])");
    const Ref<SceneObject> hut = scene.Root().Find("Hut");
    const Ref<Witness> witness = hut->GetComponentInChildren<Witness>();
    _runtime.StepFrames(1);
    // Injection does not wait for activation, but awake does.
    EXPECT_EQ(_diary.Take(), "inject ");

    hut->SetActive(true);
    _runtime.StepFrames(2);
    EXPECT_EQ(_diary.Take(), "awake enable start update update ");

    hut->SetActive(false);
    _runtime.StepFrames(2);
    hut->SetActive(true);
    // Destroying takes effect in the next frame, so the witness still exists on the line after and
    // gets one more update. Both it and its parent are destroyed, yet its disable and destroy come
    // once. Being enabled again brought neither a second awake nor a second start.
    witness->Owner().Destroy();
    hut->Destroy();
    EXPECT_TRUE(witness);
    _runtime.StepFrames(2);
    EXPECT_EQ(_diary.Take(), "disable enable update disable destroy ");
    EXPECT_FALSE(witness);
    EXPECT_FALSE(hut);
}

TEST_F(Scenes, AWholeSceneMayGoInTheMiddleOfAnEventRaisedByItsOwnRoutine) {
    Witness& witness =
        *_runtime.LoadScene("components: [WellInstaller, Witness]").Root().GetComponent<Witness>();
    int overflows = 0;
    const Subscription outlivesTheWell = witness.Source->Overflowed.Subscribe([&] {
        ++overflows;
        _scenes.Unload("test");
    });
    const RoutineHandle routine = StartRoutine(witness.UnloadOwnScene());
    // Throws away the notes of loading. The routine has already run up to its first wait, so the
    // first overflow has happened by now.
    _diary.Take();
    _runtime.StepFrames(5);

    // One overflow came at the start and one in the first frame; after that the scene is gone and
    // the other four frames add nothing. The handler's repeated requests to unload do no harm, and
    // its subscription is released after the Well.
    EXPECT_EQ(overflows, 2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(_diary.Take(), "start update dispose disable destroy ");
}

TEST_F(Scenes, LoadsWaitForActivationAndInnerScenesGoFirst) {
    Define("scenes/outer", "components: [WellInstaller]");
    // Lying inside the outer scene gives the witness the Well that is installed there, so the
    // outer scene has to be active first.
    Define("scenes/inner", "{ inside: outer, components: [Witness] }");
    Define("scenes/never", "name: Never");
    std::string news;
    Subscriptions subscriptions;
    subscriptions += _scenes.SceneLoaded.Subscribe([&](const auto& path) { news += "+" + path; });
    subscriptions += _scenes.SceneUnloaded.Subscribe([&](const auto& path) { news += "-" + path; });
    subscriptions += _scenes.LoadFailed.Subscribe([&](const auto& path) { news += "!" + path; });

    // Four loads are asked for together: two are held back, one may go ahead and one has no asset.
    // A held load must not keep back the others.
    const auto inner = _scenes.Load("inner");
    inner->AllowActivation = false;
    _scenes.Load("never")->AllowActivation = false;
    _scenes.Load("outer");
    _scenes.Load("missing");
    _runtime.StepFrames(3);
    EXPECT_EQ(news, "+outer!missing");
    EXPECT_EQ(_runtime.TakeErrors("scenes/missing.yaml"), 1);

    inner->AllowActivation = true;
    _scenes.Unload("outer");
    _scenes.Unload("never");
    _runtime.StepFrames(1);
    // The inner scene is let in although its outer scene was told to go in the same step, and it
    // then leaves before the outer one. The scene that was never activated reports its unloading
    // without ever having reported a load.
    EXPECT_EQ(news, "+outer!missing+inner-never-inner-outer");
}

TEST_F(Scenes, PrefabsNestAndTakeArgumentsAndOverrides) {
    // Parameters have defaults, and ~ stands for no value: a field given such a parameter keeps
    // the default of its C++ member, so the upper sign has size 1. $to may also stand in the
    // middle of a text.
    Define("prefabs/sign", R"(
        params: { to: nowhere, size: ~, onTap: ~ }
        components: [Sign: { text: To $to!, size: $size, onTap: $onTap }])");
    // Children added by the user of the prefab go under the slot, Top, unless they bear the name
    // of a child that exists. So Lower below is merged with the one here, keeping size 3 and
    // gaining a tint, while Bird ends up at Top/Bird.
    Define("prefabs/post", R"(
        params: { place: ~, extra: false }
        slot: Top
        position: [0, 2, 0]
        children:
          - { prefab: sign, name: Upper, to: $place, onTap: 'Lower:Sign.Forecast(Rain)' }
          - { prefab: sign, name: Lower, to: home, size: 3 }
          - { when: $extra, name: Extra }
          - { name: Top, position: [0, 0, 1] })");
    SceneObject& post = *_runtime
                             .LoadScene(R"(
        children:
          - prefab: post
            place: the harbour
            rotation: [0, 90, 0]
            children:
              - { name: Lower, components: [Sign: { next: Upper, tint: "#ff000080" }] }
              - { name: Bird })")
                             .Root()
                             .Find("post");

    const Sign& upper = *post.Find("Upper")->GetComponent<Sign>();
    const Sign& lower = *post.Find("Lower")->GetComponent<Sign>();
    EXPECT_EQ(upper.Text, "To the harbour!");
    EXPECT_EQ(upper.Size, 1);
    EXPECT_EQ(lower.Size, 3);
    // The last two hex digits are the opacity: 80 is 128 of 255.
    EXPECT_EQ(lower.Tint, Color::Hex(0xff0000, 128 / 255.f));
    EXPECT_EQ(lower.Next, &upper);
    EXPECT_EQ(post.Find("Extra"), nullptr);
    // The post keeps its prefab's position of (0, 2, 0). The quarter turn about y takes Top's
    // offset from (0, 0, 1) to (1, 0, 0), which makes (1, 2, 0) together.
    EXPECT_LT(glm::distance(post.Find("Top/Bird")->Position(), Vector3(1, 2, 0)), 1e-5f);
    upper.OnTap();
    EXPECT_EQ(lower.Sky, Weather::Rain);
}

TEST_F(Scenes, AMistakeIsReportedWithFileLineAndReason) {
    Define("prefabs/plain", "name: Plain");
    Define("prefabs/loop", "children: [prefab: loop]");
    const std::pair<std::string, std::string> cases[] = {
        {"name: Again", "bad.yaml:2: duplicate key 'name'"},
        {"colour: red", "bad.yaml:2: an object has no 'colour'"},
        {"position: [1, 2]", "bad.yaml:2: expected 3 numbers"},
        {"scale: [1, 2\n", "bad.yaml:3: end of sequence flow not found"},
        {"components:\n - Sing", "bad.yaml:3: unknown component 'Sing'"},
        {"components:\n - Sign", "bad.yaml:3: Sign needs its field 'text'"},
        {"components:\n - Sign:\n     txet: a", "bad.yaml:4: Sign has no field 'txet'"},
        {"components: [Sign: {text: a, size: 1.5}]", "bad.yaml:2: '1.5' is no whole number"},
        {"components: [Sign: {text: a, weather: Fog}]", "bad.yaml:2: 'Fog' is no Weather"},
        {"components: [Sign: {text: a, tint: octarine}]", "bad.yaml:2: unknown colour"},
        {"components: [Sign: {text: a, next: Far}]", "bad.yaml:2: there is no object 'Far'"},
        {"components: [Sign: {text: a, onTap: Sign.Spin}]", "bad.yaml:2: Sign has no method"},
        {"components: [Sign: {text: a, onTap: Sign.Forecast}]", "bad.yaml:2: the method needs"},
        {"children: [prefab: nothing]", "bad.yaml:2: there is no asset prefabs/nothing.yaml"},
        {"children: [{prefab: plain, to: a}]", "bad.yaml:2: the prefab has no parameter 'to'"},
        {"children: [prefab: loop]", "prefabs/loop.yaml:1: a prefab contains itself"},
    };
    for (const auto& mistake : cases) {
        const auto load = [&] {
            Define("scenes/bad", "name: Bad\n" + mistake.first);
            _scenes.LoadNow("bad");
        };
        EXPECT_THAT(load, FailsWith(mistake.second));
    }
    // A load that fails halfway must leave no scene behind.
    EXPECT_TRUE(_scenes.Scenes().empty());
}

TEST_F(Scenes, APoolReusesItsInstancesAndGrows) {
    Define("prefabs/eye", "components: [Witness]");
    Scene& scene = _runtime.LoadScene("components: [WellInstaller]");
    Pool<Witness> pool(scene, Use<Assets>().Load<Blueprint>("prefabs/eye"), 1);
    pool.Initialize();
    // Filling the pool creates its one instance inactive, so it is injected but not awake.
    EXPECT_EQ(_diary.Take(), "inject ");

    Witness& first = pool.Spawn();
    pool.Despawn(first);
    // Giving an instance back twice must count once. Otherwise the two spawns below would both
    // hand out the same object.
    pool.Despawn(first);
    EXPECT_EQ(&pool.Spawn(), &first);
    EXPECT_NE(&pool.Spawn(), &first);
    // The reused instance is merely enabled again, while the one made when the pool ran empty goes
    // through injection and awake first.
    EXPECT_EQ(_diary.Take(), "awake enable disable enable inject awake enable ");
}

} // namespace
} // namespace Vornhal
