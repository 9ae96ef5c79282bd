#pragma once
// The program on a desktop of its own, as a screen reader on it meets the program: a private X
// server, a private D-Bus session whose accessibility bus the program's bridge speaks on, keys
// typed as a student types them, and what the bus (not Qt inside the program) says of the
// control with the keyboard's focus. The reader is this process, out of the program's.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace lx::desktop {

// An object as the bus tells it.
struct Heard {
    QString role;         // the bus's role name: "combo box", "text", "scroll bar", "push button"
    QString name;         // what a reader says it is
    QString description;  // what it says after
    QString text;         // the text of a box
    QStringList captions; // the names of the objects it is labelled by
    QString window;       // the name of the window it is in
    bool focused = false;

    QString toString() const;
};

class DesktopSession {
public:
    // Starts the X server and the session bus, once for the whole test program (the reader
    // joins the first bus it is given), then the program at `program` on them.
    explicit DesktopSession(const QString& program);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Empty when the program is up and its windows are on the bus, else why not.
    QString problem() const { return problem_; }

    // Keys as xdotool names them ("Tab", "Return", "alt+s", "shift+Tab"), one after the other.
    bool press(const QStringList& keys);
    bool type(const QString& text);
    // Gives the keyboard to the program's main window, as a window manager does when a
    // top-level box closes (this desktop has none).
    bool focusMainWindow();

    // The control with the keyboard's focus once `want` holds for it, waiting at most
    // `seconds`; nothing when it never does (what was heard last is in lastHeard()).
    std::optional<Heard> focusedWhen(const std::function<bool(const Heard&)>& want, int seconds = 20);
    std::optional<Heard> focusedNamed(const QString& name, int seconds = 20);
    // The first object showing with the given role and name.
    std::optional<Heard> find(const QString& role, const QString& name);
    // Tab (or another key) until the control named `name` has the focus, at most `presses` times.
    std::optional<Heard> keyTo(const QString& name, const QString& key = QStringLiteral("Tab"), int presses = 12);
    QString lastHeard() const { return last_; }
    // The changes of a name or a description the bus told since the last call, as
    // "combo box accessible-name: \"Soft Bangkok Clay\"": what a reader announces.
    QStringList told();
    // Every object showing, one a line, indented by depth: what a failure had in front of it.
    QString shown();

    // Closes the program's start-up boxes as a student does: the quiz is disabled and the
    // greeting taken, and the keyboard is back in the main window.
    bool pastTheStartBoxes();

private:
    QString problem_;
    QString last_;
    QTemporaryDir home_;
    std::unique_ptr<QProcess> program_;
};

} // namespace lx::desktop
