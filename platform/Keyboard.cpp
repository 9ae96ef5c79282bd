#include "platform/Keyboard.h"

#include "platform/Accessible.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace lx {

namespace {

// The widget that takes the focus when w is given it.
QWidget* focusTarget(QWidget* w)
{
    while (w && w->focusProxy())
        w = w->focusProxy();
    return w;
}

// A control that uses Tab itself: a box one types tabs into, a page whose links Tab walks,
// a table whose cells it walks.
bool takesTab(const QWidget* w)
{
    if (const auto* text = qobject_cast<const QTextEdit*>(w))
        return !text->tabChangesFocus() && (text->textInteractionFlags() & (Qt::TextEditable | Qt::LinksAccessibleByKeyboard));
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return !plain->tabChangesFocus() && (plain->textInteractionFlags() & Qt::TextEditable);
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w))
        return view->tabKeyNavigation();
    return false;
}

// Whether part of w lies inside each of its parents up to form: a control moved out of its
// parent's area (a note waiting for its slide, a question not shown) is not in view.
bool inView(const QWidget* w, const QWidget* form)
{
    QRect r = w->rect();
    for (const QWidget* p = w; p != form && p->parentWidget(); p = p->parentWidget()) {
        r.translate(p->pos());
        r &= p->parentWidget()->rect();
        if (r.isEmpty())
            return false;
    }
    return true;
}

// The stops of form in reading order, counting also, disabled as it may be, where it stands.
QList<QWidget*> stopsOf(QWidget* form, const QWidget* also);

bool isEnter(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers m = key->modifiers();
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (m == Qt::NoModifier || m == Qt::KeypadModifier);
}

class KeyboardRules final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: return keyPress(watched, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: return keyRelease(watched, static_cast<QKeyEvent*>(event));
        case QEvent::FocusOut:
            // A control losing the focus while it is disabled loses it to its own disabling.
            if (auto* w = qobject_cast<QWidget*>(watched); w && !w->isWindow() && !w->isEnabled())
                disabledWithFocus = w;
            if (auto* box = qobject_cast<QLineEdit*>(watched)) {
                const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
                // A menu or another window taking the keyboard for a moment leaves the box as it was.
                if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
                    box->setCursorPosition(0);
            }
            return false;
        case QEvent::Show:
            if (auto* w = qobject_cast<QWidget*>(watched); w && isForm(w))
                applyTabOrder(w);
            return false;
        case QEvent::Hide:
            if (watched == QApplication::focusWidget())
                handOnFocus(static_cast<QWidget*>(watched));
            return false;
        case QEvent::EnabledChange:
            if (watched == disabledWithFocus) {
                auto* w = static_cast<QWidget*>(watched);
                disabledWithFocus = nullptr;
                if (!w->isEnabled())
                    handToNeighbour(w);
            }
            return false;
        case QEvent::FocusIn:
            if (auto* w = qobject_cast<QWidget*>(watched)) {
                const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
                markFocus(w);
                if (dropDownWithoutEntry(w))
                    return false;
                leaveTheFrame(w, why);
                // What the keys reach is brought into view (a control of a child window larger
                // than the child area, of a page of a scroll area); a click is where the student
                // looks already, and a window that opens is placed by its own rules.
                if ((why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::ShortcutFocusReason)
                    && !w->isWindow())
                    bringIntoView(w);
            }
            return false;
        default: return false;
        }
    }

