#include "tests/windows/DesktopSession.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QThread>

#include <atspi/atspi.h>
#include <csignal>
#include <sys/prctl.h>

namespace lx::desktop {

namespace {

// A helper process that dies with this one, however this one ends (a crash, CTest's timeout).
void startHelper(QProcess& p, const QString& program, const QStringList& args, const QProcessEnvironment& env)
{
    p.setProcessEnvironment(env);
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    p.start(program, args);
}

void stop(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(2000);
    }
}

QString str(gchar* s)
{
    const QString out = QString::fromUtf8(s ? s : "");
    g_free(s);
    return out;
}

// The object that told the bus last that it has the focus, as a screen reader follows the focus.
AtspiAccessible* focusHeard = nullptr;

void forgetFocus()
{
    if (focusHeard)
        g_object_unref(focusHeard);
    focusHeard = nullptr;
}

// What the bus told of a changed name or description, in order, since it was last taken.
QStringList changesTold;

void onEvent(AtspiEvent* event, void*)
{
    const QString type = QString::fromUtf8(event->type);
    if (type == u"object:state-changed:focused") {
        if (event->detail1 && event->source) {
            forgetFocus();
            focusHeard = ATSPI_ACCESSIBLE(g_object_ref(event->source));
        }
    } else if (event->source && type.startsWith(u"object:property-change:")) {
        // The new text, as a reader asks it when told.
        atspi_accessible_clear_cache(event->source);
        const QString what = type.section(u':', 2);
        const QString now = what == u"accessible-name" ? str(atspi_accessible_get_name(event->source, nullptr))
                                                       : str(atspi_accessible_get_description(event->source, nullptr));
        changesTold
            << QStringLiteral("%1 %2: \"%3\"").arg(str(atspi_accessible_get_role_name(event->source, nullptr)), what, now);
    }
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

// One X server and one session bus for the whole test program: the reader's library joins the
// accessibility bus of the first session it meets and keeps it.
struct Desktop {
    QTemporaryDir runtime; // the session's private runtime folder, where its accessibility bus lives
    QTemporaryDir home;    // and its home, so that nothing of it is left in the user's
    QProcess x, bus;
    QString display, address, problem;
    QProcessEnvironment env;

    Desktop()
    {
        // The display's number is chosen by the server, so that tests in parallel never meet.
        env = QProcessEnvironment::systemEnvironment();
        startHelper(x, QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                    env);
        if (!x.waitForStarted(10000) || !readLine(x, display)) {
            problem = QStringLiteral("the X server did not start: ") + QString::fromLocal8Bit(x.readAllStandardError());
            return;
        }
        display.prepend(u':');
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("HOME"), home.path());
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        startHelper(bus, QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")}, env);
        if (!bus.waitForStarted(10000) || !readLine(bus, address)) {
            problem = QStringLiteral("the session bus did not start: ") + QString::fromLocal8Bit(bus.readAllStandardError());
            return;
        }
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        // The reader (this process) and xdotool use the same desktop.
        for (const char* name : {"DISPLAY", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"})
            qputenv(name, env.value(QString::fromLatin1(name)).toLocal8Bit());
        qunsetenv("AT_SPI_BUS_ADDRESS");
        atspi_set_timeout(5000, 15000);
        if (atspi_init() > 1) {
            problem = QStringLiteral("the accessibility library did not start");
            return;
        }
        AtspiEventListener* listener = atspi_event_listener_new(onEvent, nullptr, nullptr);
        // As a screen reader listens: the bridge tells a list's new entry only to one that
        // listens for changed values too.
        for (const char* event : {"object:state-changed:focused", "object:property-change:accessible-name",
                                  "object:property-change:accessible-description", "object:value-changed"})
            if (!atspi_event_listener_register(listener, event, nullptr))
                problem = QStringLiteral("the reader cannot follow the bus's events");
    }
    ~Desktop()
    {
        stop(bus);
        stop(x);
    }

    static bool readLine(QProcess& p, QString& out)
    {
        QElapsedTimer t;
        t.start();
        while (!p.canReadLine() && p.state() == QProcess::Running && t.elapsed() < 15000)
            p.waitForReadyRead(500);
        out = QString::fromLocal8Bit(p.readLine()).trimmed();
        return !out.isEmpty();
    }
};

Desktop& desktop()
{
    static Desktop d;
    return d;
}

// Runs what the bus has delivered, so that nothing the reader holds is out of date.
void pump()
{
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

bool has(AtspiAccessible* a, AtspiStateType state)
{
    AtspiStateSet* set = atspi_accessible_get_state_set(a);
    const bool yes = set && atspi_state_set_contains(set, state);
    if (set)
        g_object_unref(set);
    return yes;
}

Heard hear(AtspiAccessible* a, const QString& window)
{
    Heard h;
    h.window = window;
    h.role = str(atspi_accessible_get_role_name(a, nullptr));
    h.name = str(atspi_accessible_get_name(a, nullptr));
    h.description = str(atspi_accessible_get_description(a, nullptr));
    h.focused = has(a, ATSPI_STATE_FOCUSED);
    if (AtspiText* text = atspi_accessible_get_text_iface(a)) {
        const gint n = atspi_text_get_character_count(text, nullptr);
        h.text = str(atspi_text_get_text(text, 0, n, nullptr));
        g_object_unref(text);
    }
    if (GArray* relations = atspi_accessible_get_relation_set(a, nullptr)) {
        for (guint i = 0; i < relations->len; ++i) {
            AtspiRelation* r = g_array_index(relations, AtspiRelation*, i);
            if (atspi_relation_get_relation_type(r) == ATSPI_RELATION_LABELLED_BY)
                for (gint k = 0; k < atspi_relation_get_n_targets(r); ++k)
                    if (AtspiAccessible* target = atspi_relation_get_target(r, k)) {
                        h.captions << str(atspi_accessible_get_name(target, nullptr));
                        g_object_unref(target);
                    }
            g_object_unref(r);
        }
        g_array_free(relations, TRUE);
    }
    return h;
}

bool isWindow(AtspiRole role)
{
    return role == ATSPI_ROLE_FRAME || role == ATSPI_ROLE_DIALOG || role == ATSPI_ROLE_INTERNAL_FRAME || role == ATSPI_ROLE_WINDOW
           || role == ATSPI_ROLE_ALERT;
}

// Visits every showing object below a (the rows of lists and tables aside), with the name of
// the window it is in; stops when visit says so.
bool walk(AtspiAccessible* a, const QString& window, const std::function<bool(AtspiAccessible*, const QString&)>& visit,
          int depth = 0)
{
    if (depth > 40)
        return false;
    const gint n = atspi_accessible_get_child_count(a, nullptr);
    for (gint i = 0; i < n; ++i) {
        AtspiAccessible* c = atspi_accessible_get_child_at_index(a, i, nullptr);
        if (!c)
            continue;
        bool done = false;
        if (has(c, ATSPI_STATE_SHOWING)) {
            const AtspiRole role = atspi_accessible_get_role(c, nullptr);
            const QString in = isWindow(role) ? str(atspi_accessible_get_name(c, nullptr)) : window;
            done = visit(c, in);
            if (!done && role != ATSPI_ROLE_LIST && role != ATSPI_ROLE_TABLE && role != ATSPI_ROLE_TREE_TABLE
                && role != ATSPI_ROLE_TREE && role != ATSPI_ROLE_LIST_BOX)
                done = walk(c, in, visit, depth + 1);
        }
        g_object_unref(c);
        if (done)
            return true;
    }
    return false;
}

// The program's application on the bus.
AtspiAccessible* applicationOf(qint64 pid)
{
    AtspiAccessible* desk = atspi_get_desktop(0);
    AtspiAccessible* found = nullptr;
    const gint n = atspi_accessible_get_child_count(desk, nullptr);
    for (gint i = 0; i < n && !found; ++i) {
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desk, i, nullptr);
        if (app && qint64(atspi_accessible_get_process_id(app, nullptr)) == pid) {
            // Asked afresh each time: the windows come and go.
            atspi_accessible_set_cache_mask(app, ATSPI_CACHE_NONE);
            atspi_accessible_clear_cache(app);
            found = app;
        } else if (app) {
            g_object_unref(app);
        }
    }
    g_object_unref(desk);
    return found;
}

// The name of the window the object is in, found from the top as a reader lists the windows
// (the parents the library remembers for an object can be those it first met it with).
QString windowOf(AtspiAccessible* app, AtspiAccessible* a)
{
    QString in;
    walk(app, QString(), [&](AtspiAccessible* c, const QString& window) {
        if (c != a)
            return false;
        in = window;
        return true;
    });
    return in;
}

} // namespace

QString Heard::toString() const
{
    QString s = QStringLiteral("%1 \"%2\" in \"%3\"").arg(role, name, window);
    if (!captions.isEmpty())
        s += QStringLiteral(", labelled by \"%1\"").arg(captions.join(QStringLiteral("\", \"")));
    if (!text.isEmpty())
        s += QStringLiteral(", text \"%1\"").arg(text);
    if (!description.isEmpty())
        s += QStringLiteral(", description \"%1\"").arg(description);
    return s;
}

DesktopSession::DesktopSession(const QString& program)
{
    Desktop& d = desktop();
    if (!d.problem.isEmpty()) {
        problem_ = d.problem;
        return;
    }
    if (!home_.isValid()) {
        problem_ = QStringLiteral("no home folder for the program");
        return;
    }
    QProcessEnvironment env = d.env;
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The bridge speaks whether or not the desktop says a screen reader runs.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    forgetFocus();
    changesTold.clear();
    program_ = std::make_unique<QProcess>();
    program_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startHelper(*program_, program, {}, env);
    if (!program_->waitForStarted(10000)) {
        problem_ = QStringLiteral("the program did not start: ") + program_->errorString();
        return;
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 30000) {
        pump();
        if (AtspiAccessible* app = applicationOf(program_->processId())) {
            const gint windows = atspi_accessible_get_child_count(app, nullptr);
            g_object_unref(app);
            if (windows > 0)
                return;
        }
        if (program_->state() != QProcess::Running) {
            problem_ = QStringLiteral("the program ended at its start");
            return;
        }
        QThread::msleep(100);
    }
    problem_ = QStringLiteral("the program never showed on the accessibility bus");
}

DesktopSession::~DesktopSession()
{
    if (program_)
        stop(*program_);
}

bool DesktopSession::press(const QStringList& keys)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")} + keys)
           == 0;
}

bool DesktopSession::type(const QString& text)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text})
           == 0;
}

