#pragma once

#include "Engine/Reactive/Event.h"
#include "Foundation/Bytes/BitConverterExtended.h"
#include "Foundation/Model/PatchConverter.h"

namespace Vornhal {

/// One observable field of an entity, as replication sees it.
class Property {
public:
    virtual ~Property() = default;

    virtual void Write(Bytes& patch) const = 0;
    virtual void Read(PatchConverter& patch) = 0;

    /// The value stays readable, but nobody hears of changes any more.
    virtual void Dispose() = 0;

    /// Raised once for every change.
    Event<> ValueChanged;

protected:
    template <class T>
    static void WriteValue(Bytes& patch, const T& value) {
        if constexpr (EntityReference<T>) {
            BitConverterExtended::Write(patch, value ? value->Id() : NO_ENTITY);
        } else {
            BitConverterExtended::Write(patch, value);
        }
    }
};

} // namespace Vornhal
