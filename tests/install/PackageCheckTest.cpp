// The checker of the Debian package against the install, given listings and dependencies
// that a faulty package would have.
#include "PackageCheck.h"

#include <gtest/gtest.h>

namespace {

using namespace lx::install;

// A listing as dpkg-deb -c writes it: folders, files and the launcher's link.
const QByteArray listing = R"(drwxr-xr-x root/root         0 2026-12-13 02:30 ./
drwxr-xr-x root/root         0 2026-12-13 02:30 ./usr/
drwxr-xr-x root/root         0 2026-12-13 02:30 ./usr/bin/
lrwxrwxrwx root/root         0 2026-12-13 02:30 ./usr/bin/loamix -> ../lib/loamix/Loamix
drwxr-xr-x root/root         0 2026-12-13 02:30 ./usr/lib/loamix/
-rwxr-xr-x root/root   1620392 2026-12-13 02:30 ./usr/lib/loamix/Loamix
-rw-r--r-- root/root     12288 2026-12-13 02:30 ./usr/lib/loamix/Help/html/a page.htm
-rw-r--r-- root/root       905 2026-12-13 02:30 ./usr/share/doc/loamix/copyright
)";
// A field that names both a libqt6 and a libsqlcipher package, so packageFaults finds no
// dependency fault in it; the other names only show that they do no harm.
const QString depends = QStringLiteral("libc6 (>= 2.34), libqt6core6 (>= 6.4.2), libqt6widgets6 (>= 6.4.0), "
                                       "libsqlcipher0 (>= 3.4.1), libstdc++6 (>= 11)");

TEST(PackageCheck, ReadsTheFilesOfAListingAndTheNamesOfADependsField)
{
    // The five folder lines drop out, and the link keeps only its own path. The blank in "a
    // page.htm" survives because the pattern's last capture takes the rest of the line. Sorting
    // puts ".../Help/html/a page.htm" before ".../Loamix", since 'H' comes before 'L'.
    EXPECT_EQ(packagedFiles(listing),
              (QStringList{QStringLiteral("usr/bin/loamix"), QStringLiteral("usr/lib/loamix/Help/html/a page.htm"),
                           QStringLiteral("usr/lib/loamix/Loamix"), QStringLiteral("usr/share/doc/loamix/copyright")}));
    // "libbar2:any" loses its architecture qualifier, the "|" alternative splits like a comma, and
    // "libqt6gui6" has no version to drop.
    EXPECT_EQ(dependencyNames(QStringLiteral("libc6 (>= 2.34), libfoo1 | libbar2:any, libqt6gui6")),
              (QStringList{QStringLiteral("libc6"), QStringLiteral("libfoo1"), QStringLiteral("libbar2"),
                           QStringLiteral("libqt6gui6")}));
}

// Each case changes one thing against a good package and names the exact lines of fault expected,
// in packageFaults' order.
TEST(PackageCheck, FindsAFileTooManyOrTooFewAndAMissingQtOrSQLCipherDependency)
{
    // The listing's own files serve as the install, so the package and the install differ only
    // where a case makes them differ.
    const QStringList installed = packagedFiles(listing);
    QStringList extra = installed;
    extra << QStringLiteral("usr/lib/loamix/tests/install_tests");
    QStringList missing = installed;
    missing.removeAll(QStringLiteral("usr/share/doc/loamix/copyright"));
    // The expected faults are in output order. "No dependencies at all" expects the Qt line before
    // the SQLCipher line because packageFaults checks Qt first.
    const struct {
        const char* name;
        QStringList packaged;
        QString depends;
        QStringList faults;
    } cases[] = {
        {"the install's files and both libraries", installed, depends, {}},
        {"a test program besides",
         extra,
         depends,
         {QStringLiteral("in the package but not installed: usr/lib/loamix/tests/install_tests")}},
        {"the copyright missing",
         missing,
         depends,
         {QStringLiteral("installed but not in the package: usr/share/doc/loamix/copyright")}},
        {"no Qt",
         installed,
         QStringLiteral("libc6 (>= 2.34), libsqlcipher0 (>= 3.4.1)"),
         {QStringLiteral("no Qt 6 library among the dependencies: libc6 (>= 2.34), libsqlcipher0 (>= 3.4.1)")}},
        {"Qt 5 only",
         installed,
         QStringLiteral("libqt5core5a, libsqlcipher0"),
         {QStringLiteral("no Qt 6 library among the dependencies: libqt5core5a, libsqlcipher0")}},
        {"no SQLCipher, only plain SQLite",
         installed,
         QStringLiteral("libqt6core6, libsqlite3-0"),
         {QStringLiteral("no SQLCipher library among the dependencies: libqt6core6, libsqlite3-0")}},
        {"no dependencies at all",
         installed,
         QString(),
         {QStringLiteral("no Qt 6 library among the dependencies: "),
          QStringLiteral("no SQLCipher library among the dependencies: ")}},
    };
    // Both lists are joined into one string, so a mismatch prints every line of each list and the
    // case's name.
    for (const auto& c : cases)
        EXPECT_EQ(packageFaults(c.packaged, installed, c.depends).join(u'\n').toStdString(), c.faults.join(u'\n').toStdString())
            << c.name;
}

} // namespace
