/*
 * Turns the kept log entries into an HTML page, and opens a log file on the desktop.
 * HtmlLogOutput::Flush builds the whole page as a pugixml tree, one table row for each entry, and
 * saves it to the target path. AddLine returns the element it made, so that calls nest. A click on
 * a row runs the page's script, which shows or hides that row's stack trace.
 */
#include "Foundation/Logging/LogOutputs.h"

#include <fmt/chrono.h>
#include <pugixml.hpp>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Desktop.h"
#include "Foundation/Startup/PipelineInformation.h"

namespace Vornhal {
namespace {

// Keep <, > and & out of this script: pugixml escapes them in text nodes, and browsers do not
// unescape them inside a script element.
constexpr auto TOGGLE_FUNC =
    R"(function toggle(id) {var x = document.getElementById(id); if (x.style.display === "none") )"
    R"({x.style.display = "block";} else {x.style.display = "none";}})";

const char* RowColor(LogSeverity severity) {
    switch (severity) {
    case LogSeverity::Debug: return "#d5f5e3";
    case LogSeverity::Info: return "#d4e6f1";
    case LogSeverity::Warning: return "#fcf3cf";
    case LogSeverity::Error:
    case LogSeverity::Fatal: return "#fadbd8";
    }
    // Reached only by a value outside the enum, as the switch covers each named severity.
    return "#ffffff";
}

void AddText(pugi::xml_node parent, const std::string& text) {
    parent.append_child(pugi::node_pcdata).set_value(text.c_str());
}

/// An element with a line break after it.
pugi::xml_node AddLine(pugi::xml_node parent, const char* name, const char* style = nullptr) {
    pugi::xml_node element = parent.append_child(name);
    if (style) element.append_attribute("style") = style;
    // The file is saved raw, without indentation, so these are the line breaks that keep its
    // source readable.
    AddText(parent, "\n");
    return element;
}

void AddTextLines(pugi::xml_node parent, std::string_view text) {
    while (true) {
        const auto end = text.find_first_of("\r\n");
        AddText(parent, std::string(text.substr(0, end)));
        AddLine(parent, "br");
        if (end == text.npos) return;
        // Skips "\r\n" as one break: in "a\r\nb" end is 1, so 3 characters go and "b" is left.
        // Empty text still gives one empty line.
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
}

void AddRow(pugi::xml_node table, const LogEntry& entry, int id) {
    pugi::xml_node row = AddLine(table, "tr");
    row.append_attribute("bgcolor") = RowColor(entry.Severity);
    row.append_attribute("onclick") = fmt::format("toggle({})", id).c_str();

    const std::tm time = fmt::localtime(std::chrono::system_clock::to_time_t(entry.Time));
    AddText(AddLine(row, "td", "width: 5%;"), ToString(entry.Severity));
    AddText(AddLine(row, "td", "width: 5%;"), fmt::format("{:%H:%M:%S}", time));

    pugi::xml_node message = AddLine(row, "td", "width: 90%;");
    AddTextLines(message, entry.Message);
    pugi::xml_node stacktrace = message.append_child("p");
    stacktrace.append_attribute("style") = "display: none;";
    // Must equal the number in the row's onclick, by which the script finds this paragraph.
    // Numbers start at 1 on each flush.
    stacktrace.append_attribute("id") = id;
    AddTextLines(stacktrace, entry.Stacktrace);
}

} // namespace

void HtmlLogOutput::Flush() {
    // May be null; the heading then has empty brackets.
    const PipelineInformation* build = Use<PipelineInformationLoader>().Get();
    pugi::xml_document page;
    pugi::xml_node html = AddLine(page, "html");
    AddText(AddLine(html.append_child("head"), "script"), TOGGLE_FUNC);
    const pugi::xml_node body = AddLine(html, "body");
    AddText(AddLine(body, "h1"),
            fmt::format("Vornhal ({}) log:", build ? build->BundleVersion : ""));

    const pugi::xml_node table = AddLine(body, "table", "margin: 0px; width: 100%;");
    for (const char* title : {"Severity", "Time", "Message (click to expand stack trace)"}) {
        AddText(AddLine(table, "th"), title);
    }
    int id = 0;
    for (const LogEntry& entry : _entries) AddRow(table, entry, ++id);

    constexpr auto FORMAT = pugi::format_raw | pugi::format_no_declaration;
    std::error_code ignored; // Saving says what went wrong.
    std::filesystem::create_directories(_targetPath.parent_path(), ignored);
    if (!page.save_file(_targetPath.c_str(), "", FORMAT, pugi::encoding_utf8)) {
        throw std::runtime_error(fmt::format("Cannot write {}", _targetPath.string()));
    }
}

// Writes nothing itself, so an output that writes this file must stand earlier in the logger's
// list.
void ShareLogOutput::Flush() {
    Use<Desktop>().OpenFile(_path);
}

} // namespace Vornhal
