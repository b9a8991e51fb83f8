#include "Averages.h"

#include "platform/runtime/Runtime.h"

#include <cmath>

namespace averages {

bool Running::add(std::optional<float> score, std::optional<float> maximum, std::optional<float> weight, bool excused) {
    if (excused || !score || !maximum) return false;
    if (m_weighted) {
        if (*maximum == 0.0f) return false;
        const float w = weight.value_or(1.0f);
        m_points += *score * w / *maximum;
        m_maximum += w;
    } else {
        m_points += *score;
        m_maximum += *maximum;
    }
    return true;
}

bool Running::add(const QVariant& score, const QVariant& maximumPoints, const QVariant& weight, bool excused) {
    auto number = [](const QVariant& v) { return v.isNull() ? std::nullopt : std::optional(v.toFloat()); };
    return add(number(score), number(maximumPoints), number(weight), excused);
}

double Running::value() const {
    if (!(m_maximum > 0.0f)) return 0.0;
    const float average = m_points / m_maximum;
    return std::isfinite(average) ? double(average) : 0.0;
}

double Compute(const QList<Scored>& scored, bool weighted) {
    Running running(weighted);
    for (const Scored& s : scored) running.add(s.score, s.maximumPoints, s.weight, s.excused);
    return running.value();
}

const char* const kScoresInClass =
    "SELECT Assignments.AssignmentID, Scores.Score, Assignments.MaximumPoints, Assignments.Weight, Scores.\"Drop\" "
    "FROM Assignments "
    "CROSS JOIN Scores ON Scores.StudentID = ? AND Scores.AssignmentID = Assignments.AssignmentID "
    "WHERE Assignments.ClassID = ?";

bool IsWeighted(ProgramState& st, std::int32_t classId) {
    st.ClassesRS.setIndex("ClassID");
    st.ClassesRS.Seek("=", classId);
    return !st.ClassesRS.NoMatch() && st.ClassesRS.field("UseWeight").toInt() == 1;
}

double Recompute(ProgramState& st, std::int32_t studentId, std::int32_t classId) {
    return Recompute(st, studentId, classId, IsWeighted(st, classId));
}

double Recompute(ProgramState& st, std::int32_t studentId, std::int32_t classId, bool weighted) {
    Running running(weighted);
    QList<int> withoutWeight;
    auto number = [](const engine::Database::Row& r, int column) {
        return r.isNull(column) ? std::nullopt : std::optional(float(r.toDouble(column)));
    };
    st.CurrentDB.ForEach(kScoresInClass, {studentId, classId}, [&](const engine::Database::Row& r) {
        const bool excused = !r.isNull(4) && r.toInt(4) != 0;
        if (weighted && r.isNull(3) && !excused) withoutWeight << r.toInt(0);
        running.add(number(r, 1), number(r, 2), r.isNull(3) ? std::optional(1.0f) : number(r, 3), excused);
    });
    // A weighted class's scored assignments carry a weight from now on.
    for (int assignment : withoutWeight) {
        st.AssignmentsRS.setIndex("AssignmentID");
        st.AssignmentsRS.Seek("=", assignment);
        st.AssignmentsRS.Edit();
        st.AssignmentsRS.setField("Weight", 1);
        st.AssignmentsRS.Update();
    }
    const double average = running.value();
    // Without an enrolment nothing is stored.
    st.CurrentDB.Run("UPDATE StudentClass SET Average = ? WHERE StudentID = ? AND ClassID = ?",
                     {runtime::ToSingle(average), studentId, classId});
    return average;
}

}  // namespace averages
