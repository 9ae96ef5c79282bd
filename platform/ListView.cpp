/*
 * Makes a QTreeWidget act as a flat report list. Columns are added one at a time with a key, a
 * header text, a width in twips and an alignment. Each line is a top-level item: column 0 holds
 * its text and, under Qt::UserRole, its key. The keys and alignments vectors grow with the
 * columns, and a line takes only the alignments of columns that exist when it is added. Lines are
 * addressed by their top-level row number. Scrolling is held back while the keyboard is in the
 * list.
 */
#include "ListView.h"

#include "Geometry.h"

#include <QFocusEvent>
#include <QHeaderView>

namespace lx {

ListView::ListView(QWidget* parent) : QTreeWidget(parent)
{
    // Items are never nested, so no branch gutter is drawn at the left.
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The list starts with no columns; addColumn raises the count one at a time.
    setColumnCount(0);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

int ListView::addColumn(const QString& key, const QString& text, double widthTwips, int alignment)
{
    // The new column's index is the number of keys so far: the first column gets 0, the third gets
    // 2, matching its place in keys, in alignments and in the tree.
    const int index = int(keys.size());
    keys << key;
    // Any alignment other than 1 or 2 falls back to left; 5, for example, gives left alignment.
    const Qt::Alignment a = alignment == lvwColumnRight    ? Qt::AlignRight | Qt::AlignVCenter
                            : alignment == lvwColumnCenter ? Qt::AlignHCenter | Qt::AlignVCenter
                                                           : Qt::AlignLeft | Qt::AlignVCenter;
    alignments.push_back(a);
    setColumnCount(index + 1);
    QTreeWidgetItem* h = headerItem();
    h->setText(index, text);
    h->setTextAlignment(index, a);
    setColumnWidth(index, tw(widthTwips));
    return index;
}

void ListView::clearColumns()
{
    // The lines go with the columns, since their alignments were set for the old columns.
    clear();
    keys.clear();
    alignments.clear();
    setColumnCount(0);
}

int ListView::addLine(const QString& text, const QStringList& subItems, const QString& toolTip)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    if (!toolTip.isEmpty())
        item->setToolTip(0, toolTip);
    // subItems[0] goes to column 1, so a text with two sub-items fills columns 0 to 2.
    for (qsizetype i = 0; i < subItems.size(); ++i)
        item->setText(int(i) + 1, subItems[i]);
    // Every column that exists gets its alignment, including columns this line leaves empty.
    for (int c = 0; c < int(alignments.size()); ++c)
        item->setTextAlignment(c, alignments[size_t(c)]);
    addTopLevelItem(item);
    // The item is appended last, so its index is the count less one.
    return topLevelItemCount() - 1;
}

void ListView::setSubItem(int line, int subItem, const QString& text, const QString& toolTip)
{
    // An out-of-range line gives a null item from topLevelItem, and nothing changes.
    if (QTreeWidgetItem* item = topLevelItem(line)) {
        item->setText(subItem, text);
        // An empty tool tip leaves any earlier tool tip of the cell in place.
        if (!toolTip.isEmpty())
            item->setToolTip(subItem, toolTip);
    }
}

QString ListView::cellText(int line, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(line);
    return item ? item->text(column) : QString();
}

void ListView::setLineKey(int line, const QString& key)
{
    // The key rides on column 0 under Qt::UserRole; lineKey reads it back, giving an empty string
    // for an unknown line.
    if (QTreeWidgetItem* item = topLevelItem(line))
        item->setData(0, Qt::UserRole, key);
}

QString ListView::lineKey(int line) const
{
    const QTreeWidgetItem* item = topLevelItem(line);
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

void ListView::ensureLineVisible(int line)
{
    // A list the keyboard is in keeps the line it is on in view: a student reading it is not
    // carried off to each new line.
    if (hasFocus() && currentIndex().isValid())
        return;
    if (QTreeWidgetItem* item = topLevelItem(line))
        scrollToItem(item);
}

QRect ListView::visualRect(const QModelIndex& index) const
{
    const QRect r = QTreeWidget::visualRect(index);
    // A row partly in view keeps its full rectangle; only a row wholly outside the viewport
    // becomes empty.
    return r.intersects(viewport()->rect()) ? r : QRect();
}

void ListView::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    // Entering by a click does not scroll, since the click lands on a line already in view.
    if (event->reason() != Qt::MouseFocusReason && currentIndex().isValid())
        scrollTo(currentIndex());
}

} // namespace lx