bool DesktopSession::focusMainWindow()
{
    const QString pid = QString::number(program_ ? program_->processId() : 0);
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid,
                              QStringLiteral("--name"), QStringLiteral("^Loamix$"), QStringLiteral("windowfocus"),
                              QStringLiteral("--sync")})
           == 0;
}

std::optional<Heard> DesktopSession::focusedWhen(const std::function<bool(const Heard&)>& want, int seconds)
{
    QElapsedTimer t;
    t.start();
    last_ = QStringLiteral("nothing with the focus");
    while (t.elapsed() < seconds * 1000) {
        pump();
        if (AtspiAccessible* app = applicationOf(program_->processId())) {
            // What the reader heard take the focus last, as it is now; when that has none (the
            // bridge learns late at its start what a reader listens for, and may not have told),
            // the object that says it has it.
            std::optional<Heard> focused;
            if (focusHeard) {
                atspi_accessible_clear_cache(focusHeard);
                if (has(focusHeard, ATSPI_STATE_FOCUSED))
                    focused = hear(focusHeard, windowOf(app, focusHeard));
            }
            if (!focused)
                walk(app, QString(), [&focused](AtspiAccessible* a, const QString& window) {
                    // The deepest: a menu's item rather than its bar.
                    if (has(a, ATSPI_STATE_FOCUSED))
                        focused = hear(a, window);
                    return false;
                });
            g_object_unref(app);
            if (focused) {
                last_ = focused->toString();
                if (want(*focused))
                    return focused;
            }
        }
        QThread::msleep(100);
    }
    return std::nullopt;
}

