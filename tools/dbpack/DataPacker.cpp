/*
 * Builds an SQLCipher-encrypted SQLite database from a schema script plus row data given as CSV
 * text. parseCsv splits text into rows of fields and records whether each field was quoted. pack
 * runs the schema in one transaction inside a ".part" file next to the output, then walks the
 * created tables in order. For each table it asks a callback for rows, binds each field according
 * to the column's declared type, commits, and renames the part file over the output. packDatabase
 * reads each table's rows from a headed TABLE.csv in a directory, packRows takes them from
 * in-memory line lists, and every error is thrown as std::runtime_error.
 */
#include "DataPacker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlcipher/sqlite3.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

namespace lx::pack {

namespace {

// Errors become std::runtime_error so a single catch of std::exception (as in main) reports any of
// them through what().
[[noreturn]] void fail(const QString& why) { throw std::runtime_error(why.toStdString()); }

QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

struct Db {
    sqlite3* h = nullptr;
    ~Db() { sqlite3_close_v2(h); }
    void exec(const QString& sql)
    {
        char* err = nullptr;
        // sqlite3_exec runs every statement in the string, so a whole schema script can go through
        // here at once.
        if (sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            // err can stay null on some failures, hence the placeholder text.
            const QString why = QString::fromUtf8(err ? err : "?");
            sqlite3_free(err);
            // Only the first 200 characters of the SQL are quoted, so a failing schema script does
            // not flood the message.
            fail(why + QStringLiteral(" in: ") + sql.left(200));
        }
    }
};

struct Column {
    QString name;
    bool numeric = false;
    bool integer = false;
};

// Derives binding hints from each column's declared type by substring, e.g. "BIGINT" sets integer
// and numeric, "DOUBLE PRECISION" sets only numeric, and "TEXT" or an empty type sets neither.
std::vector<Column> columnsOf(Db& db, const QString& table)
{
    std::vector<Column> cols;
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QStringLiteral("PRAGMA table_info(\"%1\")").arg(table).toUtf8();
    sqlite3_prepare_v2(db.h, sql.constData(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        Column c;
        // table_info column 1 holds the column name and column 2 its declared type, in declaration
        // order, which is also the order of the VALUES placeholders in pack.
        c.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))).toUpper();
        c.integer = type.contains(u"INT");
        c.numeric =
            c.integer || type.contains(u"REAL") || type.contains(u"FLOA") || type.contains(u"DOUB") || type.contains(u"NUM");
        cols.push_back(c);
    }
    sqlite3_finalize(st);
    return cols;
}

} // namespace

// Example: the line a,"b""c", yields three fields: a, then b"c (quoted), then an empty unquoted
// field. Commas and line breaks inside quotes stay part of the field.
std::vector<CsvRow> parseCsv(const QString& text)
{
    std::vector<CsvRow> rows;
    CsvRow row;
    CsvField field;
    // any marks that the current line has content, so a blank line is skipped, while a line
    // holding only "," still gives two empty fields.
    bool inQuotes = false, any = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    field.text += u'"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field.text += c;
            }
            continue;
        }
        if (c == u'"') {
            inQuotes = true;
            // The quoted flag lets pack tell "" (empty text) from an empty unquoted field (NULL).
            // Characters after a closing quote are appended to the same field.
            field.quoted = true;
            any = true;
        } else if (c == u',') {
            row.push_back(field);
            field = {};
            any = true;
        } else if (c == u'\n' || c == u'\r') {
            // CRLF counts as one line break, not an extra blank line.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            if (any || !field.text.isEmpty()) {
                row.push_back(field);
                rows.push_back(row);
            }
            row.clear();
            field = {};
            any = false;
        } else {
            field.text += c;
            any = true;
        }
    }
    if (inQuotes)
        fail(QStringLiteral("unterminated quoted field"));
    // Flushes a last line that has no trailing line break.
    if (any || !field.text.isEmpty()) {
        row.push_back(field);
        rows.push_back(row);
    }
    return rows;
}

