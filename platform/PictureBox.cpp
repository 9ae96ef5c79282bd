/*
 * A widget drawn like a classic picture box. Drawing calls are not painted at once: each is
 * recorded as a DrawOp that carries the transform from the user scale in force when it was added.
 * paintEvent and render replay the whole list over a fill colour and an optional background image.
 * Scale switches the coordinates from twips of the widget's own size to user units. CurrentX and
 * CurrentY are the pen: shapes and Print advance it and Cls resets it. The first box made
 * registers a factory so that screen readers see a graphic.
 */
#include "PictureBox.h"

#include "Geometry.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>

namespace lx {

namespace {

// A picture box is a picture to a screen reader (a plain widget would be a bare filler).
QAccessibleInterface* pictureAccessible(const QString& className, QObject* object)
{
    // The factory is asked for every class; returning null for others leaves them to Qt's
    // defaults.
    if (className == QLatin1String("lx::PictureBox"))
        if (auto* w = qobject_cast<PictureBox*>(object))
            return new QAccessibleWidget(w, QAccessible::Graphic);
    return nullptr;
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    // A static local is initialised once, so the factory is installed only by the first box
    // constructed.
    static const bool accessible = (QAccessible::installFactory(pictureAccessible), true);
    Q_UNUSED(accessible);
    setAutoFillBackground(false);
    // paintEvent fills its whole rectangle itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Without Scale, the width follows the widget's current pixel size in twips; after Scale, the set
// width holds through any resize.
double PictureBox::ScaleWidth() const { return userScale ? scaleWidth : toTwips(width()); }
double PictureBox::ScaleHeight() const { return userScale ? scaleHeight : toTwips(height()); }

void PictureBox::Scale(double x1, double y1, double x2, double y2)
{
    userScale = true;
    scaleLeft = x1;
    scaleTop = y1;
    // Widths may be negative: Scale(0, 100, 100, 0) gives a scaleHeight of -100, which flips y so
    // that it grows upward.
    scaleWidth = x2 - x1;
    scaleHeight = y2 - y1;
}

void PictureBox::setBackColor(const QColor& c)
{
    backColor = c;
    update();
}

void PictureBox::setFontName(const QString& name)
{
    // Each setter changes one attribute of the current font, so they can be called in any order.
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}

void PictureBox::setFontSize(double points)
{
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void PictureBox::setFontBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void PictureBox::setPicture(const QImage& image)
{
    background = image;
    update();
}

QTransform PictureBox::currentTransform() const
{
    const double sw = ScaleWidth(), sh = ScaleHeight();
    // kx is pixels per user unit. A widget 200 pixels wide under Scale(0, 0, 100, 50) gives kx =
    // 2, so x = 10 maps to pixel 20. A zero scale width falls back to 1.
    const double kx = sw != 0 ? width() / sw : 1.0;
    const double ky = sh != 0 ? height() / sh : 1.0;
    // x_px = (x - scaleLeft) * kx, y_px = (y - scaleTop) * ky
    return QTransform(kx, 0, 0, ky, -scaleLeft * kx, -scaleTop * ky);
}

void PictureBox::add(DrawOp op)
{
    // The transform is fixed at add time, so a later Scale or resize leaves recorded operations
    // where they were drawn.
    op.toPixels = currentTransform();
    ops.push_back(std::move(op));
    update();
}

void PictureBox::Cls()
{
    ops.clear();
    // Cls keeps the scale and sends the pen back to its top-left corner.
    CurrentX = scaleLeft;
    CurrentY = scaleTop;
    update();
}

void PictureBox::addShape(DrawOp::Kind kind, QPointF from, QPointF to, double radius, const QColor& color)
{
    DrawOp op;
    op.kind = kind;
    op.from = from;
    op.to = to;
    op.radius = radius;
    op.color = colorOr(color);
    op.width = DrawWidth;
    add(op);
    // The pen ends where the shape ends, as later relative drawing and Print expect.
    CurrentX = to.x();
    CurrentY = to.y();
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& color)
{
    addShape(DrawOp::Line, {x1, y1}, {x2, y2}, 0, color);
}

void PictureBox::Box(double x1, double y1, double x2, double y2, const QColor& color, bool filled)
{
    addShape(filled ? DrawOp::FilledBox : DrawOp::Box, {x1, y1}, {x2, y2}, 0, color);
}

void PictureBox::Circle(double x, double y, double radius, const QColor& color)
{
    addShape(DrawOp::Circle, {x, y}, {x, y}, radius, color);
}

double PictureBox::TextWidth(const QString& text) const
{
    const double px = QFontMetricsF(font()).horizontalAdvance(text);
    // Pixels convert to user units by the ratio of the scale width to the widget width; a
    // zero-width widget falls back to twips of the pixel count.
    return width() > 0 ? px * ScaleWidth() / width() : toTwips(int(px));
}

double PictureBox::TextHeight(const QString&) const
{
    const double px = QFontMetricsF(font()).height();
    return height() > 0 ? px * ScaleHeight() / height() : toTwips(int(px));
}

void PictureBox::Print(const QString& text, bool newline)
{
    DrawOp op;
    op.kind = DrawOp::Text;
    op.from = {CurrentX, CurrentY};
    op.text = text;
    // The font and colour are captured now, so later font changes leave printed text as it was.
    op.font = font();
    op.color = ForeColor;
    add(op);
    if (newline) {
        CurrentX = scaleLeft;
        // A newline returns x to the left of the scale and moves y down one text height; otherwise
        // x moves on by the text's width.
        CurrentY += TextHeight(text);
    } else {
        CurrentX += TextWidth(text);
    }
}

void PictureBox::PaintPicture(const QImage& image, double x, double y, double w, double h)
{
    DrawOp op;
    op.kind = DrawOp::Picture;
    op.image = image;
    op.from = {x, y};
    if (w < 0 || h < 0) {
        // Its own size, as twips converted into the current scale.
        const QTransform t = currentTransform();
        // m11 is pixels per unit, so its inverse is units per pixel: at kx = 2, a 100-pixel-wide
        // image spans 50 units.
        const double kx = t.m11() != 0 ? 1.0 / t.m11() : 1.0;
        const double ky = t.m22() != 0 ? 1.0 / t.m22() : 1.0;
        w = image.width() * kx;
        h = image.height() * ky;
    }
    op.to = {x + w, y + h};
    add(op);
}

void PictureBox::drawOps(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const DrawOp& op : ops) {
        const QPointF a = op.toPixels.map(op.from);
        const QPointF b = op.toPixels.map(op.to);
        QPen pen(op.color);
        pen.setWidth(op.width);
        pen.setCosmetic(true);
        switch (op.kind) {
        case DrawOp::Line:
            p.setPen(pen);
            p.drawLine(a, b);
            break;
        case DrawOp::Box:
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            // normalized lets a box given from its lower right, or drawn under a flipped scale,
            // still draw.
            p.drawRect(QRectF(a, b).normalized());
            break;
        case DrawOp::FilledBox:
            p.setPen(pen);
            p.setBrush(op.color);
            p.drawRect(QRectF(a, b).normalized());
            break;
        case DrawOp::Circle: {
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            // The radius scales by x alone, and its absolute value is taken, so the circle stays
            // round under unequal or flipped scales.
            const double rx = std::abs(op.radius * op.toPixels.m11());
            p.drawEllipse(a, rx, rx);
            break;
        }
        case DrawOp::Text: {
            p.setPen(op.color);
            p.setFont(op.font);
            // Qt draws from the baseline; the text's top-left is at the point.
            const QFontMetricsF fm(op.font);
            p.drawText(QPointF(a.x(), a.y() + fm.ascent()), op.text);
            break;
        }
        // The image is stretched to fill the recorded rectangle.
        case DrawOp::Picture: p.drawImage(QRectF(a, b).normalized(), op.image); break;
        }
    }
}

void PictureBox::render(QPainter& painter, const QRectF& target) const
{
    // Drawn at screen resolution first, so that texts keep their place on any device.
    QImage image(size(), QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.fillRect(image.rect(), backColor);
        if (!background.isNull())
            p.drawImage(QPointF(0, 0), background);
        drawOps(p);
    }
    // The screen-sized image is stretched to whatever size target has.
    painter.drawImage(target, image);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The background image sits at pixel 0,0, unscaled, and the operations are drawn over it in
    // the order they were recorded.
    p.fillRect(rect(), backColor);
    if (!background.isNull())
        p.drawImage(QPointF(0, 0), background);
    drawOps(p);
}

} // namespace lx
