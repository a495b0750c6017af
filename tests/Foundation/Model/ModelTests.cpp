/*
 * Checks the data layer from bytes upwards: how values are written and read, how a model turns a
 * bit mask into a patch and applies one, and how storages, commands and pools behave around it. A
 * crate model with one property of each kind serves as the subject. A patch carries no names, so
 * writer and reader must agree on the mask and on the order in which properties were registered.
 * List changes are recorded as a short string of edits, since listeners depend on their exact
 * order.
 */
#include <fmt/ranges.h>

#include "Foundation/Model/Model.h"
#include "Foundation/Presentation/Command.h"
#include "Foundation/Storage/ModelsStorage.h"
#include "Foundation/Storage/PoolWithIds.h"
#include "Support/Engine/TestRuntime.h"

namespace Vornhal {
namespace {

using namespace testing;
using BitConverterExtended::GetBytes;

TEST(Bytes, AreLittleEndianAndReadBack) {
    // Strings and lists start with a count of four bytes. A bool takes one byte and an enum four.
    // The "é" takes two bytes in UTF-8 but is written as one question mark, with a length of 1.
    const std::pair<Bytes, Bytes> cases[] = {
        {GetBytes(1, -1), {1, 0, 0, 0, 255, 255, 255, 255}},
        {GetBytes(1.f, true), {0, 0, 0x80, 0x3F, 1}},
        {GetBytes("abc"), {3, 0, 0, 0, 'a', 'b', 'c'}},
        {GetBytes("é"), {1, 0, 0, 0, '?'}},
        {GetBytes(std::vector<float>()), {0, 0, 0, 0}},
        {GetBytes(std::vector{LogLevel::Error}), {1, 0, 0, 0, 2, 0, 0, 0}},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);

    const Bytes bytes = GetBytes(Vector3(1, 2, 3), "hi", std::vector{7, 8}, 2);
    ByteArrayConverter reader(bytes);
    EXPECT_EQ(reader.ReadVector3(), Vector3(1, 2, 3));
    EXPECT_EQ(reader.ReadString(), "hi");
    EXPECT_THAT(reader.ReadIntArray(), ElementsAre(7, 8));
    // Reads just the first byte of the final 2, and any value but zero is true. Three bytes
    // remain, too few for an int, and the failed read must not use them up.
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_THROW(reader.ReadInt(), std::out_of_range);
    EXPECT_EQ(reader.Remaining(), 3u);
}

TEST(Bytes, ACountIsCheckedBeforeItIsBelieved) {
    // Four bytes follow each count. Five is just too many, the largest int would overflow if
    // multiplied by the size of an element, and -1 would become huge as an unsigned number.
    for (const int count : {5, std::numeric_limits<int>::max(), -1}) {
        const Bytes bytes = GetBytes(count, 0);
        EXPECT_THROW(ByteArrayConverter(bytes).ReadString(), std::out_of_range);
        EXPECT_THROW(ByteArrayConverter(bytes).ReadIntArray(), std::out_of_range);
        EXPECT_THROW(ByteArrayConverter(bytes).ReadSerializableToBytes(), std::out_of_range);
    }
    const Bytes negative = GetBytes(-3);
    // In a plain array a negative count means an empty one, whereas the readers above refuse it.
    EXPECT_THAT(ByteArrayConverter(negative).ReadArray<float>(), IsEmpty());
}

struct Crate : Model {
    // The order of these calls decides the bits: Weight is bit 0, Marks 1, IsOpen 2, Below 3 and
    // Inside 4. Moving a line changes the meaning of every mask and the order of the bytes.
    explicit Crate(int id = ID::DEFAULT) : Model("Crate", id) {
        Replicate("Weight", Weight);
        Replicate("Marks", Marks);
        Replicate("IsOpen", IsOpen);
        Replicate("Below", Below);
        Replicate("Inside", Inside);
    }

    SingleProperty<int> Weight{5};
    CollectionProperty<int> Marks;
    SingleProperty<bool> IsOpen;
    // Travels as the id of the crate, with -1 for none.
    SingleProperty<std::shared_ptr<Crate>> Below;
    ModelCollectionProperty<Crate> Inside;
};

struct Entities : Test {
    Entities() {
        // The crates are made once the device exists and take the ids 1 to 4 from it. Subject
        // brings its own id and uses up none.
        for (auto& crate : Crates) crate = std::make_shared<Crate>();
    }

