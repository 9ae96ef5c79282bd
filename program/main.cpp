// The program's entry: hands over to the frame's start-up, then to the event loop.
#include "basGlobal.h"

#include "platform/Accessible.h"
#include "platform/TerminationSignals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Loamix"));
    basGlobal::InstallFontSubstitutions();
    // Before the first window: a screen reader meets every list and child window by our rules.
    lx::installScreenReaderRules();
    // A logout or a kill ends the program as closing its window does, working copies and all.
    lx::quitOnTerminationSignals();

    // Each test family tells the frame where its windows are.
    basGlobal::InstallQuizHooks();
    basGlobal::InstallTriaxialHooks();
    basGlobal::InstallConsolidationHooks();
    basGlobal::InstallDirectShearHooks();
    basGlobal::InstallTrueTriaxialHooks();

    return basGlobal::Run();
}
