/*
 * Builds the parametric study of one sand from the direct shear database. chooseSand takes texts 3
 * and 4 from the sand's Reference row, texts 0 to 2 from its first test row, and then, test row by
 * test row, loads each test's points into the one shared curve through loadStoredTest. Tests that
 * have no ID, come after MaxTests, have no points, or would push the curve past ScreenCap are left
 * out and named in message_. Every path that ends with nothing to report runs clear(), so the
 * texts, IDs and points never disagree.
 */
#include "directshear/DirectShearStudy.h"

#include "directshear/DirectShearSoils.h"
#include "lab/ParamBoxes.h"
#include "lab/StoredTest.h"
#include "platform/Database.h"

namespace directshear {

namespace {

// Texts of the study: a missing value stays empty.
const lx::ParamFormat studyFormat{.classic = false, .single = false, .zeroIsMissing = false, .missing = QString()};

// Names a test in the left-out notes: id "7" with stress "100" gives "test 7 (100 kPa)", and with
// an empty stress just "test 7".
QString testName(const QString& id, const QString& stress)
{
    return stress.isEmpty() ? QStringLiteral("test ") + id
                            : QStringLiteral("test ") + id + QStringLiteral(" (") + stress + QStringLiteral(" kPa)");
}

} // namespace

lx::ColumnMap PointColumns()
{
    using lx::ColumnRule;
    // Fields 3, 4 and 5 of each result row become the curve's columns 0, 1 and 2, in that order.
    return {ColumnRule::field(3).rounded(3), ColumnRule::field(4).rounded(1), ColumnRule::field(5).rounded(3)};
}

// clear() in the constructor gives texts_ its TextCount entries before any sand is chosen, so the
// per-test accessors can index it at once.
ParamStudy::ParamStudy() : points_(PointColumns(), lx::ScreenCap) { clear(); }

void ParamStudy::clear()
{
    sand_.clear();
    texts_.clear();
    // The list is refilled with empty strings rather than left empty, because normalStressText and
    // voidRatioText index it directly.
    for (int i = 0; i < TextCount; ++i)
        texts_ << QString();
    testIDs_.clear();
    points_.clear();
    message_.clear();
}

std::vector<int16_t> ParamStudy::curveCounts() const
{
    // There are always 11 slots: the test count, then one point count per test. Two tests of 120
    // and 95 points give {2, 120, 95, 0, …}.
    std::vector<int16_t> counts(11, 0);
    counts[0] = int16_t(tests());
    for (int t = 0; t < tests(); ++t)
        counts[size_t(t) + 1] = int16_t(points_.testPoints(t));
    return counts;
}

void ParamStudy::chooseSand(lx::Connection& connection, const lx::SoilEntry& sand)
{
    // Clearing first means an early return or a throw never leaves the previous sand's tests in
    // place.
    clear();
    try {
        lx::Recordset info;
        lx::Recordset rs;
        rs.Open(ReferenceSql(sand.referenceNumber), connection, lx::adOpenDynamic);
        const bool haveReference = !rs.eof();
        if (haveReference) {
            texts_[3] = lx::ParamText(rs.Fields(4), studyFormat);
            texts_[4] = lx::ParamText(rs.Fields(5), studyFormat);
        }
        rs.Close();

        info.Open(StudyTestInfoSql(sand.referenceNumber), connection, lx::adOpenDynamic);
        // The message says which read came up empty. The second clear() drops texts 3 and 4, which
        // may already be set.
        if (!haveReference || info.eof()) {
            clear();
            message_ = (haveReference ? QStringLiteral("The database holds no test of ")
                                      : QStringLiteral("The database holds no specimen data of "))
                       + sand.name + QStringLiteral(".\rPlease select another sand.");
            return;
        }
        sand_ = sand.name;
        // Only the first test row supplies texts 0 to 2. Later rows add just their own stress and
        // void ratio.
        texts_[0] = lx::ParamText(info.Fields(2), studyFormat);
        texts_[1] = lx::ParamText(info.Fields(3), studyFormat);
        texts_[2] = lx::ParamText(info.Fields(9), studyFormat);

        QStringList leftOut;
        for (; !info.eof(); info.MoveNext()) {
            const QString id = info.Fields(1).isMissing() ? QString() : info.Fields(1).toText();
            const QString stress = lx::ParamText(info.Fields(8), studyFormat);
            const QString name = testName(id, stress);
            if (id.isEmpty()) {
                leftOut << QStringLiteral("a test without a TestID");
                continue;
            }
            // The limit is checked before loading, so a fourth row never adds points to the shared
            // curve.
            if (tests() == MaxTests) {
                leftOut << name + QStringLiteral(": a report holds at most three tests");
                continue;
            }
            const lx::LoadedTest loaded =
                lx::loadStoredTest(points_, connection, {QString(), TestResultsSql(), {id}, id}, lx::TestFit::WholeOnly);
            // Only an unreadable result aborts the whole study, through the catch below. A test
            // with no points or too many points is just noted.
            if (loaded.failure == lx::LoadedTest::Failure::Unreadable)
                throw lx::DatabaseError(loaded.message);
            if (loaded.failure == lx::LoadedTest::Failure::NoPoints) {
                leftOut << name + QStringLiteral(": no stored points");
            } else if (loaded.refused) {
                leftOut << name + QStringLiteral(": its points would take the report past %1 points").arg(lx::ScreenCap);
            } else {
                for (const QString& note : loaded.leftOut())
                    leftOut << name + QStringLiteral(": ") + note;
                // k is read before the ID is appended. The first accepted test therefore fills
                // texts 5 and 6, the second 7 and 8, and the third 9 and 10.
                const int k = tests();
                testIDs_ << id;
                texts_[5 + 2 * k] = stress;
                texts_[6 + 2 * k] = lx::ParamText(info.Fields(7), studyFormat);
            }
        }
        // clear() also empties message_, so the explanation is saved and put back after it.
        if (!canReport()) {
            message_ = QStringLiteral("No stored test of ") + sand.name + QStringLiteral(" can be reported:\r")
                       + leftOut.join(QStringLiteral("\r")) + QStringLiteral("\rPlease select another sand.");
            const QString keep = message_;
            clear();
            message_ = keep;
        } else if (!leftOut.isEmpty()) {
            message_ = QStringLiteral("Left out of the study of ") + sand.name + QStringLiteral(":\r")
                       + leftOut.join(QStringLiteral("\r"));
        }
    } catch (...) {
        // Any exception empties the study before it is rethrown, so the caller never sees a
        // half-loaded sand.
        clear();
        throw;
    }
}

} // namespace directshear
