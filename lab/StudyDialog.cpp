/*
 * Gives every parametric-study dialog its shared frame: its font, its icon, the three commands and
 * its ending. The Close button, the window's close event and destruction all lead into the
 * StudyClose member, which acts on the first of them only. The forget callback is kept from the
 * registry while the destructor runs.
 */
#include "lab/StudyDialog.h"

#include "app/ChildWindows.h"
#include "app/FrameAssets.h"
#include "app/basHTMLHelp.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"

#include <QCloseEvent>
#include <QPushButton>

namespace lx {

StudyDialog::StudyDialog(const StudyDialogDesign& design, std::function<void()> forget)
    : ending(design.activity,
             [this, forget = std::move(forget)] {
                 // dying is set only in the destructor, so a close during the dialog's life still
                 // clears the registry.
                 if (forget && !dying)
                     forget();
             }),
      helpTopic(design.helpTopic)
{
    setFont(formFont(QStringLiteral("MS Sans Serif"), 8.25));
    setLoamixIcon(this);
}

StudyDialog::~StudyDialog()
{
    // The registry forgets a destroyed dialog by itself: asked now, it would take what is
    // left of this one for the family's dialog it no longer is.
    dying = true;
    ending.drop(connection);
}

void StudyDialog::addCommands(const StudyCommandPlaces& at)
{
    const auto button = [this](const char* name, const QString& caption, const QString& tip, const QRectF& r) {
        QPushButton* b = twButton(this, caption, tip, r.left(), r.top(), r.width(), r.height());
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    cmdCreate = button("cmdCreate", QStringLiteral("Create Report"), at.createTip, at.create);
    cmdCancel = button("cmdCancel", QStringLiteral("Close"), at.cancelTip, at.cancel);
    cmdHelp = button("cmdHelp", QStringLiteral("Help"), at.helpTip, at.help);
    // The lambda reaches the family's override through the virtual call and drops the report it
    // returns.
    connect(cmdCreate, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &StudyDialog::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &StudyDialog::cmdHelp_Click);
}

void StudyDialog::cmdCancel_Click() { CloseAndUnload(this); }

void StudyDialog::cmdHelp_Click() { ShowHelpTopic(1, helpTopic); }

void StudyDialog::closeEvent(QCloseEvent* event)
{
    // Accepting lets the window close; the ending then hides it and gives any credit due, and the
    // destructor's later drop does nothing.
    event->accept();
    Form_Unload();
}

void StudyDialog::Form_Unload() { ending.close(*this, connection); }

} // namespace lx
