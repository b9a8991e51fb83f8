<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CategoriesForm</name>
    <message numerus="yes">
        <source>Delete the category %1? Its %n assignments will count in Other.</source>
        <translation><numerusform>Delete the category %1? Its assignment will count in Other.</numerusform><numerusform>Delete the category %1? Its %n assignments will count in Other.</numerusform></translation>
    </message>
</context>
<context>
    <name>ChangePassword</name>
    <message numerus="yes">
        <source>Up to %n characters.</source>
        <translation><numerusform>Up to %n characters.</numerusform><numerusform>Up to %n characters.</numerusform></translation>
    </message>
</context>
<context>
    <name>ClassCsv</name>
    <message numerus="yes">
        <source>Row %1 has %n fields, but the first row names %2.</source>
        <extracomment>%2 is how many columns the first row names ("3 columns")</extracomment>
        <translation><numerusform>Row %1 has %n field, but the first row names %2.</numerusform><numerusform>Row %1 has %n fields, but the first row names %2.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation><numerusform>%n column</numerusform><numerusform>%n columns</numerusform></translation>
    </message>
</context>
<context>
    <name>ClassStatistics</name>
    <message numerus="yes">
        <source>Class averages (%n students)</source>
        <extracomment>Title of the histogram of the class's averages; %n is how many students have one</extracomment>
        <translation><numerusform>Class averages (%n student)</numerusform><numerusform>Class averages (%n students)</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Percentages on %1 (%n scores)</source>
        <extracomment>Title of the histogram of an assignment's scores in percent; %1 is the assignment, %n how many scores count</extracomment>
        <translation><numerusform>Percentages on %1 (%n score)</numerusform><numerusform>Percentages on %1 (%n scores)</numerusform></translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message numerus="yes">
        <source>%1 was not closed properly the last time it was open. %n students' stored averages did not agree with the scores; they have been corrected, in %2.</source>
        <extracomment>%1 is the data file's name, %2 the classes the averages are in</extracomment>
        <translation><numerusform>%1 was not closed properly the last time it was open. One student's stored average did not agree with the scores; it has been corrected, in %2.</numerusform><numerusform>%1 was not closed properly the last time it was open. %n students' stored averages did not agree with the scores; they have been corrected, in %2.</numerusform></translation>
    </message>
</context>
<context>
    <name>GradeForm</name>
    <message numerus="yes">
        <source>Paste %n Scores</source>
        <translation><numerusform>Paste %n Scores</numerusform><numerusform>Paste %n Scores</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n scores)</source>
        <extracomment>%1 is a step such as "Mark Late", done to several scores at once</extracomment>
        <translation><numerusform>%1 (%n score)</numerusform><numerusform>%1 (%n scores)</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <extracomment>The names of the students left out of the list shown</extracomment>
        <translation><numerusform>… and %n more</numerusform><numerusform>… and %n more</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n students are without a score for %1:

%2

Give each of them 0 points? Excused students are left alone.</source>
        <extracomment>%1 is the assignment, %2 the list of students</extracomment>
        <translation><numerusform>One student is without a score for %1:

%2

Give them 0 points? Excused students are left alone.</numerusform><numerusform>%n students are without a score for %1:

%2

Give each of them 0 points? Excused students are left alone.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>… and %n more students</source>
        <translation><numerusform>… and %n more students</numerusform><numerusform>… and %n more students</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n scores are missing in %1:

%2

Give each of them 0 points? Excused scores are left alone.</source>
        <extracomment>%1 is the class, %2 the list of students with the assignments they have no score for</extracomment>
        <translation><numerusform>One score is missing in %1:

%2

Give it 0 points? Excused scores are left alone.</numerusform><numerusform>%n scores are missing in %1:

%2

Give each of them 0 points? Excused scores are left alone.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n values typed are not stored, marked in the grid.</source>
        <translation><numerusform>%n value typed is not stored, marked in the grid.</numerusform><numerusform>%n values typed are not stored, marked in the grid.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>The file takes changes again. %n values typed while it did not are not stored, marked in the grid.</source>
        <translation><numerusform>The file takes changes again. %n value typed while it did not is not stored, marked in the grid.</numerusform><numerusform>The file takes changes again. %n values typed while it did not are not stored, marked in the grid.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Store %n Values</source>
        <translation><numerusform>Store %n Value</numerusform><numerusform>Store %n Values</numerusform></translation>
    </message>
</context>
<context>
    <name>HistoryForm</name>
    <message numerus="yes">
        <source>the newest %n changes</source>
        <translation><numerusform>the newest %n changes</numerusform><numerusform>the newest %n changes</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n changes, newest first</source>
        <translation><numerusform>%n change, newest first</numerusform><numerusform>%n changes, newest first</numerusform></translation>
    </message>
</context>
<context>
    <name>HistoryText</name>
    <message numerus="yes">
        <source>drop lowest %n</source>
        <extracomment>A category's rule: its lowest scores are left out of the average</extracomment>
        <translation><numerusform>drop lowest %n</numerusform><numerusform>drop lowest %n</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>keep highest %n</source>
        <extracomment>A category's rule: only its highest scores count</extracomment>
        <translation><numerusform>keep highest %n</numerusform><numerusform>keep highest %n</numerusform></translation>
    </message>
