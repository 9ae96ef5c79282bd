#pragma once
// How a parametric-study dialog ends, once, whichever comes first: its window closes (the
// close box, Ctrl+F4, Close, the program's end) or the dialog is destroyed without a close.
// It is no longer the open study and its connection closes; a close then hides the dialog
// and credits the study's activity when a report was made since the study was (re)loaded.
// A dialog destroyed without a close gives no credit.
#include "app/QuizActivities.h"

#include <functional>

class QWidget;

namespace lx {

class Connection;

class StudyClose {
public:
    // forget: the dialog stops being its registry's instance.
    StudyClose(Activity activity, std::function<void()> forget) : activity(activity), forget(std::move(forget)) {}

    // A new study in the same dialog: no report yet.
    void reset() { reportMade_ = false; }
    void markReportMade() { reportMade_ = true; }
    bool reportMade() const { return reportMade_; }

    // The dialog's window closes: the ending, the credit due given once the dialog is
    // hidden. Later calls do nothing.
    void close(QWidget& dialog, Connection& connection);
    // The dialog goes without a close: the ending without credit. Later calls do nothing.
    void drop(Connection& connection);

private:
    // False when the dialog had ended already.
    bool end(Connection& connection);

    Activity activity;
    std::function<void()> forget;
    bool reportMade_ = false;
    bool closed = false;
};

} // namespace lx
