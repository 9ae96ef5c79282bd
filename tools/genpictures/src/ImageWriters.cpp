/*
 * Turns Qt images into the bytes of two formats Qt does not write. quantise builds a palette of at
 * most maxColours entries. It lays partly transparent pixels over a matte and counts the distinct
 * colours. If they fit it keeps them exactly; otherwise it calls medianCut and maps each colour
 * with nearest. writeGif encodes that result with giflib into a memory buffer, and writeIco packs
 * each image as a 32-bit bitmap with an AND mask behind a directory of offsets. Both hand their
 * finished bytes to writeFile, which replaces the target in one step.
 */
#include "ImageWriters.h"

#include <QFile>
#include <QSaveFile>
#include <cmath>

#include <gif_lib.h>

#include <algorithm>
#include <unordered_map>

namespace genpictures {
namespace {

// One distinct opaque colour and how many pixels have it. The count weights both the choice of
// split in medianCut and each box's average.
struct ColourCount {
    QRgb rgb;
    long count;
};

// A new file with the mode the user's umask gives every file: one left by an earlier build
// goes first, as its mode would be kept.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    // QSaveFile writes to a temporary file and only commit moves it onto path, so a failed write
    // leaves the target absent rather than half written.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot create %1").arg(path);
    f.write(bytes);
    if (!f.commit())
        return QStringLiteral("cannot write %1").arg(path);
    return {};
}

// Axis 0 is red, 1 green and any other value blue; longestAxis and the sort in medianCut both
// index channels this way.
int channel(QRgb c, int axis) { return axis == 0 ? qRed(c) : axis == 1 ? qGreen(c) : qBlue(c); }

// A group of colours that becomes one palette entry; medianCut never leaves a box empty.
struct Box {
    std::vector<ColourCount> colours;
    long weight() const
    {
        long w = 0;
        for (const auto& c : colours)
            w += c.count;
        return w;
    }
    // Returns the channel whose values spread most, and that spread. Starting bestRange at -1
    // means a box whose colours agree on every channel still returns axis 0 with range 0, and the
    // strict test gives ties to the lower axis.
    std::pair<int, int> longestAxis() const
    {
        int best = 0, bestRange = -1;
        for (int axis = 0; axis < 3; ++axis) {
            int lo = 255, hi = 0;
            for (const auto& c : colours) {
                lo = std::min(lo, channel(c.rgb, axis));
                hi = std::max(hi, channel(c.rgb, axis));
            }
            if (hi - lo > bestRange) {
                bestRange = hi - lo;
                best = axis;
            }
        }
        return {best, bestRange};
    }
    // Count-weighted mean of each channel, rounded half up: 3 pixels of red 100 and 1 of red 200
    // give 500 / 4 = 125. w cannot be zero because every box holds at least one colour with a
    // count of at least 1.
    QRgb average() const
    {
        double r = 0, g = 0, b = 0, w = 0;
        for (const auto& c : colours) {
            r += qRed(c.rgb) * double(c.count);
            g += qGreen(c.rgb) * double(c.count);
            b += qBlue(c.rgb) * double(c.count);
            w += double(c.count);
        }
        return qRgb(int(r / w + 0.5), int(g / w + 0.5), int(b / w + 0.5));
    }
};

// Starts with every colour in one box and splits until there are wanted boxes or none can split,
// so the palette can be shorter than wanted; each box then yields its average.
QVector<QRgb> medianCut(std::vector<ColourCount> colours, int wanted)
{
    std::vector<Box> boxes(1);
    boxes[0].colours = std::move(colours);
    while (int(boxes.size()) < wanted) {
        // Split the box whose spread weighs most; single colours cannot split.
        int pick = -1;
        double pickScore = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].colours.size() < 2)
                continue;
            const auto [axis, range] = boxes[i].longestAxis();
            (void)axis;
            // Range times the square root of the pixel weight: a box spanning 100 with 400 pixels
            // scores 2000 and beats one spanning 150 with 100 pixels, which scores 1500.
            const double score = double(range) * std::sqrt(double(boxes[i].weight()));
            if (score > pickScore) {
                pickScore = score;
                pick = i;
            }
        }
        // Every box holds a single colour, so no split can add an entry.
        if (pick < 0)
            break;
        Box& box = boxes[pick];
        const int axis = box.longestAxis().first;
        // Sorting along the widest channel lets one cut separate the low values on that channel
        // from the high ones.
        std::sort(box.colours.begin(), box.colours.end(),
                  [axis](const ColourCount& a, const ColourCount& b) { return channel(a.rgb, axis) < channel(b.rgb, axis); });
        // Cuts after the first colour whose running count reaches half the weight. Counts 5, 1, 1,
        // 3 (weight 10, half 5) stop at i = 0, so cut is 1: the first colour alone below, the
        // other three above. The loop never passes the second-to-last colour, so cut lies in
        // 1..size-1 and both halves keep a colour.
        const long half = box.weight() / 2;
        long running = 0;
        size_t cut = 1;
        for (size_t i = 0; i + 1 < box.colours.size(); ++i) {
            running += box.colours[i].count;
            cut = i + 1;
            if (running >= half)
                break;
        }
        Box upper;
        upper.colours.assign(box.colours.begin() + long(cut), box.colours.end());
        // The lower part stays in place and the upper part is appended as a new box.
        box.colours.resize(cut);
        boxes.push_back(std::move(upper));
    }
    QVector<QRgb> palette;
    for (const auto& b : boxes)
        palette.append(b.average());
    return palette;
}

