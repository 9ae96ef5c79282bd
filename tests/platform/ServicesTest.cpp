/*
 * Tests the platform service layer through its free functions and templates. It covers turning
 * pipe-separated filters into Qt filter strings, giving a saved name the chosen filter's
 * extension, and swapping the real message and random services for scripted ones. It also covers
 * the single-instance registry for forms and the remembered folder that file and print dialogs
 * start in. The active services, the SingleInstance<OnceForm> slot and the remembered folder are
 * process-wide and outlive a test. A test that starts from "no instance" or "home folder"
 * therefore relies on earlier tests having unloaded or removed what they made.
 */
#include "platform/FormRegistry.h"
#include "platform/Services.h"
#include "platform/testing/ScriptedServices.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

using namespace lx;

// Each pair is a description and its patterns. The description gains the patterns in parentheses
// only when it lacks them: "Rich Text Format|*.rtf" becomes "Rich Text Format (*.rtf)", while
// "Database files (*.lxq)|*.lxq" stays as it is. Several pairs are joined with ";;". A ';' list
// inside one pattern becomes a space-separated list.
TEST(ServicesTest, PipeFiltersBecomeQtFilters)
{
    struct C {
        const char* pipe;
        const char* qt;
    };
    const C cases[] = {
        {"Database files (*.lxq)|*.lxq", "Database files (*.lxq)"},
        {"Rich Text Format|*.rtf|All files|*.*", "Rich Text Format (*.rtf);;All files (*.*)"},
        {"Excel files (*.xls)|*.xls|Text Files (*.txt)|*.txt", "Excel files (*.xls);;Text Files (*.txt)"},
        {"Pictures|*.gif;*.jpg", "Pictures (*.gif *.jpg)"},
        {"", ""},
    };
    // Streaming the pipe string names the failing case in the report.
    for (const C& c : cases)
        EXPECT_EQ(toQtFilter(QString::fromLatin1(c.pipe)), QString::fromLatin1(c.qt)) << c.pipe;
}

// The extension comes from the first pattern of the chosen filter and is added only when the name
// has no extension of its own. A dot inside a folder name does not count as one. Wildcard
// extensions such as "*.*" or "*" add nothing. A bare pattern without a description still counts,
// and backslash paths are handled too.
TEST(ServicesTest, ASavedNameWithoutExtensionGetsTheChosenFiltersOne)
{
    struct C {
        const char* path;
        const char* filter;
        const char* saved;
    };
    const C cases[] = {
        {"/home/s/tri-walk", "Excel (*.xls)", "/home/s/tri-walk.xls"},
        {"/home/s/a.txt", "Excel (*.xls)", "/home/s/a.txt"}, // an extension of its own is kept
        {"/home/s/a.", "Excel (*.xls)", "/home/s/a.xls"},    // an empty one is none
        {"/home/s/my.folder/walk", "Excel (*.xls)", "/home/s/my.folder/walk.xls"},
        {"/home/s/walk", "Pictures (*.gif *.jpg)", "/home/s/walk.gif"}, // the first pattern
        {"/home/s/walk", "Pictures (*.gif;*.jpg)", "/home/s/walk.gif"},
        {"/home/s/walk", "All files (*.*)", "/home/s/walk"},
        {"/home/s/walk", "All files (*)", "/home/s/walk"},
        {"/home/s/walk", "", "/home/s/walk"},
        {"/home/s/walk", "*.rtf", "/home/s/walk.rtf"},
        {"C:\\work\\walk", "Rich Text Format (*.rtf)", "C:\\work\\walk.rtf"},
    };
    for (const C& c : cases)
        EXPECT_EQ(withFilterExtension(QString::fromLatin1(c.path), QString::fromLatin1(c.filter)), QString::fromLatin1(c.saved))
            << c.path << " " << c.filter;
}

