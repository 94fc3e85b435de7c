// OutsidePrograms.cpp - the CSV viewer and the exclusion-file editor.
#include "gui/OutsidePrograms.h"

#include <QProcess>
#include <QStandardPaths>

#include "gui/GuiReporter.h"
#include "gui/GuiTextIds.h"
#include "viewer/QtText.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {
namespace {

constexpr int kNoCountLogSelected = 10031;
constexpr int kCsvNotSpecified = 10037;
constexpr int kCsvViewerNotSpecified = 10038;
constexpr int kExclusionNotSpecified = 10039;
constexpr int kExclusionEditorNotSpecified = 10040;
constexpr int kProgramStartFailed = 10041;

// Shows message `id` with `insert` as its argument, converted to UTF-16, under the product title
// with the given icon.
void Refuse(QWidget* owner, int id, BoxIcon icon, const QString& insert = {}) {
    ShowMessage(owner, Message{id, ToU16(insert)}, gui_text::kProductTitle, icon);
}

}  // namespace

bool StartOutsideProgram(QWidget* owner, const OutsideProgramRequest& request) {
    const bool csv = request.kind == OutsideProgram::CsvViewer;
    // The checks run in a fixed order (COUNTLOG loaded, file named, program found) and the first
    // one that fails shows its box and returns false, so later checks never run.
    if (!request.countLogLoaded) {
        Refuse(owner, kNoCountLogSelected, BoxIcon::Warning);
        return false;
    }
    if (request.file.isEmpty()) {
        Refuse(owner, csv ? kCsvNotSpecified : kExclusionNotSpecified, BoxIcon::Error);
        return false;
    }
    QString program = request.configuredProgram;
    // An empty program setting falls back to the catalogue's default name looked up on the search
    // path; findExecutable gives an empty string when nothing is found, which is refused.
    if (program.isEmpty()) {
        program =
            QStandardPaths::findExecutable(ResourceChain::Text(gui_text::kDefaultOutsideProgram));
        if (program.isEmpty()) {
            Refuse(owner, csv ? kCsvViewerNotSpecified : kExclusionEditorNotSpecified,
                   BoxIcon::Error);
            return false;
        }
    }
    // startDetached does not wait for the program; it fails only when the process cannot be
    // started, and the program's path is then put into message 10041.
    if (!QProcess::startDetached(program, {request.file})) {
        Refuse(owner, kProgramStartFailed, BoxIcon::Error, program);
        return false;
    }
    return true;
}

}  // namespace qvrnx
