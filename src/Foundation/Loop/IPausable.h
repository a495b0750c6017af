#pragma once

namespace Vornhal {

/// Whether a loop subscriber or a routine stands still while its runner is paused.
enum class Pausable { No, Yes };

/// Something that moves by itself, and can be told to stand still.
class IPausable {
public:
    virtual ~IPausable() = default;
    virtual bool IsPaused() const = 0;
    virtual void SetPaused(bool isPaused) = 0;
};

} // namespace Vornhal
