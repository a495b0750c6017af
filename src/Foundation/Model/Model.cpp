/*
 * Keeps an entity's properties in two lists, replicated and local, and finds them by label or by
 * mask bit. Writing and applying a patch both go through Select, so values are read in the order
 * they were written. The patch holds no labels, which is why both sides need the same mask and the
 * same order of Replicate calls.
 */
#include "Foundation/Model/Model.h"

#include <fmt/format.h>

#include "Foundation/Model/VornMVRPException.h"
#include "Foundation/Utilities/StringExtensions.h"

namespace Vornhal {

constexpr std::size_t MASK_BITS = 64;

Model::Model(std::string_view typeId, int id)
    : _typeId(typeId), _id(id == ID::DEFAULT ? ID::Next() : id) {}

std::vector<std::string_view> Model::GetPropertyLabels() const {
    std::vector<std::string_view> labels;
    labels.reserve(_replicated.size());
    for (const NamedProperty& property : _replicated) labels.push_back(property.Label);
    return labels;
}

const Property& Model::GetProperty(std::string_view label) const {
    if (const Property* property = Find(label)) return *property;
    throw VornMVRPException(fmt::format("Bad data binding in {}", label));
}

Bytes Model::GetPatchByMask(std::uint64_t mask) const {
    Bytes patch;
    for (const Property* property : Select(mask)) property->Write(patch);
    return patch;
}

void Model::ApplyPatch(std::uint64_t mask, PatchConverter& patch) {
    for (Property* property : Select(mask)) property->Read(patch);
}

void Model::Dispose() {
    // The flag is set before the event, so a handler that calls Dispose again returns here.
    if (std::exchange(_isDisposed, true)) return;
    const auto keptAlive = weak_from_this().lock(); // Every holder is about to let go.
    Disposing.Raise(*this);
    for (const NamedProperty& property : _replicated) property.Value->Dispose();
}

// The order of calls sets the bits: the first property gets bit 0. The pointer is kept, so the
// property must live as long as the model.
void Model::Replicate(std::string_view label, Property& property) {
    _replicated.push_back({label, &property});
}

void Model::ExposeLocally(std::string_view label, Property& property) {
    _local.push_back({label, &property});
}

const Property* Model::Find(std::string_view label) const {
    const std::string key = ToLower(label);
    // Replicated properties come first, so one of them wins over a local one with the same label.
    for (const auto* properties : {&_replicated, &_local}) {
        for (const NamedProperty& property : *properties) {
            if (ToLower(property.Label) == key) return property.Value;
        }
    }
    return nullptr;
}

const Property& Model::Require(std::string_view label, std::string_view kind) const {
    if (const Property* property = Find(label)) return *property;
    throw std::invalid_argument(
        fmt::format("The {} you try to get ({}) does not exist!", kind, label));
}

// Mask 5, binary 101, selects properties 0 and 2. Bits beyond the last property are ignored, and a
// property past the 64th is never selected.
std::vector<Property*> Model::Select(std::uint64_t mask) const {
    std::vector<Property*> selected;
    for (std::size_t bit = 0; bit < std::min(_replicated.size(), MASK_BITS); ++bit) {
        if (mask >> bit & 1) selected.push_back(_replicated[bit].Value);
    }
    return selected;
}

} // namespace Vornhal
