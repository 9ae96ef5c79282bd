#include "basGlobal.h"

#include "ChildWindows.h"
#include "basHTMLHelp.h"
#include "dlgMesseges.h"
#include "frmMDI.h"
#include "frmSplash.h"
#include "frmSplashMessege.h"

#include "platform/Database.h"
#include "platform/FormRegistry.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"
#include "platform/Services.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <memory>

namespace basGlobal {

FrameState& State()
{
    static FrameState state;
    return state;
}

SubsystemHooks& Hooks() { return State().hooks; }

void ResetFrameState()
{
    // The frame is ending: a window that credits its run as it goes opens no quiz.
    ShuttingDown = true;
    // The windows go first, while what they read as they close is still there: the child
    // windows newest first, inside a whole main window, then the main window, which is no
    // longer the main window by then. Each child window still open is closed as it goes, so
    // that a program ended by a termination request or a logout credits its runs as File >
    // Exit does.
    if (QPointer<frmMDI> main = MainForm) {
        lx::UnloadChildWindows(main->mdiArea);
        MainForm = nullptr;
        delete main.data();
    }
    lx::SingleInstance<frmSplashMessege>::unload();
    lx::SingleInstance<frmSplash>::unload();
    RemoveWorkingCopies();
    State() = FrameState{};
}

void InstallFontSubstitutions()
{
    // Liberation Sans has Arial's metrics, so texts fit the boxes they were laid out in.
    const QStringList faces{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    for (const char* face : {"MS Sans Serif", "Tahoma", "Arial"})
        QFont::insertSubstitutions(QString::fromLatin1(face), faces);
    // The script face of the cube's assembly notes.
    QFont::insertSubstitutions(QStringLiteral("Lucida Handwriting"), {QStringLiteral("Z003"), QStringLiteral("URW Chancery L")});
    // The forms' default face and size.
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}

const std::vector<DataFile>& DataFiles()
{
    static const std::vector<DataFile> files{
        {QStringLiteral("\\Database\\LXClayCIUCnCIDCnUUC.lxr"), QStringLiteral("LXClayCIUCnCIDCnUUC.lxr")},
        {QStringLiteral("\\Database\\LXSandCIDC.lxr"), QStringLiteral("LXSandCIDC.lxr")},
        {QStringLiteral("\\Database\\LXSandCIUC.lxr"), QStringLiteral("LXSandCIUC.lxr")},
        {QStringLiteral("\\Database\\LX1DConsolidation.lxr"), QStringLiteral("LX1DConsolidation.lxr")},
        {QStringLiteral("\\Database\\LXDirectShear.lxr"), QStringLiteral("LXDirectShear.lxr")},
        {QStringLiteral("\\Database\\LXClayTTT.lxr"), QStringLiteral("LXClayTTT.lxr")},
        {QStringLiteral("\\Database\\LXClaynSandHCT.lxr"), QStringLiteral("LXClaynSandHCT.lxr")},
        {QStringLiteral("\\Resources\\QuizResource.lxr"), QStringLiteral("QuizResource.lxr")},
        {QStringLiteral("\\QuizTemplate.lxq"), QStringLiteral("QuizTemplate.lxq")},
    };
    return files;
}

namespace {

// Copies source to copy, a new file of the owner's alone; false with the system's reason (a
// full disk, a size limit, a read-only folder) when it cannot. No sync: the copies are
// scratch files.
bool copyWorkingFile(const QString& source, const QString& copy, QString* why)
{
    const auto fail = [why](int code) {
        *why = QString::fromLocal8Bit(std::strerror(code));
        return false;
    };
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return fail(errno);
    const int out = ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        const int code = errno;
        ::close(in);
        return fail(code);
    }
    std::array<char, 65536> buffer;
    int code = 0;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            code = got < 0 ? errno : 0;
            break;
        }
        for (ssize_t done = 0; done < got && code == 0;) {
            const ssize_t put = ::write(out, buffer.data() + done, size_t(got - done));
            if (put < 0 && errno != EINTR)
                code = errno;
            else if (put > 0)
                done += put;
        }
        if (code != 0)
            break;
    }
    ::close(in);
    if (::close(out) != 0 && code == 0)
        code = errno;
    return code == 0 || fail(code);
}

} // namespace

