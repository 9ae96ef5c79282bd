/*
 * Exercises the lx database layer end to end. ConnectionString is parsed, formatted and
 * brace-escaped. Connection opens encrypted files that pack::packDatabase builds from the sample
 * data, with every failure surfacing as DatabaseError. Recordset is covered for reading,
 * navigation, missing values, bound parameters, updates and read-only refusal, and pack::parseCsv
 * for quoting. The fixture packs a fresh copy per test, so writes in one test never reach another.
 * Checks that need the sqlcipher command-line tool skip themselves when it cannot start.
 */
#include "platform/Database.h"

#include "DataPacker.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace lx;

namespace {

// The sample database packed afresh into a temporary folder for each test.
class Database : public ::testing::Test {
protected:
    // ASSERT in SetUp aborts the test if the temporary folder could not be made. The sample is
    // then packed under the password the tests open it with.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Sample.lxr"));
        pack::packDatabase(QStringLiteral(LOAMIX_SOURCE_DIR "/data/sample"), QStringLiteral("mobkel"), path);
    }
    // QTemporaryDir removes the folder and the packed file when the fixture is destroyed.
    QTemporaryDir dir;
    QString path;
};

TEST(ConnectionStringTest, ReadsEveryPartWhateverTheCaseOfItsKeys)
{
    // Keys in mixed case, a braced driver value and a trailing semicolon. The second string adds
    // lowercase keys, a blank after a semicolon and ReadOnly=true.
    const auto cs =
        ConnectionString::parse(QStringLiteral("DBQ=/tmp/x/LXSandCIDC.lxr;Driver={Microsoft Access Driver (*.mdb)};Pwd=mobkel;"));
    EXPECT_EQ(cs.path, u"/tmp/x/LXSandCIDC.lxr");
    EXPECT_EQ(cs.driver, u"Microsoft Access Driver (*.mdb)");
    EXPECT_EQ(cs.password, u"mobkel");
    EXPECT_FALSE(cs.readOnly);
    const auto ro = ConnectionString::parse(QStringLiteral("dbq=a.lxq; pwd=tarvinduso; ReadOnly=true"));
    EXPECT_EQ(ro.path, u"a.lxq");
    EXPECT_EQ(ro.password, u"tarvinduso");
    EXPECT_TRUE(ro.readOnly);
}

TEST(ConnectionStringTest, ABracedPathKeepsItsSemicolonsBracesAndBlanks)
{
    const QString path = QStringLiteral("/tmp/a;b}c/ x;y.lxq");
    // braced wraps the path in braces and doubles each closing brace, so "b}c" becomes "b}}c".
    // Semicolons and blanks inside stay untouched.
    EXPECT_EQ(ConnectionString::braced(path), u"{/tmp/a;b}}c/ x;y.lxq}");
    const QString text = ConnectionString::format(path, QStringLiteral("tarvinduso"));
    EXPECT_EQ(text, u"DBQ={/tmp/a;b}}c/ x;y.lxq};Driver={Microsoft Access Driver (*.mdb)};Pwd=tarvinduso;");
    // Parsing the formatted text must give back the original path unchanged.
    const auto cs = ConnectionString::parse(text);
    EXPECT_EQ(cs.path, path);
    EXPECT_EQ(cs.driver, u"Microsoft Access Driver (*.mdb)");
    EXPECT_EQ(cs.password, u"tarvinduso");
    EXPECT_FALSE(cs.readOnly);
    // The third argument appends READONLY=True, which parse reads back as readOnly.
    const QString readOnly = ConnectionString::format(QStringLiteral("/tmp/Users.lxu"), QStringLiteral("mobkel"), true);
    EXPECT_EQ(readOnly, u"DBQ={/tmp/Users.lxu};Driver={Microsoft Access Driver (*.mdb)};Pwd=mobkel;READONLY=True");
    EXPECT_TRUE(ConnectionString::parse(readOnly).readOnly);
}

