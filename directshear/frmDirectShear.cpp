/*
 * Assembly form of the direct shear test. All of its layout and data choices come from the
 * SetupFormDesign that Design returns: window size, sand list, parameter table, assembly picture
 * and box positions. StartRun opens a replay screen for the chosen test and keeps it in
 * lastScreen_.
 */
#include "directshear/frmDirectShear.h"

#include "directshear/DirectShearSoils.h"
#include "directshear/frmScreenDAS_DS.h"

#include "app/basGlobal.h"
#include "lab/AssemblyTables.h"
#include "lab/OpenScreen.h"

namespace {

lx::SetupFormDesign Design()
{
    lx::SetupFormDesign d;
    d.caption = QStringLiteral("Direct Shear Test: Assembly");
    d.widthTw = 10200;
    d.heightTw = 6000;
    d.testCaption = QStringLiteral("Direct Shear test on");
    d.helpTopic = QStringLiteral("html/Simulations/SimDirectShear.htm");
    d.connection = basGlobal::DirectShearConnection;
    const auto sands = directshear::SetupSands();
    d.soils.assign(sands.begin(), sands.end());
    d.parameters = directshear::ParameterTable();
    d.assembly = lx::assembly::directShear();
    d.assemblyLabelTop = 360;
    d.assemblyLabelWidth = 5805;
    d.frameWidth = 3830;
    d.listWidth = 3550;
    d.captionWidth = 2500;
    d.boxLeft = 2700;
    for (const QString& c : directshear::ParamCaptions())
        d.captions.push_back(c);
    // Top-down: the normal stress (5) and the void ratio (6) first, then 0 to 4.
    d.boxTops = {2225, 2685, 3145, 3605, 4065, 1280, 1750};
    d.buttonTop = 5025;
    d.buttonLefts = {6150, 7395, 8640};
    return d;
}

} // namespace

frmDirectShear::frmDirectShear() : lx::SetupForm(Design()) {}

void frmDirectShear::StartRun(const QString& soilType)
{
    // TestID and ParamTexts are the SetupForm's state for the chosen test.
    lastScreen_ = lx::openScreen<frmScreenDAS_DS>([&](frmScreenDAS_DS& s) { return s.StartTest(TestID, soilType, ParamTexts); });
}
