/*
 * Finds the entity type whose `TYPE_ID` equals the given name by trying the storages one after
 * another, and has `Make` build it.
 */
#include "Rules/Game/ModelFactory.h"

namespace Vornhal::Game {

std::shared_ptr<Model> ModelFactory::Create(std::string_view type, int id) {
    std::shared_ptr<Model> entity;
    // The storage is passed only so that `Entity` can be deduced from it.
    const auto makeIfNamed = [&]<class Entity>(const ModelsStorage<Entity>&) {
        if (type == Entity::TYPE_ID) entity = Make<Entity>(id);
    };
    std::apply([&](const auto&... storages) { (makeIfNamed(storages), ...); }, _storages);

    if (!entity) throw std::invalid_argument("There is no entity of the type " + std::string(type));
    return entity;
}

} // namespace Vornhal::Game
