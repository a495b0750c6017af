/*
 * Ties an observable value to the patch format: a value read from a patch goes in through
 * SetValue, as a local change does.
 */
#pragma once

#include "Engine/Reactive/ObservableValue.h"
#include "Foundation/Model/Property.h"

namespace Vornhal {

/// An entity's observable value.
template <class T>
class SingleProperty final : public Property, public ObservableValue<T> {
public:
    explicit SingleProperty(T initialValue = {}) : ObservableValue<T>(std::move(initialValue)) {
        // Passes the typed event on to the untyped one, which is all that a holder of a plain
        // Property can subscribe to.
        this->Changed.Subscribe([this] { ValueChanged.Raise(); }).Detach();
    }

    void Write(Bytes& patch) const override { WriteValue(patch, this->Value()); }

    void Read(PatchConverter& patch) override {
        if constexpr (EntityReference<T>) {
            this->SetValue(patch.ReadSingle<typename T::element_type>());
        } else {
            this->SetValue(patch.Read<T>());
        }
    }

    void Dispose() override { this->Complete(); }
};

} // namespace Vornhal
