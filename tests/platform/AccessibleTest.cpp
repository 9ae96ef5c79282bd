// What a screen reader hears of the shared controls: a list by its caption with its entry as
// the value, a caption and a marked-up text in plain words, a control that takes the focus
// scrolled into view.
#include "platform/Accessible.h"
#include "platform/Keyboard.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QAbstractItemView>

#include <gtest/gtest.h>

namespace {

QString said(QObject* o, QAccessible::Text what = QAccessible::Name)
{
    return QAccessible::queryAccessibleInterface(o)->text(what);
}

TEST(ScreenReader, CaptionsAndMarkupAreSaidInPlainWords)
{
    const struct {
        const char* caption;
        const char* name;
    } captions[] = {{"&Soil Type:", "Soil Type"}, {"Confining Pressure (kPa):", "Confining Pressure (kPa)"},
                    {"Save && exit", "Save & exit"}, {"  Name  ", "Name"}, {"", ""}};
    for (const auto& c : captions)
        EXPECT_EQ(lx::captionName(QString::fromUtf8(c.caption)), QString::fromUtf8(c.name)) << c.caption;
    EXPECT_EQ(lx::plainText(QStringLiteral("<i>\u03C4</i><sub>oct</sub> (kPa)")), QStringLiteral("\u03C4oct (kPa)"));
    EXPECT_EQ(lx::plainText(QStringLiteral("a &lt; b")), QStringLiteral("a < b"));
    EXPECT_EQ(lx::plainText(QStringLiteral("Exit & Go Back")), QStringLiteral("Exit & Go Back"));
}

TEST(ScreenReader, AListIsNamedByItsCaptionWithItsEntryAsValue)
{
    lx::installKeyboardRules();
    QWidget form;
    auto* caption = new QLabel(QStringLiteral("&Confining Stress (kPa):"), &form);
    auto* labelled = new QComboBox(&form);
    labelled->addItems({QStringLiteral("100"), QStringLiteral("400")});
    caption->setBuddy(labelled);
    auto* named = new QComboBox(&form);
    named->addItem(QStringLiteral("Chattahoochee river sand"));
    named->setAccessibleName(QStringLiteral("Soil"));
    auto* bare = new QComboBox(&form);
    bare->addItem(QStringLiteral("0.1"));
    form.show();
    labelled->setCurrentIndex(1);
    EXPECT_EQ(said(labelled), QStringLiteral("Confining Stress (kPa)"));
    EXPECT_EQ(said(labelled, QAccessible::Value), QStringLiteral("400"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(labelled)->role(), QAccessible::ComboBox);
    EXPECT_EQ(said(named), QStringLiteral("Soil"));
    EXPECT_EQ(said(named, QAccessible::Value), QStringLiteral("Chattahoochee river sand"));
    // Nothing labels it: no name, never its entry.
    EXPECT_EQ(said(bare), QString());
    // Its press opens the list, which is its child.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(labelled);
    ASSERT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->object(), labelled->view());
    list->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(labelled->view()->isVisible());
    labelled->hidePopup();
}

TEST(ScreenReader, AChildWindowWithoutACaptionIsNamedByItsHeading)
{
    lx::installScreenReaderRules();   // before the window, as the program does
    QMdiArea area;
    auto* screen = new QWidget;
    screen->setAccessibleName(QStringLiteral("CIDC test: Ottawa sand"));
    QMdiSubWindow* sub = area.addSubWindow(screen);
    sub->setAccessibleName(screen->accessibleName());
    area.show();
    EXPECT_EQ(said(sub), QStringLiteral("CIDC test: Ottawa sand"));
    sub->setWindowTitle(QStringLiteral("Quiz - 502"));
    EXPECT_EQ(said(sub), QStringLiteral("Quiz - 502"));
}

// A control past the edge of a scroll area, or of the child area, comes into view with the focus.
TEST(ScreenReader, AFocusedControlIsScrolledIntoView)
{
    lx::installKeyboardRules();
    QWidget top;
    top.resize(300, 200);
    auto* scroll = new QScrollArea(&top);
    scroll->setGeometry(0, 0, 300, 200);
    auto* page = new QWidget;
    page->resize(280, 1000);
    auto* far = new QPushButton(QStringLiteral("Far"), page);
    far->move(10, 900);
    scroll->setWidget(page);
    top.show();
    QApplication::setActiveWindow(&top);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
    far->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QRect at(far->mapTo(scroll->viewport(), QPoint(0, 0)), far->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(at));

    QMdiArea area;   // scrolled by its bars, as the main window's is
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.resize(300, 200);
    auto* wide = new QWidget;
    wide->setFixedSize(700, 150);
    new QPushButton(QStringLiteral("Left"), wide);
    auto* right = new QPushButton(QStringLiteral("Right"), wide);
    right->setGeometry(620, 20, 60, 30);
    QMdiSubWindow* sub = area.addSubWindow(wide);
    area.show();
    area.setActiveSubWindow(sub);
    QApplication::setActiveWindow(&area);
    const auto seen = [&] {
        return area.viewport()->rect().contains(QRect(right->mapTo(area.viewport(), QPoint(0, 0)), right->size()));
    };
    sub->move(0, 0);
    QApplication::processEvents();
    EXPECT_FALSE(seen());
    right->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(seen());
}

} // namespace
