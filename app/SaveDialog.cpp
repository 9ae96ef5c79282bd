#include "SaveDialog.h"

#include "platform/SafeFile.h"

namespace lx {

namespace {

// What stands at path, which a save never replaces, as the student is told it.
QString notAFile(SaveTarget target, const QString& path)
{
    switch (target) {
    case SaveTarget::Folder: return QStringLiteral("%1 is a folder, not a file.").arg(path);
    case SaveTarget::Fifo: return QStringLiteral("%1 is a named pipe (FIFO), not a file.").arg(path);
    case SaveTarget::Device: return QStringLiteral("%1 is a device, not a file.").arg(path);
    case SaveTarget::Socket: return QStringLiteral("%1 is a socket, not a file.").arg(path);
    case SaveTarget::Missing:
    case SaveTarget::BrokenLink:
    case SaveTarget::File: break;
    }
    return {};
}

} // namespace

QString chooseSaveTarget(const FileDialogRequest& request, const OverwriteQuestion& question)
{
    for (;;) {
        const QString path = fileDialogs().saveFile(request);
        if (path.isEmpty())
            return {}; // cancelled
        if (path.trimmed().isEmpty())
            continue;
        const SaveTarget target = saveTargetAt(path);
        // Nothing to ask about: a link to nothing is the write's to refuse, with its reason.
        if (target == SaveTarget::Missing || target == SaveTarget::BrokenLink)
            return path;
        if (target == SaveTarget::File) {
            if (messages().msgs(2, question.title, question.message,
                                {QStringLiteral("Overwrite"), QStringLiteral("New File"), QString(), QString()})
                == 1)
                return path;
            continue;
        }
        messages().msgBox(notAFile(target, path) + QStringLiteral("\rPlease choose another name."), vbOKOnly | vbExclamation,
                          question.title);
    }
}

} // namespace lx
