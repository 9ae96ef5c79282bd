// The true triaxial test on a cubical specimen: the eleven slides of the set-up
// (isometric drawings of the flexible-boundary cube apparatus) and its preview.
#include "Draw.h"
#include "ScenePictures.h"
#include "lab/PictureLayout.h"
#include "Registry.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace genpictures {
namespace {

using namespace draw;

// Isometric projection of centimetres: x runs down to the right, y down to the
// left, z up. The faces towards the viewer are +x, +y and +z.
struct Iso {
    QPointF origin;
    double scale;
    QPointF operator()(double x, double y, double z) const
    {
        // Converts centimetres to pixels using cos 30° and sin 30°, so one unit along x moves
        // about 0.87·scale right and 0.5·scale down. Subtracting z makes up point up on screen.
        // For example, with scale 11 the cube corner (5, 5, 5) gives x − y = 0 and (10·0.5 − 5) =
        // 0, so it lands exactly on the origin.
        const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
        return origin + QPointF((x - y) * c * scale, ((x + y) * s - z) * scale);
    }
};

// One deferred drawing, with the key that decides when it is painted relative to the others.
struct Item {
    double depth; // x + y + z of the item's centre: larger is nearer the viewer
    std::function<void(QPainter&)> draw;
};

// Collects drawings instead of painting them at once, so that render can paint far items first and
// near items over them.
class Scene {
public:
    explicit Scene(Iso iso) : iso_(iso) {}
    const Iso& iso() const { return iso_; }
    void add(double depth, std::function<void(QPainter&)> fn) { items_.push_back({depth, std::move(fn)}); }
    // Draws an axis-aligned cuboid between two corners. Only the three faces turned towards the
    // viewer are painted. The depth key is the sum of the centre's coordinates, and depthBias
    // nudges it to settle ties between touching parts.
    void box(double x0, double y0, double z0, double x1, double y1, double z1, QColor c, QColor edge = QColor(),
             double depthBias = 0)
    {
        // A local copy, so that the [=] lambda holds the projection by value rather than reaching
        // it through this when it runs at render time.
        const Iso iso = iso_;
        add((x0 + x1 + y0 + y1 + z0 + z1) / 2 + depthBias, [=](QPainter& p) {
            // A default QColor is invalid, so leaving edge out outlines the box with a darker
            // shade of its fill.
            const QColor line = edge.isValid() ? edge : shade(c, 0.45);
            auto poly = [&](std::initializer_list<QPointF> pts, QColor fill) {
                p.setPen(QPen(line, 0.8));
                p.setBrush(fill);
                p.drawPolygon(QPolygonF(QList<QPointF>(pts)));
            };
            // The lit top face is painted last, so its outline covers the shared edges of the two
            // side faces.
            poly({iso(x0, y1, z0), iso(x1, y1, z0), iso(x1, y1, z1), iso(x0, y1, z1)}, shade(c, 0.92)); // +y face
            poly({iso(x1, y0, z0), iso(x1, y1, z0), iso(x1, y1, z1), iso(x1, y0, z1)}, shade(c, 0.72)); // +x face
            poly({iso(x0, y0, z1), iso(x1, y0, z1), iso(x1, y1, z1), iso(x0, y1, z1)}, shade(c, 1.22)); // +z face
        });
    }
    // Sorts items_ in place, in ascending depth, so lower keys are painted first and higher keys
    // cover them. stable_sort keeps items with equal keys in the order they were added.
    void render(QPainter& p)
    {
        std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
        for (const Item& i : items_)
            i.draw(p);
    }

private:
    Iso iso_;
    std::vector<Item> items_;
};

const QColor kClay(150, 118, 88);
const QColor kFrame(120, 130, 146);
const QColor kHousing(176, 184, 196);
const QColor kMembrane(60, 56, 54);
const QColor kRed(180, 30, 30);
const QColor kBlueLine(40, 90, 170);

// The clay cube, 10 cm, with speckles on its three visible faces.
void specimen(Scene& sc, double half = 5, std::uint32_t seed = 5, QColor clay = kClay, double lift = 0)
{
    // Moving the projection origin to the image of (0, 0, lift) raises the whole cube by lift
    // centimetres without touching its corner coordinates.
    const Iso base = sc.iso();
    const Iso iso{base(0, 0, lift), base.scale};
    // With the default lift of 0 the key is 0, the cube's centre. Default frame bars score −13.8
    // on the far side and +13.8 on the near side, so the cube falls between them.
    sc.add(lift * 0.2, [=](QPainter& p) {
        const double h = half;
        // Each face is filled, outlined and speckled within its own path. It takes a different
        // seed (seed, seed + 1, seed + 2) so the three patterns differ yet repeat on every run.
        auto face = [&](std::initializer_list<QPointF> pts, double f, std::uint32_t sd) {
            QPainterPath path;
            path.addPolygon(QPolygonF(QList<QPointF>(pts)));
            path.closeSubpath();
            p.setPen(QPen(shade(clay, 0.45), 0.9));
            p.setBrush(shade(clay, f));
            p.drawPath(path);
            speckle(p, path, shade(clay, f), 0.12, 1.3, sd, 0.2);
        };
        face({iso(-h, h, -h), iso(h, h, -h), iso(h, h, h), iso(-h, h, h)}, 0.95, seed);
        face({iso(h, -h, -h), iso(h, h, -h), iso(h, h, h), iso(h, -h, h)}, 0.75, seed + 1);
        face({iso(-h, -h, h), iso(h, -h, h), iso(h, h, h), iso(-h, h, h)}, 1.2, seed + 2);
    });
}

// The twelve bars of the space frame around the specimen.
void spaceFrame(Scene& sc, double a = 6.5, double t = 0.8)
{
    // Each pair of loops places four bars parallel to one axis, one at each edge line of the box.
    // A bar starting at lo ends at −a and one starting at a ends at a + t, so with the defaults
    // the bars leave a 13 cm opening and span ±7.3 cm overall.
    const double lo = -a - t, hi = a + t;
    for (double y : {lo, a})
        for (double z : {lo, a})
            sc.box(lo, y, z, hi, y + t, z + t, kFrame);
    for (double x : {lo, a})
        for (double z : {lo, a})
            sc.box(x, lo, z, x + t, hi, z + t, kFrame);
    for (double x : {lo, a})
        for (double y : {lo, a})
            sc.box(x, y, lo, x + t, y + t, hi, kFrame);
}

// A pressure housing on the face normal to 'axis' (0 x, 1 y, 2 z) on the + side,
// with its LVDT at the centre and the two access holes.
void housing(Scene& sc, int axis, bool withLvdt = true)
{
    // Along the chosen axis the housing spans 5.6 to 8 cm from the centre. Across that axis it
    // spans ±6 cm.
    const double in = 5.6, out = 8.0, w = 6.0;
    double x0 = -w, y0 = -w, z0 = -w, x1 = w, y1 = w, z1 = w;
    if (axis == 0) {
        x0 = in;
        x1 = out;
    }
    if (axis == 1) {
        y0 = in;
        y1 = out;
    }
    if (axis == 2) {
        z0 = in;
        z1 = out;
    }
    // The key is half the coordinate sum plus 0.5, for example 13.6 / 2 + 0.5 = 7.3 for axis 0.
    // The flange below scores 5.3 + 0.2 = 5.5. So the order is cube (0), flange, housing, and then
    // the near frame bars (13.8) over them.
    sc.box(x0, y0, z0, x1, y1, z1, kHousing, QColor(70, 78, 90), 0.5);
    const Iso iso = sc.iso();
    // Flange of the membrane between housing and specimen.
    if (axis == 0)
        sc.box(5.0, -w, -w, in, w, w, kMembrane, QColor(30, 30, 30), 0.2);
    if (axis == 1)
        sc.box(-w, 5.0, -w, w, in, w, kMembrane, QColor(30, 30, 30), 0.2);
    if (axis == 2)
        sc.box(-w, -w, 5.0, w, w, in, kMembrane, QColor(30, 30, 30), 0.2);
    if (!withLvdt)
        return;
    // A key of 25 lies above every default box key, including the near frame bars at 13.8, so the
    // LVDT and holes stay visible over the housing.
    sc.add(out * 3 + 1, [=](QPainter& p) {
        // Maps face coordinates (u, v across the face, d along the outward normal) to world
        // coordinates for the chosen axis.
        auto at = [&](double u, double v, double d) {
            if (axis == 0)
                return iso(d, u, v);
            if (axis == 1)
                return iso(u, d, v);
            return iso(u, v, d);
        };
        // LVDT body out of the centre.
        const QPointF a = at(0, 0, out), b = at(0, 0, out + 3.2);
        // A wide dark line and then a narrower light one drawn over it give an outlined bar.
        // FlatCap stops both lines exactly at a and b.
        p.setPen(QPen(QColor(30, 50, 100), 7, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
        p.setPen(QPen(QColor(80, 120, 190), 4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
        p.setPen(QPen(QColor(30, 30, 30), 1.2));
        // A thin rod runs on from the body's end at out + 3.2 to out + 4.6.
        p.drawLine(b, at(0, 0, out + 4.6));
        // Access holes for the pressure.
        p.setPen(QPen(QColor(40, 40, 46), 1));
        p.setBrush(QColor(50, 54, 62));
        // The hole centres are projected, but the ellipses keep fixed pixel radii in screen axes.
        for (double u : {-3.5, 3.5})
            p.drawEllipse(at(u, -3.5, out), 2.6, 2.0);
    });
}

// Each axis direction is the difference of two projected points, so the legend arrows do not
// depend on the projection origin. They start at the pixel position at.
void axisArrows(QPainter& p, const Iso& iso, QPointF at, double len)
{
    const QPointF o = at;
    const QPointF ex = iso(len, 0, 0) - iso(0, 0, 0), ey = iso(0, len, 0) - iso(0, 0, 0), ez = iso(0, 0, len) - iso(0, 0, 0);
    arrow(p, o, o + ex, 1.4, kRed, 6);
    arrow(p, o, o + ey, 1.4, QColor(20, 120, 40), 6);
    arrow(p, o, o + ez, 1.4, kBlueLine, 6);
    text(p, QRectF(o + ex + QPointF(0, -4), QSizeF(14, 14)), QStringLiteral("x"), 11, Qt::AlignCenter, kRed, true, true);
    text(p, QRectF(o + ey + QPointF(-14, -4), QSizeF(14, 14)), QStringLiteral("y"), 11, Qt::AlignCenter, QColor(20, 120, 40),
         true, true);
    text(p, QRectF(o + ez + QPointF(2, -14), QSizeF(14, 14)), QStringLiteral("z"), 11, Qt::AlignCenter, kBlueLine, true, true);
}

void drainLine(QPainter& p, const QPolygonF& line) { pipe(p, line, 3, QColor(60, 130, 200)); }

struct Slide {
    QImage img;
    QPainter p;
    // img is declared before p, so it is built first and p can open on it in the initialiser list.
    explicit Slide(QSize size) : img(canvas(size, colour::paper)), p(&img) { prepare(p); }
    // A negative step leaves out the badge. p.end() finishes painting before the image is
    // returned.
    QImage done(int step)
    {
        if (step >= 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 40, 110));
            p.drawRoundedRect(QRectF(6, 6, 56, 18), 4, 4);
            text(p, QRectF(6, 6, 56, 18), QStringLiteral("Step %1").arg(step), 11, Qt::AlignCenter, Qt::white, true);
        }
        p.end();
        return img;
    }
    double w() const { return img.width(); }
    double h() const { return img.height(); }
};

// The middle of the image, moved down by dy pixels (up when dy is negative).
QPointF centre(QSize s, double dy = 0) { return QPointF(s.width() / 2.0, s.height() / 2.0 + dy); }

// Each arrow starts len beyond the face centre and points inward, stopping 0.3 cm short of the
// face. With half 5 and len 4.5, σ1 runs from z = 9.5 to z = 5.3. The label sits behind the tail,
// 0.35 of the arrow's screen length further out.
void principalArrows(QPainter& p, const Iso& iso, double half, double len)
{
    // σ1 on the z faces, σ2 on the x faces, σ3 on the y faces.
    struct A {
        double x, y, z, dx, dy, dz;
        QString name;
        QColor c;
    };
    const QString s1 = QStringLiteral("\u03c3\u2081"), s2 = QStringLiteral("\u03c3\u2082"), s3 = QStringLiteral("\u03c3\u2083");
    const A arrows[] = {{0, 0, half + len, 0, 0, -1, s1, kRed},
                        {half + len, 0, 0, -1, 0, 0, s2, QColor(20, 120, 40)},
                        {0, half + len, 0, 0, -1, 0, s3, kBlueLine}};
    for (const A& a : arrows) {
        const QPointF from = iso(a.x, a.y, a.z),
                      to = iso(a.x + a.dx * (len - 0.3), a.y + a.dy * (len - 0.3), a.z + a.dz * (len - 0.3));
        arrow(p, from, to, 2.4, a.c, 9);
        if (!a.name.isEmpty()) {
            const QPointF off = (from - to) * 0.35;
            text(p, QRectF(from + off - QPointF(14, 9), QSizeF(28, 18)), a.name, 14, Qt::AlignCenter, a.c, true);
        }
    }
}

QImage slide0(QSize size)
{
    Slide s(size);
    // The picture centre is moved 14 px down and drawn at 11 px per cm.
    const Iso iso{centre(size, 14), 11};
    Scene sc(iso);
    specimen(sc);
    sc.render(s.p);
    // The arrows are drawn after render, so they lie over the whole scene and are not
    // depth-sorted.
    principalArrows(s.p, iso, 5, 4.5);
    text(s.p, QRectF(0, 4, s.w(), 20), QStringLiteral("True triaxial test on a cubical specimen"), 13, Qt::AlignCenter,
         colour::ink, true);
    text(s.p, QRectF(0, s.h() - 22, s.w(), 18),
         QStringLiteral("Three independent principal stresses: \u03c3\u2081 \u2265 \u03c3\u2082 \u2265 \u03c3\u2083"), 11,
         Qt::AlignCenter, colour::label);
    return s.done(-1);
}

QImage slide1(QSize size)
{
    // The specimen with its dimensions, each measured at three places.
    Slide s(size);
    const Iso iso{centre(size, 4), 11};
    Scene sc(iso);
    specimen(sc);
    sc.render(s.p);
    // Draws extension lines from a and b along off. The double arrow sits at 0.8 of off and the
    // label at 1.25 of off beyond the midpoint.
    auto dim = [&](QPointF a, QPointF b, QPointF off, const QString& t) {
        s.p.setPen(QPen(QColor(90, 90, 90), 0.8, Qt::DashLine));
        s.p.drawLine(a, a + off);
        s.p.drawLine(b, b + off);
        doubleArrow(s.p, a + off * 0.8, b + off * 0.8, 1.2, kRed, 6);
        const QPointF m = (a + b) / 2 + off * 1.25;
        text(s.p, QRectF(m - QPointF(30, 8), QSizeF(60, 16)), t, 11, Qt::AlignCenter, kRed, true);
    };
    // The three visible cube edges: along x and y on the bottom of the near faces, and the
    // vertical edge at x = 5, y = −5.
    dim(iso(-5, 5, -5), iso(5, 5, -5), QPointF(-10, 18), QStringLiteral("10 cm"));
    dim(iso(5, -5, -5), iso(5, 5, -5), QPointF(12, 18), QStringLiteral("10 cm"));
    dim(iso(5, -5, -5), iso(5, -5, 5), QPointF(26, 0), QStringLiteral("10 cm"));
    // Three measuring places marked along each visible face.
    s.p.setPen(QPen(QColor(250, 240, 200), 1.2));
    // Marks lines at −3, 0 and 3 cm on the +y and +x faces. They are drawn after render, so they
    // lie over the speckles.
    for (double u : {-3.0, 0.0, 3.0}) {
        s.p.drawLine(iso(u, 5, -5), iso(u, 5, 5));
        s.p.drawLine(iso(5, u, -5), iso(5, u, 5));
    }
    text(s.p, QRectF(70, 4, s.w() - 76, 30),
         QStringLiteral("Clay cube about 10 \u00d7 10 \u00d7 10 cm; each side measured at three places and averaged"), 10,
         Qt::AlignLeft | Qt::AlignVCenter, colour::label);
    return s.done(1);
}

QImage slide2(QSize size)
{
    // Filter paper on every face, a little larger so that the sheets overlap.
    Slide s(size);
    const Iso iso{centre(size, 8), 12};
    Scene sc(iso);
    specimen(sc);
    // Key 20 puts the paper over the cube. h = 5.05 lifts the sheets just off the faces, and e =
    // 5.5 lets them reach past the 5 cm edges so they overlap. The partly transparent fills let
    // the cube show faintly through.
    sc.add(20, [=](QPainter& p) {
        const double h = 5.05, e = 5.5;
        p.setPen(QPen(QColor(170, 160, 120), 0.8));
        p.setBrush(QColor(248, 244, 226, 225));
        p.drawPolygon(QPolygonF() << iso(-e, h, -e) << iso(e, h, -e) << iso(e, h, e) << iso(-e, h, e));
        p.setBrush(QColor(236, 230, 208, 225));
        p.drawPolygon(QPolygonF() << iso(h, -e, -e) << iso(h, e, -e) << iso(h, e, e) << iso(h, -e, e));
        p.setBrush(QColor(252, 250, 238, 230));
        p.drawPolygon(QPolygonF() << iso(-e, -e, h) << iso(e, -e, h) << iso(e, e, h) << iso(-e, e, h));
        // Sprinkled water.
        Random rnd(9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 160, 220, 200));
        for (int i = 0; i < 26; ++i) {
            const QPointF c = iso(rnd.range(-4.5, 4.5), rnd.range(-4.5, 4.5), 5.2);
            p.drawEllipse(c, 1.6, 1.1);
        }
    });
    sc.render(s.p);
    leader(s.p, iso(-3, 4, 5.2), QPointF(s.w() - 96, 52), QStringLiteral("Filter paper"), 10);
    leader(s.p, iso(0, -2, 5.2), QPointF(s.w() - 96, 74), QStringLiteral("Water sprinkled"), 10);
    return s.done(2);
}

QImage slide3(QSize size)
{
    Slide s(size);
    // A smaller scale, because the frame reaches 7.3 cm from the centre instead of the cube's 5.
    const Iso iso{centre(size, -4), 8.2};
    Scene sc(iso);
    spaceFrame(sc);
    sc.render(s.p);
    leader(s.p, iso(7.3, -7.3, 3), QPointF(s.w() - 90, 60), QStringLiteral("Space frame"), 11);
    text(s.p, QRectF(10, s.h() - 34, s.w() - 20, 28),
         QStringLiteral("The frame holds the specimen and carries the six pressure housings"), 10, Qt::AlignCenter,
         colour::label);
    return s.done(3);
}

QImage slide4(QSize size)
{
    // Placing the specimen in the frame over the drain lines; axes marked.
    Slide s(size);
    const Iso iso{centre(size, 0), 7.6};
    Scene sc(iso);
    spaceFrame(sc);
    // Lifted 4 cm above its seat, so the cube appears to be on its way down. Its key becomes 0.8.
    specimen(sc, 5, 5, kClay, 4);
    // Key −30 paints the bottom paper and drain lines before everything else, since they lie
    // beneath the cube at z = −5.6. The lines run from −3 cm to 10 cm, out past the frame.
    sc.add(-30, [=](QPainter& p) {
        // Filter paper and drain lines where the bottom housing is.
        p.setPen(QPen(QColor(170, 160, 120), 0.8));
        p.setBrush(QColor(248, 244, 226));
        p.drawPolygon(QPolygonF() << iso(-5.5, -5.5, -5.6) << iso(5.5, -5.5, -5.6) << iso(5.5, 5.5, -5.6)
                                  << iso(-5.5, 5.5, -5.6));
        drainLine(p, QPolygonF() << iso(-3, 0, -5.6) << iso(10, 0, -5.6));
        drainLine(p, QPolygonF() << iso(0, -3, -5.6) << iso(0, 10, -5.6));
    });
    sc.render(s.p);
    QPainter& p = s.p;
    // Drawn after render, above the raised cube, pointing down along z.
    arrow(p, iso(0, 0, 16), iso(0, 0, 11.5), 2, QColor(60, 60, 60), 8);
    axisArrows(p, iso, QPointF(46, s.h() - 50), 3.2);
    leader(p, iso(10, 0, -5.6), QPointF(s.w() - 90, s.h() - 40), QStringLiteral("Drain lines"), 10);
    text(p, QRectF(70, 4, s.w() - 76, 30),
         QStringLiteral("Filter paper over the drain lines; x, y and z marked; specimen lowered in"), 10,
         Qt::AlignLeft | Qt::AlignVCenter, colour::label);
    return s.done(4);
}

QImage slide5(QSize size)
{
    Slide s(size);
    const Iso iso{centre(size, 4), 8};
    Scene sc(iso);
    spaceFrame(sc);
    specimen(sc);
    // Key 40 puts the outlet line over both the frame and the cube.
    sc.add(40, [=](QPainter& p) {
        drainLine(p, QPolygonF() << iso(-3, 3, 5.1) << iso(3, -3, 5.1) << iso(3, -3, 5.1) << iso(3, -12, 10));
    });
    sc.render(s.p);
    // These mark the 1.5 cm gaps between the cube faces at 5 cm and the frame bars starting at 6.5
    // cm.
    doubleArrow(s.p, iso(5, 5.2, -5), iso(6.5, 5.2, -5), 1, kRed, 4);
    doubleArrow(s.p, iso(5.2, 5, -5), iso(5.2, 6.5, -5), 1, kRed, 4);
    leader(s.p, iso(3, -12, 10), QPointF(s.w() - 120, 40), QStringLiteral("Outlet drain line"), 10);
    text(s.p, QRectF(s.w() - 118, 48, 110, 14), QStringLiteral("on the top face"), 10, Qt::AlignLeft | Qt::AlignTop,
         colour::label);
    text(s.p, QRectF(10, s.h() - 30, s.w() - 20, 24), QStringLiteral("Specimen centred in the frame"), 10, Qt::AlignCenter,
         colour::label);
    return s.done(5);
}

QImage slide6(QSize size)
{
    // A flexible membrane: a square cushion with its flange, shown apart.
    Slide s(size);
    const Iso iso{centre(size, 6), 12};
    Scene sc(iso);
    // A 12 cm square plate, 0.8 cm thick, with a 10 cm square cushion sitting on it. Their keys (0
    // and 1) put the cushion on top.
    sc.box(-6, -6, -0.4, 6, 6, 0.4, kMembrane, QColor(20, 20, 20));
    sc.box(-5, -5, 0.4, 5, 5, 1.6, QColor(96, 88, 82), QColor(30, 30, 30));
    sc.render(s.p);
    leader(s.p, iso(5, -2, 1.6), QPointF(s.w() - 110, 50), QStringLiteral("Rubber membrane"), 10);
    leader(s.p, iso(6, 3, 0), QPointF(s.w() - 110, s.h() - 60), QStringLiteral("Flange"), 10);
    text(s.p, QRectF(10, s.h() - 34, s.w() - 20, 28),
         QStringLiteral("Each face gets a membrane: it seals the specimen and passes the fluid pressure to the face"), 10,
         Qt::AlignCenter, colour::label);
    return s.done(6);
}

QImage slide7(QSize size)
{
    // A pressure housing with its LVDT and access holes, seen from outside.
    Slide s(size);
    // The origin is moved left and up by (−78, −38) px. The housing lies at +x (5.6 to 8 cm, with
    // the rod reaching 12.6 cm), which projects to the right and down.
    const Iso iso{centre(size, 0) + QPointF(-78, -38), 12};
    Scene sc(iso);
    housing(sc, 0);
    sc.render(s.p);
    // 12.6 cm is out + 4.6, the tip of the LVDT rod.
    leader(s.p, iso(12.6, 0, 0), QPointF(s.w() - 110, 60), QStringLiteral("LVDT at the centre"), 10);
    leader(s.p, iso(8, -3.5, -3.5), QPointF(s.w() - 110, s.h() - 70), QStringLiteral("Access holes"), 10);
    leader(s.p, iso(5.3, 6, -4), QPointF(40, s.h() - 40), QStringLiteral("Membrane"), 10, Qt::AlignLeft | Qt::AlignVCenter);
    return s.done(7);
}

// The order of the calls does not matter, because render sorts by key. Housings are added only on
// the +x, +y and +z faces, the ones towards the viewer.
void assembly(Scene& sc, bool top, bool sides)
{
    spaceFrame(sc);
    specimen(sc);
    if (sides) {
        housing(sc, 0);
        housing(sc, 1);
    }
    if (top)
        housing(sc, 2);
}

QImage slide8(QSize size)
{
    Slide s(size);
    const Iso iso{centre(size, 6), 7.6};
    Scene sc(iso);
    assembly(sc, false, true);
    // Key 60 puts the probe and its pipe over the frame and the housings.
    sc.add(60, [=](QPainter& p) {
        // Internal pore-pressure probe in the top face.
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.setBrush(QColor(220, 180, 60));
        p.drawEllipse(iso(0, 0, 5.1), 4, 2.5);
        pipe(p, QPolygonF() << iso(0, 0, 5.1) << iso(0, 0, 9) << iso(-9, 0, 9), 2, QColor(200, 150, 40));
    });
    sc.render(s.p);
    leader(s.p, iso(0, 0, 5.1), QPointF(40, 46), QStringLiteral("Pore-pressure probe"), 10, Qt::AlignLeft | Qt::AlignVCenter);
    text(s.p, QRectF(10, s.h() - 30, s.w() - 20, 24),
         QStringLiteral("Membranes and housings on four sides; the bottom is complete from the start"), 10, Qt::AlignCenter,
         colour::label);
    return s.done(8);
}

QImage slide9(QSize size)
{
    Slide s(size);
    const Iso iso{centre(size, -2) + QPointF(30, 0), 7.0};
    Scene sc(iso);
    assembly(sc, false, true);
    sc.add(60, [=](QPainter& p) {
        // De-aired water up to about 10 mm over the top face.
        const double h = 6.0, e = 5.6;
        p.setPen(QPen(QColor(60, 130, 200), 1));
        p.setBrush(QColor(120, 190, 240, 170));
        p.drawPolygon(QPolygonF() << iso(-e, -e, h) << iso(e, -e, h) << iso(e, e, h) << iso(-e, e, h));
        // Inlet line at the bottom with the external pore-pressure transducer.
        pipe(p, QPolygonF() << iso(-3, 6, -8) << iso(-3, 16, -8), 3, QColor(60, 130, 200));
        valve(p, iso(-3, 11, -8), 5);
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.setBrush(QColor(80, 120, 190));
        // The transducer box is placed in pixels relative to the projected point on the inlet
        // line, not in world units.
        p.drawRect(QRectF(iso(-3, 14, -8) + QPointF(-8, -18), QSizeF(16, 14)));
        // + binds tighter than <<, so the offset point is computed before it is appended to the
        // polygon.
        pipe(p, QPolygonF() << iso(-3, 14, -8) + QPointF(0, -4) << iso(-3, 14, -8), 2, QColor(60, 130, 200));
        arrow(p, iso(-3, 19, -8), iso(-3, 16.5, -8), 1.6, QColor(40, 110, 200), 6);
    });
    sc.render(s.p);
    leader(s.p, iso(-3, 14, -8) + QPointF(-8, -12), QPointF(12, s.h() - 78), QStringLiteral("External pore-"), 10,
           Qt::AlignLeft | Qt::AlignVCenter);
    text(s.p, QRectF(13, s.h() - 72, 140, 28), QStringLiteral("pressure transducer\non the inlet line"), 10,
         Qt::AlignLeft | Qt::AlignTop, colour::label);
    leader(s.p, iso(-2, -4, 6), QPointF(40, 46), QStringLiteral("Water 10 mm over the top"), 10,
           Qt::AlignLeft | Qt::AlignVCenter);
    return s.done(9);
}

QImage slide10(QSize size)
{
    // Also the screen's picture, shown there at about 0.6 of its size: large labels, no step badge.
    Slide s(size);
    // The smallest scale of the set, because the full assembly with its top housing and outlet
    // pipe must fit.
    const Iso iso{centre(size, -4) + QPointF(10, 0), 6.6};
    Scene sc(iso);
    assembly(sc, true, true);
    sc.add(80, [=](QPainter& p) {
        pipe(p, QPolygonF() << iso(-3, 6, -8) << iso(-3, 15, -8), 3, QColor(60, 130, 200));
        pipe(p, QPolygonF() << iso(-4, -4, 8) << iso(-4, -4, 11) << iso(-4, -12, 11), 3, QColor(60, 130, 200));
        arrow(p, iso(-3, 18, -8), iso(-3, 12, -8), 2.2, QColor(40, 110, 200), 9);
        arrow(p, iso(-4, -8, 11), iso(-4, -14, 11), 2.2, QColor(40, 110, 200), 9);
    });
    sc.render(s.p);
    text(s.p, QRectF(6, s.h() - 50, s.w() - 12, 46), QStringLiteral("Top housing fitted\nWater flushed from inlet to outlet"), 15,
         Qt::AlignCenter, colour::label, true);
    leader(s.p, iso(-4, -14, 11), QPointF(s.w() - 110, 40), QStringLiteral("Outlet"), 15);
    leader(s.p, iso(-3, 17, -8), QPointF(14, s.h() - 92), QStringLiteral("Inlet"), 15, Qt::AlignLeft | Qt::AlignVCenter);
    return s.done(-1);
}

QImage preview(QSize size)
{
    // Assmbly.jpg: the assembled apparatus, small, for the choice of test.
    Slide s(size);
    // The scale follows the preview's width: a 380 px wide preview gives 10 px per cm. This keeps
    // the assembly the same fraction of any size.
    const Iso iso{centre(size, 6), size.width() / 38.0};
    Scene sc(iso);
    assembly(sc, true, true);
    sc.render(s.p);
    text(s.p, QRectF(0, s.h() - 16, s.w(), 14), QStringLiteral("Cubical specimen"), 10, Qt::AlignCenter, colour::label, true);
    return s.done(-1);
}

} // namespace

// Adds eleven slides and the preview to out. Each entry gets its path, pixel size, drawing
// function and a note of where the picture is used.
void addTrueTriaxial(Pictures& out)
{
    namespace T = lx::pictures::trueTriaxial;
    // All slides share one size, a fifteenth of the layout's imgTTT dimensions.
    const QSize slide(T::imgTTT.width / 15, T::imgTTT.height / 15);
    const std::function<QImage(QSize)> slides[] = {slide0, slide1, slide2, slide3, slide4, slide5,
                                                   slide6, slide7, slide8, slide9, slide10};
    // The bound 10 matches the eleven entries of slides. Slide 10 also serves the screen's
    // picture, so it gets two uses in its note.
    for (int i = 0; i <= 10; ++i)
        out.push_back(jpg(QStringLiteral("pictures/TTT/TTT_%1.jpg").arg(i), slide, slides[i],
                          i == 10 ? QStringLiteral("frmTTT.imgTTT (step 10), frmScreenDASTTT.imgTTT")
                                  : QStringLiteral("frmTTT.imgTTT (step %1)").arg(i)));
    // The preview takes its own size from the dlgImgAssembly layout, with the same division by 15.
    out.push_back(jpg(QStringLiteral("pictures/TTT/Assmbly.jpg"),
                      QSize(T::dlgImgAssembly.width / 15, T::dlgImgAssembly.height / 15), preview,
                      QStringLiteral("dlgTTT_HCT.imgAssembly (cube)")));
}

} // namespace genpictures
