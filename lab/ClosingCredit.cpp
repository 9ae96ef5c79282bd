#include "lab/ClosingCredit.h"

#include "app/ChildWindows.h"

#include <QWidget>

namespace lx {

CreditResult CreditOnClose(QWidget& window, const Activity& activity, double lastCorrect) noexcept
{
    HideChild(&window);
    return ActivityCredit(activity, lastCorrect);
}

} // namespace lx
