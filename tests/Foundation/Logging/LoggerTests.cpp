/*
 * Sends log messages through the HTML output and inspects the page it writes. One test takes the
 * whole path from the logger through a button in a scene to the request to open the file; the
 * other feeds the output directly to reach its limit. Both read the finished file back as one
 * string.
 */
#include <unistd.h>

#include <fstream>

#include "Engine/Platform/Desktop.h"
#include "Foundation/Logging/LogOutputs.h"
#include "Support/Foundation/UiStage.h"

namespace Vornhal {
namespace {

using testing::HasSubstr;
using testing::Not;

using LogSending = UiStage;

TEST_F(LogSending, TheButtonWritesThePageAnewAndSharesIt) {
    // The process id keeps test processes that run at the same time from writing to the same file.
    const std::filesystem::path file = fmt::format("{}log{}.html", testing::TempDir(), getpid());
    // Both outputs get the same path: one writes the page there, the other asks the desktop to
    // open it.
    VornhalLogger logger(LogSeverity::Warning, {std::make_shared<HtmlLogOutput>(file),
                                                std::make_shared<ShareLogOutput>(file)});
    Scene& scene = Show(
        "{prefab: ui/button, name: Send, components: [SendLogsUI], onClick: SendLogsUI.SubmitLogs}",
        [&](Container& container) { container.BindInstance(logger); });
    std::string page;
    // The page is read while the request is being handled, as the file is removed later. Reading
    // up to a zero character takes in the whole text, and each request replaces the page read
    // before.
    const auto watch = Use<Desktop>().OpenRequested.Subscribe(
        [&](const std::string& path) { std::getline(std::ifstream(path), page, '\0'); });

    Log::Info("Chatter");
    Log::Warning("<script>\r\nsecond");
    Log::Error("Broken");
    // Takes the expected error off the runtime's record.
    runtime.TakeErrors("Broken");
    hand.Click(At(scene, "Send"));
    // Had the second click appended to the page or repeated its entries, there would be a third
    // entry, which the last check rules out.
    hand.Click(At(scene, "Send"));
    std::filesystem::remove(file);

    EXPECT_THAT(page, testing::StartsWith("<html><head><script>function toggle(id)"));
    EXPECT_THAT(page, Not(HasSubstr("Chatter")));
    EXPECT_THAT(
        page,
        HasSubstr(
            R"x(<tr bgcolor="#fcf3cf" onclick="toggle(1)"><td style="width: 5%;">Warning</td>)x"));
    // Markup in a message is escaped, and a Windows line break becomes a single break in the page.
    EXPECT_THAT(
        page, HasSubstr("&lt;script&gt;<br/>\nsecond<br/>\n<p style=\"display: none;\" id=\"1\">"));
    EXPECT_THAT(page, HasSubstr(R"x(<tr bgcolor="#fadbd8" onclick="toggle(2)">)x"));
    EXPECT_THAT(page, Not(HasSubstr("toggle(3)")));
}

TEST_F(LogSending, ThePageKeepsOnlyTheLatestEntries) {
    const std::filesystem::path file = fmt::format("{}long{}.html", testing::TempDir(), getpid());
    HtmlLogOutput output(file);
    for (std::size_t line = 0; line < HtmlLogOutput::MAX_ENTRIES + 2; ++line) {
        output.Log({.Message = fmt::format("line {};", line), .Severity = LogSeverity::Info});
    }
    output.Flush();
    std::string page;
    std::getline(std::ifstream(file), page, '\0');
    std::filesystem::remove(file);

    EXPECT_THAT(page, Not(HasSubstr("line 1;")));
    EXPECT_THAT(page, HasSubstr("line 2;"));
    EXPECT_THAT(page, HasSubstr(fmt::format("line {};", HtmlLogOutput::MAX_ENTRIES + 1)));
    // The ids on the page are counted from 1 over the entries that are left, not over all that
    // were logged.
    EXPECT_THAT(page, HasSubstr(fmt::format("toggle({})", HtmlLogOutput::MAX_ENTRIES)));
    EXPECT_THAT(page, Not(HasSubstr(fmt::format("toggle({})", HtmlLogOutput::MAX_ENTRIES + 1))));
}

} // namespace
} // namespace Vornhal
