/*
 * Holds entities by id and differs by method in how it treats a bad one: looking up or removing an
 * unknown id gives null, while a typed lookup or a second entry under one id throws.
 */
#include "Network/Replication/ModelMap.h"

#include "Engine/Core/Log.h"

namespace Vornhal::Network {

std::shared_ptr<Model> ModelMap::Find(int id) const {
    if (const auto found = _models.find(id); found != _models.end()) return found->second;
    Log::Warning("Failed to locate model with id: {} - returning null.", id);
    return nullptr;
}

void ModelMap::Add(std::shared_ptr<Model> model) {
    const int id = model->Id();
    // A taken id leaves the map as it was, and adding the same entity twice throws too.
    if (!_models.emplace(id, std::move(model)).second) {
        throw std::invalid_argument("2 different objects added with the same Id");
    }
}

std::shared_ptr<Model> ModelMap::Remove(int id) {
    // An unknown id yields an empty node, hence null.
    auto entry = _models.extract(id);
    return entry ? std::move(entry.mapped()) : nullptr;
}

// The reference points into the map and holds only until that entry is removed.
const std::shared_ptr<Model>& ModelMap::Require(int id) const {
    if (const auto found = _models.find(id); found != _models.end()) return found->second;
    throw std::invalid_argument(
        fmt::format("The object with id:{} was not present in a model map.", id));
}

void ModelMap::ThrowMismatch(const Model& model, std::string_view expectedType) {
    throw std::invalid_argument(
        fmt::format("There was id:type mismatch. Provided id:{}, expected type {}, actual type: {}",
                    model.Id(), expectedType, model.TypeId()));
}

} // namespace Vornhal::Network
