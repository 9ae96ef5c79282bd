#pragma once
// What a screen reader says of a window, read through Qt's accessibility as the desktop's
// bus reads it: the name of the window (a child window's frame, else the window) and of
// each control Tab stops at.
#include "platform/Keyboard.h"
#include "tests/common/TabWalk.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace lx::testing {

inline QString accessibleText(QObject* o, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(what) : QString();
}

inline QAccessible::Role accessibleRole(QObject* o)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->role() : QAccessible::NoRole;
}

// The window as a screen reader meets it: the frame of a child window, else the window.
inline QWidget* outerWindow(QWidget* form)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        return frame;
    return form->window();
}

// What a screen reader calls a control: its accessible name as the desktop's bus reads it.
inline QString nameOfControl(QWidget* w) { return accessibleText(w).trimmed(); }

// Whether a text carries markup ("<i>τ</i>"), which a screen reader would spell out.
inline bool hasMarkup(const QString& text)
{
    static const QRegularExpression tag(QStringLiteral("<\\s*/?\\s*[A-Za-z][^<>]*>|&[a-z]+;|&#[0-9]+;"));
    return tag.match(text).hasMatch();
}

// Every node of the accessibility tree below i that is showing (not into a hidden one, nor into
// the rows of a list or table), depth first.
inline QList<QAccessibleInterface*> shownNodes(QAccessibleInterface* i)
{
    QList<QAccessibleInterface*> out;
    if (!i)
        return out;
    const QAccessible::Role role = i->role();
    if (role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree || role == QAccessible::ComboBox)
        return out;
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface* c = i->child(k);
        if (!c || c->state().invisible)
            continue;
        out << c;
        out << shownNodes(c);
    }
    return out;
}

inline QString describeNode(QAccessibleInterface* i)
{
    auto* w = qobject_cast<QWidget*>(i->object());
    return w ? nameOf(w) : i->text(QAccessible::Name);
}

// A control one types or picks a value in.
inline bool isBox(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
           || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QAbstractItemView*>(w);
}

// What is wrong with what a screen reader hears of a list (empty when nothing): it is named by
// the entry it shows, else by its prompt, and a label whose buddy it is gives its caption.
inline QStringList listFaults(QWidget* w)
{
    const auto* list = qobject_cast<const QComboBox*>(w);
    if (!list)
        return {};
    QStringList faults;
    const QString shown = list->currentIndex() >= 0 ? list->currentText() : list->placeholderText();
    const QString name = nameOfControl(w);
    if (!shown.trimmed().isEmpty() && name != shown.trimmed())
        faults << QStringLiteral("%1 is named \"%2\", not by the entry it shows \"%3\"").arg(nameOf(w), name, shown);
    if (accessibleRole(w) != QAccessible::ComboBox)
        faults << QStringLiteral("%1 is not heard as a list").arg(nameOf(w));
    bool captioned = false;
    for (const auto& [other, relation] : QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label))
        if (const auto* label = qobject_cast<const QLabel*>(other->object()); label && !label->text().trimmed().isEmpty())
            captioned = true;
    if (!captioned || captionOf(w).isEmpty())
        faults << QStringLiteral("%1 has no caption a label gives").arg(nameOf(w));
    return faults;
}

