/*
 * Checks install-relative path lookup and the per-instance private folders made by
 * InstanceFolder::create. installPath takes backslash paths in any letter case and gives the real
 * name of an existing file under the folder set by setInstallDir. The Environment fixture points
 * TMPDIR at a fresh temporary folder and unsets XDG_RUNTIME_DIR before each test, then puts both
 * back. The instance-folder tests cover a separate 0700 folder per call, removal that does not
 * follow links, the choice between the runtime and temp folders, error texts for a bad TMPDIR,
 * names planted in advance, and a sweep of folders left by ended instances.
 */
#include "platform/Paths.h"
#include "platform/testing/ForkedChild.h"
#include "tests/common/TestHelpers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace lx;

TEST(Paths, InstallPathsResolveBackslashesAndLetterCase)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("pictures/icons"));
    QFile f(dir.filePath(QStringLiteral("pictures/icons/LXicon.gif")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The install folder is process-wide state, so the test clears it again at its end.
    setInstallDir(dir.path());
    EXPECT_EQ(installPath(QStringLiteral("\\pictures\\icons\\LXicon.gif")), f.fileName());
    // A wrong letter case still yields the file's real name on disk.
    EXPECT_EQ(installPath(QStringLiteral("\\Pictures\\ICONS\\lxicon.GIF")), f.fileName());
    // With no file to match, the path is joined as written, slashes and all.
    EXPECT_EQ(installPath(QStringLiteral("/pictures/icons/missing.gif")),
              dir.filePath(QStringLiteral("pictures/icons/missing.gif")));
    setInstallDir(QString());
}

namespace {

// TMPDIR and XDG_RUNTIME_DIR as each test sets them, put back afterwards.
struct Environment : ::testing::Test {
    // Captured when the fixture is built, before SetUp changes the environment.
    QByteArray oldTmp = qgetenv("TMPDIR");
    QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir tmp;
    void SetUp() override
    {
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        qunsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override
    {
        for (const auto& [name, value] : {std::pair{"TMPDIR", oldTmp}, std::pair{"XDG_RUNTIME_DIR", oldRuntime}}) {
            // isNull tells an unset variable from an empty one, so an unset variable is unset
            // again rather than set to empty.
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    QStringList entries() const
    {
        // Hidden and System make dot-names and dangling links count as entries too.
        return QDir(tmp.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

using lx::testing::modeOf;

using InstanceFolders = Environment;

} // namespace

TEST_F(InstanceFolders, EachInstanceHasItsOwnPrivateFolderGoneWhenItEnds)
{
    QString error;
    auto first = InstanceFolder::create(&error);
    ASSERT_TRUE(first) << error.toStdString();
    auto second = InstanceFolder::create();
    ASSERT_TRUE(second);
    EXPECT_NE(first->path(), second->path());
    for (const auto* f : {first.get(), second.get()}) {
        EXPECT_TRUE(f->path().startsWith(tmp.path() + u'/')) << f->path().toStdString() << " " << tmp.path().toStdString();
        EXPECT_TRUE(f->path().endsWith(u'/'));
        // modeOf gives the whole mode, so equality means a folder open to its owner only, with no
        // extra bits.
        EXPECT_EQ(modeOf(f->path()), S_IFDIR | 0700u);
    }
    // Its contents go with it, but never what a link inside points at.
    QTemporaryDir elsewhere;
    QFile precious(elsewhere.filePath(QStringLiteral("precious.txt")));
    ASSERT_TRUE(precious.open(QIODevice::WriteOnly));
    precious.close();
    // The link points out of the folder, so removing the folder must delete the link itself, not
    // what it leads to.
    ASSERT_TRUE(QFile::link(elsewhere.path(), first->path() + QStringLiteral("link")));
    QDir(first->path()).mkpath(QStringLiteral("sub/deeper"));
    first.reset();
    second.reset();
    // Instance folders carry this prefix, so nothing with it may remain once both are gone.
    EXPECT_TRUE(entries().filter(QStringLiteral("loamix-")).isEmpty()) << entries().join(u' ').toStdString();
    EXPECT_TRUE(precious.exists());
}

TEST_F(InstanceFolders, TheRuntimeFolderIsPreferredWhenItIsPrivate)
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    EXPECT_TRUE(InstanceFolder::create()->path().startsWith(runtime.path() + u'/'));
    // A runtime folder open to others is none: the temp folder serves.
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0755);
    EXPECT_TRUE(InstanceFolder::create()->path().startsWith(tmp.path() + u'/'));
}

TEST_F(InstanceFolders, AMissingTempFolderIsAFailureThatNamesIt)
{
    const QString missing = tmp.filePath(QStringLiteral("gone/tmp"));
    qputenv("TMPDIR", QFile::encodeName(missing));
    QString error;
    EXPECT_FALSE(InstanceFolder::create(&error));
    EXPECT_EQ(error, QStringLiteral("The temp folder %1 (named by TMPDIR) does not exist.").arg(missing));
    // Failing must not create the folder it names.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// A TMPDIR that names a file, or a path through one, is told for what it is.
TEST_F(InstanceFolders, ATempFolderThatIsAFileIsToldSo)
{
    const QString file = tmp.filePath(QStringLiteral("notes.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The second case goes through a file, so reaching it fails with the system's text for
    // ENOTDIR.
    const struct {
        QString tmpdir;
        QString error;
    } cases[] = {
        {file, QStringLiteral("The temp folder %1 (named by TMPDIR) is a file, not a folder.").arg(file)},
        {file + QStringLiteral("/tmp"),
         QStringLiteral("The temp folder %1/tmp (named by TMPDIR) cannot be reached (Not a directory).").arg(file)},
    };
    for (const auto& c : cases) {
        qputenv("TMPDIR", QFile::encodeName(c.tmpdir));
        QString error;
        EXPECT_FALSE(InstanceFolder::create(&error));
        EXPECT_EQ(error, c.error);
    }
    // Neither case may remove or replace the file TMPDIR named.
    EXPECT_TRUE(QFileInfo(file).isFile());
}

TEST_F(InstanceFolders, ThingsPlantedUnderInstanceNamesNeitherStopNorLoseAnything)
{
    // The old fixed name as a file, a link to someone's folder, another user's folder.
    QFile old(tmp.filePath(QStringLiteral("loamix-") + QString::number(::getuid())));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    QTemporaryDir victim;
    QFile kept(victim.filePath(QStringLiteral("kept.txt")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    // A link with an instance-like name, pointing at a folder whose contents must survive.
    ASSERT_TRUE(QFile::link(victim.path(), tmp.filePath(QStringLiteral("loamix-AbCd12"))));
    const QString foreign = tmp.filePath(QStringLiteral("loamix-Zz9999"));
    QDir().mkdir(foreign);
    // Giving the folder to another user works only with enough rights, so the later check runs
    // only when chown succeeded.
    const bool chowned = ::chown(QFile::encodeName(foreign).constData(), 54321, 54321) == 0;

    QString error;
    auto folder = InstanceFolder::create(&error);
    ASSERT_TRUE(folder) << error.toStdString();
    EXPECT_TRUE(old.exists());
    EXPECT_TRUE(kept.exists());
    // The planted link must still be a link, not swept or replaced by a folder.
    EXPECT_TRUE(S_ISLNK(modeOf(tmp.filePath(QStringLiteral("loamix-AbCd12")))));
    if (chowned) {
        EXPECT_TRUE(QFileInfo(foreign).isDir()) << "another user's folder is theirs";
    }
}

TEST_F(InstanceFolders, FoldersOfEndedInstancesGoAtTheNextStartThoseOfRunningOnesStay)
{
    std::unique_ptr<InstanceFolder> runningFolder, crashedFolder; // each child's own
    lx::testing::ForkedChild running([&] {
        runningFolder = InstanceFolder::create();
        return QFile::encodeName(runningFolder->path());
    });
    lx::testing::ForkedChild crashed([&] {
        crashedFolder = InstanceFolder::create();
        return QFile::encodeName(crashedFolder->path());
    });
    const QString runningPath = QFile::decodeName(running.line());
    const QString crashedPath = QFile::decodeName(crashed.line());
    ASSERT_TRUE(QFileInfo(runningPath).isDir());
    ASSERT_TRUE(QFileInfo(crashedPath).isDir());
    // Killing and reaping the child leaves its folder behind with no running owner.
    crashed.kill();
    crashed.wait();
    ASSERT_TRUE(QFileInfo(crashedPath).isDir()) << "a killed instance cleans nothing up";

    // A new create removes the ended instance's folder and keeps the one whose child still runs.
    auto mine = InstanceFolder::create();
    ASSERT_TRUE(mine);
    EXPECT_FALSE(QFileInfo::exists(crashedPath));
    EXPECT_TRUE(QFileInfo(runningPath).isDir());
}
