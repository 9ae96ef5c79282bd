// The installed program: cmake --install lays out what a desktop finds, and the program runs
// from a tree its user cannot write, started from any folder, and writes nothing into it.
#include "InstalledTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

namespace {

const QString appId = QStringLiteral(LOAMIX_APP_ID);
using lx::install::Installed;
using lx::install::InstalledRun;
using lx::install::ProgramRun;
using lx::install::readText;

// The files of the build's program folder that the program reads: every folder of data, the
// program, its libraries and the two databases beside it.
QStringList programFiles(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = QDir(root).relativeFilePath(it.next());
        if (rel.contains(u'/') || rel == u"Loamix" || rel.endsWith(u".so") || rel == u"QuizTemplate.lxq" || rel == u"Users.lxu")
            files << rel;
    }
    files.sort();
    return files;
}

TEST_F(Installed, LaysOutTheProgramFolderLauncherDesktopEntryIconsAndMetainfo)
{
    // The program folder holds what the build's does, file for file; nothing of the tests.
    const QStringList built = programFiles(QStringLiteral(LOAMIX_INSTALL_DIR));
    for (const char* needed :
         {"Loamix", "liblxplatform.so", "DLL/libsoilnet.so", "Database/LXSandCIDC.lxr", "Resources/QuizResource.lxr",
          "Resources/Quiz100.rtf", "Resources/TTT/Note0.rtf", "pictures/icons/Loamix.ico", "QuizTemplate.lxq"})
        EXPECT_TRUE(built.contains(QString::fromLatin1(needed))) << needed;
    EXPECT_TRUE(std::any_of(built.begin(), built.end(), [](const QString& f) { return f.startsWith(u"Help/html/"); }));
    EXPECT_EQ(programFiles(program()), built);
    for (const QString& f : built)
        EXPECT_EQ(QFileInfo(program() + u'/' + f).size(), QFileInfo(QStringLiteral(LOAMIX_INSTALL_DIR "/") + f).size())
            << qPrintable(f);
    EXPECT_FALSE(QFileInfo::exists(program() + QStringLiteral("/tests")));
    EXPECT_TRUE(QFileInfo(program() + QStringLiteral("/Loamix")).isExecutable());

    // The launcher reaches the program, so that it finds its folder beside itself.
    const QFileInfo launcher(prefix() + QStringLiteral("/bin/loamix"));
    EXPECT_TRUE(launcher.isExecutable());
    EXPECT_EQ(launcher.canonicalFilePath(), QFileInfo(program() + QStringLiteral("/Loamix")).canonicalFilePath());

    // The desktop entry starts the launcher by its full path, quoted for the blank.
    const QString entry = readText(prefix() + QStringLiteral("/share/applications/") + appId + QStringLiteral(".desktop"));
    QMap<QString, QString> keys;
    for (const QString& line : entry.split(u'\n'))
        if (const qsizetype eq = line.indexOf(u'='); eq > 0)
            keys[line.left(eq)] = line.mid(eq + 1);
    EXPECT_EQ(keys.value(QStringLiteral("Type")), u"Application");
    EXPECT_EQ(keys.value(QStringLiteral("Name")), u"Loamix");
    EXPECT_EQ(keys.value(QStringLiteral("GenericName")), u"Virtual geotechnical laboratory");
    EXPECT_FALSE(keys.value(QStringLiteral("Comment")).isEmpty());
    EXPECT_EQ(keys.value(QStringLiteral("Categories")), u"Education;Engineering;");
    EXPECT_EQ(keys.value(QStringLiteral("Exec")), u'"' + launcher.absoluteFilePath() + u'"');
    EXPECT_EQ(keys.value(QStringLiteral("Icon")), appId);

    // The icon at every size, each a picture of its size.
    for (const QString& size : QStringLiteral(LOAMIX_ICON_SIZES).split(u',')) {
        const QString icon = QStringLiteral("%1/share/icons/hicolor/%2x%2/apps/%3.png").arg(prefix(), size, appId);
        QImageReader reader(icon);
        EXPECT_EQ(reader.format(), "png") << qPrintable(icon);
        EXPECT_EQ(reader.size(), QSize(size.toInt(), size.toInt())) << qPrintable(icon);
    }
    const QString metainfo = readText(prefix() + QStringLiteral("/share/metainfo/") + appId + QStringLiteral(".metainfo.xml"));
    EXPECT_TRUE(metainfo.contains(QStringLiteral("<id>") + appId + QStringLiteral("</id>")));
    EXPECT_TRUE(
        metainfo.contains(QStringLiteral("<launchable type=\"desktop-id\">") + appId + QStringLiteral(".desktop</launchable>")));

    // The copyright file, the release notes and the launcher's manual page, where Debian looks.
    EXPECT_TRUE(
        readText(prefix() + QStringLiteral("/share/doc/loamix/copyright")).contains(QStringLiteral("Upstream-Name: Loamix")));
    for (const char* doc : {"/share/doc/loamix/changelog.gz", "/share/man/man1/loamix.1.gz"}) {
        QFile f(prefix() + QString::fromLatin1(doc));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << doc;
        EXPECT_TRUE(f.read(2) == QByteArray("\x1f\x8b")) << doc << " is not gzip-compressed";
    }
}

TEST_F(Installed, DesktopEntryAndMetainfoPassTheStandardValidators)
{
    // desktop-file-validate says nothing of a clean entry: a hint (two main categories, a
    // deprecated key) passes its exit code, so its output must be empty too.
    const struct {
        const char* tool;
        QStringList arguments;
        bool silentWhenClean;
    } validators[] = {
        {"desktop-file-validate", {prefix() + QStringLiteral("/share/applications/") + appId + QStringLiteral(".desktop")}, true},
        {"appstreamcli",
         {QStringLiteral("validate"), QStringLiteral("--no-net"),
          prefix() + QStringLiteral("/share/metainfo/") + appId + QStringLiteral(".metainfo.xml")},
         false},
    };
    int ran = 0;
    for (const auto& v : validators) {
        const QString tool = QStandardPaths::findExecutable(QString::fromLatin1(v.tool));
        if (tool.isEmpty()) {
            std::printf("%s is not installed (scripts/install-deps.sh test installs it)\n", v.tool);
            continue;
        }
        ++ran;
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(tool, v.arguments);
        ASSERT_TRUE(p.waitForFinished(60000)) << v.tool;
        const QByteArray said = p.readAll();
        EXPECT_EQ(p.exitCode(), 0) << v.tool << ": " << said.toStdString();
        if (v.silentWhenClean)
            EXPECT_EQ(said.trimmed(), QByteArray()) << v.tool;
    }
    if (ran == 0)
        GTEST_SKIP() << "neither validator is installed";
}

TEST_F(InstalledRun, StartsAsAnOrdinaryUserFromAReadOnlyTreeUpToItsMainWindowAndWritesNothingIntoIt)
{
    expectStartsUpToItsMainWindowAndEndsCleanly();
}

TEST_F(InstalledRun, SaysWhichFileOfItsTreeIsMissing)
{
    const QString missing = program() + QStringLiteral("/Database/LXSandCIDC.lxr");
    ASSERT_TRUE(QFile::remove(missing));
    const ProgramRun run = runAsUser("cannot start");
    EXPECT_TRUE(run.reached) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QFile::encodeName(missing) + " is missing.")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("shown main")) << run.err.toStdString();
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
}

} // namespace