TEST(ServicesTest, ScriptedServicesReplaceAndRestoreTheRealOnes)
{
    // Kept to show that the scripted object, not this one, answers while the scope below is open.
    MessageService* real = &messages();
    {
        // The scripted services are in force only for this object's lifetime; leaving the braces
        // puts the real ones back.
        lx::testing::ScriptedServices scripted;
        EXPECT_NE(&messages(), real);
        // One queued answer is consumed by the first call. The second call finds none left and
        // must throw instead of inventing a reply.
        scripted.messages->msgsAnswers = {2};
        EXPECT_EQ(messages().msgs(2, QStringLiteral("T"), QStringLiteral("M"), {QStringLiteral("A"), QStringLiteral("B")}), 2);
        EXPECT_THROW(messages().msgs(1, QStringLiteral("T"), QStringLiteral("M"), {}), std::logic_error);
        scripted.random->values = {0.25f};
        EXPECT_EQ(lx::random().Rnd(), 0.25f);
        // Once the single scripted value is used up, the test only asks that draws stay in [0, 1).
        const float a = lx::random().Rnd();
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 1.0f);
    }
    // A lone carriage return and a CR LF pair each become one line feed: "a\rb\r\nc" reads
    // "a\nb\nc".
    EXPECT_EQ(displayText(QStringLiteral("a\rb\r\nc")), u"a\nb\nc");
}

TEST(ServicesTest, RealRandomSourceStaysInTheUnitInterval)
{
    // Puts the real random source back in case an earlier test left a scripted one. The fixed seed
    // makes the 10000 draws repeat from run to run.
    resetServices();
    lx::random().Randomize(42);
    for (int i = 0; i < 10000; ++i) {
        const float v = lx::random().Rnd();
        // ASSERT stops at the first value out of range instead of reporting thousands of failures.
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
    }
}

namespace {
// An empty widget type of its own gives SingleInstance a slot that no other form touches.
class OnceForm : public QWidget {};
} // namespace

// get() makes the form on first use and returns the same object afterwards. Both unload() and
// deleting the widget directly, as WA_DeleteOnClose would, leave the registry empty.
TEST(ServicesTest, SingleInstanceIsMadeOnFirstUseAndForgottenWhenUnloaded)
{
    EXPECT_FALSE(SingleInstance<OnceForm>::exists());
    OnceForm& a = SingleInstance<OnceForm>::get();
    EXPECT_EQ(&SingleInstance<OnceForm>::get(), &a);
    SingleInstance<OnceForm>::unload();
    EXPECT_FALSE(SingleInstance<OnceForm>::exists());
    OnceForm* b = &SingleInstance<OnceForm>::get();
    delete b; // a window that closes itself with WA_DeleteOnClose
    EXPECT_FALSE(SingleInstance<OnceForm>::exists());
}

TEST(ServicesTest, SingleInstanceUnloadsFromItsOwnHandlerAndScopesAModalBox)
{
    // From a handler of its own: gone for the registry at once, deleted afterwards.
    QPointer<OnceForm> a = &SingleInstance<OnceForm>::get();
    // The form leaves the registry at once but lives on until deferred deletes run. The QPointer
    // shows both states.
    SingleInstance<OnceForm>::unloadLater(a);
    EXPECT_FALSE(SingleInstance<OnceForm>::exists());
    EXPECT_TRUE(a);
    // A get() in between makes a second form rather than returning the one waiting for deletion.
    OnceForm& fresh = SingleInstance<OnceForm>::get();
    EXPECT_NE(&fresh, a.data());
    // Runs the pending deleteLater, which the QPointer then reports as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(a);
    EXPECT_TRUE(SingleInstance<OnceForm>::exists());
    // Forgetting another form leaves the instance alone.
    OnceForm other;
    // Forgetting a form that is not registered leaves the registered one in place.
    SingleInstance<OnceForm>::forget(&other);
    EXPECT_EQ(SingleInstance<OnceForm>::peek(), &fresh);
    SingleInstance<OnceForm>::forget(&fresh);
    EXPECT_FALSE(SingleInstance<OnceForm>::exists());
    // forget() only clears the registry, so the test deletes the form itself.
    delete &fresh;

    // A box shown inside another's wait is the instance for its own scope only.
    OnceForm outer, inner;
    {
        // Each Scope registers its form for its own lifetime and hands back the previous one on
        // exit. After both scopes close, no form remains.
        SingleInstance<OnceForm>::Scope first(outer);
        EXPECT_EQ(SingleInstance<OnceForm>::peek(), &outer);
        {
            SingleInstance<OnceForm>::Scope second(inner);
            EXPECT_EQ(SingleInstance<OnceForm>::peek(), &inner);
        }
        EXPECT_EQ(SingleInstance<OnceForm>::peek(), &outer);
    }
    EXPECT_FALSE(SingleInstance<OnceForm>::exists());
}

