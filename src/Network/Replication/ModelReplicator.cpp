/*
 * Works in one of two roles, chosen in the constructor. On the host, signing up an entity sends it
 * whole and listens to its properties; each change sets a bit in the entity's mask, and the update
 * loop sends the gathered masks as patches. On a client, three handlers decode the messages, keep
 * the map in step and apply the patches.
 */
#include "Network/Replication/ModelReplicator.h"

#include "Engine/Core/Log.h"
#include "Foundation/Model/PatchConverter.h"
#include "Network/Replication/Base64.h"

namespace Vornhal::Network {
namespace {

/// Acts on a message from the host. One that makes no sense is logged, and those behind it go on.
template <class Message>
Subscription Handle(IConnection& connection, ModelReplicator* replicator,
                    void (ModelReplicator::*handler)(const Message&)) {
    return connection.On<Message>([=](const Message& message) {
        try {
            (replicator->*handler)(message);
        } catch (const std::exception& exception) {
            Log::Error("Could not replicate model {}: {}", message.Id, exception.what());
        }
    });
}

} // namespace

ModelReplicator::ModelReplicator(IConnection& connection, IModelFactory& factory,
                                 UpdateLoopManager& updateLoop, ModelMap& modelMap)
    : _connection(connection), _factory(factory), _modelMap(modelMap) {
    if (connection.IsHost()) {
        _subscriptions += updateLoop.Subscribe([this] { Flush(); }, 0, Pausable::No);
    } else {
        _subscriptions += Handle(connection, this, &ModelReplicator::OnAdd);
        _subscriptions += Handle(connection, this, &ModelReplicator::OnUpdate);
        _subscriptions += Handle(connection, this, &ModelReplicator::OnDelete);
    }
}

void ModelReplicator::SignUpForReplication(const std::shared_ptr<Model>& model) {
    const int id = model->Id();
    // `Contains` comes first because `Find` logs a warning for an unknown id. Signing up the same
    // entity again does nothing; another one under its id goes on and makes `AddModel` throw
    // before anything is sent.
    if (!_connection.IsHost() || (_modelMap.Contains(id) && _modelMap.Find(id) == model)) return;
    // Listeners to `ModelExtended` run before tracking starts. What they change is still sent, as
    // the full patch is taken afterwards.
    AddModel(model);
    TrackChanges(*model);
    _connection.SendRequest(
        ModelAddMessage{id, std::string(model->TypeId()),
                        Base64::Encode(model->GetPatchByMask(Model::ALL_PROPERTIES))});
}

void ModelReplicator::RemoveFromReplication(int id) {
    if (!_connection.IsHost() || !_modelMap.Contains(id)) return;
    // Must come before the removal, since sending looks the entity up in the map.
    SendPendingUpdate(id);
    _entityEvents.erase(id);
    _modelMap.Remove(id);
    _connection.SendRequest(ModelDeleteMessage{id});
}

void ModelReplicator::AddModel(const std::shared_ptr<Model>& model) {
    _modelMap.Add(model);
    ModelExtended.Raise(model);
}

void ModelReplicator::TrackChanges(Model& model) {
    const int id = model.Id();
    Subscriptions& events = _entityEvents[id];
    events += model.Disposing.Subscribe([this, id] { RemoveFromReplication(id); });
    events += model.NeedsImmediateReplication.Subscribe([this, id] {
        if (SendPendingUpdate(id)) return;
        Log::Warning("Model {} was not modified therefore will not be replicated immediately", id);
    });
    // Each property gets the bit of its place among the labels: the first 1, the second 2, the
    // third 4. A mask has room for 64.
    for (std::uint64_t bit = 1; const auto& label : model.GetPropertyLabels()) {
        _subscriptions +=
            model.GetProperty(label).ValueChanged.Subscribe([this, id, bit] { _masks[id] |= bit; });
        bit = std::rotl(bit, 1);
    }
}

void ModelReplicator::Flush() {
    // The masks are swapped out first, so a change made while sending lands in the fresh map and
    // waits for the next flush. An entity whose first and third properties changed goes out once,
    // with mask 5.
    for (const auto& [id, mask] : std::exchange(_masks, {})) SendObjectUpdate(id, mask);
}

bool ModelReplicator::SendPendingUpdate(int id) {
    // Taking the mask out keeps the next flush from sending the same changes again.
    const auto pending = _masks.extract(id);
    if (pending) SendObjectUpdate(id, pending.mapped());
    return !pending.empty();
}

void ModelReplicator::SendObjectUpdate(int id, std::uint64_t mask) {
    if (const auto model = _modelMap.Find(id)) {
        _connection.SendRequest(
            ModelUpdateMessage{id, mask, Base64::Encode(model->GetPatchByMask(mask))});
    } else {
        Log::Info("Since object with id {} was null, patch for mask {} will not be sent.", id,
                  mask);
    }
}

void ModelReplicator::OnAdd(const ModelAddMessage& message) {
    Log::Info("Model add: {}", message.Id);
    if (message.Id <= 0 || _modelMap.Contains(message.Id)) {
        throw std::invalid_argument("the id is not free");
    }
    // Decoded before the entity is made, so a malformed text leaves nothing behind in the map.
    const Bytes patch = Base64::Decode(message.Buffer);
    const std::shared_ptr<Model> model = _factory.Create(message.Type, message.Id);
    // The entity joins the map before its patch is read, so a reference to its own id can be
    // resolved.
    AddModel(model);
    ApplyPatch(*model, Model::ALL_PROPERTIES, patch);
}

void ModelReplicator::OnUpdate(const ModelUpdateMessage& message) {
    Log::Info("Model update: {}", message.Id);
    const Bytes patch = Base64::Decode(message.Buffer);
    // An update for an unknown id is dropped after the warning from `Find`.
    if (const auto model = _modelMap.Find(message.Id)) ApplyPatch(*model, message.Mask, patch);
}

void ModelReplicator::OnDelete(const ModelDeleteMessage& message) {
    Log::Info("Model delete: {}", message.Id);
    // Taken out of the map first, so lookups made during disposal no longer find it.
    if (const auto model = _modelMap.Remove(message.Id)) model->Dispose();
}

void ModelReplicator::ApplyPatch(Model& model, std::uint64_t mask, const Bytes& patch) {
    // Ids are resolved against this device's map. One that has not arrived yet gives null, so the
    // order of sign-ups on the host matters.
    PatchConverter reader(patch, [this](int id) { return _modelMap.Find(id); });
    model.ApplyPatch(mask, reader);
}

} // namespace Vornhal::Network
