/*
 * Client side of the soilnet shared library. It maps each procedure to its exported symbol and to
 * its result file's header length, and picks a procedure for a soil. It also calls the procedure
 * with a flat array of values and a result path, and parses the result file into rows. simulate
 * runs call and then readSoilNetResultFile. Every failure returns a SoilNetResult carrying an
 * error code, a status and a message from soilNetErrorText; parse failures also keep the rows read
 * so far. The library is loaded on the first call, and the symbol is resolved on every call.
 */
#include "SoilNet.h"

#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cmath>

namespace lx {

namespace {

using Procedure = int (*)(const double*, int, const char*, int);

// One number of a result file, in the C locale whatever the program's.
bool parseNumber(const char* begin, const char* end, double& out)
{
    // A single leading '+' is skipped, because from_chars rejects it.
    if (begin != end && *begin == '+')
        ++begin;
    const auto r = std::from_chars(begin, end, out);
    // The whole token must be consumed. Out-of-range text such as "1e999", and NaN or infinity,
    // are refused.
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

bool isSeparator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

SoilNetResult failure(SoilNetError e, const QString& subject, std::vector<SoilNetRow> rows = {}, int status = 0)
{
    SoilNetResult r;
    r.error = e;
    r.status = status;
    r.message = soilNetErrorText(e, subject);
    r.rows = std::move(rows);
    return r;
}

} // namespace

const char* soilNetSymbol(SoilNetProcedure p)
{
    switch (p) {
    case SoilNetProcedure::CidcGravel: return "cidcGravel_testing";
    case SoilNetProcedure::CidcSandHigh: return "cidcSandHigh_testing";
    case SoilNetProcedure::CidcSandLow: return "cidcSandLow_testing";
    case SoilNetProcedure::CiucSand: return "ciucSand_testing";
    }
    return "";
}

// Must match the header lines written by SoilModel's drainedFile and undrainedFile.
int soilNetHeaderLines(SoilNetProcedure p) { return p == SoilNetProcedure::CiucSand ? 8 : 12; }

std::optional<SoilNetProcedure> drainedProcedureForSoil(QChar soilLetter, double confiningKPa)
{
    // 'G' gives gravel at any stress. For 'S', a stress at or above kSoilNetHighStressKPa picks
    // the high-stress sand routine. Any other letter has no drained procedure.
    if (soilLetter == u'G')
        return SoilNetProcedure::CidcGravel;
    if (soilLetter == u'S')
        return confiningKPa >= kSoilNetHighStressKPa ? SoilNetProcedure::CidcSandHigh : SoilNetProcedure::CidcSandLow;
    return std::nullopt;
}

SoilNetProcedure drainedProcedureForDiameter(double averageDiameterMm, double confiningKPa)
{
    // Above 1.5 mm counts as gravel. 'S' always yields a value, so the dereference holds.
    if (averageDiameterMm > 1.5)
        return SoilNetProcedure::CidcGravel;
    return *drainedProcedureForSoil(u'S', confiningKPa);
}

std::optional<SoilNetProcedure> undrainedProcedureForSoil(QChar soilLetter)
{
    if (soilLetter == u'S')
        return SoilNetProcedure::CiucSand;
    return std::nullopt;
}

QString soilNetErrorText(SoilNetError e, const QString& subject)
{
    QString text;
    switch (e) {
    // No error gives an empty text, and the subject is not added.
    case SoilNetError::None: return {};
    case SoilNetError::LibraryMissing: text = QStringLiteral("The simulation library cannot be loaded."); break;
    case SoilNetError::ProcedureMissing: text = QStringLiteral("The simulation library lacks the procedure asked for."); break;
    case SoilNetError::BadArguments: text = QStringLiteral("The simulation was not given a specimen and a result file."); break;
    case SoilNetError::CallFailed: text = QStringLiteral("The simulation could not be run for this specimen."); break;
    case SoilNetError::ResultFileUnwritable: text = QStringLiteral("The simulation's result file could not be written."); break;
    case SoilNetError::ResultFileMissing: text = QStringLiteral("The simulation wrote no result file."); break;
    case SoilNetError::ResultFileMalformed: text = QStringLiteral("The simulation's result file cannot be read."); break;
    case SoilNetError::ResultFileTruncated:
        text = QStringLiteral("The simulation's result file ends in the middle of a row.");
        break;
    case SoilNetError::ResultFileTooLong: text = QStringLiteral("The simulation's result file holds too many rows."); break;
    }
    // The subject goes on its own line in parentheses, for example "(ciucSand_testing returned
    // 2)".
    if (!subject.isEmpty())
        text += QStringLiteral("\r(") + subject + u')';
    return text;
}

SoilNetResult readSoilNetResultFile(const QString& path, int headerLines, std::size_t maxRows)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(SoilNetError::ResultFileMissing, path);
    // Lines are read whole: a file far beyond any result (a few hundred kB) is refused first.
    constexpr qint64 kMaxBytes = 64 << 20;
    if (file.size() > kMaxBytes)
        return failure(SoilNetError::ResultFileTooLong, path);
    int line = 0;
    // Header lines are skipped unchecked. Only an empty read at end of file counts as a header cut
    // short.
    for (; line < headerLines; ++line)
        if (file.readLine().isEmpty() && file.atEnd())
            return failure(SoilNetError::ResultFileMalformed, QStringLiteral("%1: ends inside its header").arg(path));