namespace {

// The data rows of one table (without a header) and the name its errors go by; nothing for a
// table that stays empty.
struct TableSource {
    QString name;
    std::vector<CsvRow> rows;
};
using RowsOf = std::function<std::optional<TableSource>(const QString& table, const std::vector<Column>& columns)>;

// Creates the tables of schema in a new file at outPath and fills each from rowsOf.
void pack(const QString& schema, const QString& password, const QString& outPath, const RowsOf& rowsOf)
{
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    // Writing to a side file leaves any existing output untouched until the new one is complete.
    const QString temp = outPath + QStringLiteral(".part");
    // A leftover part file from an earlier run is cleared, so the schema is applied to a fresh
    // database.
    QFile::remove(temp);
    // A file left half-packed is removed with the error.
    struct PartGuard {
        QString path;
        bool done = false;
        ~PartGuard()
        {
            if (!done)
                QFile::remove(path);
        }
    } part{temp};
    {
        // The inner scope closes the connection before the file is renamed below.
        Db db;
        if (sqlite3_open_v2(temp.toUtf8().constData(), &db.h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            fail(QStringLiteral("cannot create %1").arg(temp));
        const QByteArray key = password.toUtf8();
        // SQLCipher needs the key set before any other statement runs on the connection.
        if (sqlite3_key(db.h, key.constData(), int(key.size())) != SQLITE_OK)
            fail(QStringLiteral("cannot set the key"));
        // Schema and all inserts share one transaction; a throw skips COMMIT, and the guard
        // deletes the part file.
        db.exec(QStringLiteral("BEGIN"));
        db.exec(schema);

        QStringList tables;
        {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db.h, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid", -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW)
                tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
        }
        for (const QString& table : tables) {
            const std::vector<Column> cols = columnsOf(db, table);
            const std::optional<TableSource> source = rowsOf(table, cols);
            if (!source)
                continue; // an empty table
            // One placeholder per column, so each row must supply every column in declaration
            // order.
            QStringList marks;
            for (size_t i = 0; i < cols.size(); ++i)
                marks << QStringLiteral("?");
            const QByteArray insert = QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(table, marks.join(u',')).toUtf8();
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db.h, insert.constData(), -1, &st, nullptr) != SQLITE_OK)
                fail(QString::fromUtf8(sqlite3_errmsg(db.h)));
            // Finalizes the statement even when fail throws out of the row loop.
            std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(st, sqlite3_finalize);
            for (size_t r = 0; r < source->rows.size(); ++r) {
                const CsvRow& row = source->rows[r];
                if (row.size() != cols.size())
                    fail(QStringLiteral("%1 row %2: %3 fields, %4 expected")
                             .arg(source->name)
                             .arg(r + 1)
                             .arg(row.size())
                             .arg(cols.size()));
                sqlite3_reset(st);
                for (size_t i = 0; i < cols.size(); ++i) {
                    const CsvField& f = row[i];
                    const int index = int(i) + 1;
                    // Only an unquoted empty field becomes NULL. A quoted "" falls through and,
                    // failing both number parses, is bound as empty text.
                    if (f.text.isEmpty() && !f.quoted) {
                        sqlite3_bind_null(st, index);
                        continue;
                    }
                    bool ok = false;
                    // Example: in an INTEGER column "42" binds as int64 42, "4.5" fails toLongLong
                    // and binds as double 4.5, and "abc" binds as text.
                    if (cols[i].integer) {
                        const qlonglong v = f.text.toLongLong(&ok);
                        if (ok) {
                            sqlite3_bind_int64(st, index, v);
                            continue;
                        }
                    }
                    if (cols[i].numeric) {
                        const double v = f.text.toDouble(&ok);
                        if (ok) {
                            sqlite3_bind_double(st, index, v);
                            continue;
                        }
                    }
                    const QByteArray t = f.text.toUtf8();
                    // SQLITE_TRANSIENT makes SQLite copy the bytes, since t is destroyed at the
                    // end of this iteration.
                    sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                }
                // Constraint violations such as a duplicate key surface here, reported with the
                // source name and the 1-based data row number.
                if (sqlite3_step(st) != SQLITE_DONE)
                    fail(QStringLiteral("%1 row %2: %3")
                             .arg(source->name)
                             .arg(r + 1)
                             .arg(QString::fromUtf8(sqlite3_errmsg(db.h))));
            }
        }
        db.exec(QStringLiteral("COMMIT"));
    }
    // QFile::rename does not overwrite an existing file, so the old output is removed first.
    QFile::remove(outPath);
    if (!QFile::rename(temp, outPath))
        fail(QStringLiteral("cannot write %1").arg(outPath));
    // Marked done only after the rename, so any earlier throw deletes the part file.
    part.done = true;
}

} // namespace

// A table without a matching TABLE.csv is left empty. Each CSV's first row must name the table's
// columns in order, compared after trimming.
void packDatabase(const QString& sourceDir, const QString& password, const QString& outPath)
{
    pack(readText(QDir(sourceDir).filePath(QStringLiteral("schema.sql"))), password, outPath,
         [&](const QString& table, const std::vector<Column>& cols) -> std::optional<TableSource> {
             const QString csvPath = QDir(sourceDir).filePath(table + QStringLiteral(".csv"));
             if (!QFileInfo::exists(csvPath))
                 return std::nullopt;
             std::vector<CsvRow> rows = parseCsv(readText(csvPath));
             if (rows.empty())
                 fail(QStringLiteral("%1 has no header row").arg(csvPath));
             const CsvRow& header = rows.front();
             if (header.size() != cols.size())
                 fail(QStringLiteral("%1: %2 columns in the header, %3 in the table")
                          .arg(csvPath)
                          .arg(header.size())
                          .arg(cols.size()));
             for (size_t i = 0; i < cols.size(); ++i)
                 if (header[i].text.trimmed() != cols[i].name)
                     fail(QStringLiteral("%1: column %2 is '%3', the table has '%4'")
                              .arg(csvPath)
                              .arg(i + 1)
                              .arg(header[i].text, cols[i].name));
             // The header is dropped, so row numbers in later errors count data rows from 1.
             rows.erase(rows.begin());
             return TableSource{csvPath, std::move(rows)};
         });
}

// Each entry's lines are joined with newlines and parsed as headerless CSV. Only the first entry
// with a given table name is used, and errors name the table itself.
void packRows(const QString& schemaFile, const std::vector<TableRows>& tables, const QString& password, const QString& outPath)
{
    std::set<QString> used;
    pack(readText(schemaFile), password, outPath,
         [&](const QString& table, const std::vector<Column>&) -> std::optional<TableSource> {
             for (const TableRows& t : tables)
                 if (t.table == table) {
                     used.insert(table);
                     return TableSource{table, parseCsv(t.rows.join(u'\n'))};
                 }
             return std::nullopt;
         });
    // An entry naming a table the schema does not create makes the finished output be deleted and
    // the call fail.
    for (const TableRows& t : tables)
        if (!used.count(t.table)) {
            QFile::remove(outPath);
            fail(QStringLiteral("%1 has no table %2").arg(schemaFile, t.table));
        }
}

} // namespace lx::pack
