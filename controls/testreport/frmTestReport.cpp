/*
 * A fixed-size report window holding one LXTestReport control placed 120 twips from the left, plus
 * a helper that creates, fills and shows such a window through showReportWindow.
 */
#include "frmTestReport.h"

#include "LXTestReport.h"
#include "platform/Geometry.h"

#include <memory>

namespace lx {

frmTestReport::frmTestReport(QWidget* parent) : ReportWindow(QStringLiteral("Test Report"), 8190, 8520, parent)
{
    ctlLXTestReport = new LXTestReport(this);
    ctlLXTestReport->setObjectName(QStringLiteral("ctlLXTestReport"));
    ctlLXTestReport->move(tw(120), 0);
    // Called only once the control exists and is placed.
    Form_Load();
}

frmTestReport* ShowTestReport(const QString& caption, const QString& strTestName, const QString& strResultFile,
                              const QString& strTitle, std::span<const double> nInit, const QString& connectionString)
{
    return showReportWindow<frmTestReport>(
        std::make_unique<frmTestReport>(),
        [&](frmTestReport& window) {
            // The connection string is set before CreateReport, because the database modes open it
            // from there.
            window.setWindowTitle(caption);
            window.ctlLXTestReport->strConnectionString = connectionString;
            window.ctlLXTestReport->CreateReport(strTestName, strResultFile, strTitle, nInit);
        },
        QStringLiteral("Test Report"));
}

} // namespace lx
