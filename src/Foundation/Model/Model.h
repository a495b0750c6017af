#pragma once

#include <string_view>

#include "Foundation/Model/CollectionProperty.h"
#include "Foundation/Model/ID.h"
#include "Foundation/Model/SingleProperty.h"

namespace Vornhal {

/// Base of every replicated entity: an id, and named properties in a fixed order. Property i is
/// bit i of a change mask, and a patch is the values that a mask selects, one after another.
class Model : public std::enable_shared_from_this<Model> {
public:
    static constexpr std::uint64_t ALL_PROPERTIES = ~std::uint64_t(0);

    Model(const Model&) = delete;
    virtual ~Model() = default;

    int Id() const { return _id; }

    /// The name of the entity's class, by which other devices make their copy.
    std::string_view TypeId() const { return _typeId; }

    /// The replicated properties' names, by bit.
    std::vector<std::string_view> GetPropertyLabels() const;

    /// Labels match whatever their case. One that matches nothing, or a wrong `T`, throws.
    const Property& GetProperty(std::string_view label) const;

    template <class T>
    const ObservableValue<T>& GetProperty(std::string_view label) const {
        return dynamic_cast<const SingleProperty<T>&>(Require(label, "property"));
    }

    template <class T>
    const ObservableList<T>& GetCollection(std::string_view label) const {
        return dynamic_cast<const CollectionProperty<T>&>(Require(label, "collection"));
    }

    Bytes GetPatchByMask(std::uint64_t mask) const;

    /// `mask` must be the one that the patch was written with.
    void ApplyPatch(std::uint64_t mask, PatchConverter& patch);

    /// Asks for the pending changes to be sent now, not with the next frame.
    void NotifyNeedsReplication() { NeedsImmediateReplication.Raise(*this); }

    /// Takes the entity out of the game, once. Its values stay readable.
    void Dispose();
    bool IsDisposed() const { return _isDisposed; }

    /// Raised while the properties still publish.
    Event<Model&> Disposing;
    Event<Model&> NeedsImmediateReplication;

protected:
    /// `ID::DEFAULT` takes the next shared id.
    Model(std::string_view typeId, int id);

    /// Makes a member the next property of the entity's record. The label is a literal.
    void Replicate(std::string_view label, Property& property);

    /// Lets a member be observed by name on this device alone.
    void ExposeLocally(std::string_view label, Property& property);

private:
    struct NamedProperty {
        std::string_view Label;
        Property* Value;
    };

    const Property* Find(std::string_view label) const;
    const Property& Require(std::string_view label, std::string_view kind) const;
    std::vector<Property*> Select(std::uint64_t mask) const;

    std::string_view _typeId;
    int _id;
    std::vector<NamedProperty> _replicated;
    std::vector<NamedProperty> _local;
    bool _isDisposed = false;
};

} // namespace Vornhal
