// A picture of the database-simulation report window on the installed sand database: a
// stored sand test beside the response library's simulation, for a look under a real
// display. Usage: dbsimreport_shot [FOLDER] [TESTID] [stay]; with stay the window stays open.
#include "controls/dbsimreport/frmDBSimReport.h"
#include "platform/Database.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDir>

#include <array>
#include <cstdio>

// Builds one database-simulation report window from the installed sand database and saves a
// picture of it. It reads one TestInfo row, either the given TestID or the current row of those
// with an average diameter below 1.5 mm, and passes its seven specimen values, reference and ID to
// ShowDBSimReport. It saves the window as dbsim-report.png and prints what the report wrote back
// into the end strain and the result name. The window stays open only when the third argument is
// "stay". An exception exits with 1 after its message goes to stderr.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    lx::setInstallDir(QStringLiteral(LOAMIX_INSTALL_DIR)); // icon and DLL/libsoilnet.so
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QString cs =
        lx::ConnectionString::format(QStringLiteral(LOAMIX_INSTALL_DIR "/Database/LXSandCIDC.lxr"), QStringLiteral("mobkel"));
    try {
        lx::Connection cn;
        cn.Open(cs);
        const QString where = argc > 2 ? QStringLiteral("WHERE TestID = '%1'").arg(QString::fromLocal8Bit(argv[2]))
                                       : QStringLiteral("WHERE \"Average Diameter (mm)\" < 1.5");
        auto rs = cn.Execute(QStringLiteral("SELECT * FROM TestInfo ") + where);
        // Element 7 starts at 0 and is not read from the row; the report writes the end strain
        // into it, and the printf below shows that value.
        std::array<double, 8> init{};
        const char* columns[] = {
            "Average Diameter (mm)", "Coefficient of Uniformity", "Coefficient of Concavity", "Hardness", "Shape Factor", "e",
            "Sigma3 (kPa)"};
        for (size_t i = 0; i < 7; ++i)
            init[i] = rs->Fields(QString::fromLatin1(columns[i])).toDouble();
        const QString id = rs->Fields(QStringLiteral("TestID")).toText();
        const QString reference = rs->Fields(QStringLiteral("ReferenceNumber")).toText();
        // Passed by reference, so the report may replace this name; the printed name is the file
        // actually written.
        QString results = QStringLiteral("dbsim.txt");
        lx::frmDBSimReport* w = lx::ShowDBSimReport(QStringLiteral("DB CIDC "), results, reference, id, init, cs,
                                                    QStringLiteral("Drained Triaxial Test: ") + id);
        // A null window means no report could be shown, so the program exits with 1 and saves no
        // picture.
        if (!w)
            return 1;
        // Runs pending layout and paint events first, so the grab sees the drawn charts rather
        // than an empty window.
        app.processEvents();
        w->grab().save(QDir(out).filePath(QStringLiteral("dbsim-report.png")));
        std::printf("%s: reference %s, end strain %g %%, result file %s\n", qPrintable(id), qPrintable(reference), init[7],
                    qPrintable(results));
        if (argc > 3 && qstrcmp(argv[3], "stay") == 0)
            return app.exec();
        w->close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