    void Patch(std::uint64_t mask, const Bytes& bytes) {
        // Stands in for the lookup of known entities: ids 1 to 4 lead to a crate, higher ones are
        // unknown. Ids below 1 must not be used, as they would index outside the array.
        PatchConverter patch(bytes, [this](int id) { return id <= 4 ? Crates[id - 1] : nullptr; });
        Subject.ApplyPatch(mask, patch);
        // A patch must be used up exactly; leftover bytes would mean that mask and content
        // disagree.
        EXPECT_EQ(patch.Remaining(), 0u);
    }

    /// Spells out what happens to a list: replaced, added or removed, and where.
    void Watch(const auto& list) {
        Held += list.Replaced.Subscribe(
            [this](auto&, auto&, int i) { Edits += fmt::format("={}", i); });
        Held += list.Added.Subscribe([this](auto&, int i) { Edits += fmt::format("+{}", i); });
        Held += list.Removed.Subscribe([this](auto&, int i) { Edits += fmt::format("-{}", i); });
    }

    TestRuntime Device;
    std::array<std::shared_ptr<Crate>, 4> Crates;
    Crate Subject{77};
    Subscriptions Held;
    std::string Edits;
};

TEST_F(Entities, TakeTheirIdsFromTheirOwnDevice) {
    EXPECT_EQ(Crates[3]->Id(), 4);
    EXPECT_EQ(ID::NextClient(), 2147483646);
    const TestRuntime other;
    // While a second device exists, numbering starts at 1 again although four crates already have
    // ids.
    EXPECT_EQ(Crate().Id(), 1);
}

TEST_F(Entities, WriteAndReadOnlyWhatTheMaskSelects) {
    EXPECT_THAT(Subject.GetPatchByMask(0), IsEmpty());
    // Bit 63 belongs to no property and is ignored, so just the weight and the open flag are
    // written.
    EXPECT_EQ(Subject.GetPatchByMask(0b101 | 1ull << 63), GetBytes(5, false));
    // In order of the bits: weight 5, no marks, not open, nothing below, nothing inside.
    EXPECT_EQ(Subject.GetPatchByMask(Model::ALL_PROPERTIES), GetBytes(5, 0, false, -1, 0));

    Patch(0b1100, GetBytes(true, 3));
    EXPECT_EQ(Subject.Below.Value(), Crates[2]);
    // Bits 0, 2 and 3 are asked for; the weight was not in the patch and keeps its 5.
    EXPECT_EQ(Subject.GetPatchByMask(0b1101), GetBytes(5, true, 3));
}

TEST_F(Entities, OverwriteListsInPlace) {
    Watch(Subject.Marks);
    Patch(0b10, GetBytes(std::vector{1, 2, 3, 4}));
    Patch(0b10, GetBytes(std::vector{1, 8}));
    // Kept places are reported as replaced, even the first, where 1 stays 1. The surplus goes from
    // index 2 twice, because the list closes up after each removal.
    EXPECT_EQ(std::exchange(Edits, ""), "+0+1+2+3=0=1-2-2");
    EXPECT_THAT(Subject.Marks.Items(), ElementsAre(1, 8));

    // An entity that stays where it was is left alone, and an unknown id is left out.
    Watch(Subject.Inside);
    // Each patch starts from the list the previous one left. Going from 1, 2, 3, 4 to 1, 4
    // replaces index 1 and removes index 2 twice. Id 99 is unknown, so 3 moves up to index 1.
    const std::vector<std::pair<std::vector<int>, std::string>> patches = {
        {{1, 2, 3}, "+0+1+2"}, {{1, 2, 3}, ""},    {{1, 2, 3, 4}, "+3"},
        {{1, 4}, "=1-2-2"},    {{1, 99, 3}, "=1"},
    };
    for (const auto& [ids, edits] : patches) {
        Patch(0b10000, GetBytes(ids));
        EXPECT_EQ(std::exchange(Edits, ""), edits) << fmt::format("{}", fmt::join(ids, ","));
    }

    // A disposed entity leaves the lists it is in. Crate 3 entered this one by replacing another,
    // so that path has to watch for disposal as well.
    Crates[2]->Dispose();
    EXPECT_THAT(Subject.Inside.Items(), ElementsAre(Crates[0])) << "though it came by replacement";
}

TEST_F(Entities, AreObservedByNameUntilTheyAreDisposed) {
    std::vector<int> weights;
    int changes = 0, disposals = 0;
    Held +=
        Subject.GetProperty<int>("WEIGHT").Subscribe([&](int value) { weights.push_back(value); });
    Held += Subject.GetProperty("weight").ValueChanged.Subscribe([&] { ++changes; });
    Held += Subject.Disposing.Subscribe([&] { ++disposals; });

    for (const int weight : {5, 6}) Subject.Weight.SetValue(weight);
    Subject.Dispose();
    Subject.Dispose();
    Subject.Weight.SetValue(7);
    // Subscribing to the typed property delivers the current 5 at once. Setting 5 again is no
    // change, and the 7 comes after Dispose has cut the listeners off, so the untyped event fires
    // once, for the 6.
    EXPECT_THAT(weights, ElementsAre(5, 6));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(disposals, 1);

    EXPECT_THAT([&] { Subject.GetProperty("Lid"); }, FailsWith("Bad data binding in Lid"));
    EXPECT_THAT([&] { Subject.GetCollection<int>("Lid"); }, FailsWith("(Lid) does not exist"));
    // The name is right but the type is not; this must fail instead of misreading the value.
    EXPECT_THROW(Subject.GetProperty<bool>("Weight"), std::bad_cast);
}

TEST_F(Entities, LeaveTheirStorageWhenDisposedEvenIfItWasTheLastHolder) {
    SingleModelStorage<Crate> storage;
    std::vector<int> removed;
    Held += storage.Removed.Subscribe([&](const auto& crate) { removed.push_back(crate->Id()); });
    // The storage holds the only references to these crates.
    for (const int id : {8, 9}) storage.Add(std::make_shared<Crate>(id));

    // Leaving the storage releases the last reference while Dispose is still running on the crate,
    // so something must keep it alive until the call is over. The listener also still reads its
    // id.
    storage.Entities()[0]->Dispose();
    // This crate was never added, so nothing is removed and no event is raised.
    storage.Remove(Crates[0]);
    EXPECT_THAT(removed, ElementsAre(8));
    EXPECT_EQ(storage.Value()->Id(), 9);
}

TEST(Commands, RunOnlyWhenTheyMayAndSayWhenThatChanges) {
    std::vector<int> sent;
    std::vector<bool> answers;
    SingleUseCommand<int> command([&](int value) { sent.push_back(value); });
    const Subscription listening =
        command.CanExecuteChanged.Subscribe([&](bool can) { answers.push_back(can); });

    // A new command is not armed and refuses to run.
    EXPECT_FALSE(command.Execute(1));
    command.Arm();
    EXPECT_TRUE(command.Execute(2));
    EXPECT_FALSE(command.Execute(3));
    command.Arm();
    // Without an argument the action receives the default value, here 0.
    command.Execute();
    EXPECT_THAT(sent, ElementsAre(2, 0));
    // The refused calls change nothing and so raise no event.
    EXPECT_THAT(answers, ElementsAre(true, false, true, false));
}

struct Puppet : Component {};

TEST(PoolWithIds, FilesEachViewUntilItIsTakenBack) {
    TestRuntime device;
    device.Use<TypeRegistry>().Add<Puppet>();
    Assets& assets = device.Use<Assets>();
    assets.Define("prefabs/puppet", "{name: Puppet, components: [Puppet]}");
    // This asset holds just the name of a prefab, and loading it as a prefab leads on to the
    // puppet.
    assets.Define("which", "puppet");
    PoolWithIds<Puppet> pool(device.LoadScene("name: Stage"), *assets.Load<Prefab>("which"), 0);

    // Without an id from the caller the pool hands out negative ones, counting down, so they
    // cannot collide with positive ids.
    EXPECT_EQ(pool.SpawnWithId(), -1);
    EXPECT_EQ(pool.SpawnWithId(), -2);
    Puppet& puppet = pool.SpawnWithId(7);
    EXPECT_EQ(pool.GetObjectWithId(7), &puppet);
    // An id in use is refused, and the attempt must not leave a view behind, as the final count
    // shows.
    EXPECT_THROW(pool.SpawnWithId(7), std::invalid_argument);

    pool.DespawnWithId(puppet);
    // The view is already back, so taking it back again must not throw or file it twice.
    pool.DespawnWithId(7);
    EXPECT_EQ(pool.GetObjectWithId(7), nullptr);
    EXPECT_EQ(device.TakeWarnings(), 2);
    // The two views with negative ids are still out.
    EXPECT_EQ(pool.Size() - pool.IdleCount(), 2);
}

} // namespace
} // namespace Vornhal
