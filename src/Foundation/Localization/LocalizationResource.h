/*
 * Constants for looking up texts, held as compile-time views of literals, so they stay valid for
 * the whole run. Those with a full dotted path, such as "menu.continue", are keys as they stand.
 * The rest are pieces of keys. GAME_END_PREPENDIX ends in a dot and the victory and game-over
 * endings start with one, so plain concatenation joins them. EVENT_TITLE and TITLE_APPENDIX are
 * bare words, which still need a dot before them, as the part-joining Localize puts there.
 */
#pragma once

#include <string_view>

/// Text keys, and the pieces from which others are joined.
namespace Vornhal::LocalizationResource {

inline constexpr std::string_view CLAN_TITLE = "clan.title";
inline constexpr std::string_view CLAN_DESC = "clan.description";
inline constexpr std::string_view VICTORY = "menu.victory";
inline constexpr std::string_view LOST = "menu.gameOver";
inline constexpr std::string_view WIN_REASON = "menu.victory.reason";
inline constexpr std::string_view LOOSE_REASON = "menu.gameOver.reason";
inline constexpr std::string_view EVENT_TITLE = "title";
inline constexpr std::string_view EVENT_DESC = "main";
inline constexpr std::string_view EVENT_CANCEL_LOC = "menu.cancelledByVote";
inline constexpr std::string_view EVENT_MODIFIED_LOC = "menu.modifiedByVote";
inline constexpr std::string_view TITLE_APPENDIX = "title";
inline constexpr std::string_view DESCRIPTION_APPENDIX = "main";
inline constexpr std::string_view CONTINUE = "menu.continue";
inline constexpr std::string_view BACK = "menu.back";
inline constexpr std::string_view NEXT = "menu.next";
inline constexpr std::string_view RESOURCE_NAME = "clan.resource.name";
inline constexpr std::string_view RESOURCE_DESCRIPTION = "clan.resource.description";
// "gameEnd." + "x" + ".victory" gives "gameEnd.x.victory"; joined by dots instead, the dots would
// double.
inline constexpr std::string_view GAME_END_PREPENDIX = "gameEnd.";
inline constexpr std::string_view VICTORY_APPENDIX = ".victory";
inline constexpr std::string_view GAMEOVER_APPENDIX = ".gameOver";
inline constexpr std::string_view PAUSE_REASON = "menu.pauseReason";
inline constexpr std::string_view SYSTEM_PAUSE_REASON = "menu.systemPause.title";
inline constexpr std::string_view SYSTEM_PAUSE_BUTTON = "menu.systemPause.button";

} // namespace Vornhal::LocalizationResource
