#include "Averages.h"

#include <cmath>

namespace averages {

bool Running::add(const QVariant& score, const QVariant& maximumPoints, const QVariant& weight) {
    if (score.isNull() || maximumPoints.isNull()) return false;
    const float points = score.toFloat();
    const float maximum = maximumPoints.toFloat();
    if (m_weighted) {
        if (maximum == 0.0f) return false;
        const float w = weight.isNull() ? 1.0f : weight.toFloat();
        m_points += points * w / maximum;
        m_maximum += w;
    } else {
        m_points += points;
        m_maximum += maximum;
    }
    return true;
}

double Running::value() const {
    if (!(m_maximum > 0.0f)) return 0.0;
    const float average = m_points / m_maximum;
    return std::isfinite(average) ? double(average) : 0.0;
}

double Compute(const QList<Scored>& scored, bool weighted) {
    Running running(weighted);
    for (const Scored& s : scored) running.add(s.score, s.maximumPoints, s.weight);
    return running.value();
}

double Recompute(ProgramState& st, std::int32_t studentId, std::int32_t classId) {
    st.ClassesRS.setIndex("ClassID");
    st.ClassesRS.Seek("=", classId);
    const bool weighted = !st.ClassesRS.NoMatch() && st.ClassesRS.field("UseWeight").toInt() == 1;

    // From the class's assignments to the student's score on each: the student's scores in other
    // classes, however many, are never read.
    const auto rows = st.CurrentDB.Select(
        "SELECT Assignments.AssignmentID, Scores.Score, Assignments.MaximumPoints, Assignments.Weight FROM Assignments "
        "CROSS JOIN Scores ON Scores.StudentID = ? AND Scores.AssignmentID = Assignments.AssignmentID "
        "WHERE Assignments.ClassID = ?",
        {studentId, classId});
    Running running(weighted);
    for (const QVariantList& r : rows) {
        QVariant weight = r[3];
        if (weighted && weight.isNull()) {
            st.AssignmentsRS.setIndex("AssignmentID");
            st.AssignmentsRS.Seek("=", r[0]);
            st.AssignmentsRS.Edit();
            st.AssignmentsRS.setField("Weight", 1);
            st.AssignmentsRS.Update();
            weight = 1;
        }
        running.add(r[1], r[2], weight);
    }
    const double average = running.value();

    st.StudentClassRS.setIndex("StudentClassIndex");
    st.StudentClassRS.Seek("=", studentId, classId);
    if (!st.StudentClassRS.NoMatch()) {
        st.StudentClassRS.Edit();
        st.StudentClassRS.setField("Average", average);
        st.StudentClassRS.Update();
    }
    return average;
}

}  // namespace averages
