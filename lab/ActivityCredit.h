#pragma once
// The credit a test window gives the student's quiz file when an activity is finished:
// one more attempt on the activity's QuizInfo row, then the related quiz opened through
// the quiz browser's button. The activities, with their rows and buttons, are the frame's
// (app/QuizActivities.h).
#include "app/QuizActivities.h"

namespace lx {

enum class CreditResult {
    NoQuizFile, // QuizFileConnection is empty: nothing done
    Credited,   // the row was updated and the button pressed
    RowMissing, // the file has no row for the activity: nothing written, the button pressed
    Failed,     // the file could not be opened or written, or its row holds numbers no quiz can
                // have: one message naming the fault, nothing changed, no press
};

// With basGlobal::QuizFileConnection not empty: opens a connection of its own on it and, in
// one transaction, adds 1 to the activity's AttemptsUsed and sets LastAttempted to 1 and
// LastCorrect to lastCorrect rounded to one decimal (1 for a finished activity; the
// isotropic-consolidation record passes its grade). Then presses the activity's quiz
// button (basGlobal::PressQuizButton, which presses nothing while the program shuts down).
// A failure rolls back, is reported once through the message service and goes no further:
// the call never throws, so a closing window always closes.
CreditResult ActivityCredit(const Activity& activity, double lastCorrect = 1.0) noexcept;

} // namespace lx