// Index of the palette entry closest to c by weighted squared distance, passing over index skip
// (quantise passes -1, so nothing is skipped). Ties keep the lower index, and an empty palette
// gives 0.
int nearest(const QVector<QRgb>& palette, QRgb c, int skip)
{
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < palette.size(); ++i) {
        if (i == skip)
            continue;
        const long dr = qRed(c) - qRed(palette[i]);
        const long dg = qGreen(c) - qGreen(palette[i]);
        const long db = qBlue(c) - qBlue(palette[i]);
        // Weighted towards green, as the eye is.
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// A fully opaque pixel passes unchanged; otherwise each channel mixes with the matte by alpha,
// rounded: red 200 at alpha 128 over 255 gives (25600 + 32385 + 127) / 255 = 227. The result is
// always opaque.
QRgb overMatte(QRgb px, const QColor& matte)
{
    const int a = qAlpha(px);
    if (a == 255)
        return px | 0xff000000u;
    // Premultiplied-free blend of the straight colour over the matte.
    auto mix = [a](int c, int m) { return (c * a + m * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(px), matte.red()), mix(qGreen(px), matte.green()), mix(qBlue(px), matte.blue()));
}

} // namespace

IndexedImage quantise(const QImage& source, const QColor& matte, bool transparent, int maxColours)
{
    // The ARGB32 conversion lets each scan line be read as QRgb. One pass counts the opaque
    // colours and keeps a flat copy of every pixel for the final mapping.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    IndexedImage out;
    out.width = image.width();
    out.height = image.height();
    std::vector<QRgb> flat(size_t(out.width) * size_t(out.height));
    std::unordered_map<QRgb, long> counts;
    bool anyTransparent = false;
    for (int y = 0; y < out.height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < out.width; ++x) {
            QRgb px = line[x];
            // Alpha is tested only when transparent is set; otherwise every pixel is laid over the
            // matte.
            if (transparent && qAlpha(px) < 128) {
                // 0 cannot clash with a kept colour, because every other stored value has its
                // alpha byte forced to 0xff.
                px = 0; // marker: transparent
                anyTransparent = true;
            } else {
                px = overMatte(px, matte) | 0xff000000u;
                ++counts[px];
            }
            flat[size_t(y) * size_t(out.width) + size_t(x)] = px;
        }
    }
    const bool needSlot = transparent;
    // Keeps one entry back for the transparent slot: with the default 256 and transparency on, 255
    // colours fit and the slot takes index 255.
    const int room = maxColours - (needSlot ? 1 : 0);
    std::vector<ColourCount> colours;
    colours.reserve(counts.size());
    for (const auto& [rgb, n] : counts)
        colours.push_back({rgb, n});
    // Sorting by value fixes the order that unordered_map iteration leaves unspecified, so the
    // palette and its indices come out the same on every run.
    std::sort(colours.begin(), colours.end(), [](const ColourCount& a, const ColourCount& b) { return a.rgb < b.rgb; });

    QVector<QRgb> palette;
    std::unordered_map<QRgb, int> index;
    // When the colours fit, each keeps its exact value and its own index; otherwise every colour
    // maps to its nearest median-cut entry.
    if (int(colours.size()) <= room) {
        for (const auto& c : colours) {
            index[c.rgb] = int(palette.size());
            palette.append(c.rgb);
        }
    } else {
        palette = medianCut(colours, room);
        for (const auto& c : colours)
            index[c.rgb] = nearest(palette, c.rgb, -1);
    }
    // With no opaque pixel (all transparent, or an empty image) the palette would be empty; the
    // matte then fills entry 0.
    if (palette.isEmpty())
        palette.append(matte.rgb() | 0xff000000u);
    if (needSlot) {
        // With transparent set the slot is added whether or not any pixel turned out transparent.
        out.transparentIndex = int(palette.size());
        palette.append(matte.rgb() | 0xff000000u); // shown by readers that ignore transparency
    }
    (void)anyTransparent;
    out.palette = palette;
    out.pixels.resize(int(flat.size()));
    for (size_t i = 0; i < flat.size(); ++i)
        out.pixels[int(i)] = static_cast<unsigned char>(flat[i] == 0 ? out.transparentIndex : index[flat[i]]);
    return out;
}

