#pragma once

#include "Engine/Flow/Unit.h"

namespace Vornhal::Flows {

/// The units that a device's graphs may use. A graph names one by its class.
class UnitRegistry {
public:
    struct Entry {
        std::string_view Name;
        std::string_view Category;
        std::string_view Title;
        std::unique_ptr<Unit> (*Make)();
    };

    /// The built-in units are there from the start.
    UnitRegistry();

    template <class T>
    void Add(std::string_view category, std::string_view title) {
        _entries.push_back({TypeName<T>(), category, title,
                            []() -> std::unique_ptr<Unit> { return std::make_unique<T>(); }});
    }

    const Entry* Find(std::string_view name) const {
        const auto found = std::ranges::find(_entries, name, &Entry::Name);
        return found == _entries.end() ? nullptr : &*found;
    }

    /// In the order in which they were added.
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

} // namespace Vornhal::Flows