// The remembered folder is taken from a chosen file's path, is used only while it exists, and
// falls back to the home folder otherwise.
TEST(ServicesTest, FileDialogsStartInTheFolderLastChosenWhileItExistsElseHome)
{
    const QString home = QDir::homePath();
    EXPECT_EQ(lx::fileDialogFolder(), home);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString week = dir.filePath(QStringLiteral("week 3"));
    lx::rememberFileDialogFolder(week + QStringLiteral("/points.txt"));
    // The folder of "week 3/points.txt" is remembered even before it exists, and takes effect once
    // it is made.
    EXPECT_EQ(lx::fileDialogFolder(), home); // not there (yet)
    ASSERT_TRUE(QDir().mkdir(week));
    EXPECT_EQ(lx::fileDialogFolder(), week);
    // An empty path, which is what a cancelled dialog gives, keeps the folder already remembered.
    lx::rememberFileDialogFolder(QString()); // a cancelled dialog
    EXPECT_EQ(lx::fileDialogFolder(), week);
    // Printing to a file proposes the same folder for a caption that names no file.
    EXPECT_EQ(lx::printFileProposal(QStringLiteral("Document 1")), week + QStringLiteral("/Document 1.pdf"));
    ASSERT_TRUE(QDir(week).removeRecursively());
    EXPECT_EQ(lx::fileDialogFolder(), home);
    EXPECT_EQ(lx::printFileProposal(QStringLiteral("Document 1")), QDir(home).filePath(QStringLiteral("Document 1.pdf")));
}

// A proposal keeps a document's own folder and replaces only its last suffix with ".pdf". A folder
// it cannot write to, or a caption that names no file, gives the home folder. A '/' inside a
// caption becomes '-', and an empty name becomes "print.pdf".
TEST(ServicesTest, PrintingProposesAWritableFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = QDir::homePath();
    const QString readOnly = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The expected proposal depends on whether the permission bits really stop this user from
    // writing.
    const bool locked = !QFileInfo(readOnly).isWritable(); // root writes anywhere
    const struct {
        QString docName;
        QString proposal;
    } cases[] = {
        {dir.filePath(QStringLiteral("notes.rtf")), dir.filePath(QStringLiteral("notes.pdf"))},
        {dir.filePath(QStringLiteral("week 3.notes.txt")), dir.filePath(QStringLiteral("week 3.notes.pdf"))},
        {readOnly + QStringLiteral("/notes.rtf"),
         locked ? QDir(home).filePath(QStringLiteral("notes.pdf")) : readOnly + QStringLiteral("/notes.pdf")},
        {QStringLiteral("Document 1"), QDir(home).filePath(QStringLiteral("Document 1.pdf"))},
        {QStringLiteral("Load/Stress"), QDir(home).filePath(QStringLiteral("Load-Stress.pdf"))},
        {QString(), QDir(home).filePath(QStringLiteral("print.pdf"))},
    };
    for (const auto& c : cases) {
        const QString proposal = lx::printFileProposal(c.docName);
        EXPECT_EQ(proposal, c.proposal) << qPrintable(c.docName);
        // Never the home folder glued to an absolute path.
        EXPECT_FALSE(proposal.contains(QStringLiteral("//"))) << qPrintable(proposal);
    }
    // Gives the folder back its write bit so QTemporaryDir can remove it.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
