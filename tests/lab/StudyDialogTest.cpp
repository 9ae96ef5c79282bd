// The kit's study dialog: its commands stand where the family places them, with their tips,
// after the family's own controls in the order a screen reader reads them, and Help shows the
// family's topic.
#include "lab/StudyDialog.h"

#include "lab/ReportWindow.h"
#include "platform/Geometry.h"
#include "tests/common/FrameTest.h"

#include <QAccessible>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The smallest study a family could write: a soil list and the commands.
class SoilListStudy : public lx::StudyDialog {
public:
    SoilListStudy()
        : lx::StudyDialog({.activity = lx::activities::DirectShearStudy, .helpTopic = QStringLiteral("html/Kit.htm")}, {})
    {
        soils = new QComboBox(this);
        soils->setAccessibleName(QStringLiteral("Soil"));
        addCommands({.create = {120, 600, 1695, 375},
                     .cancel = {1935, 600, 1215, 375},
                     .help = {3270, 600, 1215, 375},
                     .cancelTip = QStringLiteral("Go Back")});
    }
    lx::ReportWindow* cmdCreate_Click() override { return nullptr; }

    QComboBox* soils;
};

class StudyDialogTest : public lx::testing::FrameTest {};

TEST_F(StudyDialogTest, TheCommandsStandAtTheirPlacesAfterTheFamilysControls)
{
    SoilListStudy d;
    EXPECT_EQ(d.cmdCreate->geometry(), lx::twRect(120, 600, 1695, 375));
    EXPECT_EQ(d.cmdHelp->geometry(), lx::twRect(3270, 600, 1215, 375));
    EXPECT_EQ(d.cmdCancel->toolTip(), "Go Back");
    EXPECT_EQ(d.cmdCreate->toolTip(), "");

    QStringList read;
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&d);
    for (int k = 0; k < dialog->childCount(); ++k)
        read << dialog->child(k)->text(QAccessible::Name);
    EXPECT_EQ(read, (QStringList{"Soil", "Create Report", "Close", "Help"}));

    d.cmdHelp->click();
    ASSERT_EQ(scripted.help->shown.size(), 1u);
    EXPECT_EQ(scripted.help->shown[0].topic, "html/Kit.htm");
}

} // namespace
