/*
 * Opens a record's attached document or the manual through desktop automation. serverForDocument
 * picks the program by the path's ending, and runOne drives a fresh automation object through one
 * command and then makes it visible.
 */
#include "office/document_opener.h"

#include <string>

#include "office/automation_opening.h"
#include "platform/core/text.h"
#include "platform/ui/dialogs.h"

namespace vx::office {
namespace {

// The command, then Visible; false when a call failed.
bool runOne(std::string_view className, const std::string& command, bool reportFailure) {
    AutomationControl c;
    openAutomation(c, className);
    // Set before the command runs, so a failing call is reported or kept quiet as the caller
    // chose.
    c.setReportException(reportFailure);
    c.invoke(command);
    // Visible is set whether or not the command failed, and the result covers both calls.
    c.setMember("Visible", 1);
    return !c.failed();
}

bool navigate(std::string_view path, bool reportFailure) {
    return runOne("InternetExplorer.Application", "Navigate(" + std::string(path) + ")", reportFailure);
}

}  // namespace

DocumentServer serverForDocument(std::string_view path) {
    const std::string last = lastChars(clip(path), 3);
    if (last == "doc" || last == "rtf") return DocumentServer::WordProcessor;
    if (last == "xls") return DocumentServer::Spreadsheet;
    return DocumentServer::Browser;
}

void openDocument(std::string_view path) {
    const std::string p = clip(path);
    if (p.empty()) {
        ui::messageBox("Результат обработки!", "Запись не содержит прикрепленного документа.");
        return;
    }
    switch (serverForDocument(p)) {
    // The word processor and spreadsheet get the path in quotes inside Open, unlike the browser's
    // Navigate.
    case DocumentServer::WordProcessor: runOne("Word.Application", "Documents.Open(\"" + p + "\")", true); break;
    case DocumentServer::Spreadsheet: runOne("Excel.Application", "Workbooks.Open(\"" + p + "\")", true); break;
    case DocumentServer::Browser: showInBrowser(p); break;
    }
}

void showInBrowser(std::string_view path) { navigate(path, true); }

void showManual(std::string_view path) {
    // Failures are not reported during this call, so a failed navigation ends in this message
    // alone.
    if (navigate(path, false)) return;
    ui::messageBox("Инструкция", "Не удаётся показать инструкцию: нет программы для просмотра файлов PDF.|"
                                 "Файл инструкции: " + std::string(path));
}

}  // namespace vx::office