std::optional<Heard> DesktopSession::focusedNamed(const QString& name, int seconds)
{
    return focusedWhen([&name](const Heard& h) { return h.name == name; }, seconds);
}

std::optional<Heard> DesktopSession::find(const QString& role, const QString& name)
{
    pump();
    std::optional<Heard> found;
    if (AtspiAccessible* app = applicationOf(program_->processId())) {
        walk(app, QString(), [&](AtspiAccessible* a, const QString& window) {
            if (str(atspi_accessible_get_name(a, nullptr)) != name || str(atspi_accessible_get_role_name(a, nullptr)) != role)
                return false;
            found = hear(a, window);
            return true;
        });
        g_object_unref(app);
    }
    return found;
}

QStringList DesktopSession::told()
{
    pump();
    QStringList out;
    out.swap(changesTold);
    return out;
}

QString DesktopSession::shown()
{
    pump();
    QStringList lines;
    if (AtspiAccessible* app = applicationOf(program_->processId())) {
        walk(app, QString(), [&lines](AtspiAccessible* a, const QString& window) {
            lines << hear(a, window).toString() + (has(a, ATSPI_STATE_FOCUSED) ? QStringLiteral(" (focused)") : QString());
            return false;
        });
        g_object_unref(app);
    }
    return lines.join(u'\n');
}

std::optional<Heard> DesktopSession::keyTo(const QString& name, const QString& key, int presses)
{
    for (int k = 0; k <= presses; ++k) {
        if (auto h = focusedWhen([&name](const Heard& h) { return h.name == name; }, k == 0 ? 2 : 1))
            return h;
        if (k < presses && !press({key}))
            return std::nullopt;
    }
    return std::nullopt;
}

bool DesktopSession::pastTheStartBoxes()
{
    // The quiz's box asks first; the keyboard is on its first button.
    if (!focusedWhen([](const Heard& h) { return h.window == u"Quiz Option" && h.role == u"push button"; }, 30))
        return false;
    if (!keyTo(QStringLiteral("Disable")) || !press({QStringLiteral("Return")}))
        return false;
    // Then the greeting, which OK takes away.
    if (!focusedWhen([](const Heard& h) { return h.name == u"OK" && h.window != u"Loamix"; })
        || !press({QStringLiteral("Return")}))
        return false;
    QElapsedTimer t;
    t.start();
    while (find(QStringLiteral("push button"), QStringLiteral("OK")) && t.elapsed() < 10000)
        QThread::msleep(100);
    return focusMainWindow();
}

} // namespace lx::desktop
