#pragma once
// Shows a document attached to a record with the program for its kind, and the
// manual through the browser step.

#include <string_view>

namespace vx::office {

enum class DocumentServer { WordProcessor, Spreadsheet, Browser };

// By the last three characters of the path without trailing blanks, compared
// exactly: "doc" and "rtf" go to the word processor, "xls" to the spreadsheet,
// anything else (".DOC", ".xlsx", a path shorter than three) to the browser.
DocumentServer serverForDocument(std::string_view path);

// An empty path gives the message "Запись не содержит прикрепленного документа.";
// otherwise the document is opened and brought into view.
void openDocument(std::string_view path);

// "InternetExplorer.Application": Navigate(path), the path without quotes, then Visible.
void showInBrowser(std::string_view path);
// The manual the same way; where the desktop has nothing to show it with, the user
// is told so plainly, with the manual's path.
void showManual(std::string_view path);

}  // namespace vx::office