</context>
<context>
    <name>ImportScoresForm</name>
    <message numerus="yes">
        <source>%n scores for %1 from the column "%2"</source>
        <extracomment>%1 is the assignment, %2 the heading of the file's column</extracomment>
        <translation><numerusform>%n score for %1 from the column "%2"</numerusform><numerusform>%n scores for %1 from the column "%2"</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation><numerusform>%n conflict</numerusform><numerusform>%n conflicts</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Passed over: %n rows that are not students.</source>
        <translation><numerusform>Passed over: %n row that are not students.</numerusform><numerusform>Passed over: %n rows that are not students.</numerusform></translation>
    </message>
</context>
<context>
    <name>ImportStudentsForm</name>
    <message numerus="yes">
        <source>%n students for %1: %2 new to this file, %3 already in it, %4 already in the class.</source>
        <extracomment>%1 is the class</extracomment>
        <translation><numerusform>%n student for %1: %2 new to this file, %3 already in it, %4 already in the class.</numerusform><numerusform>%n students for %1: %2 new to this file, %3 already in it, %4 already in the class.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n rows give an ID that belongs to a student of another name in this file: shown unticked.</source>
        <translation><numerusform>%n row gives an ID that belongs to a student of another name in this file: shown unticked.</numerusform><numerusform>%n rows give an ID that belongs to a student of another name in this file: shown unticked.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n empty rows</source>
        <translation><numerusform>%n empty row</numerusform><numerusform>%n empty rows</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n rows named a student listed before, and were taken as one.</source>
        <translation><numerusform>%n row named a student listed before, and was taken as one.</numerusform><numerusform>%n rows named a student listed before, and were taken as one.</numerusform></translation>
    </message>
</context>
<context>
    <name>MDITallyroll</name>
    <message numerus="yes">
        <source>%n backups made before could not be encrypted and can still be read without the password:</source>
        <translation><numerusform>One backup made before could not be encrypted and can still be read without the password:</numerusform><numerusform>%n backups made before could not be encrypted and can still be read without the password:</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Tallyroll keeps %n backups of %1, the newest made %2. Look at them to restore one?</source>
        <translation><numerusform>Tallyroll keeps one backup of %1, the newest made %2. Look at them to restore one?</numerusform><numerusform>Tallyroll keeps %n backups of %1, the newest made %2. Look at them to restore one?</numerusform></translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message numerus="yes">
        <source>Drop lowest %n</source>
        <extracomment>A category's rule printed in a report: its %n lowest scores are left out of its result</extracomment>
        <translation><numerusform>Drop lowest %n</numerusform><numerusform>Drop lowest %n</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Keep highest %n</source>
        <extracomment>A category's rule printed in a report: only its %n highest scores count in its result</extracomment>
        <translation><numerusform>Keep highest %n</numerusform><numerusform>Keep highest %n</numerusform></translation>
    </message>
</context>
<context>
    <name>ReportInfo</name>
    <message numerus="yes">
        <source>… and %n more</source>
        <extracomment>Ends a list of ten grades when there are more</extracomment>
        <translation><numerusform>… and %n more</numerusform><numerusform>… and %n more</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n grades were typed before the students' averages last changed:</source>
        <extracomment>Followed by a list of the grades, one a line</extracomment>
        <translation><numerusform>One grade was typed before the student's average last changed:</numerusform><numerusform>%n grades were typed before the students' averages last changed:</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Saving a report for each of %n students...</source>
        <translation><numerusform>Saving a report for each of %n students...</numerusform><numerusform>Saving a report for each of %n students...</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n reports were saved before it, each whole, in %1.</source>
        <extracomment>Follows the sentence that says why the saving stopped; each report saved before it is a whole file</extracomment>
        <translation><numerusform>One report was saved before it, each whole, in %1.</numerusform><numerusform>%n reports were saved before it, each whole, in %1.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n reports were saved in %1, each whole.</source>
        <translation><numerusform>Stopped: one report was saved in %1, each whole.</numerusform><numerusform>Stopped: %n reports were saved in %1, each whole.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n reports were saved in %1, one for each student.</source>
        <translation><numerusform>One report was saved in %1, one for each student.</numerusform><numerusform>%n reports were saved in %1, one for each student.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n students have no e-mail address and will be skipped:</source>
        <translation><numerusform>One student has no e-mail address and will be skipped:</numerusform><numerusform>%n students have no e-mail address and will be skipped:</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>The mail program was opened for %n students, each with their report attached. Nothing is sent until you send it there.</source>
        <translation><numerusform>The mail program was opened for one student, each with their report attached. Nothing is sent until you send it there.</numerusform><numerusform>The mail program was opened for %n students, each with their report attached. Nothing is sent until you send it there.</numerusform></translation>
    </message>
</context>
<context>
    <name>ScoreImport</name>
    <message numerus="yes">
        <source>Row %1 has %2 fields, far more than the %n columns the first row names.</source>
        <translation><numerusform>Row %1 has %2 fields, far more than the %n column the first row names.</numerusform><numerusform>Row %1 has %2 fields, far more than the %n columns the first row names.</numerusform></translation>
    </message>
</context>
<context>
    <name>StatisticsForm</name>
    <message numerus="yes">
        <source>How %1 did on each assignment (%n students on the roster; excused scores are left out). Choose an assignment to see its percentages.</source>
        <extracomment>%1 is the class's name, %n how many students are on its roster</extracomment>
        <translation><numerusform>How %1 did on each assignment (%n student on the roster; excused scores are left out). Choose an assignment to see its percentages.</numerusform><numerusform>How %1 did on each assignment (%n students on the roster; excused scores are left out). Choose an assignment to see its percentages.</numerusform></translation>
    </message>
</context>
</TS>