/*
 * Helpers that LXTestReport uses to fill its data table, either from the reference database or
 * from a result file of the response library. Every failure is raised as a ReportError. For a
 * database report, the reference text is parsed to a number and then looked up in the Reference
 * table for its header. readReportPoints then runs a parameterised query into a fresh curve that
 * keeps at most cap rows. For a library report, runSoilNet writes a result file under the temp
 * path and returns that path, which readSoilNetResult reads into the curve, whole or thinned.
 */
#include "controls/reportdata/ReportData.h"

#include "app/basGlobal.h"
#include "lab/StoredTest.h"
#include "platform/Database.h"
#include "soilnet/SoilNet.h"

namespace lx {

double referenceNumber(const QString& text)
{
    // Surrounding whitespace is trimmed before parsing, and text that does not parse throws
    // instead of quietly giving 0.
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        throw ReportError(QStringLiteral("The reference number \"%1\" is not a number.").arg(text));
    return v;
}

QString ReferenceHeader::title() const { return QStringLiteral("Reference: ") + reference + QStringLiteral(", ") + date; }

QString ReferenceHeader::testType() const
{
    return QStringLiteral("Drained Triaxial Test for ") + soilDescription + QStringLiteral(".");
}

ReferenceHeader readReferenceHeader(Connection& connection, double reference, const QString& referenceText)
{
    Recordset head;
    head.Open(QStringLiteral("SELECT DISTINCT [Reference Number], Reference, Date, [Soil Description] from "
                             "Reference WHERE [Reference Number] = ?"),
              connection, adOpenStatic, adLockBatchOptimistic, {reference});
    // The message quotes the caller's text rather than the parsed double, so it reads as the user
    // typed it.
    if (head.eof())
        throw ReportError(QStringLiteral("The reference database holds no reference %1.").arg(referenceText));
    return {head.Fields(QStringLiteral("Reference")).toText(), head.Fields(QStringLiteral("Date")).toText(),
            head.Fields(QStringLiteral("Soil Description")).toText()};
}

ColumnMap referenceTestMap()
{
    // Fields 3 and 5 are multiplied by 100 and field 4 is rounded to 2 decimals; for example
    // 0.0125 in field 3 becomes 1.25.
    return {ColumnRule::field(3).times(100), ColumnRule::field(4).rounded(2), ColumnRule::field(5).times(100)};
}

QString referenceTestSql()
{
    // The TestID is bound last, so readReportPoints can quote it in its error message.
    return QStringLiteral("SELECT * from TestResults WHERE ReferenceNumber = ? AND TestID = ?order by [Point Number]");
}

void readReportPoints(Recordset& rs, Connection& connection, DoubleStoredCurve& curve, const QString& sql,
                      const QVariantList& parameters, const ColumnMap& map, int cap)
{
    rs.Open(sql, connection, adOpenStatic, adLockBatchOptimistic, parameters);
    // Replacing the curve drops any rows from an earlier read, so the table never mixes two tests.
    curve = DoubleStoredCurve(map, cap);
    curve.append(rs);
    if (curve.empty())
        throw ReportError(
            QStringLiteral("The test %1 has no stored points.").arg(parameters.value(parameters.size() - 1).toString()));
    LeftOutRows leftOut;
    leftOut.add(curve.lastAppend());
    tellLeftOut(leftOut);
}

QString runSoilNet(SoilNetProcedure procedure, std::span<const double> values, const QString& resultName)
{
    // The program's private folder once start-up has made it, else one of this process.
    const QString path = SoilNet::resultFileIn(resultName, basGlobal::TempPath);
    if (path.isEmpty())
        throw ReportError(soilNetErrorText(SoilNetError::BadArguments));
    SoilNet net;
    const SoilNetResult r = net.call(procedure, values, path);
    if (!r.ok())
        throw ReportError(r.message);
    return path;
}

void readSoilNetResult(DoubleStoredCurve& curve, const QString& path, int headerLines, bool thinned)
{
    const SoilNetResult r = readSoilNetResultFile(path, headerLines);
    if (!r.ok())
        throw ReportError(r.message);
    if (r.rows.empty())
        throw ReportError(QStringLiteral("The result file %1 holds no points.").arg(path));
    for (size_t i = 0; i < r.rows.size(); ++i) {
        // With thinned, rows 0 to 2 are kept and after them only every fifth row; of 12 rows, 0,
        // 1, 2, 5 and 10 are read.
        if (thinned && i > 2 && i % 5 != 0)
            continue;
        const SoilNetRow& row = r.rows[i];
        // Once the curve refuses a point, reading stops and the rest of the file is dropped.
        if (!curve.addPoint({row.axialStrain, row.deviatorStress, row.third}))
            break;
    }
}

} // namespace lx
