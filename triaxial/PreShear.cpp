/*
 * Opens the single pre-shear form for a test type, captioned with the UUC shear caption for UUC
 * and with the design caption otherwise.
 */
#include "PreShear.h"

#include "triaxial/TriaxialRun.h"
#include "app/ChildWindows.h"
#include "triaxial/frmTriaxial1stStage.h"

#include "platform/FormRegistry.h"

namespace preshear {

void OpenPreShear(const QString& testType)
{
    frmTriaxial1stStage& form = lx::SingleInstance<frmTriaxial1stStage>::get();
    form.SetSimType(testType);
    form.setWindowTitle(testType == triaxial::TestCode(triaxial::TestKind::UUC)
                            ? triaxial::ShearRoad(triaxial::TestKind::UUC).caption
                            : frmTriaxial1stStage::DesignCaption);
    lx::ShowAsChild(&form);
}

} // namespace preshear
