/*
 * Defines a model that registers its properties by name in its constructor: plain values,
 * collections, a pointer to another entity of its kind and a collection of such entities.
 */
#pragma once

#include "Common/Clans/ClanType.h"
#include "Foundation/Model/Model.h"

namespace Vornhal::Network {

/// An entity with one property of every kind that a patch can hold.
class SampleEntity final : public Model {
public:
    static constexpr std::string_view TYPE_ID = "SampleEntity";

    // A collection element of a custom type. GetBytes and SetBytes must mirror each other, so that
    // {1, 2} written by one and read by the other compares equal.
    struct Note {
        std::vector<int> Numbers;

        Bytes GetBytes() const { return BitConverterExtended::GetBytes(Numbers); }
        void SetBytes(ByteSpan bytes) { Numbers = ByteArrayConverter(bytes).ReadIntArray(); }
        bool operator==(const Note&) const = default;
    };

    explicit SampleEntity(int id = ID::DEFAULT) : Model(TYPE_ID, id) {
        Replicate("Counter", Counter);
        Replicate("Clan", Clan);
        Replicate("IsHappy", IsHappy);
        Replicate("Name", Name);
        Replicate("Position", Position);
        Replicate("Levels", Levels);
        Replicate("Notes", Notes);
        Replicate("Leader", Leader);
        Replicate("Members", Members);
    }

    SingleProperty<int> Counter;
    SingleProperty<ClanType> Clan;
    SingleProperty<bool> IsHappy;
    SingleProperty<std::string> Name;
    SingleProperty<Vector3> Position;
    CollectionProperty<float> Levels;
    CollectionProperty<Note> Notes;
    // A shared pointer may name the class while it is still incomplete; an entity could not hold
    // another of its own type by value.
    SingleProperty<std::shared_ptr<SampleEntity>> Leader;
    ModelCollectionProperty<SampleEntity> Members;
};

} // namespace Vornhal::Network
