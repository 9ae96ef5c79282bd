/*
 * Asks the quiz user for a name and password, either to log in to an existing quiz score file or
 * to set up a new one. QuizUser opens the file named by basGlobal::QuizFileConnection and reads
 * its UserInfo row. A filled-in last name there chooses login mode; QuizUser then runs the dialog
 * modally. OKButton_Click checks the boxes and either accepts the login or, after a confirmation,
 * calls CreateQuizFile, which writes a new file from the installed template and points
 * basGlobal::QuizFileConnection at it. The connection held in `connection` lives only while the
 * dialog runs, and Form_Unload drops it on each way out.
 */
#include "dlgAddQuizInfo.h"

#include "QuizFile.h"
#include "app/SaveDialog.h"
#include "app/basGlobal.h"
#include "platform/Database.h"
#include "platform/Geometry.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TerminationSignals.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using lx::tw;
using lx::twRect;

namespace {

// Every caption is 1800 by 375 twips, placed in its parent's twips.
QLabel* label(QWidget* parent, const QString& text, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(twRect(left, top, 1800, 375));
    return l;
}

// Name and password boxes share one size; a password box shows no typed characters.
QLineEdit* box(QWidget* parent, int left, int top, bool password)
{
    auto* e = new QLineEdit(parent);
    e->setGeometry(twRect(left, top, 2535, 375));
    if (password) {
        e->setEchoMode(QLineEdit::Password);
        e->setToolTip(QStringLiteral("Enter Loa-mix Password"));
    }
    return e;
}

} // namespace

// All sizes and places are given in twips and turned into pixels by tw and twRect.
dlgAddQuizInfo::dlgAddQuizInfo(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Quiz User Information"));
    setFixedSize(tw(5775), tw(3360));
    fraEnterInfo = new QGroupBox(QStringLiteral("User Info"), this);
    fraEnterInfo->setGeometry(twRect(240, 120, 5295, 2535));
    // The frame's children are placed in the dialog's twips, less the frame's corner.
    auto* f = fraEnterInfo;
    Label2 = label(f, QStringLiteral("Last Name"), 120, 240);
    txtLastName = box(f, 2160, 240, false);
    Label3 = label(f, QStringLiteral("First Name"), 120, 720);
    txtFirstName = box(f, 2160, 720, false);
    lblPassword = label(f, QStringLiteral("Password"), 120, 1320);
    txtPassword = box(f, 2160, 1320, true);
    lblPasswordConfirm = label(f, QStringLiteral("Conform Password"), 120, 1800);
    txtPasswordConfirm = box(f, 2160, 1800, true);
    // Each row's caption names its box.
    Label2->setBuddy(txtLastName);
    Label3->setBuddy(txtFirstName);
    lblPassword->setBuddy(txtPassword);
    lblPasswordConfirm->setBuddy(txtPasswordConfirm);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(twRect(1200, 2760, 1215, 375));
    // With auto-default off, neither button becomes the dialog's default when it has focus, so
    // Enter reaches OK only through the password boxes' returnPressed connections.
    OKButton->setAutoDefault(false);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setGeometry(twRect(3360, 2760, 1215, 375));
    CancelButton->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, &dlgAddQuizInfo::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &dlgAddQuizInfo::CancelButton_Click);
    // Enter in a password box is OK; in a name box it does nothing.
    connect(txtPassword, &QLineEdit::returnPressed, this, &dlgAddQuizInfo::OKButton_Click);
    connect(txtPasswordConfirm, &QLineEdit::returnPressed, this, &dlgAddQuizInfo::OKButton_Click);
}

// The dialog's connection is released with it.
dlgAddQuizInfo::~dlgAddQuizInfo() { Form_Unload(); }

bool dlgAddQuizInfo::loginMode() const { return login; }

void dlgAddQuizInfo::Form_Unload() { connection.reset(); }

