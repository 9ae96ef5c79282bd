#include "platform/Keyboard.h"
#include "platform/ListView.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace lx;

TEST(ListViewTest, KeyedColumnsInTwipsAndLinesWithSubItems)
{
    ListView lv;
    EXPECT_EQ(lv.addColumn(QStringLiteral("No"), QStringLiteral("No."), 600), 0);
    EXPECT_EQ(lv.addColumn(QStringLiteral("Strain"), QStringLiteral("Axial Strain (%)"), 1500, ListView::lvwColumnRight), 1);
    EXPECT_EQ(lv.columnIndex(QStringLiteral("Strain")), 1);
    EXPECT_EQ(lv.columnIndex(QStringLiteral("missing")), -1);
    EXPECT_EQ(lv.columnWidth(0), 40);
    EXPECT_EQ(lv.columnWidth(1), 100);
    EXPECT_EQ(lv.headerItem()->text(1), u"Axial Strain (%)");

    EXPECT_EQ(lv.addLine(QStringLiteral("1"), {QStringLiteral("0.5")}, QStringLiteral("first point")), 0);
    lv.addLine(QStringLiteral("2"));
    lv.setSubItem(1, 1, QStringLiteral("1.0"), QStringLiteral("tip"));
    EXPECT_EQ(lv.lineCount(), 2);
    EXPECT_EQ(lv.cellText(0, 1), u"0.5");
    EXPECT_EQ(lv.cellText(1, 1), u"1.0");
    EXPECT_EQ(lv.topLevelItem(0)->toolTip(0), u"first point");
    EXPECT_EQ(lv.topLevelItem(1)->toolTip(1), u"tip");
    EXPECT_EQ(lv.topLevelItem(0)->textAlignment(1) & Qt::AlignRight, Qt::AlignRight);
    EXPECT_TRUE(lv.cellText(5, 0).isEmpty());
    lv.clearLines();
    EXPECT_EQ(lv.lineCount(), 0);
    EXPECT_EQ(lv.columnCount(), 2);
}

namespace {

// Whether a screen reader is told the cell of line is showing.
bool toldShowing(ListView& lv, int line)
{
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&lv);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(line, 0) : nullptr;
    return cell && !cell->state().invisible;
}

} // namespace

// A replay list shows its end as points come in. The keyboard entering it lands on the first
// line, which is scrolled into view; lines scrolled up under the header are not showing.
TEST(ListViewTest, TheKeyboardsLineIsInViewAndLinesUnderTheHeaderAreNotShowing)
{
    lx::installKeyboardRules();
    QWidget form;
    form.resize(300, 300);
    auto* before = new QPushButton(QStringLiteral("Close"), &form);
    before->setGeometry(10, 10, 80, 24);
    auto* lv = new ListView(&form);
    lv->setGeometry(10, 50, 260, 200);
    lv->addColumn(QStringLiteral("No"), QStringLiteral("No."), 600);
    lv->addColumn(QStringLiteral("Value"), QStringLiteral("Value"), 1500);
    for (int k = 1; k <= 80; ++k)
        lv->ensureLineVisible(lv->addLine(QString::number(k), {QString::number(k * 0.5)}));
    form.show();
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowActive(&form))
        GTEST_SKIP() << "no active window on this platform";
    const auto inView = [lv](int line) {
        const QRect r = lv->visualRect(lv->model()->index(line, 0));
        return !r.isEmpty() && lv->viewport()->rect().contains(r);
    };
    ASSERT_TRUE(inView(79));
    ASSERT_FALSE(inView(0));
    // The line just above the first shown lies under the header: not showing.
    const int top = lv->indexAt(QPoint(1, 1)).row();
    ASSERT_GT(top, 0);
    EXPECT_TRUE(toldShowing(*lv, top));
    EXPECT_FALSE(toldShowing(*lv, top - 1));
    EXPECT_FALSE(toldShowing(*lv, 0));

    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), lv);
    EXPECT_EQ(lv->currentIndex().row(), 0);
    EXPECT_TRUE(inView(0));
    EXPECT_TRUE(toldShowing(*lv, 0));
    // Down walks on from there, in view; a line the replay adds does not carry it off.
    QTest::keyClick(lv, Qt::Key_Down);
    EXPECT_EQ(lv->currentIndex().row(), 1);
    EXPECT_TRUE(inView(1));
    lv->ensureLineVisible(lv->addLine(QStringLiteral("81")));
    EXPECT_TRUE(inView(1));
    EXPECT_FALSE(inView(80));
    // Once the keyboard has left, the next line is scrolled into view again.
    before->setFocus();
    lv->ensureLineVisible(lv->addLine(QStringLiteral("82")));
    EXPECT_TRUE(inView(81));
}
