/*
 * Follows sheet text from raw CSV up to the two stores built on it. The strict reader and the
 * looser splitter are tested on bare strings, then design data and translations are built from
 * in-memory sheets and queried by key. Mistakes in a sheet must surface as exceptions while the
 * store is being built, whereas a failed lookup is often only logged. The final test loads the
 * shipped translations and checks them for gaps.
 */
#include "Foundation/Csv/CsvParseUtility.h"
#include "Foundation/DesignData/DataImporterModelRepository.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Foundation/Localization/LocalizationSettings.h"
#include "Support/Engine/TestRuntime.h"

namespace Vornhal {
namespace {

using namespace testing;
using Cells = std::vector<std::string>;
using Sheets = std::vector<Sheet>;

// A semicolon wins over comma and tab as separator, and comment lines have no say in that. Blank
// lines and comments yield no row, but spaces and a trailing empty cell are kept. A quote counts
// only at the start of a cell, and one that is not closed on its line is taken literally, so a
// cell cannot span lines. A leading byte order mark is dropped.
TEST(Csv, FollowsTheDialect) {
    const std::pair<std::string, std::vector<Cells>> cases[] = {
        {"a, b,\r\n\n#x;y\rc", {{"a", " b", ""}, {"c"}}},
        {"#x\ty\na,b;c\td\ne;f", {{"a,b", "c\td"}, {"e", "f"}}},
        {R"("a,""b""",c"d,"e\",f")", {{R"(a,"b")", R"(c"d)", R"(e\",f)"}}},
        {"\"a,\nb\",c", {{"\"a,"}, {"b\"", "c"}}},
        {"\xEF\xBB\xBF\"\",a", {{"", "a"}}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<Cells> rows;
        for (const CsvRow& row : ReadCsv(text)) rows.push_back(row.Cells);
        EXPECT_EQ(rows, expected) << text;
    }
}

TEST(Csv, TheLooseSplitterKeepsQuotedLineBreaksAndALoneCell) {
    using namespace CsvParseUtility;
    // Unlike the reader above, this one keeps the blank line and the line break inside quotes. The
    // final line break adds no empty line.
    EXPECT_THAT(SplitCsvToLines("a\r\n\n\"b\nc\"\n"), ElementsAre("a", "", "\"b\nc\""));
    // The empty cell in the middle stays, the one after the last comma is dropped.
    EXPECT_THAT(SplitCsvLineToCells(R"("a,""b",,c,)"), ElementsAre("a,\"b", "", "c"));
    EXPECT_THAT(SplitCsvLineToCells("alone"), ElementsAre("alone"));
}

TEST(DesignData, ReadsBothLayouts) {
    TestRuntime device;
    // A system written as ">A" owns the columns below its name until a row leaves its first cell
    // empty. That row closes A, so "Closed,9" is no longer data, while B beside it goes on. A
    // sheet starting with "ID" is a table instead: vote1 collects the values of both its rows, the
    // row without an ID is skipped and the cell beyond the header is ignored.
    const DataImporterModelRepository store(
        Sheets{{"Side", ">A,,,,,>B\nX,1,2,,3,Y,4\n,,,,,Z,2.5\nClosed,9"},
               {"Tight", ">C,,>D\nX,1,Y,2"},
               {"Votes", "ID,Name,Points\nvote1,a,1\nvote1,,2\n,lost,9\nvote2,b,3,extra"}});
    // GetData is called once for each end, so both calls have to refer to the same stored values.
    const auto data = [&](DataImporterIndex index) {
        return Cells(store.GetData(index).begin(), store.GetData(index).end());
    };

    // Reading stops at the first empty cell, so the 3 behind the gap does not belong to X.
    EXPECT_THAT(data({"a", "x"}), ElementsAre("1", "2"));
    EXPECT_EQ(store.GetFloat({"B", "Z"}), 2.5f);
    // No empty cell separates C from D here, so the row of C runs on through D's columns.
    EXPECT_THAT(data({"C", "X"}), ElementsAre("1", "Y", "2"));
    EXPECT_THAT(data({"D", "Y"}), ElementsAre("2"));
    EXPECT_THAT(data({"votes", "VOTE1", "name"}), ElementsAre("a", ""));
    // The second argument picks the value, counted from zero: vote1 has the points 1 and 2.
    EXPECT_EQ(store.GetInt({"Votes", "vote1", "Points"}, 1), 2);
    EXPECT_EQ(store.GetSystemInstances("Votes").size(), 2u);

    // Names are matched without regard to case in the lookups above, but not here.
    EXPECT_TRUE(store.GetSystemInstances("votes").empty());
    EXPECT_EQ(device.TakeErrors("There's no system: votes!"), 1);
    EXPECT_THAT(
        [&] {
            store.GetInt({"B", "Z"});
        },
        FailsWith("System: b, ID: , Field: z: \"2.5\" is not a whole number"));
    EXPECT_THAT([&] { store.GetInt({"A", "Closed"}); }, FailsWith("closed: value 1 is missing"));
    EXPECT_EQ(device.TakeErrors("There's no value present for index: System: a"), 1);
}

TEST(DesignData, NamesTheSheetLineAndReasonOfAMistake) {
    TestRuntime device;
    // Reported line numbers count comments and blank lines, so they match what an editor shows. A
    // row shorter than the header is refused, and fields that differ only in case count as the
    // same.
    const std::pair<std::string, std::string> cases[] = {
        {"# note\n,a", "Sheet S, line 2: the first cell is empty"},
        {"ID,a,b\n\nx,1", "Sheet S, line 3: the row has 2 cells, the header 3"},
        {">A\n>B", "line 2: B opens where A is still open"},
        {">A,,>A", "line 1: the system A exists already"},
        {">A\nx,1\nX,2", "line 3: A has the field X twice"},
    };
    for (const auto& [text, reason] : cases) {
        const Sheets sheets{{"S", text}};
        EXPECT_THAT([&] { DataImporterModelRepository store(sheets); }, FailsWith(reason));
    }
    // A sheet with nothing but comments is logged as an error and does not stop the store from
    // being built.
    const DataImporterModelRepository empty(Sheets{{"S", "# nothing"}});
    EXPECT_EQ(device.TakeErrors("Line in document S was null"), 1);
}

// The sheets differ in separator and in the order of their languages, and the second has an
// unnamed column that must be ignored. "blank" is empty in English in the first sheet and filled
// in the second, which tells whether an empty first entry still wins.
const Sheets TEXTS{{"First",
                    ";EN;de\nlanguage;English;Deutsch\nMenu.Play;Play;Spielen\n"
                    "menu.play;No;Nein\n//hidden;a;b\nblank;;x\nhi;{1}, {0}!;{0}"},
                   {"Second", ",,de,en\nblank,unread,y,z\nmore,unread,mehr,more"}};

TEST(Localization, GivesTheFirstTextOfTheCurrentLanguageOrAMarker) {
    TestRuntime device;
    LocalizationManager texts(TEXTS);
    EXPECT_THAT(texts.SupportedLanguages(),
                ElementsAre(LocalizationName{"en", "English"}, LocalizationName{"de", "Deutsch"}));
    // The parts of a key are joined with a dot and compared without regard to case; the later
    // "menu.play" row is ignored.
    EXPECT_EQ(texts.Localize({"MENU", "play"}), "Play");
    EXPECT_EQ(texts.Localize("hi", "Ada", 3), "3, Ada!");
    // The empty text of the first sheet wins over "z" in the second, so the marker appears.
    EXPECT_EQ(texts.Localize("Blank"), "<?blank?>");
    EXPECT_EQ(texts.Localize("//hidden"), "<?//hidden?>");
    EXPECT_EQ(device.TakeWarnings("Translation empty: blank"), 1);
    EXPECT_EQ(device.TakeWarnings("Translation not found: //hidden"), 1);
    EXPECT_TRUE(texts.HasLocalization("blank", "de"));

    std::string shown;
    const Subscription label =
        texts.LocalizationChanged.Subscribe([&] { shown = texts.Localize("more"); });
    texts.SetCurrentLanguage("de");
    // The handler asks for the text itself, so the new language must be in force before the event
    // is raised.
    EXPECT_EQ(shown, "mehr");
    // A new manager starts in German because the choice was stored.
    EXPECT_EQ(LocalizationManager(TEXTS).CurrentLanguage(), "de");
}

TEST(Localization, FallsBackToEnglishForAStoredLanguageThatIsGone) {
    TestRuntime device;
    Preferences::SetString("CurrentLanguage", "fr");
    EXPECT_EQ(LocalizationManager(TEXTS).Localize("menu.play"), "Play");
}

TEST(Localization, RefusesAMalformedSheet) {
    TestRuntime device;
    // The comma in "English, really" splits the text into an extra cell. Design data tolerates
    // such cells, but here the text would be cut short unnoticed.
    const std::pair<std::string, std::string> cases[] = {
        {",en\nkey,text", "\"en\" has no name"},
        {",,\nkey,text", "line 1: the header names no language"},
        {",en\nlanguage,English, really", "Sheet S, line 2: more cells"},
    };
    for (const auto& [text, reason] : cases) {
        const Sheets sheets{{"S", text}};
        EXPECT_THAT([&] { LocalizationManager texts(sheets); }, FailsWith(reason));
    }
}

TEST(Localization, EveryShippedTextExistsInEveryLanguage) {
    TestRuntime device;
    const auto settings = device.Use<Assets>().Load<LocalizationSettings>("settings/localization");
    // Fails when a translation file is added to the folder but not to the settings.
    EXPECT_EQ(settings->LocSheets.size(), device.Use<Assets>().List("localization", ".csv").size());

    const LocalizationManager texts(settings->LocSheets);
    for (const std::string& key : texts.LocalizationKeys()) {
        EXPECT_TRUE(texts.HasLocalization(key, "en") && texts.HasLocalization(key, "de")) << key;
    }
}

} // namespace
} // namespace Vornhal