bool dlgAddQuizInfo::QuizUser()
{
    // Reset on each call, so only an OK or a new file in this run reports success.
    result = false;
    try {
        connection = std::make_unique<lx::Connection>();
        connection->Open(basGlobal::QuizFileConnection);
        lx::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM UserInfo"), *connection, lx::adOpenDynamic, lx::adLockOptimistic);
        // A file with no user row ends the call before any dialog is shown.
        if (rs.eof())
            return false;
        const QString last = rs.Fields(quiz::user::LastName).toText();
        // A blank last name means create mode: both password boxes stay visible, and OK ends in
        // writing a new file.
        login = !last.trimmed().isEmpty();
        if (login) {
            lblPasswordConfirm->hide();
            txtPasswordConfirm->hide();
            txtLastName->setText(last);
            const QString first = rs.Fields(quiz::user::FirstName).toText();
            if (!first.trimmed().isEmpty())
                txtFirstName->setText(first);
            txtLastName->setEnabled(false);
            txtFirstName->setEnabled(false);
            // In login mode the stored password goes into the hidden confirm box, so the
            // comparison in OKButton_Click checks what is typed against the file's password.
            txtPasswordConfirm->setText(rs.Fields(quiz::user::Password).toText());
            txtPassword->setFocus();
        }
    } catch (const lx::DatabaseError&) {
        Form_Unload();
        return false;
    }
    // A program that is ending opens no dialog.
    if (!lx::terminationRequested())
        exec();
    Form_Unload();
    // A termination requested while the dialog ran counts as a refusal, even after OK.
    return result && !lx::terminationRequested();
}

void dlgAddQuizInfo::OKButton_Click()
{
    auto say = [](const char* text) { lx::messages().msgBox(QString::fromLatin1(text), lx::vbOKOnly, basGlobal::AppTitle); };
    if (txtLastName->text().trimmed().isEmpty())
        return say("Please enter your Last Name");
    if (txtFirstName->text().trimmed().isEmpty())
        return say("Please enter your First Name");
    if (txtPassword->text().trimmed().isEmpty())
        return say("Please enter a Password");
    // On a mismatch the typed password is cleared; in create mode the confirm box is cleared too,
    // while in login mode it keeps the stored password for the next try.
    if (txtPassword->text() != txtPasswordConfirm->text()) {
        say("Password is not confirmed. Please re-enter");
        txtPassword->clear();
        if (!login)
            txtPasswordConfirm->clear();
        return;
    }
    const QString user = txtFirstName->text() + u' ' + txtLastName->text();
    if (login) {
        // The dialog is hidden before the welcome box is shown.
        hide();
        lx::messages().msgs(1, QStringLiteral("Quiz Login"), QStringLiteral("Login SuccessFull.\r\rWelcome ") + user + u'.',
                            {QStringLiteral("OK"), {}, {}, {}});
        result = true;
        accept();
        return;
    }
    const int choice = lx::messages().msgs(2, QStringLiteral("Confirm User Info"),
                                           QStringLiteral("User Name : ") + user + QStringLiteral("\r\rRemember your Password?"),
                                           {QStringLiteral("Edit"), QStringLiteral("Save"), {}, {}});
    // The answers are numbered from 1: Edit (1) leaves the dialog open for changes, and Save (2)
    // goes on to write the file.
    if (choice == 2)
        CreateQuizFile();
}

void dlgAddQuizInfo::CancelButton_Click()
{
    result = false;
    QDialog::reject();
}

// Offers a default name built by DefaultQuizFileName, lets chooseSaveTarget ask before an existing
// file is overwritten, and writes the file from the installed template with the typed name and
// password.
void dlgAddQuizInfo::CreateQuizFile()
{
    lx::FileDialogRequest request;
    request.title = QStringLiteral("Save");
    request.fileName = quiz::DefaultQuizFileName(txtLastName->text(), txtFirstName->text());
    request.filter = QStringLiteral("All Files (*.lxq)|*.lxq");
    const QString path = lx::chooseSaveTarget(
        request,
        {QStringLiteral("Create Quiz File"),
         QStringLiteral("\r    Selected file already exits.\r\r    Do you wish to overwrire the file or open a new file?")});
    // An empty path means the choice was cancelled; the dialog stays open.
    if (path.isEmpty())
        return;
    // The new file replaces an overwritten one only once it is complete.
    QString why;
    if (!quiz::CreateQuizFile(lx::installPath(QStringLiteral("\\QuizTemplate.lxq")), path, txtLastName->text(),
                              txtFirstName->text(), txtPassword->text(), &why)) {
        lx::messages().msgBox(QStringLiteral("The quiz file could not be saved as\r") + path + QStringLiteral("\r\r") + why
                                  + QStringLiteral("\r\rPlease choose another folder or name."),
                              lx::vbOKOnly | lx::vbExclamation, QStringLiteral("Create Quiz File"));
        // On failure the dialog stays open so that another folder or name can be chosen.
        return;
    }
    // The connection to the file the dialog was opened on is dropped before the global connection
    // string is switched to the new file.
    Form_Unload();
    result = true;
    // From here on the quizzes use the new file, not the one QuizUser opened.
    basGlobal::QuizFileConnection = quiz::QuizConnectionString(path);
    accept();
}
