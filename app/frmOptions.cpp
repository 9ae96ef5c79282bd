/*
 * Builds an options dialog whose four-tab strip carries empty pages, while the real content sits
 * on four separate page widgets laid over it. Choosing a tab (tbsOptions_Click) shows and enables
 * the matching page and hides, disables and moves the others far to the left. Tab numbers outside
 * Qt are 1-based (selectedTab, selectTab). An event filter on the dialog and on each child created
 * in the constructor sends Ctrl+Tab and Ctrl+Shift+Tab to Form_KeyDown, which steps through the
 * tabs with wrap-around. OK and Apply show a message box; OK then accepts, while Cancel and reject
 * close as rejected.
 */
#include "frmOptions.h"

#include "FrameAssets.h"
#include "basGlobal.h"

#include "platform/Fonts.h"

#include "platform/Controls.h"
#include "platform/Geometry.h"
#include "platform/Services.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr double PageShownLeftTw = 210;
// A hidden page is parked this far left as well as hidden, so it stays off the dialog even if it
// is shown again.
constexpr double PageHiddenLeftTw = -20000;
constexpr double PageTopTw = 480;

} // namespace

frmOptions::frmOptions(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Options"));
    setFont(lx::formFont(QStringLiteral("MS Sans Serif"), 8.25));
    setFixedSize(lx::tw(6150), lx::tw(5040));

    tbsOptions = lx::twControl<QTabWidget>(this, nullptr, 105, 120, 6037, 4245);
    // These tab pages stay empty and only drive the selection; the visible content is the
    // picOptions pages built below.
    for (int i = 1; i <= 4; ++i)
        tbsOptions->addTab(new QWidget, QStringLiteral("Group %1").arg(i));

    for (int i = 0; i < 4; ++i) {
        // Only the first page starts shown and enabled, matching the tab strip's first tab being
        // current.
        auto* page = lx::twControl<QWidget>(this, nullptr, i == 0 ? PageShownLeftTw : PageHiddenLeftTw, PageTopTw, 5685, 3780);
        auto* frame = lx::twControl<QGroupBox>(page, nullptr, 505, 502, 2033, 2022, QStringLiteral("Sample %1").arg(i + 1));
        page->setVisible(i == 0);
        page->setEnabled(i == 0);
        picOptions[size_t(i)] = page;
        fraSample[size_t(i)] = frame;
    }

    cmdOK = lx::twControl<QPushButton>(this, nullptr, 2490, 4455, 1095, 375, QStringLiteral("OK"));
    cmdCancel = lx::twControl<QPushButton>(this, nullptr, 3720, 4455, 1095, 375, QStringLiteral("Cancel"));
    cmdApply = lx::twControl<QPushButton>(this, nullptr, 4920, 4455, 1095, 375, QStringLiteral("&Apply"));

    connect(tbsOptions, &QTabWidget::currentChanged, this, &frmOptions::tbsOptions_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmOptions::cmdApply_Click);

    // The dialog sees every key before the control that has the focus.
    installEventFilter(this);
    // Only children that exist at this point get the filter; a control added later would not pass
    // its keys through eventFilter.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    Form_Load();
}

void frmOptions::Form_Load() { lx::setLoamixIcon(this); }

// Converts Qt's 0-based index to 1-based, so the first tab is 1.
int frmOptions::selectedTab() const { return tbsOptions->currentIndex() + 1; }

void frmOptions::selectTab(int index) { tbsOptions->setCurrentIndex(index - 1); }

void frmOptions::tbsOptions_Click()
{
    const int selected = selectedTab();
    // There is one page per tab, so the tab count also indexes picOptions; only the page at
    // selected - 1 ends up shown.
    for (int i = 0; i < tbsOptions->count(); ++i) {
        QWidget* page = picOptions[size_t(i)];
        const bool shown = i == selected - 1;
        page->move(lx::tw(shown ? PageShownLeftTw : PageHiddenLeftTw), page->y());
        page->setVisible(shown);
        page->setEnabled(shown);
    }
}

void frmOptions::Form_KeyDown(int KeyCode, int Shift)
{
    const int k = selectedTab();
    const int n = tbsOptions->count();
    if (KeyCode != vbKeyTab)
        return;
    // Alt is masked out, so Ctrl+Alt+Tab steps like Ctrl+Tab. With 4 tabs, Ctrl+Tab on tab 4 goes
    // to 1, and Ctrl+Shift+Tab on tab 1 goes to 4; Shift+Tab alone does nothing here.
    switch (Shift & (vbShiftMask | vbCtrlMask)) {
    case vbCtrlMask: selectTab(k == n ? 1 : k + 1); break;
    case vbCtrlMask | vbShiftMask: selectTab(k == 1 ? n : k - 1); break;
    default: break;
    }
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        int shift = 0;
        // Qt reports Shift+Tab as Key_Backtab, so Backtab counts as Shift even when the modifier
        // flag is absent.
        if (key->modifiers() & Qt::ShiftModifier || key->key() == Qt::Key_Backtab)
            shift |= vbShiftMask;
        if (key->modifiers() & Qt::ControlModifier)
            shift |= vbCtrlMask;
        if (key->modifiers() & Qt::AltModifier)
            shift |= vbAltMask;
        // Every other key does nothing here. Ctrl+Tab is the dialog's alone: the tab
        // strip's own stepping would step twice.
        if (tab && (shift & vbCtrlMask)) {
            // ShortcutOverride is consumed too, so no shortcut claims the key, but only the
            // KeyPress steps the tab, giving one step per press.
            if (event->type() == QEvent::KeyPress)
                Form_KeyDown(vbKeyTab, shift);
            event->accept();
            return true;
        }
    }
    // Every other event, and every key without Ctrl on Tab, goes on to the watched control as
    // usual.
    return QDialog::eventFilter(watched, event);
}

void frmOptions::cmdOK_Click()
{
    lx::messages().msgBox(QStringLiteral("Code goes here to set options and close dialog!"), lx::vbOKOnly, basGlobal::AppTitle);
    done(QDialog::Accepted);
}

void frmOptions::cmdCancel_Click() { done(QDialog::Rejected); }

// Escape and the window's close button both reach reject, so they close the same way Cancel does.
void frmOptions::reject() { cmdCancel_Click(); }

void frmOptions::cmdApply_Click()
{
    lx::messages().msgBox(QStringLiteral("Apply Code goes here to set options w/o closing dialog!"), lx::vbOKOnly,
                          basGlobal::AppTitle);
}
