// What a screen reader hears of the shared controls: a list by its entry with its caption
// beside, a caption and a marked-up text in plain words, a control that takes the focus
// scrolled into view.
#include "platform/Accessible.h"
#include "platform/Keyboard.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QLineEdit>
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
    } captions[] = {{"&Soil Type:", "Soil Type"},
                    {"Confining Pressure (kPa):", "Confining Pressure (kPa)"},
                    {"Save && exit", "Save & exit"},
                    {"  Name  ", "Name"},
                    {"", ""}};
    for (const auto& c : captions)
        EXPECT_EQ(lx::captionName(QString::fromUtf8(c.caption)), QString::fromUtf8(c.name)) << c.caption;
    EXPECT_EQ(lx::plainText(QStringLiteral("<i>\u03C4</i><sub>oct</sub> (kPa)")), QStringLiteral("\u03C4oct (kPa)"));
    EXPECT_EQ(lx::plainText(QStringLiteral("a &lt; b")), QStringLiteral("a < b"));
    EXPECT_EQ(lx::plainText(QStringLiteral("Exit & Go Back")), QStringLiteral("Exit & Go Back"));
}

// As this desktop's bus names a list: by the entry it shows, else its prompt, else its caption;
// the caption is the label it is the buddy of, one never shown where the window has none.
TEST(ScreenReader, AListIsNamedByTheEntryItShowsWithItsCaptionBeside)
{
    lx::installKeyboardRules();
    QWidget form;
    auto* caption = new QLabel(QStringLiteral("&Confining Stress (kPa):"), &form);
    auto* labelled = new QComboBox(&form);
    labelled->addItems({QStringLiteral("100"), QStringLiteral("400")});
    caption->setBuddy(labelled);
    auto* soils = new QComboBox(&form);
    soils->addItem(QStringLiteral("Chattahoochee river sand"));
    soils->setPlaceholderText(QStringLiteral("Select Soil Type"));
    soils->setCurrentIndex(-1);
    QLabel* unseen = lx::captionList(soils, QStringLiteral("Soil"));
    auto* bare = new QComboBox(&form);
    bare->addItem(QStringLiteral("0.1"));
    bare->setCurrentIndex(-1);
    lx::captionList(bare, QStringLiteral("b - Value"));
    form.show();
    labelled->setCurrentIndex(1);
    EXPECT_EQ(said(labelled), QStringLiteral("400"));
    EXPECT_EQ(said(labelled, QAccessible::Value), QStringLiteral("400"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(labelled)->role(), QAccessible::ComboBox);
    const auto captionsOf = [](QComboBox* list) {
        QStringList out;
        for (const auto& [label, relation] : QAccessible::queryAccessibleInterface(list)->relations(QAccessible::Label))
            out << label->text(QAccessible::Name);
        return out;
    };
    EXPECT_EQ(captionsOf(labelled), QStringList{QStringLiteral("Confining Stress (kPa):")});
    // A list a label already captions gets no second caption.
    EXPECT_EQ(lx::captionList(labelled, QStringLiteral("Other")), caption);

    // The prompt until an entry is chosen; the caption, unseen, all along.
    EXPECT_EQ(said(soils), QStringLiteral("Select Soil Type"));
    EXPECT_EQ(said(soils, QAccessible::Value), QString());
    ASSERT_TRUE(unseen);
    EXPECT_FALSE(unseen->isVisible());
    EXPECT_EQ(captionsOf(soils), QStringList{QStringLiteral("Soil")});
    soils->setCurrentIndex(0);
    EXPECT_EQ(said(soils), QStringLiteral("Chattahoochee river sand"));
    // No entry and no prompt: the caption.
    EXPECT_EQ(said(bare), QStringLiteral("b - Value"));
    // Its press opens the list, which is its child.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(labelled);
    ASSERT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->object(), labelled->view());
    list->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(labelled->view()->isVisible());
    labelled->hidePopup();
}

// A bar that sets a box's number is heard by its name with that number, in the box's terms
// (the number rises as the position falls); any other bar keeps its position as its value.
TEST(ScreenReader, ABarIsHeardWithTheNumberItsBoxShows)
{
    lx::installKeyboardRules();
    QWidget form;
    auto* box = new QLineEdit(&form);
    auto* bar = new QScrollBar(Qt::Vertical, &form);
    bar->setRange(0, 1000);
    bar->setSingleStep(10);
    bar->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(bar, &QScrollBar::valueChanged, box, [box](int v) { box->setText(QString::number(1000 - v)); });
    lx::nameBar(bar, QStringLiteral("Back pressure"), box);
    auto* plain = new QScrollBar(Qt::Vertical, &form);
    plain->move(40, 0);
    form.show();
    bar->setValue(980);
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(bar);
    EXPECT_EQ(heard->role(), QAccessible::ScrollBar);
    EXPECT_EQ(said(bar), QStringLiteral("Back pressure"));
    EXPECT_EQ(said(bar, QAccessible::Value), QStringLiteral("20"));
    QAccessibleValueInterface* value = heard->valueInterface();
    ASSERT_TRUE(value);
    EXPECT_EQ(value->currentValue().toDouble(), 20);
    EXPECT_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_EQ(value->maximumValue().toDouble(), 1000);
    EXPECT_EQ(value->minimumStepSize().toInt(), 10);
    value->setCurrentValue(50);
    EXPECT_EQ(bar->value(), 950);
    EXPECT_EQ(box->text(), QStringLiteral("50"));

    plain->setValue(30);
    EXPECT_EQ(said(plain, QAccessible::Value), QStringLiteral("30"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(plain)->valueInterface()->currentValue().toInt(), 30);

    // The bar with the focus shows it by a frame round it.
    QApplication::setActiveWindow(&form);
    bar->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QList<QFocusFrame*> frames = form.findChildren<QFocusFrame*>();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.front()->widget(), bar);
    EXPECT_TRUE(frames.front()->isVisible());
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(frames.front()->isVisible());
}

TEST(ScreenReader, AChildWindowWithoutACaptionIsNamedByItsHeading)
{
    lx::installScreenReaderRules(); // before the window, as the program does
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

    QMdiArea area; // scrolled by its bars, as the main window's is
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