private:
    // A bar that takes the focus draws no sign of it itself: a frame drawn round it shows it,
    // as a button's focus rectangle does.
    void markFocus(QWidget* w)
    {
        if (!qobject_cast<QAbstractSlider*>(w)) {
            if (focusFrame)
                focusFrame->setWidget(nullptr);
            return;
        }
        if (!focusFrame)
            focusFrame = new QFocusFrame(w);
        focusFrame->setWidget(w);
    }
    QPointer<QFocusFrame> focusFrame;

    // A window, or the form inside a child window, that holds its own controls (not the main
    // window with its child area).
    static bool isForm(QWidget* w)
    {
        return !qobject_cast<QMdiSubWindow*>(w) && tabScope(w) == w && w->windowType() != Qt::Popup && !w->findChild<QMdiArea*>();
    }

    // A list dropped down shows its entry highlighted, and Down goes on from it. With no
    // entry chosen (a prompt list) Qt's list puts an unhighlighted current entry on the first,
    // so that Down skipped it: it gets none, and Down goes to the first.
    static bool dropDownWithoutEntry(QWidget* w)
    {
        auto* view = qobject_cast<QAbstractItemView*>(w);
        QComboBox* list = nullptr;
        for (QWidget* p = w ? w->parentWidget() : nullptr; p && !list; p = p->parentWidget())
            list = qobject_cast<QComboBox*>(p);
        if (!view || !list || list->view() != view)
            return false;
        if (list->currentIndex() < 0)
            QMetaObject::invokeMethod(
                view,
                [view, list] {
                    if (list->currentIndex() < 0 && view->selectionModel())
                        view->selectionModel()->clear();
                },
                Qt::QueuedConnection);
        return true;
    }

    // A window that gets the focus on its frame (the form itself, or the child window around
    // it), or on a control Tab does not stop at (a note moved out of view), hands it to its
    // first control once the window is up. A click's focus stays where it was put.
    static void leaveTheFrame(QWidget* w, Qt::FocusReason why)
    {
        if (why == Qt::MouseFocusReason || why == Qt::PopupFocusReason || why == Qt::ShortcutFocusReason)
            return;
        auto* sub = qobject_cast<QMdiSubWindow*>(w);
        QWidget* form = sub ? sub->widget() : tabScope(w);
        if (!form || !isForm(form))
            return;
        QMetaObject::invokeMethod(
            form,
            [form, w] {
                if (QApplication::focusWidget() != w)
                    return;
                const QList<QWidget*> stops = tabStops(form);
                if (!stops.isEmpty() && !stops.contains(w))
                    stops.front()->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
    }

    // A control that hides itself with the focus (Skip Slides) hands it to what came up with
    // its going (the soil list it enabled), once its handler is done; with nothing new, Qt's
    // next control in the form's chain keeps it.
    static void handOnFocus(QWidget* hidden)
    {
        QWidget* form = tabScope(hidden);
        if (!form || form == hidden || hidden->isWindow() || !isForm(form))
            return;
        const QList<QWidget*> before = tabStops(form);
        QMetaObject::invokeMethod(
            form,
            [form, before] {
                QWidget* focus = QApplication::focusWidget();
                if (focus && !form->isAncestorOf(focus) && focus != form)
                    return;
                for (QWidget* w : tabStops(form))
                    if (!before.contains(w)) {
                        w->setFocus(Qt::OtherFocusReason);
                        return;
                    }
            },
            Qt::QueuedConnection);
    }

    // A control that disables itself with the focus (Next at the last increment) hands it to
    // its neighbour in its group (Previous), the one before it as the group reads, else the
    // one after it, not to whatever Qt's chain has next (a command that opens a dialog, which
    // one more Enter would press). A group is the frame or picture it stands in, or its row of
    // the form; one with nothing left to take it keeps Qt's choice.
    static void handToNeighbour(QWidget* disabled)
    {
        QWidget* form = tabScope(disabled);
        QWidget* group = disabled->parentWidget();
        if (!form || !group || !isForm(form))
            return;
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != form && !form->isAncestorOf(focus))
            return; // the keyboard went elsewhere meanwhile
        // Where the control stood among the stops, as it was still one.
        const QList<QWidget*> stops = stopsOf(form, disabled);
        const qsizetype at = stops.indexOf(disabled);
        if (at < 0)
            return;
        const auto inGroup = [&](QWidget* w) {
            if (w == disabled || w->parentWidget() != group)
                return false;
            return group != form || (w->y() < disabled->y() + disabled->height() && disabled->y() < w->y() + w->height());
        };
        for (qsizetype k = at - 1; k >= 0; --k)
            if (inGroup(stops[k]))
                return stops[k]->setFocus(Qt::OtherFocusReason);
        for (qsizetype k = at + 1; k < stops.size(); ++k)
            if (inGroup(stops[k]))
                return stops[k]->setFocus(Qt::OtherFocusReason);
    }
    QPointer<QWidget> disabledWithFocus;

    bool keyPress(QObject* watched, QKeyEvent* key)
    {
        // The key's first delivery, to the control with the focus; not again as it goes up.
        auto* focus = qobject_cast<QWidget*>(watched);
        if (!focus || focus != QApplication::focusWidget())
            return false;
        if (QAbstractButton* button = enterButton(watched, key))
            return pressButton(button, key);
        const bool ctrlOrAlt = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (ctrlOrAlt || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab))
            return false;
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        return moveFocus(focus, forward);
    }

    // A push or tool button that Enter presses.
    static QAbstractButton* enterButton(QObject* watched, const QKeyEvent* key)
    {
        auto* focus = qobject_cast<QWidget*>(watched);
        if (!focus || focus != QApplication::focusWidget() || !isEnter(key))
            return nullptr;
        auto* button = qobject_cast<QAbstractButton*>(focus);
        if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)))
            return nullptr;
        return button;
    }

    // Enter presses a button as Space does: down on the press, clicked on the release, an
    // auto-repeated key ignored. The button's own Space handling does both, so it is given a
    // Space for each Enter.
    bool pressButton(QAbstractButton* button, const QKeyEvent* key)
    {
        if (!button->isEnabled())
            return false;
        if (!key->isAutoRepeat() && !busy(button)) {
            QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(button, &space);
        }
        return true;
    }

    bool keyRelease(QObject* watched, QKeyEvent* key)
    {
        QAbstractButton* button = enterButton(watched, key);
        if (!button || !button->isEnabled())
            return false;
        if (key->isAutoRepeat() || busy(button))
            return true;
        // A handler that runs the event loop (a wait box, a modal box) meets the next Enter
        // on this button while it still runs: that one is ignored, not run inside it.
        const QPointer<QAbstractButton> guard(button);
        running.push_back(guard);
        QKeyEvent space(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &space);
        running.removeOne(guard); // a deleted button's entry is null by now, as is guard
        return true;
    }

    bool busy(const QAbstractButton* button) const { return std::find(running.begin(), running.end(), button) != running.end(); }

    // The buttons whose click by Enter is running.
    QList<QPointer<QAbstractButton>> running;

    static bool moveFocus(QWidget* focus, bool forward)
    {
        if (takesTab(focus))
            return false;
        QWidget* form = tabScope(focus);
        // The main window's own bars and area keep Qt's order; a menu or list popup its own.
        if (!form || form->findChild<QMdiArea*>() || (form->windowType() == Qt::Popup))
            return false;
        const QList<QWidget*> stops = tabStops(form);
        if (stops.isEmpty())
            return false;
        const qsizetype at = stops.indexOf(focus);
        qsizetype next;
        if (at < 0)
            next = forward ? 0 : stops.size() - 1;
        else
            next = (at + (forward ? 1 : stops.size() - 1)) % stops.size();
        stops[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
};

// Ctrl+Tab typing a tab into the boxes Tab leaves. An application filter sees a key before
// the child area's own, which takes Ctrl+Tab to switch windows, as long as it was installed
// after it: it puts itself in front again for every box it is given, made after the main window.
class CtrlTabTyper final : public QObject {
public:
    using QObject::QObject;

    static CtrlTabTyper* instance()
    {
        static CtrlTabTyper* typer = new CtrlTabTyper(qApp);
        return typer;
    }

    void watch(QTextEdit* box)
    {
        box->setProperty(Marker, true);
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* box = qobject_cast<QTextEdit*>(watched);
        if (!box || !box->property(Marker).toBool() || key->key() != Qt::Key_Tab || key->modifiers() != Qt::ControlModifier)
            return false;
        if (!box->isReadOnly())
            box->insertPlainText(QStringLiteral("\t"));
        return true;
    }

private:
    static constexpr const char* Marker = "lxCtrlTabTypes";
};

} // namespace