// Empty when the window has a name; every control Tab stops at has one, is heard by the role
// it acts in (not as a label), a list by the entry it shows with its caption from a label, a bar
// with the setting it shows as the value; no two boxes share a name, no box shown in the
// window lacks one, and no name or description shown carries markup; else each fault on a line.
inline QString namingFaults(QWidget* form)
{
    QStringList faults;
    QWidget* window = outerWindow(form);
    if (accessibleText(window).trimmed().isEmpty())
        faults << QStringLiteral("the window has no name");
    QHash<QString, QWidget*> boxes;
    for (QWidget* w : lx::tabStops(form)) {
        const QString name = nameOfControl(w);
        // A name says something: "..." on a button does not.
        if (!std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); })) {
            faults << QStringLiteral("%1 has no name (\"%2\")").arg(nameOf(w), name);
            continue;
        }
        const QAccessible::Role role = accessibleRole(w);
        // A text a student reads and copies (a report's title) is a label rightly.
        const auto* text = qobject_cast<const QLabel*>(w);
        const bool readable = text && (text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        if (!readable && (role == QAccessible::StaticText || role == QAccessible::NoRole || role == QAccessible::Client))
            faults << QStringLiteral("%1 (%2) takes the focus but is heard as a label or a bare panel").arg(nameOf(w), name);
        // A bar by its name; the setting it shows is its value.
        if ((role == QAccessible::ScrollBar || role == QAccessible::Slider)
            && accessibleText(w, QAccessible::Value).trimmed().isEmpty())
            faults << QStringLiteral("%1 (%2) tells no value").arg(nameOf(w), name);
        // A list by the entry it shows (else its prompt), as the desktop's bus names a list; the
        // caption reaches the reader through the label it is the buddy of.
        if (qobject_cast<const QComboBox*>(w)) {
            faults << listFaults(w);
            const QString caption = captionOf(w);
            if (QWidget* other = boxes.value(caption))
                faults << QStringLiteral("%1 and %2 are both captioned \"%3\"").arg(nameOf(other), nameOf(w), caption);
            else
                boxes.insert(caption, w);
            continue;
        }
        // Qt's last resort for a control nothing labels: the title of its group.
        if (const auto* group = qobject_cast<const QGroupBox*>(w->parentWidget());
            group && w->accessibleName().isEmpty() && name == group->title().trimmed()) {
            faults << QStringLiteral("%1 is named by its group \"%2\"").arg(nameOf(w), name);
            continue;
        }
        if (!isBox(w))
            continue;
        if (QWidget* other = boxes.value(name))
            faults << QStringLiteral("%1 and %2 are both \"%3\"").arg(nameOf(other), nameOf(w), name);
        else
            boxes.insert(name, w);
    }
    // What a screen reader walking the window meets, Tab stop or not (a read-only cell).
    QHash<QString, QObject*> shownBoxes;
    for (QAccessibleInterface* node : shownNodes(QAccessible::queryAccessibleInterface(window))) {
        const QString name = node->text(QAccessible::Name).trimmed();
        for (const QString& text : {name, node->text(QAccessible::Description)})
            if (hasMarkup(text))
                faults << QStringLiteral("%1 carries markup: %2").arg(describeNode(node), text);
        auto* w = qobject_cast<QWidget*>(node->object());
        // A picture shown is heard as an image: it says what it shows, be it a label with a
        // pixmap or a surface drawn on (an apparatus, a plot area, a legend).
        const auto* pixmap = qobject_cast<const QLabel*>(w);
        if (name.isEmpty() && ((pixmap && !pixmap->pixmap().isNull()) || (w && node->role() == QAccessible::Graphic)))
            faults << QStringLiteral("the picture %1 has no name").arg(nameOf(w));
        if (!w || !isBox(w) || !form->isAncestorOf(w))
            continue;
        if (name.isEmpty()) {
            faults << QStringLiteral("the box %1 has no name").arg(nameOf(w));
            continue;
        }
        if (const auto* group = qobject_cast<const QGroupBox*>(w->parentWidget());
            group && w->accessibleName().isEmpty() && name == group->title().trimmed()) {
            faults << QStringLiteral("the box %1 is named by its group \"%2\"").arg(nameOf(w), name);
            continue;
        }
        // A list is told from another by its caption, as the entries of two may agree.
        const QString key = qobject_cast<QComboBox*>(w) ? captionOf(w) : name;
        if (QObject* other = shownBoxes.value(key); other && other != w)
            faults << QStringLiteral("the boxes %1 and %2 are both \"%3\"")
                          .arg(nameOf(static_cast<QWidget*>(other)), nameOf(w), key);
        else
            shownBoxes.insert(key, w);
    }
    faults.removeDuplicates();
    return faults.join(u'\n');
}

// Empty when every control a screen reader is told is showing lies at least partly in view
// inside its window, and Tab reaches none that does not; else each fault on a line.
inline QString outOfViewFaults(QWidget* form)
{
    QStringList faults;
    for (QAccessibleInterface* node : shownNodes(QAccessible::queryAccessibleInterface(outerWindow(form)))) {
        auto* w = qobject_cast<QWidget*>(node->object());
        if (w && form->isAncestorOf(w) && !inView(w, form))
            faults << QStringLiteral("%1 \"%2\" is out of view but showing").arg(nameOf(w), node->text(QAccessible::Name));
    }
    for (QWidget* w : lx::tabStops(form))
        if (!inView(w, form))
            faults << QStringLiteral("Tab reaches %1 out of view").arg(nameOf(w));
    return faults.join(u'\n');
}

} // namespace lx::testing
