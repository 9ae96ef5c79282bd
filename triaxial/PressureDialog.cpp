/*
 * Provides one dialog class for both the cell-pressure and back-pressure entries, chosen by Edits.
 * Each change of the entry box recomputes basGlobal::BackPressureKPa at once and shows the other
 * pressure in the info line below. OK records in the run state that the pressure was entered and
 * changes which shapes the cell picture shows. Closing by any route calls BackToCellPicture from
 * the destructor.
 */
#include "triaxial/PressureDialog.h"

#include "triaxial/TriaxialRun.h"
#include "app/ChildWindows.h"
#include "platform/Controls.h"
#include "triaxial/dlgBackPressure.h"
#include "triaxial/dlgCellPressure.h"
#include "triaxial/frmTriaxialCell.h"

#include "app/FrameAssets.h"
#include "app/basGlobal.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Numbers.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

using namespace triaxial;

namespace {

// Refuses, as it is typed or pasted, a text that is no pressure the dialogs take.
class PressureValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Any text that PressureTextAllowed refuses is Invalid, never Intermediate, so the keystroke
    // or paste producing it is rejected.
    State validate(QString& text, int&) const override { return PressureTextAllowed(text) ? Acceptable : Invalid; }
};

} // namespace

PressureDialog::PressureDialog(Edits e) : edits(e)
{
    const bool cell = edits == Edits::CellPressure;
    setWindowTitle(cell ? QStringLiteral("Cell Pressure") : QStringLiteral("Back Pressure"));
    setFont(lx::formFont(QStringLiteral("MS Sans Serif"), 8.25));

    lblCellPressure = new QLabel(this);
    lblBackPressure = new QLabel(this);
    // Both labels exist in both dialogs; the edited pressure's label captions the box, and the
    // other label carries the information line.
    QLabel* caption = cell ? lblCellPressure : lblBackPressure;
    QLabel* info = cell ? lblBackPressure : lblCellPressure;
    caption->setText(cell ? QStringLiteral("Cell Pressure (kPa):") : QStringLiteral("Back Pressure (kPa):"));
    caption->setGeometry(lx::twRect(240, 210, 1800, 285));
    entry = new QLineEdit(this);
    entry->setGeometry(lx::twRect(2160, 180, 1335, 315));
    caption->setBuddy(entry);
    entry->setValidator(new PressureValidator(entry));
    info->setGeometry(lx::twRect(240, 660, 3375, 285));

    cmdOK = lx::twButton(this, QStringLiteral("OK"), QStringLiteral("Accept"), 840, 1110, 1095, 375);
    cmdCancel = lx::twButton(this, QStringLiteral("Cancel"), QStringLiteral("Go Back"), 2040, 1110, 1095, 375);

    connect(entry, &QLineEdit::textChanged, this, &PressureDialog::entry_Change);
    connect(cmdOK, &QPushButton::clicked, this, &PressureDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &PressureDialog::cmdCancel_Click);
    // The filter lets Enter in the box act as OK without OK being the default button.
    entry->installEventFilter(this);

    lx::MakeChild(this, 3975, 2070, true);
    // Form_Load runs after MakeChild, so the move and the first text apply to the finished child
    // window.
    Form_Load();
}

PressureDialog::~PressureDialog() { BackToCellPicture(); }

void PressureDialog::Form_Load()
{
    lx::setLoamixIcon(this);
    const QPointF at = lx::ActiveChildPosTw();
    // The cell dialog sits 500 to the right of the active child's position and the back dialog
    // 2700; both sit 4000 below it.
    lx::MoveChild(this, at.x() + (edits == Edits::CellPressure ? 500 : 2700), at.y() + 4000);
    const double sigma3 = basGlobal::ConfiningStressKPa;
    const double back = basGlobal::BackPressureKPa;
    // Setting the text counts as a change: the value read back is stored.
    entry->setText(lx::DoubleText(edits == Edits::CellPressure ? CellPressureKPa(sigma3, back) : back));
    ShowOtherPressure();
}

void PressureDialog::ShowOtherPressure()
{
    const double back = basGlobal::BackPressureKPa;
    QLabel* info = edits == Edits::CellPressure ? lblBackPressure : lblCellPressure;
    info->setText(edits == Edits::CellPressure ? BackPressureLine(back) : CellPressureLine(basGlobal::ConfiningStressKPa, back));
    // The line takes no focus: the box it follows says it, as it changes with each keystroke.
    entry->setAccessibleDescription(info->text());
}

void PressureDialog::entry_Change()
{
    // The confining stress is held fixed, so in the cell dialog the back pressure follows as typed
    // cell pressure less σ3: 300 with σ3 = 100 stores 200. In the back dialog the typed value is
    // stored directly.
    basGlobal::BackPressureKPa =
        edits == Edits::CellPressure ? BackFromCellText(entry->text(), basGlobal::ConfiningStressKPa) : lx::Val(entry->text());
    ShowOtherPressure();
}

bool PressureDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == entry && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdOK_Click();
            // Consumed here, so the key reaches neither the box nor any default button.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PressureDialog::cmdOK_Click()
{
    CellState& cell = State().cell;
    // The cell picture may not be open; the status flag is set either way, and the shapes change
    // only if the picture exists.
    frmTriaxialCell* picture = lx::SingleInstance<frmTriaxialCell>::peek();
    if (edits == Edits::CellPressure) {
        cell.dlgCellPStatus = true;
        if (picture) {
            picture->ShapeCellPressure->setVisible(false);
            picture->ShapeBackPressure->setVisible(true);
        }
    } else {
        cell.dlgBackPStatus = true;
        if (picture) {
            picture->ShapeCellPressure->setVisible(true);
            picture->ShapeSpecimen->setVisible(true);
        }
    }
    // OK and Cancel both close the dialog the same way, so the destructor's return to the cell
    // picture follows either one.
    lx::UnloadLater(this);
}

void PressureDialog::cmdCancel_Click() { lx::UnloadLater(this); }

// The txt names alias the shared entry box; they do not own a separate widget.
dlgCellPressure::dlgCellPressure() : PressureDialog(Edits::CellPressure), txtCellPressure(entry) {}

dlgBackPressure::dlgBackPressure() : PressureDialog(Edits::BackPressure), txtBackPressure(entry)
{
    // OK is not the default button here (Enter in the box confirms all the same).
}
