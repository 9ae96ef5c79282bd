/*
 * Entry window of the direct shear simulation. Its two buttons bring forward the single assembly
 * form or the single parametric study dialog, Cancel unloads this window, and Help opens the
 * simulation's help topic. The constructor lays out the controls in twips, connects the four
 * clicks and then runs Form_Load.
 */
#include "directshear/dlgDirectShear.h"

#include "directshear/dlgDSParamStudy.h"
#include "directshear/frmDirectShear.h"

#include "app/ChildWindows.h"
#include "app/FrameAssets.h"
#include "app/basHTMLHelp.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/FormRegistry.h"

#include <QGroupBox>
#include <QPushButton>

dlgDirectShear::dlgDirectShear()
{
    setWindowTitle(QStringLiteral("Direct Shear Test"));
    setFont(lx::formFont(QStringLiteral("MS Sans Serif"), 8.25));
    fraTestOption = lx::twControl<QGroupBox>(this, "fraTestOption", 150, 100, 4875, 1425, QString());
    // The two commands are read as the column they stand in, before Cancel and Help beside them.
    auto* commands = lx::twControl<QWidget>(fraTestOption, "commands", 210, 250, 2970, 1030);
    cmdTesting = lx::twButton(commands, QStringLiteral("Assembly and Shearing"), QString(), 0, 0, 2970, 460);
    cmdParamStudy = lx::twButton(commands, QStringLiteral("Parametric Study"), QString(), 0, 570, 2970, 460);
    CancelButton = lx::twButton(fraTestOption, QStringLiteral("Cancel"), QStringLiteral("Exit & Go Back, Press F1 for Help"),
                                3345, 250, 1320, 460);
    cmdHelp = lx::twButton(fraTestOption, QStringLiteral("Help"), QString(), 3345, 820, 1320, 460);

    connect(cmdTesting, &QPushButton::clicked, this, &dlgDirectShear::cmdTesting_Click);
    connect(cmdParamStudy, &QPushButton::clicked, this, &dlgDirectShear::cmdParamStudy_Click);
    connect(CancelButton, &QPushButton::clicked, this, &dlgDirectShear::CancelButton_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &dlgDirectShear::cmdHelp_Click);

    lx::MakeChild(this, 5300, 2100, true);
    Form_Load();
}

void dlgDirectShear::Form_Load() { lx::setLoamixIcon(this); }

// SingleInstance hands back the same form on repeated clicks rather than a new one each time.
void dlgDirectShear::cmdTesting_Click() { lx::ShowInFront(&lx::SingleInstance<frmDirectShear>::get()); }

// The same applies to the study dialog, which removes itself from SingleInstance when it goes.
void dlgDirectShear::cmdParamStudy_Click() { lx::ShowInFront(&lx::SingleInstance<dlgDSParamStudy>::get()); }

void dlgDirectShear::CancelButton_Click() { lx::UnloadLater(this); }

void dlgDirectShear::cmdHelp_Click() { ShowHelpTopic(1, QStringLiteral("html/Simulations/SimDirectShear.htm")); }
