/*
 * Checks that described types can be searched in a registry, and their members read and written by
 * name. Describe lists the members and annotations of a type, and a derived type also answers for
 * those of its bases. Queries that are given an object return entries bound to it, so writing to
 * an entry changes that object.
 */
#include "Engine/Data/Reflection.h"

#include <gmock/gmock.h>

namespace Vornhal::ReflectionExtended {
namespace {

struct Tooltip {
    int Line;
};

struct Craft {
    virtual ~Craft() = default;
    virtual void Work() = 0;
    int Pace = 1;

    static void Describe(Type<Craft>& type) {
        // An Annotate before the first member belongs to the type, one after a member to that
        // member.
        type.Annotate(Tooltip{1}).Constant("GUILDS", 5).Field("pace", &Craft::Pace);
        type.Method("Work", &Craft::Work).Annotate(Tooltip{2});
    }
};

// Stays abstract, as it does not override Work; the search that passes false therefore leaves it
// out.
struct Metalwork : Craft {};

struct Smithing : Metalwork {
    void Work() override {}
    int Heat() const { return 900; }
    int Pace = 2;

    static void Describe(Type<Smithing>& type) {
        type.Base<Metalwork>().Field("pace", &Smithing::Pace).Annotate(Tooltip{3});
        type.Property("heat", &Smithing::Heat);
    }
};

TEST(Reflection, FindsTypesByAncestryAndAnnotation) {
    TypeRegistry registry;
    registry.Add<Craft, Metalwork, Smithing, Smithing, Tooltip>();

    EXPECT_THAT(GetTypesImplementing(registry, TypeOf<Craft>()),
                testing::ElementsAre(&TypeOf<Metalwork>(), &TypeOf<Smithing>()));
    EXPECT_THAT(GetClassesImplementing(registry, TypeOf<Craft>(), false),
                testing::ElementsAre(&TypeOf<Smithing>()));
    EXPECT_EQ(GetClassesWithAttribute<Tooltip>(registry).size(), 3u);
    EXPECT_EQ(GetMembersWithAttributeOfClass<Tooltip>(TypeOf<Smithing>()).size(), 2u);
    EXPECT_EQ(
        GetMethodsWithAttributeOfClass<Tooltip>(TypeOf<Smithing>()).at(0).MemberAttribute.Line, 2);
    EXPECT_EQ(GetAllConstantFields(TypeOf<Smithing>()).at(0).first, "GUILDS");
}

TEST(Reflection, ReadsAndWritesHiddenFieldsAndLeavesReadOnlyPropertiesAlone) {
    Smithing smith;
    // The base's field comes first: paces[0] is Craft::Pace, which the field of the same name at
    // paces[1] hides in C++.
    const auto paces = GetPropertiesOrFields(TypeOf<Smithing>(), "pace", &smith);
    ASSERT_EQ(paces.size(), 2u);
    SetValueOfPropertyOrField(paces[0], 7);
    EXPECT_EQ(smith.Craft::Pace, 7);
    EXPECT_EQ(std::any_cast<int>(GetValueOfPropertyOrField(paces[1])), 2);

    const auto heat = GetPropertiesOrFields(TypeOf<Smithing>(), "heat", &smith).at(0);
    // Writing to a property without a setter changes nothing and does not throw.
    SetValueOfPropertyOrField(heat, 0);
    EXPECT_EQ(std::any_cast<int>(GetValueOfPropertyOrField(heat)), 900);
}

} // namespace
} // namespace Vornhal::ReflectionExtended
