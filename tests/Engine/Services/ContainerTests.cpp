/*
 * Drives a service container through its whole life with small services that write a letter into a
 * shared diary whenever something happens to them. Binding only registers a type; making it pulls
 * in its constructor parameters, and the diary text then shows the order of making, starting,
 * disposing and destroying. Further tests nest one container in another and provoke the errors for
 * bindings that cannot be met.
 */
#include "Support/Engine/TestRuntime.h"

namespace Vornhal {
namespace {

struct Diary {
    std::string Text;
};

struct INamed {
    virtual ~INamed() = default;
    virtual char Name() const = 0;
};

template <char NAME>
struct Service : IInitializable, IDisposable, INamed {
    explicit Service(Diary& diary) : Notes(diary) { Note('+'); }
    ~Service() override { Note('-'); }
    void Initialize() override { Note('i'); }
    void Dispose() override { Note('d'); }
    char Name() const override { return NAME; }
    void Note(char what) { Notes.Text += {what, NAME, ' '}; }
    Diary& Notes;
};

struct Mill : Service<'m'> {
    Mill(Diary& diary, const Service<'a'>&, Service<'b'>&) : Service(diary) {}
};

struct Sack {
    Sack(int weight, const INamed& owner, Mill* mill) : Weight(weight), Owner(owner), From(mill) {}
    int Weight;
    const INamed& Owner;
    Mill* From;
};

// Each constructor asks for the other type, so neither can be made first; the forward declaration
// makes such a cycle possible.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

TEST(Container, MakesStartsDisposesAndDestroysInOrder) {
    // The diary is declared outside the block because destructors still write to it while the
    // container goes away.
    Diary diary;
    {
        Container container;
        container.BindInstance(diary);
        container.Bind<Mill>();
        // A temporary Service destroyed on the way into the container would add an extra "-b" to
        // the text.
        container.Bind<Service<'b'>>([](Diary& notes) { return Service<'b'>(notes); });
        container.Bind<Service<'a'>>();
        container.Start();
    }
    // Mill is bound first, yet its parameters a and b are made before it, in parameter order.
    // Disposal and destruction run backwards, and every Dispose comes before the first destructor.
    EXPECT_EQ(diary.Text, "+a +b +m ia ib im dm db da -m -b -a ");
}

TEST(Container, TheNearestBindingAnswersAndPointersAreOptional) {
    Diary diary;
    Container outer;
    outer.BindInstance(diary);
    outer.Bind<Service<'a'>>().As<INamed>();
    Container inner(&outer);
    inner.Bind<Service<'b'>>().As<INamed>();
    inner.BindFactory<Sack, int>();

    // The 3 comes from the call and the rest from the container: the inner b hides the outer a,
    // and the unbound Mill pointer becomes null instead of an error.
    const auto sack = inner.Resolve<Factory<Sack, int>>()(3);
    EXPECT_EQ(sack->Weight, 3);
    EXPECT_EQ(sack->Owner.Name(), 'b');
    EXPECT_EQ(sack->From, nullptr);
    EXPECT_EQ(outer.Resolve<INamed>().Name(), 'a');
    EXPECT_EQ(inner.ResolveAll<INamed>().size(), 2u);
}

TEST(Container, NamesWhatIsWrongWithItsBindings) {
    Container container;
    container.Bind<Hen>();
    container.Bind<Egg>();
    container.Bind<Service<'a'>>().As<INamed>();
    container.Bind<Service<'b'>>().As<INamed>();

    EXPECT_THAT([&] { container.Resolve<Hen>(); }, FailsWith("Hen depends on itself"));
    EXPECT_THAT([&] { container.Resolve<INamed>(); }, FailsWith("More than one"));
    // No Diary is bound here, so starting fails on the first Service that needs one.
    EXPECT_THAT([&] { container.Start(); }, FailsWith("bound as Diary, while making Service"));
}

} // namespace
} // namespace Vornhal
