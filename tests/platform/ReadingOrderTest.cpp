// The keyboard's order on small made-up forms: the reading order Tab walks, Qt's focus chain
// put in that order when the form shows, the first control taking the focus from the frame,
// and a control that hides itself handing the focus to what it brought up.
#include "platform/Keyboard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QLineEdit* box(QWidget* parent, const char* name, QRect at)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(at);
    return b;
}

QStringList names(const QList<QWidget*>& widgets)
{
    QStringList out;
    for (const QWidget* w : widgets)
        out << w->objectName();
    return out;
}

void drain()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

// Made in an order unlike the screen's: two groups side by side, a row whose right box stands
// a pixel higher and whose button is taller, and a wide picture beside a group that starts a
// little higher up.
struct Form {
    QWidget form;
    Form()
    {
        form.resize(640, 480);
        auto* right = new QGroupBox(QStringLiteral("Right"), &form);
        right->setGeometry(320, 10, 300, 120);
        box(right, "rightTop", {10, 30, 100, 22});
        box(right, "rightBottom", {10, 70, 100, 22});
        auto* left = new QGroupBox(QStringLiteral("Left"), &form);
        left->setGeometry(10, 10, 300, 120);
        box(left, "leftBottom", {10, 70, 100, 22});
        box(left, "leftTop", {10, 30, 100, 22});
        auto* ok = new QPushButton(QStringLiteral("OK"), &form);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setGeometry(240, 148, 80, 30);
        box(&form, "rowRight", {120, 150, 100, 22});
        box(&form, "rowLeft", {10, 151, 100, 22});
        auto* group = new QGroupBox(QStringLiteral("Beside"), &form);
        group->setGeometry(320, 200, 300, 260);
        box(group, "besideBox", {10, 30, 100, 22});
        auto* picture = new QWidget(&form);
        picture->setGeometry(10, 216, 300, 240);
        box(picture, "inPicture", {10, 10, 100, 22});
    }
};

const QStringList ReadingOrder{"leftTop",  "leftBottom", "rightTop",  "rightBottom", "rowLeft",
                               "rowRight", "ok",         "inPicture", "besideBox"};

} // namespace

TEST(ReadingOrder, AGroupIsOneBlockRowsHaveHalfALineOfToleranceAndBlocksSideBySideShareARow)
{
    lx::installKeyboardRules();
    Form f;
    f.form.show();
    EXPECT_EQ(names(lx::tabStops(&f.form)), ReadingOrder);
    // Qt's own chain, which gives a window its first focus, follows the same order.
    QStringList chain;
    for (QWidget* c = f.form.findChild<QWidget*>(QStringLiteral("leftTop")); chain.size() < ReadingOrder.size();
         c = c->nextInFocusChain())
        if (c->focusPolicy() & Qt::TabFocus)
            chain << c->objectName();
    EXPECT_EQ(chain, ReadingOrder);
}

TEST(ReadingOrder, TabAndShiftTabWalkIt)
{
    lx::installKeyboardRules();
    Form f;
    f.form.show();
    QApplication::setActiveWindow(&f.form);
    if (!QTest::qWaitForWindowActive(&f.form))
        GTEST_SKIP() << "no active window on this platform";
    QWidget* first = f.form.findChild<QWidget*>(ReadingOrder.front());
    first->setFocus();
    QStringList walk{first->objectName()};
    for (int k = 1; k < ReadingOrder.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walk, ReadingOrder);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), ReadingOrder.back());
}

// A window that puts the focus on itself gives it to its first control; a control that hides
// itself with the focus gives it to the control that came up with its going, not to the next.
TEST(ReadingOrder, TheFocusLeavesTheFrameAndFollowsWhatAHiddenControlBroughtUp)
{
    lx::installKeyboardRules();
    QWidget form;
    form.resize(300, 200);
    auto* list = new QComboBox(&form);
    list->setObjectName(QStringLiteral("list"));
    list->setGeometry(10, 10, 150, 24);
    list->setEnabled(false);
    auto* skip = new QPushButton(QStringLiteral("Skip"), &form);
    skip->setGeometry(10, 100, 80, 30);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &form);
    cancel->setGeometry(100, 100, 80, 30);
    QObject::connect(skip, &QPushButton::clicked, [&] {
        skip->hide();
        list->setEnabled(true);
    });
    form.show();
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowActive(&form))
        GTEST_SKIP() << "no active window on this platform";
    form.setFocus();
    drain();
    EXPECT_EQ(QApplication::focusWidget(), skip);

    QTest::keyClick(skip, Qt::Key_Return);
    drain();
    EXPECT_TRUE(skip->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), list);

    // With nothing brought up, the next control keeps it.
    skip->show();
    skip->setFocus();
    list->setEnabled(true);
    QObject::disconnect(skip, nullptr, nullptr, nullptr);
    QObject::connect(skip, &QPushButton::clicked, skip, &QWidget::hide);
    QTest::keyClick(skip, Qt::Key_Return);
    drain();
    EXPECT_EQ(QApplication::focusWidget(), cancel);
}

