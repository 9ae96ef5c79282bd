#pragma once
// The credit a window gives as it closes. The window is hidden first, with its child
// window, so that the quiz its credit opens, and any box that quiz raises, come up over
// what lies behind rather than over a closing window that no longer answers.
#include "lab/ActivityCredit.h"

class QWidget;

namespace lx {

// Hides window, then gives activity's credit (ActivityCredit). Called once by a window's
// close; a window that goes without a close (deleted) gives no credit.
CreditResult CreditOnClose(QWidget& window, const Activity& activity) noexcept;

} // namespace lx
