/*
 * Writes the registered pictures to disk. allPictures gathers every group into one list in a fixed
 * order, and findPicture looks one up by path. writePicture picks the target folder from the
 * path's prefix and dispatches on format, to the GIF and icon writers or to Qt's own PNG and JPEG
 * writers. writeDesktopIcons draws the program's icon as one PNG per requested size.
 */
#include "Registry.h"

#include "ImageWriters.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace genpictures {

Pictures allPictures()
{
    Pictures all;
    addIcons(all);
    addTriaxial(all);
    addConsolidation(all);
    addDirectShear(all);
    addTrueTriaxial(all);
    addHollowCylinder(all);
    return all;
}

// Linear search that returns the first match; the pointer refers into all and stays valid only
// while that vector is unchanged.
const Picture* findPicture(const Pictures& all, const QString& path)
{
    for (const Picture& p : all)
        if (p.path == path)
            return &p;
    return nullptr;
}

QString writePicture(const Picture& p, const QString& installRoot, const QString& formsRoot)
{
    QString target;
    // A pictures/ path keeps its whole path under installRoot; a forms/ path loses its
    // six-character prefix, so forms/a.gif goes to formsRoot/a.gif.
    if (p.path.startsWith(u"pictures/"))
        target = installRoot + u'/' + p.path;
    else if (p.path.startsWith(u"forms/"))
        target = formsRoot + u'/' + p.path.mid(6);
    else
        return QStringLiteral("%1: neither an installed nor a form picture").arg(p.path);
    // Creates every missing folder on the way to the target.
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return QStringLiteral("cannot make the folder of %1").arg(target);

    switch (p.format) {
    case Format::Ico: {
        QList<QImage> sizes;
        // The icon's entries are always 16, 32 and 48 pixels, whatever p.size says.
        for (int s : {16, 32, 48})
            sizes.append(p.draw(QSize(s, s)));
        return writeIco(target, sizes);
    }
    case Format::Gif: return writeGif(target, p.draw(p.size), p.matte, p.transparent);
    case Format::Jpeg: {
        // A JPEG has no transparency: lay the drawing over its background first.
        QImage flat(p.size, QImage::Format_RGB32);
        flat.fill(p.matte);
        const QImage drawn = p.draw(p.size);
        {
            // The painter is scoped so that painting ends before flat is saved.
            QPainter painter(&flat);
            painter.drawImage(0, 0, drawn);
        }
        return flat.save(target, "JPEG", 92) ? QString() : QStringLiteral("cannot write %1").arg(target);
    }
    // Saved straight from the drawing, so the PNG keeps its alpha.
    case Format::Png: return p.draw(p.size).save(target, "PNG") ? QString() : QStringLiteral("cannot write %1").arg(target);
    }
    // Reached only by a Format value outside the four cases.
    return QStringLiteral("unknown format");
}

QString writeDesktopIcons(const Pictures& all, const QString& dir, const QString& name, const QList<int>& sizes)
{
    const Picture* icon = findPicture(all, QStringLiteral("pictures/icons/Loamix.ico"));
    if (!icon)
        return QStringLiteral("the program's icon is not drawn");
    for (int s : sizes) {
        // %2 appears twice, so the size fills both places: dir /x and size 48 give /x/48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(dir).arg(s);
        if (!QDir().mkpath(folder))
            return QStringLiteral("cannot make the folder %1").arg(folder);
        const QString target = folder + u'/' + name + QStringLiteral(".png");
        // Stops at the first size that fails; sizes already written stay on disk.
        if (!icon->draw(QSize(s, s)).save(target, "PNG"))
            return QStringLiteral("cannot write %1").arg(target);
    }
    return {};
}

} // namespace genpictures
