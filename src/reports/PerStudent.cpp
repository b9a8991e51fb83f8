/*
 * Names and writes one PDF per student. FileNames first counts the case-folded last and first name
 * pairs, so that only names shared by several students get a suffix. SaveEach walks the students
 * in order: it calls step before each one, and once more with the total at the end.
 */
#include "PerStudent.h"

#include "platform/ui/Printing.h"
#include "reportengine/Painter.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

namespace reports {

QStringList FileNames(const QList<Named>& students, const QString& title) {
    QHash<QString, int> sameName;
    // The "\n" between the parts keeps "Ann Lee" + "Bo" apart from "Ann" + "Lee Bo", which would
    // match if the parts were simply joined.
    for (const Named& s : students) ++sameName[(s.last + "\n" + s.first).toCaseFolded()];
    QStringList names;
    QHash<QString, int> seen;
    for (const Named& s : students) {
        QString who = s.last + ", " + s.first;
        // Two "Smith, Ann" with IDs 12 and 40 become "Smith, Ann (12)" and "Smith, Ann (40)";
        // without IDs they become "(1)" and "(2)", counted by the name as shown.
        if (sameName.value((s.last + "\n" + s.first).toCaseFolded()) > 1)
            who += s.schoolId.trimmed().isEmpty() ? QString(" (%1)").arg(++seen[who]) : QString(" (%1)").arg(s.schoolId.trimmed());
        names << files::NamePart(who + " - " + title).left(200) + ".pdf";
    }
    return names;
}

Saved SaveEach(const QString& folder, const QList<Named>& students, const QString& title,
               const std::function<std::optional<report::Document>(std::int32_t)>& run,
               const std::function<bool(int done)>& step) {
    Saved out;
    const QStringList names = FileNames(students, title);
    for (int i = 0; i < students.size(); ++i) {
        if (!step(i)) {
            out.cancelled = true;
            return out;
        }
        const auto document = run(students[i].id);
        // A student with no document, or with no pages, writes no file and is not counted in
        // written.
        if (!document || document->pageCount() == 0) continue;
        const QString path = QDir(folder).filePath(names[i]);
        const bool existed = QFileInfo::exists(path);
        if (const auto failed = printing::WritePdf(report::PrintableReport(*document), path)) {
            //: %1 is the student's last name, %2 the first name, %3 the file
            const QString what = QCoreApplication::translate("PerStudent", "The report of %1, %2 could not be saved to %3.")
                                     .arg(students[i].last, students[i].first, path);
            out.failure = failed->message(what, existed);
            return out;
        }
        ++out.written;
    }
    // This last call lets the progress reach its end; its answer is not used.
    step(int(students.size()));
    return out;
}

}  // namespace reports
