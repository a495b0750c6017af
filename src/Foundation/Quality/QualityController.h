#pragma once

#include <span>

#include "Engine/Reactive/ObservableValue.h"

namespace Vornhal {

enum class QualityLevel { Basic, High };

/// The graphics quality that the player chose, kept in the device's preferences.
class QualityController {
public:
    static constexpr auto QUALITY_PREFS_KEY = "graphics_quality";

    QualityController();

    /// The game draws with OpenGL ES 3 or not at all, and that offers every level.
    static std::span<const QualityLevel> GetAllowedQualityLevels();

    QualityLevel GetQualityLevel() const { return _currentQuality.Value(); }
    /// A level that is not allowed becomes `Basic`.
    void SetQualityLevel(QualityLevel level);

    const ObservableValue<QualityLevel>& ObserveQualityChange() const { return _currentQuality; }

private:
    ObservableValue<QualityLevel> _currentQuality{QualityLevel::Basic};
};

} // namespace Vornhal
