#pragma once
// The Save dialog of a command that may replace a file (the data export, a new quiz file):
// one road to a name the command can write, whatever it writes.
#include "platform/Services.h"

#include <QString>

namespace lx {

// The question asked before a file is replaced: its title (also the title of what the
// student is told) and its message; the buttons are "Overwrite" and "New File".
struct OverwriteQuestion {
    QString title;
    QString message;
};

// Shows the Save dialog of request until the student has chosen a name to write, and
// returns it; empty when the dialog was cancelled. A blank name shows the dialog again. An
// existing file (or a link to one) is asked about: Overwrite takes it, New File shows the
// dialog again. Anything else there (a folder, a named pipe, a device) is never replaced:
// the student is told what it is, by its name, and the dialog comes again. A new name (or
// a link to nothing, which the write refuses with its reason) is taken as it is.
QString chooseSaveTarget(const FileDialogRequest& request, const OverwriteQuestion& question);

} // namespace lx
