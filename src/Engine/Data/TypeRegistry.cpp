/*
 * Keeps one entry for each type name. Adding a known type again leaves the first entry as it is,
 * while another type under the same name throws, since a file could not tell the two apart.
 */
#include "Engine/Data/TypeRegistry.h"

namespace Vornhal {

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) const {
    const auto found =
        std::ranges::find(_entries, name, [](const Entry& entry) { return entry.Type->Name; });
    return found == _entries.end() ? nullptr : &*found;
}

void TypeRegistry::Add(Entry entry) {
    const Entry* known = Find(entry.Type->Name);
    if (!known) return _entries.push_back(entry);
    if (known->Type != entry.Type) {
        throw std::logic_error(fmt::format("Two types are named {}", entry.Type->Name));
    }
}

} // namespace Vornhal