QString writeGif(const QString& path, const QImage& image, const QColor& matte, bool transparent)
{
    const IndexedImage indexed = quantise(image, matte, transparent);
    // GIF colour tables hold a power of two entries and at least 2. A 5-entry palette gives bits 3
    // and a map of 8, with the three unused entries black.
    int bits = 1;
    while ((1 << bits) < indexed.palette.size())
        ++bits;
    const int mapSize = 1 << bits;
    std::vector<GifColorType> entries(size_t(mapSize), GifColorType{0, 0, 0});
    for (int i = 0; i < indexed.palette.size(); ++i)
        entries[size_t(i)] = GifColorType{GifByteType(qRed(indexed.palette[i])), GifByteType(qGreen(indexed.palette[i])),
                                          GifByteType(qBlue(indexed.palette[i]))};
    ColorMapObject* map = GifMakeMapObject(mapSize, entries.data());
    if (!map)
        return QStringLiteral("cannot make a colour map");

    // Encoded in memory and written as every other file is: giflib would create its file
    // readable by its owner alone, and the program may run as another user.
    int error = 0;
    QByteArray bytes;
    // Captures nothing, so it converts to giflib's function pointer. giflib hands back the buffer
    // given to EGifOpen through UserData, and returning size reports every byte as written.
    const OutputFunc append = [](GifFileType* g, const GifByteType* data, int size) {
        static_cast<QByteArray*>(g->UserData)->append(reinterpret_cast<const char*>(data), size);
        return size;
    };
    GifFileType* gif = EGifOpen(&bytes, append, &error);
    if (!gif) {
        GifFreeMapObject(map);
        return QStringLiteral("cannot create %1: %2").arg(path, QString::fromUtf8(GifErrorString(error)));
    }
    // Requests the GIF89a header, the version that carries the graphics control extension used for
    // transparency.
    EGifSetGifVersion(gif, true);
    // Every failure after EGifOpen goes through here, so the encoder is closed and the colour map
    // freed exactly once. The text reads gif->Error before the close.
    auto fail = [&](const char* what) {
        const QString text = QStringLiteral("%1 failed for %2: %3")
                                 .arg(QString::fromUtf8(what), path, QString::fromUtf8(GifErrorString(gif->Error)));
        EGifCloseFile(gif, &error);
        GifFreeMapObject(map);
        return text;
    };
    // bits also serves as the colour resolution; the background is index 0 and map becomes the
    // global colour table.
    if (EGifPutScreenDesc(gif, indexed.width, indexed.height, bits, 0, map) == GIF_ERROR)
        return fail("screen");
    // The control extension is written only when quantise reserved a transparent slot, so opaque
    // GIFs carry none.
    if (indexed.transparentIndex >= 0) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = 0;
        gcb.TransparentColor = indexed.transparentIndex;
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_ERROR)
            return fail("extension");
    }
    // A single frame covering the whole screen, not interlaced, with no local map so the global
    // table applies.
    if (EGifPutImageDesc(gif, 0, 0, indexed.width, indexed.height, false, nullptr) == GIF_ERROR)
        return fail("image");
    std::vector<GifPixelType> line(size_t(indexed.width));
    // Rows are copied one at a time from the row-major pixels into the buffer EGifPutLine takes.
    for (int y = 0; y < indexed.height; ++y) {
        for (int x = 0; x < indexed.width; ++x)
            line[size_t(x)] = indexed.pixels[y * indexed.width + x];
        if (EGifPutLine(gif, line.data(), indexed.width) == GIF_ERROR)
            return fail("line");
    }
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) == GIF_ERROR)
        return QStringLiteral("cannot finish %1: %2").arg(path, QString::fromUtf8(GifErrorString(error)));
    // bytes hold the whole file by now, so the target is touched only after encoding has
    // succeeded.
    return writeFile(path, bytes);
}

