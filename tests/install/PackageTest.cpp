// The Debian package that cpack makes of this build (the ctest fixture package_build): it
// holds exactly what cmake --install lays out, names the libraries apt must bring, passes
// lintian, and its program starts from the unpacked tree as a student's does. Nothing is
// installed into the machine.
#include "InstalledTree.h"
#include "PackageCheck.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

namespace {

using namespace lx::install;

const QString package = QStringLiteral(LOAMIX_PACKAGE_FILE);

// What dpkg-deb says of the package; a failure stops the test.
QByteArray dpkgDeb(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral("dpkg-deb"), arguments);
    const bool ended = p.waitForFinished(300000);
    const QByteArray out = p.readAllStandardOutput();
    if (!ended || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        ADD_FAILURE() << "dpkg-deb " << arguments.join(u' ').toStdString() << ": " << p.readAllStandardError().toStdString();
    return out;
}

// cmake --install from the same build beside the package; the tree's paths start at the
// prefix, the package's at its root, where the prefix is /usr.
using PackageAndInstall = Installed;

TEST_F(PackageAndInstall, PackageHoldsExactlyTheInstalledFilesAndDependsOnQtAndSQLCipher)
{
    QStringList installed;
    for (const QString& f : treeFiles(prefix()))
        installed << QStringLiteral("usr/") + f;
    const QStringList packaged = packagedFiles(dpkgDeb({QStringLiteral("-c"), package}));
    for (const char* needed : {"usr/bin/loamix", "usr/lib/loamix/Loamix", "usr/lib/loamix/DLL/libsoilnet.so",
                               "usr/share/applications/" LOAMIX_APP_ID ".desktop", "usr/share/doc/loamix/copyright"})
        EXPECT_TRUE(packaged.contains(QString::fromLatin1(needed))) << needed;
    const QString dependsOn = QString::fromUtf8(dpkgDeb({QStringLiteral("-f"), package, QStringLiteral("Depends")})).trimmed();
    EXPECT_EQ(packageFaults(packaged, installed, dependsOn).join(u'\n').toStdString(), "");
}

TEST(Package, NamesItselfForAptAndATeacher)
{
    QMap<QString, QString> fields;
    const QString control = QString::fromUtf8(dpkgDeb({QStringLiteral("-f"), package}));
    QString key;
    for (const QString& line : control.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u' ')) {
            fields[key] += u'\n' + line.mid(1);
        } else if (const qsizetype colon = line.indexOf(u':'); colon > 0) {
            key = line.left(colon);
            fields[key] = line.mid(colon + 1).trimmed();
        }
    }
    EXPECT_EQ(fields.value(QStringLiteral("Package")), u"loamix");
    EXPECT_EQ(fields.value(QStringLiteral("Version")), QStringLiteral(LOAMIX_VERSION));
    EXPECT_EQ(fields.value(QStringLiteral("Section")), u"education");
    EXPECT_EQ(
        QFileInfo(package).fileName(),
        QStringLiteral("loamix_%1_%2.deb").arg(QStringLiteral(LOAMIX_VERSION), fields.value(QStringLiteral("Architecture"))));
    EXPECT_TRUE(fields.value(QStringLiteral("Maintainer")).contains(u'@'));
    // A summary line, then a description of its own.
    const QStringList description = fields.value(QStringLiteral("Description")).split(u'\n');
    EXPECT_EQ(description.value(0), u"virtual laboratory for teaching soil mechanics");
    EXPECT_GE(description.size(), 5);
}

TEST(Package, LintianFindsNoError)
{
    const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
    if (lintian.isEmpty())
        GTEST_SKIP() << "lintian is not installed (scripts/install-deps.sh test installs it)";
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(lintian, {QStringLiteral("--fail-on"), QStringLiteral("error"), package});
    ASSERT_TRUE(p.waitForFinished(600000));
    const QByteArray said = p.readAll();
    // Its warnings are shown, not failed.
    std::printf("%s", said.constData());
    EXPECT_EQ(p.exitCode(), 0) << said.toStdString();
    EXPECT_FALSE(said.contains("\nE: ") || said.startsWith("E: ")) << said.toStdString();
}

// The package unpacked by dpkg-deb -x into a fresh folder: its /usr is the prefix.
class UnpackedPackage : public InstalledRun {
protected:
    void lay() override
    {
        dpkgDeb({QStringLiteral("-x"), package, root()});
        ASSERT_TRUE(QFileInfo(prefix() + QStringLiteral("/bin/loamix")).exists());
    }
    QString prefix() const override { return root() + QStringLiteral("/usr"); }
    QString root() const { return dir.filePath(QStringLiteral("unpacked package")); }
};

TEST_F(UnpackedPackage, DesktopEntryStartsTheLauncherInUsrBin)
{
    const QString entry = readText(prefix() + QStringLiteral("/share/applications/" LOAMIX_APP_ID ".desktop"));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"/usr/bin/loamix\"\n"))) << entry.toStdString();
}

TEST_F(UnpackedPackage, StartsAsAnOrdinaryUserUpToItsMainWindowAndWritesNothingIntoIt)
{
    expectStartsUpToItsMainWindowAndEndsCleanly();
}

} // namespace