    SoilNetResult result;
    // The row fills across token boundaries, so one row may span lines and one line may hold
    // several rows; filled counts the numbers already placed.
    double row[3];
    int filled = 0;
    while (!file.atEnd()) {
        const QByteArray text = file.readLine();
        ++line;
        const char* p = text.constData();
        const char* end = p + text.size();
        while (p != end) {
            while (p != end && isSeparator(*p))
                ++p;
            const char* start = p;
            while (p != end && !isSeparator(*p))
                ++p;
            // Happens only when separators run to the end of the line.
            if (start == p)
                continue;
            if (!parseNumber(start, p, row[filled]))
                return failure(SoilNetError::ResultFileMalformed, QStringLiteral("%1, line %2").arg(path).arg(line),
                               std::move(result.rows));
            if (++filled == 3) {
                // The check comes before adding, so exactly maxRows rows are accepted and one more
                // fails.
                if (result.rows.size() == maxRows)
                    return failure(SoilNetError::ResultFileTooLong, path, std::move(result.rows));
                result.rows.push_back({row[0], row[1], row[2]});
                filled = 0;
            }
        }
    }
    // One or two numbers left over mean the last row is incomplete.
    if (filled != 0)
        return failure(SoilNetError::ResultFileTruncated, QStringLiteral("%1, line %2").arg(path).arg(line),
                       std::move(result.rows));
    return result;
}

SoilNet::SoilNet(const QString& dllFolder)
{
    const QString folder = dllFolder.isEmpty() ? installPath(QStringLiteral("DLL")) : dllFolder;
    // An absolute name: QLibrary adds "lib" and ".so" and searches nowhere else.
    library.setFileName(QFileInfo(folder).absoluteFilePath() + QStringLiteral("/soilnet"));
}

QString SoilNet::defaultResultFolder()
{
    // Created once, on the first call. If it fails, the empty result makes resultFileIn return
    // empty too.
    static const std::unique_ptr<InstanceFolder> own = InstanceFolder::create();
    return own ? own->path() : QString();
}

QString SoilNet::resultFileIn(const QString& name, const QString& folder)
{
    QString dir = folder.isEmpty() ? defaultResultFolder() : folder;
    // Backslashes are turned into slashes first, so "C:\a\b.txt" keeps only "b.txt" and no
    // directory part reaches the folder.
    const QString base = QFileInfo(QString(name).replace(u'\\', u'/')).fileName();
    // An empty path then fails in call as BadArguments.
    if (dir.isEmpty() || base.isEmpty())
        return {};
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir + base;
}

SoilNetResult SoilNet::call(SoilNetProcedure p, std::span<const double> values, const QString& resultFile)
{
    const QByteArray path = resultFile.toUtf8();
    // The path must be non-empty and contain no NUL byte; the values must be non-empty.
    if (values.empty() || path.isEmpty() || path.contains('\0'))
        return failure(SoilNetError::BadArguments, resultFile);
    // This loads once; later calls reuse the loaded library.
    if (!library.isLoaded() && !library.load())
        return failure(SoilNetError::LibraryMissing, library.errorString());
    auto procedure = reinterpret_cast<Procedure>(library.resolve(soilNetSymbol(p)));
    if (!procedure)
        return failure(SoilNetError::ProcedureMissing, QString::fromLatin1(soilNetSymbol(p)));
    // An old file must not pass for this call's result.
    QFile::remove(resultFile);
    // The length is the UTF-8 byte count, without a terminator.
    const int status = procedure(values.data(), int(values.size()), path.constData(), int(path.size()));
    // The library's own status for a result file it could not write: the specimen was fine.
    constexpr int resultFileNotWritten = 3;
    if (status == resultFileNotWritten)
        return failure(SoilNetError::ResultFileUnwritable, resultFile, {}, status);
    // Any other non-zero status counts as a specimen failure and keeps the status.
    if (status != 0)
        return failure(SoilNetError::CallFailed, QStringLiteral("%1 returned %2").arg(soilNetSymbol(p)).arg(status), {}, status);
    // A zero status with no file still fails, because the old file was removed beforehand.
    if (!QFileInfo::exists(resultFile))
        return failure(SoilNetError::ResultFileMissing, resultFile);
    // A result with no rows; simulate reads them from the file.
    return {};
}

SoilNetResult SoilNet::simulate(SoilNetProcedure p, std::span<const double> values, const QString& resultFile)
{
    SoilNetResult r = call(p, values, resultFile);
    if (!r.ok())
        return r;
    // Parses with the header length the procedure's writer uses.
    return readSoilNetResultFile(resultFile, soilNetHeaderLines(p));
}

} // namespace lx