bool MakeWorkingCopies(QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // A copy cut short by the file-size limit fails like any full disk.
    lx::ignoreFileSizeSignal();
    // The folder starts empty: nothing of an earlier run survives, and above all no stale
    // "-journal" that SQLite would replay onto a fresh copy.
    QString why;
    if (!lx::emptyFolder(TempPath, &why))
        return fail(why);
    for (const DataFile& f : DataFiles()) {
        const QString copy = TempPath + f.name;
        const QString source = lx::installPath(f.source);
        if (!QFileInfo(source).isFile())
            return fail(QStringLiteral("The data file %1 is missing.").arg(source));
        // A plain copy: no temporary file and no sync, the copies are scratch files. A copy
        // that fails part-way leaves nothing behind, and its reason is told: the student can
        // mend a full disk or a read-only folder.
        if (QString reason; !copyWorkingFile(source, copy, &reason)) {
            QFile::remove(copy);
            return fail(QStringLiteral("The data file %1 cannot be copied to %2 (%3).").arg(source, copy, reason));
        }
        // Installed files may be read-only; the working copies are written to.
        if (!QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return fail(QStringLiteral("The working copy %1 cannot be made writable.").arg(copy));
    }
    return true;
}

namespace {
// This instance's folder of working copies; TempPath names it while it lives.
std::unique_ptr<lx::InstanceFolder>& instanceFolder()
{
    static std::unique_ptr<lx::InstanceFolder> folder;
    return folder;
}
} // namespace

bool PrepareWorkingCopies(QString* error)
{
    RemoveWorkingCopies();
    QString why;
    instanceFolder() = lx::InstanceFolder::create(&why);
    if (!instanceFolder()) {
        if (error)
            *error = QStringLiteral("The folder for the working copies cannot be prepared: ") + why;
        return false;
    }
    TempPath = instanceFolder()->path();
    if (!MakeWorkingCopies(error)) {
        RemoveWorkingCopies();
        return false;
    }
    return true;
}

void RemoveWorkingCopies()
{
    instanceFolder().reset();
    TempPath.clear();
}

void BuildConnectionStrings()
{
    auto make = [](const char* file) {
        return lx::ConnectionString::format(TempPath + QString::fromLatin1(file), QStringLiteral("mobkel"));
    };
    ClayTriaxialConnection = make("LXClayCIUCnCIDCnUUC.lxr");
    SandCIDCConnection = make("LXSandCIDC.lxr");
    SandCIUCConnection = make("LXSandCIUC.lxr");
    Consolidation1DConnection = make("LX1DConsolidation.lxr");
    DirectShearConnection = make("LXDirectShear.lxr");
    ClayTTTConnection = make("LXClayTTT.lxr");
    HCTConnection = make("LXClaynSandHCT.lxr");
    QuizResourceConnection = make("QuizResource.lxr");
}

void Pause(int s)
{
    // The monotonic clock never wraps, so a long-running program waits as long as a fresh one.
    auto seconds = [] { return double(lx::clock().monotonicMs()) / 1000.0; };
    const double target = lx::Round(seconds() + s, 0);
    // However the clock behaves (a stopped test clock), the wait ends within s + 1 seconds.
    QElapsedTimer bound;
    bound.start();
    for (;;) {
        QCoreApplication::processEvents();
        const double now = seconds();
        if (now > target || bound.elapsed() > (qint64(s) + 1) * 1000)
            return;
        // Sleep a little between passes rather than spin.
        const auto rest = qint64((target - now) * 1000.0) + 1;
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(rest, 1, 10)));
    }
}

bool QuizOption()
{
    const bool open = Hooks().quizOption && Hooks().quizOption();
    if (!open)
        QuizFileConnection.clear();
    return open;
}

void PressQuizButton(int n)
{
    if (ShuttingDown || !Hooks().pressQuizButton)
        return;
    Hooks().pressQuizButton(n);
}

namespace {
int failStartUp(const QString& why)
{
    lx::messages().msgBox(why + QStringLiteral("\rLoa-mix cannot start."), lx::vbOKOnly | lx::vbCritical, AppTitle);
    return 1;
}
} // namespace

int StartUp()
{
    ShuttingDown = false;
    HelpFile = GetHelpFile(1);

    if (QString why; !PrepareWorkingCopies(&why))
        return failStartUp(why);

    frmSplash::ShowSplash();
    // Owned by the frame state; a main window of an earlier start goes first.
    delete MainForm.data();
    MainForm = new frmMDI;
    lx::SingleInstance<frmSplash>::unload();
    InitHelp();
    MainForm->show();
    BuildConnectionStrings();

    StartupQuizPending = true;
    const bool quizOpen = QuizOption();
    // A termination request during the question ends start-up here: no quiz, no guidance.
    if (lx::terminationRequested()) {
        StartupQuizPending = false;
        return 0;
    }
    if (quizOpen) {
        PressQuizButton(100);
        MainForm->mnuQuizOpen->setEnabled(false);
    } else {
        MainForm->mnuQuizBrowser->setEnabled(false);
        MainForm->mnuScore->setEnabled(false);
        MainForm->mnuQuizManager->setEnabled(false);
        lx::messages().msgs(
            1, AppTitle,
            QStringLiteral("You may proceed to Simulations by selecting the relevent module from Simulation Menu at the top.")
                + QStringLiteral("\r\r")
                + QStringLiteral(
                    "Alternatively, you may use the Short Cuts for various Simulation Modules. (Icons below the Menu Bar)"),
            {QStringLiteral("OK"), QString(), QString(), QString()});
        StartupQuizPending = false;
    }
    return 0;
}

int Main()
{
    // A write past the file-size limit fails and is reported; it does not end the program.
    lx::ignoreFileSizeSignal();
    installMessageBox();
    return StartUp();
}

void MarkEndingOnTerminationRequests()
{
    // A logout ends the program as closing its window does, marked as ending at once.
    lx::onTerminationRequest([] { ShuttingDown = true; });
}

int Run()
{
    MarkEndingOnTerminationRequests();
    // A start-up that failed has said why and removed its folder; its status is the program's.
    if (const int status = Main(); status != 0)
        return status;
    // A termination request during start-up ends the program before the event loop runs.
    const int status = lx::terminationRequested() ? 0 : QApplication::exec();
    ResetFrameState();
    return status;
}

} // namespace basGlobal
