/*
 * Passes both the stored level and a newly chosen one through SetQualityLevel, which checks,
 * stores and then publishes it.
 */
#include "Foundation/Quality/QualityController.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Preferences.h"

namespace Vornhal {
namespace {

constexpr std::array ALLOWED{QualityLevel::Basic, QualityLevel::High};

} // namespace

QualityController::QualityController() {
    SetQualityLevel(static_cast<QualityLevel>(Preferences::GetInt(QUALITY_PREFS_KEY)));
}

std::span<const QualityLevel> QualityController::GetAllowedQualityLevels() {
    return ALLOWED;
}

void QualityController::SetQualityLevel(QualityLevel level) {
    // A stored 7, say, matches no entry of ALLOWED, so it becomes Basic and is written back as 0.
    if (std::ranges::find(ALLOWED, level) == ALLOWED.end()) level = QualityLevel::Basic;
    Preferences::SetInt(QUALITY_PREFS_KEY, static_cast<int>(level));
    _currentQuality.SetValue(level);
}

} // namespace Vornhal
