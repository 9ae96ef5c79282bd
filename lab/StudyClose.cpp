#include "lab/StudyClose.h"

#include "lab/ClosingCredit.h"
#include "platform/Database.h"

namespace lx {

bool StudyClose::end(Connection& connection)
{
    if (closed)
        return false;
    closed = true;
    if (forget)
        forget();
    connection.Close();
    return true;
}

void StudyClose::close(QWidget& dialog, Connection& connection)
{
    // The credit itself does nothing without a quiz file.
    if (end(connection) && reportMade_)
        CreditOnClose(dialog, activity);
}

void StudyClose::drop(Connection& connection) { end(connection); }

} // namespace lx
