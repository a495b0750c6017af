#pragma once

#include "Foundation/Loop/LoopManager.h"
#include "Network/Connection/IConnection.h"
#include "Network/Replication/IModelFactory.h"
#include "Network/Replication/ModelMap.h"

namespace Vornhal::Network {

/// Mirrors the host's entities on every other device: each is sent whole when it is signed up, and
/// then its changed properties once a frame.
class ModelReplicator {
public:
    ModelReplicator(IConnection& connection, IModelFactory& factory, UpdateLoopManager& updateLoop,
                    ModelMap& modelMap);

    /// Host only. Throws if another entity has the same id.
    void SignUpForReplication(const std::shared_ptr<Model>& model);

    /// Host only. Sends what has changed, then the deletion. Disposing an entity does this too.
    void RemoveFromReplication(int id);
    void RemoveFromReplication(const Model& model) { RemoveFromReplication(model.Id()); }

    /// An entity has joined the map. On a client it does not hold the host's values yet.
    Event<const std::shared_ptr<Model>&> ModelExtended;

private:
    void AddModel(const std::shared_ptr<Model>& model);
    void TrackChanges(Model& model);
    void Flush();
    bool SendPendingUpdate(int id);
    void SendObjectUpdate(int id, std::uint64_t mask);

    void OnAdd(const ModelAddMessage& message);
    void OnUpdate(const ModelUpdateMessage& message);
    void OnDelete(const ModelDeleteMessage& message);
    void ApplyPatch(Model& model, std::uint64_t mask, const Bytes& patch);

    IConnection& _connection;
    IModelFactory& _factory;
    ModelMap& _modelMap;
    /// The properties of each entity that have changed and not been sent.
    std::map<int, std::uint64_t> _masks;
    std::map<int, Subscriptions> _entityEvents;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::Network
