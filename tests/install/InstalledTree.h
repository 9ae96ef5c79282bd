#pragma once
// A laid-out Loamix tree in a fresh folder and its program run as a student runs it: shared by
// the test of cmake --install and the test of the Debian package unpacked.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace lx::install {

// The file's text, empty when it cannot be read.
QString readText(const QString& path);

// The files and links below root (not its folders), relative to it and sorted.
QStringList treeFiles(const QString& root);

// A fresh folder every user can reach: the installed tree is read by "nobody" when the tests
// run as root. It holds the prefix and the folders of the user who runs the program. The tree
// is laid by cmake --install into prefix(); a fixture that lays it otherwise overrides both.
class Installed : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual void lay();
    virtual QString prefix() const { return dir.filePath(QStringLiteral("prefix with blank")); }
    QString program() const { return prefix() + QStringLiteral("/lib/loamix"); }

    QTemporaryDir dir;
};

struct ProgramRun {
    QByteArray err; // what the program wrote on the standard error
    bool reached = false;
    int status = -1; // its exit status; -1 when it had to be killed, 1000 + the signal that ended it
};

class InstalledRun : public Installed {
protected:
    // Runs the tree's launcher (prefix()/bin/loamix) as an ordinary user, offscreen, from a
    // tree closed to writes, until its standard error holds `until`; then ends it as a logout
    // does, and expects nothing written into the tree.
    ProgramRun runAsUser(const QByteArray& until);
    // The program reaches its main window, ends cleanly on the request and takes its working
    // copies along.
    void expectStartsUpToItsMainWindowAndEndsCleanly();
    QString home, temp, runtime;

private:
    std::string readableOptions(const char* options);
    int copies = 0;
};

} // namespace lx::install
