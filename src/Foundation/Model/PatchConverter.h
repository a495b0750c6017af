#pragma once

#include <functional>
#include <memory>

#include "Foundation/Bytes/ByteArrayConverter.h"

namespace Vornhal {

class Model;

/// In a patch, the id that stands for no entity.
inline constexpr int NO_ENTITY = -1;

/// A reference from one entity to another. It travels as that entity's id.
template <class T>
concept EntityReference = std::same_as<T, std::shared_ptr<typename T::element_type>>;

/// Reads a patch, turning the ids in it back into entities.
class PatchConverter : public ByteArrayConverter {
public:
    /// Gives null for an unknown id.
    using Lookup = std::function<std::shared_ptr<Model>(int id)>;

    PatchConverter(ByteSpan bytes, Lookup lookup)
        : ByteArrayConverter(bytes), _lookup(std::move(lookup)) {}
    PatchConverter(Bytes&&, Lookup) = delete;

    /// Null for no entity, an unknown one, or one of another type.
    template <class Entity>
    std::shared_ptr<Entity> ReadSingle() {
        const int id = ReadInt();
        return id == NO_ENTITY ? nullptr : Resolve<Entity>(id);
    }

    /// Leaves out the ids that name no such entity, so that no list ever holds a null.
    template <class Entity>
    std::vector<std::shared_ptr<Entity>> ReadCollection() {
        std::vector<std::shared_ptr<Entity>> entities;
        for (const int id : ReadArray<int>()) {
            if (auto entity = Resolve<Entity>(id)) entities.push_back(std::move(entity));
        }
        return entities;
    }

private:
    template <class Entity>
    std::shared_ptr<Entity> Resolve(int id) const {
        return std::dynamic_pointer_cast<Entity>(_lookup(id));
    }

    Lookup _lookup;
};

} // namespace Vornhal
