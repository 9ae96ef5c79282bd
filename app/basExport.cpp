/*
 * Writes the export text to a file the student names in the Save dialog, which also asks before an
 * existing file is replaced. A cancelled dialog writes nothing. A write that fails is reported
 * with its path and the system's reason, and the result is false.
 */
#include "basExport.h"

#include "SaveDialog.h"
#include "platform/SafeFile.h"
#include "platform/Services.h"

bool ExportData(const QString& text)
{
    const QString filter = QStringLiteral(
        "Excel files (*.xls)|*.xls|Lotus 1-2-3 files (*.wk4)|*.wk4|Microsoft Works files (*.wks)|*.wks|Text Files (*.txt)|*.txt");
    // Every option is set on every call: nothing is left over from an earlier dialog.
    lx::FileDialogRequest request;
    request.title = QStringLiteral("Save Data As");
    request.filter = filter;
    request.fileName = QString();
    request.filterIndex = 1;
    const QString path = lx::chooseSaveTarget(
        request,
        {QStringLiteral("Export Data"),
         QStringLiteral("\r    Selected file already exits.\r    Do you wish to overwrire the file or open a new file?")});
    if (path.isEmpty())
        return false; // cancelled

    QString why;
    // The text goes out as UTF-8 with a CR LF added at its end.
    if (!lx::writeFileSafely(path, text.toUtf8() + "\r\n", &why)) {
        lx::messages().msgBox(QStringLiteral("The data could not be written to %1.\r%2").arg(path, why), lx::vbExclamation,
                              QStringLiteral("Export Data"));
        return false;
    }
    return true;
}
