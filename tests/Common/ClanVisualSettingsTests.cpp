/*
 * Measures the contrast between the shipped colours for words and the colours they are written on,
 * and fails when a pair is too close to read. The clans' own text colours join the general inks,
 * so they are tried on every paper as well as on their own foreground.
 */
#include "Common/Clans/ClanSettings.h"
#include "Common/Clans/ClanVisualSettings.h"
#include "Support/Engine/TestRuntime.h"

namespace Vornhal {
namespace {

// The ratio WCAG asks for normal text at level AA.
constexpr float READABLE = 4.5f;

float Contrast(Color a, Color b) {
    const auto luminance = [](Color color) {
        const auto linear = [](float c) {
            return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        };
        // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
        return 0.2126f * linear(color.R) + 0.7152f * linear(color.G) + 0.0722f * linear(color.B) +
               0.05f;
    };
    // Only the larger ratio is 1 or more, so the order of the two colours does not matter.
    return std::max(luminance(a) / luminance(b), luminance(b) / luminance(a));
}

TEST(ClanVisualSettings, EveryColourForWordsCanBeRead) {
    TestRuntime runtime;
    const auto named = [](const char* name) { return Use<Assets>().FindColor(name).value(); };
    std::vector inks{named("ink"), named("inkSoft"), named("accent"), named("good"), named("bad")};
    const auto clans = Use<Assets>().Load<ClanVisualSettingsRepository>("settings/clans");
    for (const ClanType clan : ClanSettings::PlayableClans) {
        const ClanVisualSettings& look = (*clans)[clan];
        EXPECT_GE(Contrast(look.TextColor, look.ForegroundColor), READABLE) << EnumName(clan);
        EXPECT_GE(Contrast(Color::WHITE, look.ButtonColor), READABLE) << EnumName(clan);
        inks.push_back(look.TextColor);
    }
    for (const char* paper : {"paper", "paperBright", "paperSunken"}) {
        for (std::size_t i = 0; i < inks.size(); ++i) {
            // In the message, 0 to 4 are the named inks and the clans follow from 5.
            EXPECT_GE(Contrast(inks[i], named(paper)), READABLE) << i << " on " << paper;
        }
    }
    EXPECT_THAT([&] { (*clans)[ClanType::None]; }, FailsWith("None has no visual settings"));
}

} // namespace
} // namespace Vornhal
