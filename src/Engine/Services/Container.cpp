/*
 * Makes bound services on request, keeps them in the order they were made, and ends them in
 * reverse. A request looks for an exposure of the wanted type, here or in a parent; `InstanceOf`
 * makes the service behind it if need be, and the exposure converts the pointer. Services resolved
 * while another is being made are recorded before it, and so outlast it here.
 */
#include "Engine/Services/Container.h"

#include <stdexcept>

#include "Engine/Core/Log.h"

namespace Vornhal {

Container::Container(Container* parent) : _parent(parent) {
    BindInstance(*this);
}

Container::~Container() {
    Dispose();
    while (!_owned.empty()) {
        const Owned last = std::move(_owned.back());
        _owned.pop_back();
    }
}

void Container::Start() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i]->IsMadeAtOnce) InstanceOf(*_entries[i]);
    }
    // `Initialize` may request more services. The size is read anew, so those are initialized in
    // this pass too.
    for (std::size_t i = 0; i < _owned.size(); ++i) {
        if (auto* service = std::exchange(_owned[i].ToInitialize, nullptr)) service->Initialize();
    }
}

void Container::Dispose() {
    for (std::size_t i = _owned.size(); i-- > 0;) {
        if (auto* service = std::exchange(_owned[i].ToDispose, nullptr)) {
            Log::Guarded([&] { service->Dispose(); });
        }
    }
}

void Container::ThrowUnbound(std::string_view name) const {
    std::string askers;
    for (const auto& entry : _entries) {
        if (entry->IsBeingMade) askers += fmt::format(", while making {}", entry->Name);
    }
    throw std::logic_error(fmt::format("Nothing is bound as {}{}", name, askers));
}

// Entries are held by pointer, as bindings and exposures refer to them while the vector grows.
Container::Entry& Container::AddEntry(std::string_view name) {
    return *_entries.emplace_back(std::make_unique<Entry>(Entry{name}));
}

void Container::Expose(std::type_index type, Entry& entry, void* (*convert)(void*)) {
    _exposures[type].push_back({&entry, convert});
}

void* Container::Find(std::type_index type, std::string_view name) {
    const auto found = _exposures.find(type);
    if (found == _exposures.end()) return _parent ? _parent->Find(type, name) : nullptr;
    // One binding here hides those above, but two in the same container leave no single answer.
    if (found->second.size() > 1) {
        throw std::logic_error(fmt::format("More than one service is bound as {}", name));
    }
    // A copy, because making the instance may bind more and move the exposures.
    const Exposure exposure = found->second.front();
    return exposure.Convert(InstanceOf(*exposure.Source));
}

std::vector<void*> Container::FindAll(std::type_index type) {
    std::vector<void*> services;
    for (Container* scope = this; scope; scope = scope->_parent) {
        const auto found = scope->_exposures.find(type);
        if (found == scope->_exposures.end()) continue;
        for (const Exposure& exposure : std::vector(found->second)) {
            services.push_back(exposure.Convert(scope->InstanceOf(*exposure.Source)));
        }
    }
    return services;
}

void* Container::InstanceOf(Entry& entry) {
    if (entry.Instance || !entry.Make) return entry.Instance;
    // If A needs B and B needs A, the second request for A finds the flag set. A failed attempt
    // clears it, so that a later request can try again.
    if (std::exchange(entry.IsBeingMade, true)) {
        throw std::logic_error(fmt::format("{} depends on itself", entry.Name));
    }
    try {
        entry.Instance = entry.Make();
    } catch (...) {
        entry.IsBeingMade = false;
        throw;
    }
    entry.IsBeingMade = false;
    return entry.Instance;
}

} // namespace Vornhal