TEST_F(Database, OpenFailsAtOnceOnAWrongPasswordAMissingFileOrAPlainFile)
{
    Connection ok;
    EXPECT_NO_THROW(ok.Open(ConnectionString::format(path, QStringLiteral("mobkel"))));
    EXPECT_EQ(ok.State(), adStateOpen);

    QFile plain(dir.filePath(QStringLiteral("notes.lxq")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write(QByteArray(4096, 'x'));
    plain.close();

    QFile empty(dir.filePath(QStringLiteral("empty.lxq")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    // Five failures: an empty file, a wrong password, an empty password, a missing file and a
    // plain file of 4096 'x' bytes.
    const QString bad[] = {
        ConnectionString::format(empty.fileName(), QStringLiteral("tarvinduso")),
        ConnectionString::format(path, QStringLiteral("wrong")),
        ConnectionString::format(path, QString()),
        ConnectionString::format(dir.filePath(QStringLiteral("missing.lxr")), QStringLiteral("mobkel")),
        ConnectionString::format(plain.fileName(), QStringLiteral("mobkel")),
    };
    for (const QString& cs : bad) {
        Connection c;
        EXPECT_THROW(c.Open(cs), DatabaseError) << cs.toStdString();
        // A failed Open leaves the connection closed, not half-open.
        EXPECT_EQ(c.State(), adStateClosed);
    }
    // Checked after the loop, so none of the five failed opens may have created the missing file.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing.lxr")))) << "opening must not create a file";
    EXPECT_EQ(empty.size(), 0) << "opening must not make the empty file a database";
}

TEST_F(Database, ADatabaseWithoutTablesIsNone)
{
    // A quiz or reference file is read by its tables: one without any fails at open.
    QTemporaryDir source;
    QFile schema(source.filePath(QStringLiteral("schema.sql")));
    ASSERT_TRUE(schema.open(QIODevice::WriteOnly));
    // The schema defines a view and no table, so the packed file has no tables.
    schema.write("CREATE VIEW Nothing AS SELECT 1;\n");
    schema.close();
    const QString bare = dir.filePath(QStringLiteral("bare.lxq"));
    pack::packDatabase(source.path(), QStringLiteral("tarvinduso"), bare);
    Connection c;
    try {
        c.Open(ConnectionString::format(bare, QStringLiteral("tarvinduso")));
        ADD_FAILURE() << "opened";
    } catch (const DatabaseError& e) {
        // The message must say the file is not a database rather than report a password problem.
        EXPECT_TRUE(e.message().contains(u"is not a database")) << e.message().toStdString();
    }
}

TEST_F(Database, AFileHeldLockedIsReportedAsInUseNotAsAWrongPassword)
{
    Connection holder;
    holder.Open(ConnectionString::format(path, QStringLiteral("mobkel")));
    // An exclusive transaction with a pending write holds the file locked while holder stays open.
    holder.ExecuteNonQuery(QStringLiteral("BEGIN EXCLUSIVE"));
    holder.ExecuteNonQuery(QStringLiteral("UPDATE TestInfo SET [Sigma3 (kPa)] = 1"));
    Connection c;
    try {
        c.Open(ConnectionString::format(path, QStringLiteral("mobkel")));
        ADD_FAILURE() << "opened";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(u"in use")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        // A locked file must not be misreported as a wrong password.
        EXPECT_FALSE(e.message().contains(u"password")) << e.message().toStdString();
    }
    // Rolling back releases the lock, and the same Connection object that failed then opens.
    holder.ExecuteNonQuery(QStringLiteral("ROLLBACK"));
    EXPECT_NO_THROW(c.Open(ConnectionString::format(path, QStringLiteral("mobkel"))));
}

TEST_F(Database, AFurtherConnectionReusesTheKeyAndTheFileKeepsItsPassword)
{
    // Clears any cached keys so the first Open below must derive the key from the password.
    Connection::forgetDerivedKeys();
    const QString cs = ConnectionString::format(path, QStringLiteral("mobkel"));
    {
        Connection first;
        first.Open(cs);
        // further opens the same connection string while first is still open, so the key already
        // known for that path is reused.
        Connection further;
        further.Open(cs);
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM TestInfo WHERE TestID = 'BK-100'"), further, adOpenDynamic, adLockOptimistic);
        // 135.0 is written through the reused key and checked later with the external tool.
        rs.Fields(3).Value = 135.0;
        rs.Update();
    }
    // A wrong password still fails, also once the right one's key is known.
    Connection wrong;
    // A wrong password must still fail even though the right key for this path is cached.
    EXPECT_THROW(wrong.Open(ConnectionString::format(path, QStringLiteral("mobkel2"))), DatabaseError);
    // The same path packed anew (another salt): the known key does not fit, the password does.
    const QString other = dir.filePath(QStringLiteral("Other.lxr"));
    pack::packDatabase(QStringLiteral(LOAMIX_SOURCE_DIR "/data/sample"), QStringLiteral("mobkel"), other);
    // The written file moves aside and a fresh pack takes its path. The cached key no longer fits,
    // so opening must succeed from the password.
    ASSERT_TRUE(QFile::rename(path, dir.filePath(QStringLiteral("Written.lxr"))));
    ASSERT_TRUE(QFile::rename(other, path));
    Connection replaced;
    EXPECT_NO_THROW(replaced.Open(cs));
    replaced.Close();

    // What was written through the reused key reads with the password in the sqlcipher tool.
    QProcess k;
    k.start(QStringLiteral("sqlcipher"), {dir.filePath(QStringLiteral("Written.lxr"))});
    if (!k.waitForStarted())
        GTEST_SKIP() << "sqlcipher command-line tool not installed";
    k.write("PRAGMA key = 'mobkel';\nSELECT [Sigma3 (kPa)] FROM TestInfo WHERE TestID = 'BK-100';\n");
    k.closeWriteChannel();
    k.waitForFinished();
    EXPECT_EQ(k.readAllStandardOutput().trimmed(), QByteArray("135.0"));
}

TEST_F(Database, PackedFileIsUnreadableWithoutItsKey)
{
    const QString cli = QStringLiteral("sqlcipher");
    QProcess p;
    p.start(cli, {path, QStringLiteral("SELECT count(*) FROM TestInfo;")});
    if (!p.waitForStarted())
        GTEST_SKIP() << "sqlcipher command-line tool not installed";
    p.waitForFinished();
    // Without the key, the count query must not print the row count of 3.
    EXPECT_FALSE(p.readAllStandardOutput().contains("3"));

    QProcess k;
    k.start(cli, {path});
    k.waitForStarted();
    k.write("PRAGMA key = 'mobkel';\nSELECT count(*) FROM TestInfo;\n");
    k.closeWriteChannel();
    k.waitForFinished();
    EXPECT_EQ(k.readAllStandardOutput().trimmed(), QByteArray("3"));
}

TEST_F(Database, ReadsTheReplayStatementInPointOrderWithFieldsByPositionAndName)
{
    Connection c;
    c.Open(ConnectionString::format(path, QStringLiteral("mobkel")));
    Recordset rs;
    // The text is built as the windows build it: lowercase key, and no blank before "order by". It
    // still returns 301 rows because text keys match without regard to case.
    rs.Open(QStringLiteral("SELECT * from TestResults WHERE TestID = ") + u'\'' + QStringLiteral("bk-100") + u'\''
                + QStringLiteral("order by [Point Number]"),
            c, adOpenDynamic, adLockUnspecified);
    ASSERT_EQ(rs.RecordCount(), 301) << "text keys match without regard to case";
    int expected = 1;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        // Point numbers must run 1, 2, … 301 in order. ASSERT stops at the first row out of
        // sequence.
        ASSERT_EQ(rs.Fields(2).Value.toInt(), expected++);
        EXPECT_EQ(rs.Fields(1).toText(), u"BK-100");
    }
    EXPECT_EQ(expected, 302);
    rs.MoveFirst();
    // The field is looked up by a lowercase name.
    EXPECT_DOUBLE_EQ(rs.Fields(QStringLiteral("axialstrain")).toDouble(), 0.0);
    // An index past the last column and an unknown name both throw rather than return an empty
    // value.
    EXPECT_THROW(rs.Fields(9), DatabaseError);
    EXPECT_THROW(rs.Fields(QStringLiteral("NoSuchColumn")), DatabaseError);
    while (!rs.eof())
        rs.MoveNext();
    // Moving past the end or reading a field at the end throws.
    EXPECT_THROW(rs.MoveNext(), DatabaseError);
    EXPECT_THROW(rs.Fields(0), DatabaseError);
}

TEST_F(Database, RunsTheStatementsOfTheTestWindowsAsWritten)
{
    Connection c;
    c.Open(ConnectionString::format(path, QStringLiteral("mobkel")));
    struct C {
        const char* sql;
        long rows;
    };
    // Statements as the test windows write them, including "=5" without a blank, BETWEEN ranges
    // and a quote directly before "order by", each with its expected row count.
    const C cases[] = {
        {"SELECT * FROM TestInfo WHERE ReferenceNumber =5", 1},
        {"SELECT * FROM TestInfo WHERE ReferenceNumber = 5.1 And [WaterContent(%)] BETWEEN 0 And 100", 0},
        {"SELECT * FROM TestInfo WHERE ReferenceNumber = 5 And [Sigma3 (kPa)] BETWEEN 50 And 150", 1},
        {"SELECT * from TestResults WHERE ReferenceNumber = 5 AND TestID = 'BK-100'order by [Point Number]", 301},
        {"SELECT * from TestResults WHERE ReferenceNumber = 5.1 AND TestID = 'BK-200'", 2},
        {"SELECT DISTINCT [Reference Number], Reference, Date, [Soil Description] from Reference WHERE [Reference Number] = 5",
         1},
    };
    for (const C& k : cases) {
        Recordset rs;
        rs.Open(QString::fromLatin1(k.sql), c);
        EXPECT_EQ(rs.RecordCount(), k.rows) << k.sql;
    }
    Recordset ref;
    ref.Open(QString::fromLatin1(cases[5].sql), c);
    // A name containing a blank, and a stored text holding a comma and double quotes.
    EXPECT_EQ(ref.Fields(QStringLiteral("Soil Description")).toText(), u"Soft clay, \"sample\"");
}

TEST_F(Database, NullAndTheTextNullAreBothMissing)
{
    Connection c;
    c.Open(ConnectionString::format(path, QStringLiteral("mobkel")));
    Recordset rs;
    // Parameters are bound in order to the ? placeholders. The same Recordset is reopened below
    // with a new statement.
    rs.Open(QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber = ?"), c, adOpenDynamic, adLockUnspecified, {5.1});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_TRUE(rs.Fields(2).isMissing()) << "the text Null";
    EXPECT_EQ(rs.Fields(2).toDouble(), 0.0);
    rs.Open(QStringLiteral("SELECT * FROM TestInfo WHERE TestID = ?"), c, adOpenDynamic, adLockUnspecified,
            {QStringLiteral("ot-050")});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_TRUE(rs.Fields(2).isMissing()) << "a database null";
    EXPECT_FALSE(rs.Fields(3).isMissing());
    EXPECT_EQ(rs.Fields(0).Value.typeId(), QMetaType::Double) << "reference numbers are REAL";
}

TEST_F(Database, BoundParametersAreNeverReadAsSql)
{
    Connection c;
    c.Open(ConnectionString::format(path, QStringLiteral("mobkel")));
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM TestInfo WHERE TestID = ?"), c, adOpenDynamic, adLockUnspecified,
            {QStringLiteral("x' OR '1'='1")});
    // The string is bound as a value, so it matches no TestID instead of widening the condition.
    EXPECT_EQ(rs.RecordCount(), 0);
}

TEST_F(Database, UpdateWritesTheChangedFieldsAndReadOnlyRefusesWrites)
{
    {
        Connection c;
        c.Open(ConnectionString::format(path, QStringLiteral("mobkel")));
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM TestInfo WHERE TestID = 'BK-100'"), c, adOpenDynamic, adLockOptimistic);
        // Four visible fields, although Update locates the row by an id the caller never sees.
        ASSERT_EQ(rs.fieldCount(), 4) << "the row id stays hidden";
        rs.Fields(3).Value = 125.0;
        rs.Update();
    }
    {
        Connection c;
        // The third argument opens read-only. The earlier write must be visible, and both Update
        // and ExecuteNonQuery must throw.
        c.Open(ConnectionString::format(path, QStringLiteral("mobkel"), true));
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM TestInfo WHERE TestID = 'BK-100'"), c, adOpenDynamic, adLockOptimistic);
        EXPECT_DOUBLE_EQ(rs.Fields(3).toDouble(), 125.0);
        EXPECT_DOUBLE_EQ(rs.Fields(2).toDouble(), 62.5);
        rs.Fields(3).Value = 1.0;
        EXPECT_THROW(rs.Update(), DatabaseError);
        EXPECT_THROW(c.ExecuteNonQuery(QStringLiteral("DELETE FROM TestInfo")), DatabaseError);
    }
    Recordset notUpdatable;
    Connection c;
    c.Open(ConnectionString::format(path, QStringLiteral("mobkel")));
    // Opened without cursor or lock arguments, the recordset refuses Update.
    notUpdatable.Open(QStringLiteral("SELECT * FROM TestInfo"), c);
    notUpdatable.Fields(3).Value = 1.0;
    EXPECT_THROW(notUpdatable.Update(), DatabaseError);
}

TEST(CsvTest, ParsesQuotesEmptyFieldsAndLineEnds)
{
    // Covers CRLF then LF line ends, no final line end, a quoted field holding a comma and doubled
    // quotes, an unquoted empty last field and a quoted empty field.
    const auto rows = pack::parseCsv(QStringLiteral("a,b,c\r\n1,\"x, \"\"y\"\"\",\n\"\",,3"));
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(rows[1].size(), 3u);
    EXPECT_EQ(rows[1][1].text, u"x, \"y\"");
    EXPECT_TRUE(rows[1][2].text.isEmpty());
    EXPECT_FALSE(rows[1][2].quoted);
    EXPECT_TRUE(rows[2][0].quoted);
    EXPECT_EQ(rows[2][2].text, u"3");
    // An unterminated quoted field throws std::runtime_error.
    EXPECT_THROW(pack::parseCsv(QStringLiteral("a,\"b")), std::runtime_error);
}

} // namespace