// A button that disables itself with the focus hands it to its neighbour in its group, the one
// before it first, never to the command Qt's chain has next (made after it, as a screen's
// Export Data is): one more Enter presses nothing that opens a dialog.
TEST(ReadingOrder, AButtonDisabledUnderTheFocusHandsItToItsNeighbour)
{
    lx::installKeyboardRules();
    QWidget form;
    form.resize(400, 300);
    auto* chart = new QWidget(&form);
    chart->setGeometry(200, 10, 190, 200);
    auto* previous = new QPushButton(QStringLiteral("Previous"), chart);
    previous->setGeometry(10, 10, 80, 24);
    auto* next = new QPushButton(QStringLiteral("Next"), chart);
    next->setGeometry(100, 10, 80, 24);
    auto* exportData = new QPushButton(QStringLiteral("Export Data"), &form);
    exportData->setGeometry(10, 10, 120, 24);
    QObject::connect(next, &QPushButton::clicked, next, [next] { next->setEnabled(false); });
    QObject::connect(previous, &QPushButton::clicked, previous, [previous] { previous->setEnabled(false); });
    int exports = 0;
    QObject::connect(exportData, &QPushButton::clicked, exportData, [&exports] { ++exports; });
    form.show();
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowActive(&form))
        GTEST_SKIP() << "no active window on this platform";
    const struct {
        QPushButton* pressed;
        QPushButton* then; // where the focus goes
    } cases[] = {{next, previous}, {previous, next}};
    for (const auto& c : cases) {
        previous->setEnabled(true);
        next->setEnabled(true);
        c.pressed->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.pressed, Qt::Key_Return);
        EXPECT_FALSE(c.pressed->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), c.then) << c.pressed->text().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        drain();
        EXPECT_EQ(exports, 0) << c.pressed->text().toStdString();
    }
    // On the form itself its group is its row: the command read before it, above, is no
    // neighbour; the one after it in its row is.
    auto* close = new QPushButton(QStringLiteral("Close"), &form);
    close->setGeometry(10, 250, 80, 24);
    auto* help = new QPushButton(QStringLiteral("Help"), &form);
    help->setGeometry(100, 250, 80, 24);
    help->show();
    close->show();
    QObject::connect(close, &QPushButton::clicked, close, [close] { close->setEnabled(false); });
    close->setFocus(Qt::TabFocusReason);
    QTest::keyClick(close, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), help);
    // Alone in its group, it leaves the focus where Qt puts it.
    previous->setEnabled(false);
    next->setEnabled(true);
    next->setFocus(Qt::TabFocusReason);
    next->setEnabled(false);
    EXPECT_NE(QApplication::focusWidget(), next);
}

// A frame reaching further down than the picture beside it is read after the picture's
// buttons under it (down to the frame's bottom); a row under both comes last.
TEST(ReadingOrder, AColumnLeftOfATallFrameIsReadFirst)
{
    lx::installKeyboardRules();
    QWidget form;
    form.resize(640, 520);
    auto* frame = new QGroupBox(QStringLiteral("Soil"), &form);
    frame->setGeometry(400, 10, 220, 440);
    box(frame, "soil", {10, 30, 150, 22});
    box(frame, "value", {10, 70, 150, 22});
    auto* picture = new QWidget(&form);
    picture->setGeometry(10, 20, 380, 380);
    box(picture, "inPicture", {10, 10, 100, 22});
    box(&form, "next", {120, 410, 100, 22});
    box(&form, "previous", {10, 410, 100, 22});
    box(&form, "cancel", {10, 470, 100, 22});
    form.show();
    EXPECT_EQ(names(lx::tabStops(&form)), (QStringList{"inPicture", "previous", "next", "soil", "value", "cancel"}));
}

// A list that drops down shows its current entry highlighted, and the first Down goes to the
// entry after it; a prompt list with nothing chosen highlights none, and Down goes to the first.
TEST(ReadingOrder, AListDroppedDownHighlightsItsEntrySoDownSkipsNone)
{
    lx::installKeyboardRules();
    QWidget form;
    form.resize(300, 200);
    auto* list = new QComboBox(&form);
    list->setGeometry(10, 10, 150, 24);
    list->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four")});
    form.show();
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowActive(&form))
        GTEST_SKIP() << "no active window on this platform";
    struct Case {
        int current;
        int highlighted; // -1: none
        int afterDown;
    };
    for (const Case& c : {Case{2, 2, 3}, Case{0, 0, 1}, Case{-1, -1, 0}}) {
        list->setCurrentIndex(c.current);
        list->setFocus();
        list->showPopup();
        drain();
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(view->isVisible());
        const QModelIndexList selected = view->selectionModel()->selectedIndexes();
        EXPECT_EQ(selected.isEmpty() ? -1 : selected.front().row(), c.highlighted) << c.current;
        EXPECT_EQ(view->currentIndex().row(), c.highlighted) << c.current;
        QTest::keyClick(view, Qt::Key_Down);
        EXPECT_EQ(view->currentIndex().row(), c.afterDown) << c.current;
        QTest::keyClick(view, Qt::Key_Escape);
        drain();
    }
}
