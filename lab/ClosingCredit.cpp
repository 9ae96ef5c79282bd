/*
 * Hides the closing window first, then grants its activity's credit.
 */
#include "lab/ClosingCredit.h"

#include "app/ChildWindows.h"

#include <QWidget>

namespace lx {

CreditResult CreditOnClose(QWidget& window, const Activity& activity) noexcept
{
    HideChild(&window);
    return ActivityCredit(activity);
}

} // namespace lx