void tabLeavesBox(QTextEdit* box)
{
    if (!box || !qApp)
        return;
    box->setTabChangesFocus(true);
    CtrlTabTyper::instance()->watch(box);
}

void installKeyboardRules()
{
    static KeyboardRules* rules = nullptr;
    if (rules || !qApp)
        return;
    rules = new KeyboardRules(qApp);
    installScreenReaderRules();
    qApp->installEventFilter(rules);
}

QWidget* tabScope(QWidget* w)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
        return sub->widget();
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<QMdiSubWindow*>(w->parentWidget()) || w->isWindow())
            return w;
    }
    return nullptr;
}

namespace {

// Whether w stands in the row that first (no lower than w) begins: its top within half a line
// of first's, or the two side by side over most of their height (a picture beside a group).
bool sameRow(const QWidget* first, const QWidget* w, int tolerance)
{
    if (w->y() - first->y() <= tolerance)
        return true;
    return w->y() < first->y() + first->height() / 2 && first->y() < w->y() + w->height() / 2;
}

// The stops inside parent in reading order: its children that are stops or hold stops, row
// by row from the top, left to right in a row; a child that holds stops (a group box, a
// frame, a picture) gives them all at its place.
void readingOrder(const QWidget* parent, const QList<QWidget*>& stops, int tolerance, QList<QWidget*>& out)
{
    QList<QWidget*> items;
    for (QWidget* stop : stops) {
        QWidget* w = stop;
        while (w && w->parentWidget() != parent)
            w = w->parentWidget();
        if (w && !items.contains(w))
            items.push_back(w);
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const QWidget* a, const QWidget* b) { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
    for (qsizetype row = 0; row < items.size();) {
        qsizetype end = row + 1;
        while (end < items.size() && sameRow(items[row], items[end], tolerance))
            ++end;
        std::stable_sort(items.begin() + row, items.begin() + end,
                         [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        // A block reaching further down than what stands left of it in its row (a frame beside
        // a picture) is read after the controls under those, down to its own bottom (the
        // picture's buttons): the column left of it first.
        for (qsizetype k = row + 1; k < end; ++k) {
            const QWidget* block = items[k];
            const int bottom = block->y() + block->height();
            bool tallest = true;
            for (qsizetype j = row; j < k; ++j)
                tallest = tallest && items[j]->y() + items[j]->height() < bottom;
            if (!tallest)
                continue;
            QList<QWidget*> under;
            for (qsizetype j = end; j < items.size(); ++j)
                if (items[j]->y() < bottom && items[j]->x() + items[j]->width() <= block->x())
                    under.push_back(items[j]);
            if (under.isEmpty())
                continue;
            for (QWidget* w : under)
                items.removeOne(w);
            for (qsizetype j = 0; j < under.size(); ++j)
                items.insert(k + j, under[j]);
            end += under.size();
            break;
        }
        for (qsizetype k = row; k < end; ++k) {
            if (stops.contains(items[k]))
                out.push_back(items[k]);
            QList<QWidget*> inner;
            for (QWidget* stop : stops)
                if (items[k]->isAncestorOf(stop))
                    inner.push_back(stop);
            if (!inner.isEmpty())
                readingOrder(items[k], inner, tolerance, out);
        }
        row = end;
    }
}

QList<QWidget*> stopsOf(QWidget* form, const QWidget* also)
{
    QList<QWidget*> stops;
    if (!form)
        return stops;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        QWidget* target = focusTarget(w);
        if (!target || stops.contains(target) || target->window() != form->window() || !(target->isEnabled() || target == also)
            || !target->isVisible() || !form->isAncestorOf(target))
            continue;
        if (!inView(target, form))
            continue;
        stops.push_back(target);
    }
    QList<QWidget*> ordered;
    readingOrder(form, stops, form->fontMetrics().height() / 2, ordered);
    return ordered;
}

} // namespace

QList<QWidget*> tabStops(QWidget* form) { return stopsOf(form, nullptr); }

void applyTabOrder(QWidget* form)
{
    const QList<QWidget*> stops = tabStops(form);
    for (qsizetype k = 1; k < stops.size(); ++k)
        QWidget::setTabOrder(stops[k - 1], stops[k]);
}

} // namespace lx
