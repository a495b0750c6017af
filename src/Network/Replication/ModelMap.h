#pragma once

#include <map>
#include <memory>

#include "Engine/Core/Names.h"
#include "Foundation/Model/Model.h"

namespace Vornhal::Network {

/// The replicated entities of one game on this device, by id.
class ModelMap {
public:
    using Entities = std::map<int, std::shared_ptr<Model>>;

    const Entities& Map() const { return _models; }
    bool Contains(int id) const { return _models.contains(id); }

    /// Logs a warning and gives null for an unknown id.
    std::shared_ptr<Model> Find(int id) const;

    /// Throws `std::invalid_argument` for an unknown id or an entity of another type.
    template <class T>
    std::shared_ptr<T> GetById(int id) const {
        const std::shared_ptr<Model>& model = Require(id);
        if (auto typed = std::dynamic_pointer_cast<T>(model)) return typed;
        ThrowMismatch(*model, TypeName<T>());
    }

    void Add(std::shared_ptr<Model> model);

    /// Gives the entity back, or null if the id was unknown.
    std::shared_ptr<Model> Remove(int id);

private:
    const std::shared_ptr<Model>& Require(int id) const;
    [[noreturn]] static void ThrowMismatch(const Model& model, std::string_view expectedType);

    Entities _models;
};

} // namespace Vornhal::Network
