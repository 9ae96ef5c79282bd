#pragma once
// What tells a built Debian package from the install it must hold: its files against those
// cmake --install lays out, both ways, and the libraries its dependencies must name.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lx::install {

// The files and links of a `dpkg-deb -c` listing, sorted, as paths without the leading "./"
// ("usr/bin/loamix"); folders are left out, as a link's target is.
QStringList packagedFiles(const QByteArray& listing);

// The package names a Depends field names, alternatives included:
// "libc6 (>= 2.34), libfoo1 | libbar2" gives libc6, libfoo1, libbar2.
QStringList dependencyNames(const QString& depends);

// What is wrong with a package that holds `packaged` and depends on `depends`, one line a
// fault: a file the install (`installed`, the same kind of paths) lacks, a file of the install
// it lacks, no Qt 6 library (libqt6...), no SQLCipher library (libsqlcipher...). Empty: none.
QStringList packageFaults(const QStringList& packaged, const QStringList& installed, const QString& depends);

} // namespace lx::install
