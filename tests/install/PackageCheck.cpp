/*
 * Turns a `dpkg-deb -c` listing and a Depends field into plain lists, then reports how a package
 * disagrees with an install. packagedFiles matches each listing line with one pattern that
 * captures the type letter and the path after "./". packageFaults puts both file lists into sets
 * to find each side's extras, then calls dependencyNames and looks for a name starting with libqt6
 * and one starting with libsqlcipher. None of the functions keeps state between calls.
 */
#include "PackageCheck.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace lx::install {

QStringList packagedFiles(const QByteArray& listing)
{
    // "-rw-r--r-- root/root 1234 2026-12-13 02:30 ./usr/share/doc/loamix/copyright" and
    // "lrwxrwxrwx root/root 0 2026-12-13 02:30 ./usr/bin/loamix -> ../lib/loamix/Loamix".
    static const QRegularExpression line(QStringLiteral(R"(^(\S)\S*\s+\S+\s+\d+\s+\S+\s+\S+\s+\./(.*)$)"));
    QStringList files;
    for (const QByteArray& raw : listing.split('\n')) {
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(raw));
        // A line the pattern does not match is skipped, such as the empty piece after the final
        // newline, and so is a folder, whose type letter is "d".
        if (!m.hasMatch() || m.captured(1) == u"d")
            continue;
        QString path = m.captured(2);
        // For a link, capture 2 holds "path -> target", and cutting at the last " -> " keeps only
        // the path: "usr/bin/loamix -> ../lib/loamix/Loamix" gives "usr/bin/loamix".
        if (m.captured(1) == u"l")
            path = path.left(path.lastIndexOf(QStringLiteral(" -> ")));
        files << path;
    }
    // Sorted as treeFiles sorts, so that tests can compare the two lists with ==.
    files.sort();
    return files;
}

QStringList dependencyNames(const QString& depends)
{
    static const QRegularExpression separator(QStringLiteral("[,|]"));
    QStringList names;
    for (const QString& part : depends.split(separator)) {
        // Each cut drops a qualifier: " libbar2:any" is trimmed, loses nothing at the blank or
        // "(", and loses ":any"; "libc6 (>= 2.34)" loses its version at the blank, and
        // "libc6(>=2.34)" loses it at "(".
        const QString name = part.trimmed().section(u' ', 0, 0).section(u'(', 0, 0).section(u':', 0, 0);
        // An empty Depends field or a trailing comma gives an empty part, which names no package.
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

QStringList packageFaults(const QStringList& packaged, const QStringList& installed, const QString& depends)
{
    QStringList faults;
    // The sets only speed up lookups. Faults come in the lists' own order: the package's extras
    // first, then the install's.
    const QSet<QString> inPackage(packaged.begin(), packaged.end());
    const QSet<QString> inInstall(installed.begin(), installed.end());
    for (const QString& f : packaged)
        if (!inInstall.contains(f))
            faults << QStringLiteral("in the package but not installed: ") + f;
    for (const QString& f : installed)
        if (!inPackage.contains(f))
            faults << QStringLiteral("installed but not in the package: ") + f;
    const QStringList names = dependencyNames(depends);
    // A prefix match, so libqt6core6 and libqt6widgets6 both count, while libqt5core5a does not.
    auto namesOne = [&](const char* start) {
        return std::any_of(names.begin(), names.end(), [&](const QString& n) { return n.startsWith(QLatin1String(start)); });
    };
    // The fault carries the whole field, so an empty Depends gives a line that ends in ": ".
    if (!namesOne("libqt6"))
        faults << QStringLiteral("no Qt 6 library among the dependencies: ") + depends;
    if (!namesOne("libsqlcipher"))
        faults << QStringLiteral("no SQLCipher library among the dependencies: ") + depends;
    return faults;
}

} // namespace lx::install
