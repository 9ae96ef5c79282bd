#pragma once
// The simulated activities of a quiz file, once: each one's QuizInfo row, which a test
// window credits when the activity is finished, and the quiz-browser button its credit
// presses. An activity's row has no bank and no attempt limit; whether a row is one is told
// by its number here, never by the numbers the row holds. Header-only, on the standard
// library alone: the frame's rules of a row, the kit's credit, the quiz windows and the data
// generator that writes the master file read the same table.
#include <array>

namespace lx {

struct Activity {
    int id;
    int quizButton;
};

namespace activities {
inline constexpr Activity TriaxialConsolidation{211, 202}; // the isotropic-consolidation record
inline constexpr Activity TriaxialShear{212, 202};         // the shear data-acquisition screen
inline constexpr Activity TriaxialStudy{213, 203};
inline constexpr Activity ConsolidationIL{311, 301};
inline constexpr Activity ConsolidationCRS{312, 302};
inline constexpr Activity DirectShear{411, 401};
inline constexpr Activity DirectShearStudy{412, 402};
inline constexpr Activity TrueTriaxialCube{511, 501};
inline constexpr Activity HollowCylinder{511, 502}; // shares the cube's row
inline constexpr Activity TrueTriaxialStudy{512, 502};

inline constexpr std::array<Activity, 10> All{TriaxialConsolidation, TriaxialShear,    TriaxialStudy,    ConsolidationIL,
                                              ConsolidationCRS,      DirectShear,      DirectShearStudy, TrueTriaxialCube,
                                              HollowCylinder,        TrueTriaxialStudy};
} // namespace activities

} // namespace lx

namespace quiz {

// The one activity credited with a grade: the isotropic-consolidation record, whose grade
// starts at 1 and loses 0.1 or 0.2 at each "Move on", without a lower bound.
inline constexpr int GradedActivityId = lx::activities::TriaxialConsolidation.id;

constexpr bool IsActivity(int quizId)
{
    for (const lx::Activity& a : lx::activities::All)
        if (a.id == quizId)
            return true;
    return false;
}

} // namespace quiz