// Builds every entry's bitmap first so its size is known. It then writes the 6-byte header, one
// 16-byte directory entry per image holding that entry's offset, and the bodies in the same order.
QString writeIco(const QString& path, const QList<QImage>& images)
{
    // Little-endian, as ICO and BMP header fields are.
    auto put16 = [](QByteArray& b, int v) {
        b.append(char(v & 0xff));
        b.append(char((v >> 8) & 0xff));
    };
    auto put32 = [](QByteArray& b, quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
    };
    QList<QByteArray> bodies;
    for (const QImage& source : images) {
        const QImage img = source.convertToFormat(QImage::Format_ARGB32);
        const int w = img.width(), h = img.height();
        QByteArray body;
        put32(body, 40); // BITMAPINFOHEADER
        put32(body, quint32(w));
        // The height counts both the colour rows and the mask rows, so a 32-pixel image declares
        // 64.
        put32(body, quint32(2 * h)); // colour rows plus mask rows
        put16(body, 1);
        put16(body, 32);
        put32(body, 0); // BI_RGB
        // Mask rows hold one bit per pixel padded to whole 4-byte words: width 16 gives 4 bytes,
        // width 48 gives (79 / 32) * 4 = 8.
        const int maskStride = ((w + 31) / 32) * 4;
        put32(body, quint32(w * h * 4 + maskStride * h));
        put32(body, 0);
        put32(body, 0);
        put32(body, 0);
        put32(body, 0);
        // Colour rows go bottom row first as B, G, R, A, keeping the alpha.
        for (int y = h - 1; y >= 0; --y) { // bottom-up
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                body.append(char(qBlue(line[x])));
                body.append(char(qGreen(line[x])));
                body.append(char(qRed(line[x])));
                body.append(char(qAlpha(line[x])));
            }
        }
        for (int y = h - 1; y >= 0; --y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            QByteArray row(maskStride, '\0');
            // Sets the mask bit for each pixel with alpha below 128; the leftmost pixel takes the
            // byte's most significant bit.
            for (int x = 0; x < w; ++x)
                if (qAlpha(line[x]) < 128)
                    row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            body.append(row);
        }
        bodies.append(body);
    }
    QByteArray out;
    put16(out, 0);
    put16(out, 1); // icon
    put16(out, int(images.size()));
    // The first body follows the header and directory: with three images it starts at 6 + 48 = 54.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int w = images[i].width(), h = images[i].height();
        // The field is one byte, so 256 and above are written as 0.
        out.append(char(w >= 256 ? 0 : w));
        out.append(char(h >= 256 ? 0 : h));
        out.append(char(0)); // no palette
        out.append(char(0));
        put16(out, 1);
        put16(out, 32);
        put32(out, quint32(bodies[i].size()));
        put32(out, offset);
        offset += quint32(bodies[i].size());
    }
    for (const QByteArray& b : bodies)
        out.append(b);
    return writeFile(path, out);
}

} // namespace genpictures
