#include "platform/Accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocumentFragment>

namespace lx {

namespace {

// A drop-down list, named as this desktop's screen readers expect: by the entry it shows (the
// bus has no value text for a list, so a name that is not the entry keeps the entry from the
// student), else by its prompt, else by its caption; the caption reaches the reader through
// the label it is the buddy of (captionList gives one to a list the window shows none for).
class ListAccessible final : public QAccessibleWidget {
public:
    explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value) {
            const QString shown = entry();
            if (!shown.isEmpty())
                return shown;
            if (t == QAccessible::Name && !list()->placeholderText().isEmpty())
                return list()->placeholderText();
            if (t == QAccessible::Value)
                return shown;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view() && list()->view()->isVisible();
        s.editable = list()->isEditable();
        return s;
    }

    // The drop-down list, and the box one types in when the list takes typing.
    int childCount() const override { return list()->isEditable() && list()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0 && list()->view())
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && childCount() == 2)
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == list()->view())
            return 0;
        if (childCount() == 2 && child->object() == list()->lineEdit())
            return 1;
        return -1;
    }

    QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QString entry() const
    {
        return list()->isEditable() && list()->lineEdit() ? list()->lineEdit()->text() : list()->currentText();
    }
};

// The box a bar named by nameBar sets the number of.
const char* const ShownIn = "lxShownIn";

const QLineEdit* shownIn(const QAbstractSlider* bar)
{
    return qobject_cast<const QLineEdit*>(bar->property(ShownIn).value<QObject*>());
}

// A scroll bar. Qt's own interface gives its position as its value; a bar that sets the number
// of a box beside it (nameBar) gives that number, as the student sees it, in the box's terms:
// the number rises by what the position falls.
class BarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit BarAccessible(QAbstractSlider* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    QAbstractSlider* bar() const { return static_cast<QAbstractSlider*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        if (const QLineEdit* box = shownIn(bar()))
            return box->text();
        return QString::number(bar()->value());
    }

    QVariant currentValue() const override
    {
        double n = 0;
        return shown(n) ? QVariant(n) : QVariant(bar()->value());
    }
    void setCurrentValue(const QVariant& value) override
    {
        double n = 0;
        bar()->setValue(shown(n) ? qRound(bar()->value() + n - value.toDouble()) : value.toInt());
    }
    QVariant maximumValue() const override
    {
        double n = 0;
        return shown(n) ? QVariant(bar()->value() + n - bar()->minimum()) : QVariant(bar()->maximum());
    }
    QVariant minimumValue() const override
    {
        double n = 0;
        return shown(n) ? QVariant(bar()->value() + n - bar()->maximum()) : QVariant(bar()->minimum());
    }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    // The number the bar's box shows, when it has one.
    bool shown(double& n) const
    {
        const QLineEdit* box = shownIn(bar());
        bool ok = false;
        n = box ? QLocale::c().toDouble(box->text().trimmed(), &ok) : 0;
        return ok;
    }
};

// A child window. Qt's own interface names it by its caption alone, so a window whose caption
// stays empty by design (a test screen) would have no name: it is named by its heading then.
class ChildWindowAccessible final : public QAccessibleWidget {
public:
    explicit ChildWindowAccessible(QMdiSubWindow* sub) : QAccessibleWidget(sub, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        QString title = widget()->windowTitle();
        title.remove(QStringLiteral("[*]"));
        if (!title.trimmed().isEmpty())
            return title;
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        const auto* sub = static_cast<QMdiSubWindow*>(widget());
        return sub->widget() ? sub->widget()->accessibleName() : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* sub = static_cast<QMdiSubWindow*>(widget());
        s.active = sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub;
        s.movable = true;
        s.sizeable = !sub->isMaximized() && sub->minimumSize() != sub->maximumSize();
        return s;
    }
};

QAccessibleInterface* screenReaderAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("QComboBox"))
        if (auto* list = qobject_cast<QComboBox*>(object))
            return new ListAccessible(list);
    if (className == QLatin1String("QScrollBar"))
        if (auto* bar = qobject_cast<QScrollBar*>(object))
            return new BarAccessible(bar);
    if (className == QLatin1String("QMdiSubWindow"))
        if (auto* sub = qobject_cast<QMdiSubWindow*>(object))
            return new ChildWindowAccessible(sub);
    return nullptr;
}

} // namespace

void installScreenReaderRules()
{
    static const bool installed = (QAccessible::installFactory(screenReaderAccessible), true);
    Q_UNUSED(installed);
}

QLabel* captionList(QComboBox* list, const QString& caption)
{
    QWidget* parent = list->parentWidget();
    if (!parent)
        return nullptr;
    // The reader finds a caption among the list's siblings only.
    for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == list)
            return label;
    auto* label = new QLabel(caption, parent);
    if (!list->objectName().isEmpty())
        label->setObjectName(list->objectName() + QStringLiteral("Caption"));
    label->setBuddy(list);
    label->hide();
    return label;
}

void captionFileDialogLists(QFileDialog& dialog)
{
    for (const char* name : {"lookIn", "fileType"}) {
        auto* label = dialog.findChild<QLabel*>(QLatin1String(name) + QLatin1String("Label"));
        auto* list = dialog.findChild<QComboBox*>(QLatin1String(name) + QLatin1String("Combo"));
        if (label && list && !label->buddy() && label->parentWidget() == list->parentWidget())
            label->setBuddy(list);
    }
}

void nameBar(QAbstractSlider* bar, const QString& name, QLineEdit* shown)
{
    bar->setAccessibleName(name);
    bar->setProperty(ShownIn, QVariant::fromValue<QObject*>(shown));
    // The bar tells its own moves before its box follows them; a box that changes tells again.
    QObject::connect(shown, &QLineEdit::textChanged, bar, [bar] {
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent changed(bar, QAccessible::queryAccessibleInterface(bar)->valueInterface()->currentValue());
        QAccessible::updateAccessibility(&changed);
    });
}

QString captionName(const QString& caption)
{
    QString name;
    for (qsizetype k = 0; k < caption.size(); ++k) {
        // "&&" is a plain '&'; a lone '&' marks the access key.
        if (caption[k] == u'&' && k + 1 < caption.size())
            ++k;
        name += caption[k];
    }
    name = name.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

QString plainText(const QString& text)
{
    if (!text.contains(u'<') && !text.contains(u'&'))
        return text;
    return QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
}

void bringIntoView(QWidget* w)
{
    if (!w)
        return;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(p)) {
            if (scroll->widget() && scroll->widget()->isAncestorOf(w))
                scroll->ensureWidgetVisible(w, 0, 0);
        } else if (auto* area = qobject_cast<QMdiArea*>(p)) {
            // The area scrolls its child windows by its bars: move each bar by what the control
            // lies beyond the visible part (its start first when it is larger than the part).
            QWidget* view = area->viewport();
            const QRect r(w->mapTo(view, QPoint(0, 0)), w->size());
            const QRect seen = view->rect();
            const auto shift = [](int low, int high, int seenLow, int seenHigh) {
                if (low < seenLow)
                    return low - seenLow;
                if (high > seenHigh)
                    return qMin(high - seenHigh, low - seenLow);
                return 0;
            };
            if (const int dx = shift(r.left(), r.right(), seen.left(), seen.right()))
                area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() + dx);
            if (const int dy = shift(r.top(), r.bottom(), seen.top(), seen.bottom()))
                area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + dy);
        }
    }
}

} // namespace lx
