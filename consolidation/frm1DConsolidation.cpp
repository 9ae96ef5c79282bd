/*
 * Assembly form of the consolidation test: a set-up form built from a design chosen by the kind
 * selected in the opening dialog. Starting a run opens the replay screen with the chosen reference
 * number, test ID, soil and parameter texts. The kind is fixed when the form is built, so a later
 * change in the dialog does not reach a form that is already open.
 */
#include "consolidation/frm1DConsolidation.h"

#include "consolidation/dlg1DConsolidation.h"
#include "consolidation/frmScreenDAS1D.h"

#include "app/basGlobal.h"
#include "lab/AssemblyTables.h"
#include "lab/OpenScreen.h"
#include "platform/FormRegistry.h"

using namespace consolidation;

namespace {

// The kind chosen in the dialog when the form loads (none without the dialog).
Kind DialogKind()
{
    // peek does not create the dialog, so a form built without it gets None.
    const dlg1DConsolidation* dialog = lx::SingleInstance<dlg1DConsolidation>::peek();
    return dialog ? dialog->SelectedKind() : Kind::None;
}

lx::SetupFormDesign Design(Kind kind)
{
    lx::SetupFormDesign d;
    d.caption = QStringLiteral("One-Dimensional Consolidation: Assembly");
    d.widthTw = 10000;
    d.heightTw = 6000;
    // The None kind gets the oedometer caption along with an empty soil list.
    d.testCaption = kind == Kind::CRS ? QStringLiteral("Constant rate of strain (CRS) test on")
                                      : QStringLiteral("Oedometer (incremental load) test on");
    d.helpTopic = QStringLiteral("html/Simulations/Sim1DConsol.htm");
    d.connection = basGlobal::Consolidation1DConnection;
    d.soils = Soils(kind);
    d.parameters = ParameterTable();
    d.assembly = lx::assembly::consolidation(KindText(kind));
    d.captions.assign(ParameterCaptions().begin(), ParameterCaptions().end());
    d.boxTops = {1280, 1750, 2225, 2685, 3145, 3605, 4065};
    // The strain-rate box appears only for CRS, in line with ParameterTable.
    d.boxShown = {true, true, true, kind == Kind::CRS, true, true, true};
    d.wideBox = 6; // the specimen type ("Undisturbed (block sample)")
    return d;
}

} // namespace

frm1DConsolidation::frm1DConsolidation() : frm1DConsolidation(DialogKind()) {}

frm1DConsolidation::frm1DConsolidation(Kind kind) : lx::SetupForm(Design(kind)), kind_(kind) {}

void frm1DConsolidation::StartRun(const QString& soilType)
{
    // The lambda runs StartTest on the screen, and the screen returned by openScreen is kept in
    // lastScreen_.
    lastScreen_ =
        lx::openScreen<frmScreenDAS1D>([&](frmScreenDAS1D& s) { return s.StartTest(RefNumber, TestID, soilType, ParamTexts); });
}
