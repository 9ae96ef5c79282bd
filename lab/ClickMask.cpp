#include "lab/ClickMask.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lx {

namespace {

// A hot spot acts as a button, so a screen reader hears a button (a label would say there is
// nothing to press) and its press action clicks it.
class ClickMaskAccessible final : public QAccessibleWidget {
public:
    explicit ClickMaskAccessible(ClickMask* mask) : QAccessibleWidget(mask, QAccessible::Button) {}

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<ClickMask*>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Space")} : QAccessibleWidget::keyBindingsForAction(action);
    }
};

QAccessibleInterface* clickMaskAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("lx::ClickMask"))
        if (auto* mask = qobject_cast<ClickMask*>(object))
            return new ClickMaskAccessible(mask);
    return nullptr;
}

} // namespace

ClickMask::ClickMask(QWidget* parent, const QString& name, std::function<void()> onClick, const QString& hint)
    : QLabel(parent), click_(std::move(onClick))
{
    static const bool accessible = (QAccessible::installFactory(clickMaskAccessible), true);
    Q_UNUSED(accessible);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(name);
    setAccessibleDescription(hint);
}

void ClickMask::click()
{
    if (click_)
        click_();
}

void ClickMask::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    // The focus frame a keyboard user looks for, drawn over the picture (a style sheet's
    // border does not show on a see-through label).
    if (hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(QColor(0, 0, 0xC0), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(focusMarkInset, focusMarkInset, -focusMarkInset - 1, -focusMarkInset - 1));
    }
}

void ClickMask::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        click();
    else
        QLabel::mousePressEvent(event);
}

void ClickMask::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // The keypad's Enter comes with the keypad's modifier, and nothing else may be held.
    const bool plain = (event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) == Qt::NoModifier;
    if (!plain || (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)) {
        QLabel::keyPressEvent(event);
        return;
    }
    // A key held down clicks once, as a button does.
    if (!event->isAutoRepeat())
        click();
    event->accept();
}

} // namespace lx
