<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Tallyroll</source>
        <translation>Über Tallyroll</translation>
    </message>
    <message>
        <source>Version %1 for Windows 32-bit</source>
        <translation>Version %1 für Windows 32-Bit</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 cannot be written to: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it could not be written to the disk</source>
        <translation>Sie ließ sich nicht auf den Datenträger schreiben</translation>
    </message>
    <message>
        <source>The copy could not be written beside %1: %2.</source>
        <translation>Die Kopie konnte nicht neben %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be replaced: %2.</source>
        <translation>%1 konnte nicht ersetzt werden: %2.</translation>
    </message>
    <message>
        <source>changing the password</source>
        <extracomment>why a backup was made, noted beside it and shown as "before changing the password"</extracomment>
        <translation>dem Ändern des Passworts</translation>
    </message>
    <message>
        <source>encrypting the file</source>
        <extracomment>why a backup was made, noted beside it and shown as "before encrypting the file"</extracomment>
        <translation>dem Verschlüsseln der Datei</translation>
    </message>
    <message>
        <source>decrypting the file</source>
        <extracomment>why a backup was made, noted beside it and shown as "before decrypting the file"</extracomment>
        <translation>dem Entschlüsseln der Datei</translation>
    </message>
    <message>
        <source>restoring a backup</source>
        <extracomment>why a backup was made, noted beside it and shown as "before restoring a backup"</extracomment>
        <translation>dem Wiederherstellen einer Sicherung</translation>
    </message>
    <message>
        <source>before restoring a backup (it could not be opened)</source>
        <extracomment>why a backup was made, noted beside it</extracomment>
        <translation>vor dem Wiederherstellen einer Sicherung (die Datei ließ sich nicht öffnen)</translation>
    </message>
</context>
<context>
    <name>BackupsForm</name>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>&amp;Also copy each backup to this folder:</source>
        <translation>&amp;Jede Sicherung auch in diesen Ordner kopieren:</translation>
    </message>
    <message>
        <source>No second folder</source>
        <translation>Kein zweiter Ordner</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Auswählen...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Kein Ordner</translation>
    </message>
    <message>
        <source>Choose a USB stick or a folder this computer keeps in step with another place (a school or cloud drive), so that the backups outlive a lost or broken computer. The copies go in its folder "%1"; whoever can read that folder can read them.</source>
        <translation>Wählen Sie einen USB-Stick oder einen Ordner, den dieser Computer mit einem anderen Ort abgleicht (einem Schul- oder Cloud-Laufwerk), damit die Sicherungen einen verlorenen oder defekten Computer überdauern. Die Kopien kommen in seinen Ordner „%1“; wer diesen Ordner lesen kann, kann sie lesen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tallyroll keeps copies of each data file in %1, made when the file is opened or closed (at most once an hour) and before a step that changes much.</source>
        <translation>Tallyroll legt von jeder Datendatei Kopien in %1 an, beim Öffnen oder Schließen der Datei (höchstens einmal pro Stunde) und vor jedem Schritt, der viel ändert.</translation>
    </message>
    <message>
        <source>Backups cannot be copied there: %1.

If the folder is on a USB stick or another drive, connect it first; or choose another folder, or None.</source>
        <extracomment>None is the button that leaves the second folder out</extracomment>
        <translation>Sicherungen können nicht dorthin kopiert werden: %1.

Liegt der Ordner auf einem USB-Stick oder einem anderen Laufwerk, schließen Sie es zuerst an; oder wählen Sie einen anderen Ordner oder Kein Ordner.</translation>
    </message>
    <message>
        <source>The choice could not be written to %1; it holds until Tallyroll ends.</source>
        <translation>Die Auswahl konnte nicht in %1 gespeichert werden; sie gilt, bis Tallyroll beendet wird.</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>the category chosen is no longer in the file (another window may have deleted it).</source>
        <translation>Die gewählte Kategorie ist nicht mehr in der Datei (ein anderes Fenster hat sie vielleicht gelöscht).</translation>
    </message>
    <message>
        <source>A category needs a name.</source>
        <translation>Eine Kategorie braucht einen Namen.</translation>
    </message>
    <message>
        <source>A category name can have at most %1 characters.</source>
        <translation>Ein Kategoriename darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>A weight is a number of 0 or more.</source>
        <extracomment>The weight of a category: how much its result counts in the class's average</extracomment>
        <translation>Eine Gewichtung ist eine Zahl ab 0.</translation>
    </message>
    <message>
        <source>Say how many scores the rule drops or keeps (1 or more).</source>
        <extracomment>A category's rule drops the lowest scores or keeps the highest ones</extracomment>
        <translation>Geben Sie an, wie viele Punktzahlen die Regel streicht oder behält (1 oder mehr).</translation>
    </message>
</context>
<context>
    <name>CategoriesForm</name>
    <message>
        <source>None</source>
        <extracomment>Category rule: every score of the category counts</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Drop lowest</source>
        <extracomment>Category rule: leave the lowest scores out of the category's result</extracomment>
        <translation>Schlechteste streichen</translation>
    </message>
    <message>
        <source>Keep highest</source>
        <extracomment>Category rule: only the highest scores count in the category's result</extracomment>
        <translation>Beste behalten</translation>
    </message>
    <message>
        <source>By points</source>
        <extracomment>How a category adds up: the points of its scores are added, then divided by the maximum points</extracomment>
        <translation>Nach Punkten</translation>
    </message>
    <message>
        <source>Each assignment equal</source>
        <extracomment>How a category adds up: the average of its scores' percentages</extracomment>
        <translation>Jede Aufgabe gleich</translation>
    </message>
    <message>
        <source>Drop lowest %1</source>
        <extracomment>%1 is how many scores are left out</extracomment>
        <translation>Schlechteste streichen %1</translation>
    </message>
    <message>
        <source>Keep highest %1</source>
        <extracomment>%1 is how many scores count</extracomment>
        <translation>Beste behalten %1</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Weight</source>
        <extracomment>Column heading: the category's weight in the class's average</extracomment>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>Column heading: the category's weight as a percentage of all the weights</extracomment>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Rule</source>
        <extracomment>Column heading: the category's rule (none, drop lowest, keep highest)</extracomment>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Adds up</source>
        <extracomment>Column heading: how the category adds up its assignments (by points, each equal)</extracomment>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <extracomment>The category's weight in the class's average</extracomment>
        <translation>&amp;Gewichtung:</translation>
    </message>
    <message>
        <source>&amp;Rule:</source>
        <translation>&amp;Regel:</translation>
    </message>
    <message>
        <source>How many scores</source>
        <extracomment>The box for how many scores the rule drops or keeps</extracomment>
        <translation>Anzahl der Punktzahlen</translation>
    </message>
    <message>
        <source>Adds &amp;up:</source>
        <extracomment>How the category adds up its assignments</extracomment>
        <translation>&amp;Berechnung:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Never drop</source>
        <extracomment>Column heading: the assignment's score is never left out by a category's rule</extracomment>
        <translation>Nie streichen</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Put the assignment &amp;in:</source>
        <translation>Aufgabe &amp;einordnen in:</translation>
    </message>
    <message>
        <source>Ne&amp;ver drop</source>
        <extracomment>The assignment's score is never left out by its category's rule</extracomment>
        <translation>Nie s&amp;treichen</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>How the class adds up: each category's result counts by its weight.</source>
        <translation>So wird die Klasse berechnet: Das Ergebnis jeder Kategorie zählt mit ihrer Gewichtung.</translation>
    </message>
    <message>
        <source>How %1 adds up: each category's result counts by its weight.</source>
        <translation>So wird %1 berechnet: Das Ergebnis jeder Kategorie zählt mit ihrer Gewichtung.</translation>
    </message>
    <message>
        <source>Put each assignment in a category below (or in the grade sheet's assignment panel); those in none count in Other.</source>
        <extracomment>Other = the assignments in no category, which count together as one more category</extracomment>
        <translation>Ordnen Sie unten jede Aufgabe einer Kategorie zu (oder im Aufgabenbereich des Notenblatts); Aufgaben ohne Kategorie zählen unter Sonstige.</translation>
    </message>
    <message>
        <source>Other (no category)</source>
        <extracomment>The row of the assignments in no category, which count together as one more category</extracomment>
        <translation>Sonstige (keine Kategorie)</translation>
    </message>
    <message>
        <source>The class has no categories: its average is worked out as always. Add one to grade by categories.</source>
        <translation>Die Klasse hat keine Kategorien: Ihr Durchschnitt wird wie immer berechnet. Fügen Sie eine hinzu, um nach Kategorien zu bewerten.</translation>
    </message>
    <message>
        <source>Other weighs 0: the assignments in no category do not count. Put them in a category below, or give Other a weight.</source>
        <extracomment>Other = the assignments in no category, which count together as one more category</extracomment>
        <translation>Sonstige hat die Gewichtung 0: Die Aufgaben ohne Kategorie zählen nicht. Ordnen Sie sie unten einer Kategorie zu, oder geben Sie Sonstige eine Gewichtung.</translation>
    </message>
    <message>
        <source>The weights add up to 100.</source>
        <translation>Die Gewichtungen ergeben zusammen 100.</translation>
    </message>
    <message>
        <source>The weights add up to %1, not 100: each counts as its share of %1 (shown beside it).</source>
        <translation>Die Gewichtungen ergeben zusammen %1, nicht 100: Jede zählt mit ihrem Anteil an %1 (daneben angezeigt).</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The category of an assignment in none: the assignments in no category count together</extracomment>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Change Category of %1</source>
        <extracomment>Undo step: %1 is the assignment put in another category</extracomment>
        <translation>Kategorie von %1 ändern</translation>
    </message>
    <message>
        <source>The categories were not changed: %1</source>
        <translation>Die Kategorien wurden nicht geändert: %1</translation>
    </message>
    <message>
        <source>Add Category %1</source>
        <extracomment>Undo step: %1 is the category's name</extracomment>
        <translation>Kategorie %1 hinzufügen</translation>
    </message>
    <message>
        <source>Change Category %1</source>
        <extracomment>Undo step: %1 is the category's name</extracomment>
        <translation>Kategorie %1 ändern</translation>
    </message>
    <message>
        <source>deleting category %1</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as "before deleting category Quizzes"</extracomment>
        <translation>dem Löschen der Kategorie %1</translation>
    </message>
    <message>
        <source>Delete Category %1</source>
        <extracomment>Undo step: %1 is the category's name</extracomment>
        <translation>Kategorie %1 löschen</translation>
    </message>
    <message>
        <source>Move Category %1</source>
        <extracomment>Undo step: %1 is the category's name</extracomment>
        <translation>Kategorie %1 verschieben</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Delete the category %1?</source>
        <extracomment>%1 is the category's name, %n how many assignments it has; Other = the assignments in no category</extracomment>
        <translation>Die Kategorie %1 löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete the category %1? Its %n assignments will count in Other.</source>
        <translation><numerusform>Die Kategorie %1 löschen? Ihre Aufgabe zählt dann unter Sonstige.</numerusform><numerusform>Die Kategorie %1 löschen? Ihre %n Aufgaben zählen dann unter Sonstige.</numerusform></translation>
    </message>
</context>
<context>
    <name>ChangePassword</name>
    <message>
        <source>Enter New Password</source>
        <translation>Neues Passwort eingeben</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Geben Sie das Passwort ein</translation>
    </message>
    <message>
        <source>Enter the password again to verify it</source>
        <translation>Geben Sie das Passwort zur Bestätigung noch einmal ein</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters.</source>
        <translation>
            <numerusform>Bis zu %n Zeichen.</numerusform>
            <numerusform>Bis zu %n Zeichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Encrypt the file</source>
        <translation>Datei verschlüsseln</translation>
    </message>
    <message>
        <source>Only the password opens an encrypted file and its backups. A forgotten password cannot be recovered.</source>
        <translation>Nur das Passwort öffnet eine verschlüsselte Datei und ihre Sicherungen. Ein vergessenes Passwort kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Passwords did not match. Your password was not changed. Try again or cancel.</source>
        <translation>Die Passwörter stimmen nicht überein. Ihr Passwort wurde nicht geändert. Versuchen Sie es erneut, oder brechen Sie ab.</translation>
    </message>
    <message>
        <source>The password can only use letters, digits and the signs of Western European keyboards. Your password was not changed. Try again or cancel.</source>
        <translation>Das Passwort darf nur Buchstaben, Ziffern und die Zeichen westeuropäischer Tastaturen enthalten. Ihr Passwort wurde nicht geändert. Versuchen Sie es erneut, oder brechen Sie ab.</translation>
    </message>
    <message>
        <source>An encrypted grade book needs a password. Your password was not changed. Try again or cancel.</source>
        <translation>Ein verschlüsseltes Notenbuch braucht ein Passwort. Ihr Passwort wurde nicht geändert. Versuchen Sie es erneut, oder brechen Sie ab.</translation>
    </message>
    <message>
        <source>The password was not changed.</source>
        <translation>Das Passwort wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Password was not changed.</source>
        <translation>Das Passwort wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>ClassCsv</name>
    <message>
        <source>Date</source>
        <extracomment>Labels the export's row of assignment dates, in its first column</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Points</source>
        <extracomment>Labels the export's row of the assignments' maximum points, in its first column</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>semicolons</source>
        <comment>fields separated by</comment>
        <translation>Semikolons</translation>
    </message>
    <message>
        <source>tabs</source>
        <comment>fields separated by</comment>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>commas</source>
        <comment>fields separated by</comment>
        <translation>Kommas</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The uncategorised assignments of a class with categories, as a column of the export</extracomment>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>ID</source>
        <extracomment>Column heading: the student's ID at school</extracomment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>Column heading: the class, a course the teacher teaches ("Biology")</extracomment>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Term</source>
        <extracomment>Column heading: the school term the class runs in ("Fall 2026")</extracomment>
        <translation>Halbjahr</translation>
    </message>
    <message>
        <source>Average (%)</source>
        <extracomment>Column heading: the student's average in the class, in percent</extracomment>
        <translation>Durchschnitt (%)</translation>
    </message>
    <message>
        <source>Grade</source>
        <extracomment>Column heading: the grade the teacher gave the student in the class</extracomment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>Column heading: what the average earns on the class's grading scale ("B+")</extracomment>
        <translation>Schlüsselnote</translation>
    </message>
    <message>
        <source>grades</source>
        <extracomment>The last word of the name a save dialog suggests for an export ("Biology Fall 2026 grades.csv")</extracomment>
        <translation>Noten</translation>
    </message>
    <message>
        <source>Late</source>
        <extracomment>Column heading: the assignments the student handed in late</extracomment>
        <translation>Verspätet</translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <extracomment>Column heading: the comments shown to the students on the assignment %1</extracomment>
        <translation>Kommentar: %1</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The first row must name the columns: "First name" and "Last name" (or one "Name" column written "Last, First"), and if wanted "ID" and "Notes".</source>
        <extracomment>The quoted words are the column headings the import reads; it knows them in English too</extracomment>
        <translation>Die erste Zeile muss die Spalten benennen: „Vorname“ und „Nachname“ (oder eine Spalte „Name“ in der Form „Nachname, Vorname“), dazu nach Wunsch „ID“ und „Notes“.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 has %n fields, but the first row names %2.</source>
        <extracomment>%2 is how many columns the first row names ("3 columns")</extracomment>
        <translation>
            <numerusform>Zeile %1 hat %n Feld, aber die erste Zeile nennt %2.</numerusform>
            <numerusform>Zeile %1 hat %n Felder, aber die erste Zeile nennt %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n Spalte</numerusform>
            <numerusform>%n Spalten</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <extracomment>A row of the file passed over, with its first cell or the name it gives</extracomment>
        <translation>Zeile %1 (%2)</translation>
    </message>
    <message>
        <source>Row %1 has no first name.</source>
        <translation>Zeile %1 hat keinen Vornamen.</translation>
    </message>
    <message>
        <source>Row %1 has no last name.</source>
        <translation>Zeile %1 hat keinen Nachnamen.</translation>
    </message>
    <message>
        <source>Row %1: the first name "%2" is longer than the %3 characters the file holds.</source>
        <translation>Zeile %1: Der Vorname „%2“ ist länger als die %3 Zeichen, die die Datei aufnimmt.</translation>
    </message>
    <message>
        <source>Row %1: the last name "%2" is longer than the %3 characters the file holds.</source>
        <translation>Zeile %1: Der Nachname „%2“ ist länger als die %3 Zeichen, die die Datei aufnimmt.</translation>
    </message>
    <message>
        <source>Row %1: the ID "%2" is longer than the %3 characters the file holds.</source>
        <translation>Zeile %1: Die ID „%2“ ist länger als die %3 Zeichen, die die Datei aufnimmt.</translation>
    </message>
    <message>
        <source>Row %1: the notes "%2" is longer than the %3 characters the file holds.</source>
        <translation>Zeile %1: Die Notizen „%2“ sind länger als die %3 Zeichen, die die Datei aufnimmt.</translation>
    </message>
    <message>
        <source>Rows %1 and %2 give the ID %3 to two students: %4 %5 and %6 %7.</source>
        <extracomment>%4 %5 and %6 %7 are the two students' first and last names</extracomment>
        <translation>Die Zeilen %1 und %2 geben zwei Schülern die ID %3: %4 %5 und %6 %7.</translation>
    </message>
    <message>
        <source>The file holds more than %1 students; a class list can bring at most %1 at a time.</source>
        <translation>Die Datei enthält mehr als %1 Schüler; eine Klassenliste kann höchstens %1 auf einmal übernehmen.</translation>
    </message>
    <message>
        <source>The file names its columns but holds no students.</source>
        <translation>Die Datei benennt ihre Spalten, enthält aber keine Schüler.</translation>
    </message>
</context>
<context>
    <name>ClassStatistics</name>
    <message numerus="yes">
        <source>Class averages (%n students)</source>
        <extracomment>Title of the histogram of the class's averages; %n is how many students have one</extracomment>
        <translation>
            <numerusform>Durchschnitte der Klasse (%n Schüler)</numerusform>
            <numerusform>Durchschnitte der Klasse (%n Schüler)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Percentages on %1 (%n scores)</source>
        <extracomment>Title of the histogram of an assignment's scores in percent; %1 is the assignment, %n how many scores count</extracomment>
        <translation>
            <numerusform>Prozentwerte bei %1 (%n Punktzahl)</numerusform>
            <numerusform>Prozentwerte bei %1 (%n Punktzahlen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Out of</source>
        <extracomment>Column heading: the assignment's maximum points</extracomment>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>Scored</source>
        <extracomment>Column heading: how many students on the roster have a score that counts</extracomment>
        <translation>Bewertet</translation>
    </message>
    <message>
        <source>Excused</source>
        <extracomment>Column heading: how many scores are excused (not counted)</extracomment>
        <translation>Entschuldigt</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>Column heading: the mean of the points scored</extracomment>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Median</source>
        <extracomment>Column heading: the median of the points scored</extracomment>
        <translation>Median</translation>
    </message>
    <message>
        <source>Lowest</source>
        <extracomment>Column heading: the lowest points scored</extracomment>
        <translation>Niedrigste</translation>
    </message>
    <message>
        <source>Highest</source>
        <extracomment>Column heading: the highest points scored</extracomment>
        <translation>Höchste</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>How many on the roster scored, of how many are on it: "24 of 26"</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>On roster</source>
        <extracomment>Column heading: how many students are on the class's roster</extracomment>
        <translation>In der Klasse</translation>
    </message>
</context>
<context>
    <name>CommentForm</name>
    <message>
        <source>Comment</source>
        <extracomment>A teacher's comment on one score</extracomment>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>&amp;Shown to the student (printed on the student's reports)</source>
        <translation>Für den &amp;Schüler sichtbar (wird auf seinen Berichten gedruckt)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Comment on the score of %1 for %2:</source>
        <extracomment>%1 is the student, %2 the assignment</extracomment>
        <translation>&amp;Kommentar zur Punktzahl von %1 für %2:</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 von %2 Zeichen</translation>
    </message>
</context>
<context>
    <name>Comments</name>
    <message>
        <source>A comment can have at most %1 characters; this one has %2.</source>
        <translation>Ein Kommentar darf höchstens %1 Zeichen haben; dieser hat %2.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation>Die Datei konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Line %1 opens a quote that is never closed.</source>
        <translation>In Zeile %1 beginnt ein Anführungszeichen, das nie geschlossen wird.</translation>
    </message>
    <message>
        <source>Line %1 has text right after a closing quote.</source>
        <translation>In Zeile %1 steht Text direkt nach einem schließenden Anführungszeichen.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as "CSV (UTF-8)".</source>
        <extracomment>"CSV (UTF-8)" is the name of the file type in the spreadsheet's Save As dialog</extracomment>
        <translation>Zeile %1 ist kein UTF-8-Text. Speichern Sie die Datei in der Tabellenkalkulation als „CSV (UTF-8)“.</translation>
    </message>
    <message>
        <source>Line %1 holds a character that is not text: the file is not a CSV file.</source>
        <translation>Zeile %1 enthält ein Zeichen, das kein Text ist: Die Datei ist keine CSV-Datei.</translation>
    </message>
</context>
<context>
    <name>CustomRepForm</name>
    <message>
        <source>Custom Report</source>
        <translation>Eigener Bericht</translation>
    </message>
    <message>
        <source>Enter the name of the report file </source>
        <translation>Geben Sie den Namen der Berichtsdatei ein </translation>
    </message>
    <message>
        <source>Report file</source>
        <translation>Berichtsdatei</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Enter the report description </source>
        <translation>Geben Sie die Beschreibung des Berichts ein </translation>
    </message>
    <message>
        <source>Report description</source>
        <translation>Berichtsbeschreibung</translation>
    </message>
    <message>
        <source>Enter the report type </source>
        <extracomment>The report's type: whom or what it reports on (a student, an assignment or a class)</extracomment>
        <translation>Geben Sie die Berichtsart an </translation>
    </message>
    <message>
        <source>Enter the report style</source>
        <extracomment>The report's style: which data the report reads</extracomment>
        <translation>Geben Sie den Stil des Berichts an</translation>
    </message>
    <message>
        <source>Student</source>
        <extracomment>A report type: a report on each student</extracomment>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Assignment</source>
        <extracomment>A report type: a report on assignments</extracomment>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>A report type: a report on a class (a course the teacher teaches)</extracomment>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Type %1</source>
        <extracomment>A report style, by number: 1 reads the scores, 2 the class averages, 3 the assignment list</extracomment>
        <translation>Type %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Report Templates</source>
        <translation>Berichtsvorlagen</translation>
    </message>
    <message>
        <source>Can't find the file %1. Please enter the file name again.</source>
        <translation>Die Datei %1 wurde nicht gefunden. Bitte geben Sie den Dateinamen erneut ein.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Tallyroll Files</source>
        <extracomment>The description of the data files in the dialogs that open and save them</extracomment>
        <translation>Tallyroll-Dateien</translation>
    </message>
    <message>
        <source>File must have .TLR as extension</source>
        <translation>Die Datei muss die Endung .TLR haben</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>'%1' is not a Tallyroll data file: %2.</source>
        <translation>„%1“ ist keine Tallyroll-Datendatei: %2.</translation>
    </message>
    <message>
        <source>'%1' carries a trigger that Tallyroll did not make ('%2' on table '%3'), which could change the grade book unseen. The file was not opened.</source>
        <extracomment>A trigger is a database rule that runs by itself when the file's tables are changed</extracomment>
        <translation>„%1“ enthält einen Trigger, den Tallyroll nicht angelegt hat („%2“ an der Tabelle „%3“) und der das Notenbuch unbemerkt ändern könnte. Die Datei wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>The averages of %1 cannot be kept up to date as scores are typed (%2).</source>
        <translation>Die Durchschnitte von %1 können bei der Eingabe von Punktzahlen nicht aktuell gehalten werden (%2).</translation>
    </message>
    <message>
        <source>%1 was not closed properly the last time it was open, and its averages could not be checked (%2). Recalculate them once the file can be written: change a score, or switch "Use Weights" off and on again.</source>
        <extracomment>"Use Weights" is the name of the class's setting that averages its assignments by their weights</extracomment>
        <translation>%1 wurde beim letzten Mal, als die Datei geöffnet war, nicht ordnungsgemäß geschlossen, und ihre Durchschnitte konnten nicht geprüft werden (%2). Lassen Sie sie neu berechnen, sobald in die Datei geschrieben werden kann: Ändern Sie eine Punktzahl, oder schalten Sie „Gewichtung verwenden“ aus und wieder ein.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list of classes: %1 are all but the last, joined by commas; %2 is the last</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 was not closed properly the last time it was open. %n students' stored averages did not agree with the scores; they have been corrected, in %2.</source>
        <extracomment>%1 is the data file's name, %2 the classes the averages are in</extracomment>
        <translation>
            <numerusform>%1 wurde beim letzten Mal, als die Datei geöffnet war, nicht ordnungsgemäß geschlossen. Der gespeicherte Durchschnitt eines Schülers stimmte nicht mit den Punktzahlen überein; er wurde berichtigt, in %2.</numerusform>
            <numerusform>%1 wurde beim letzten Mal, als die Datei geöffnet war, nicht ordnungsgemäß geschlossen. Die gespeicherten Durchschnitte von %n Schülern stimmten nicht mit den Punktzahlen überein; sie wurden berichtigt, in %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Password is incorrect. A password has at most %1 characters, and %2 were typed.</source>
        <translation>Das Passwort ist falsch. Ein Passwort hat höchstens %1 Zeichen, eingegeben wurden %2.</translation>
    </message>
    <message>
        <source>%1 is already open in another Tallyroll window: %2.

Scores typed in both windows overwrite each other. Open it anyway?</source>
        <translation>%1 ist bereits in einem anderen Tallyroll-Fenster geöffnet: %2.

In beiden Fenstern eingegebene Punktzahlen überschreiben sich gegenseitig. Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>bringing the file up to date</source>
        <extracomment>Noted beside a backup: it was made "before bringing the file up to date"</extracomment>
        <translation>dem Aktualisieren der Datei</translation>
    </message>
    <message>
        <source>%1 was last written by a newer version of Tallyroll, whose averages follow rules this version does not know. It is not opened, so that no average changes: open it with that version.</source>
        <translation>%1 wurde zuletzt von einer neueren Version von Tallyroll geschrieben, deren Durchschnitte Regeln folgen, die diese Version nicht kennt. Die Datei wird nicht geöffnet, damit sich kein Durchschnitt ändert: Öffnen Sie sie mit jener Version.</translation>
    </message>
    <message>
        <source>The history of changes in %1 cannot be kept (%2). The grade book works as before, and Undo works until the file is closed, but no change is recorded in the file. File &gt; Clear History... makes a new, empty history.</source>
        <extracomment>"File &gt; Clear History..." is the menu command, as the File menu names it</extracomment>
        <translation>Der Verlauf der Änderungen in %1 kann nicht geführt werden (%2). Das Notenbuch funktioniert wie bisher, und Rückgängig funktioniert, bis die Datei geschlossen wird, aber keine Änderung wird in der Datei aufgezeichnet. Datei &gt; Verlauf löschen... legt einen neuen, leeren Verlauf an.</translation>
    </message>
</context>
<context>
    <name>DemoFile</name>
    <message>
        <source>A password has at most 10 characters, each a letter, digit or sign of Western European text. Nothing was written.</source>
        <translation>Ein Passwort hat höchstens 10 Zeichen, jedes ein Buchstabe, eine Ziffer oder ein Zeichen westeuropäischer Texte. Es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>Encryption</name>
    <message>
        <source>the new file does not hold everything the grade book holds</source>
        <translation>Die neue Datei enthält nicht alles, was das Notenbuch enthält</translation>
    </message>
    <message>
        <source>%1 could not be written anew: %2</source>
        <translation>%1 konnte nicht neu geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be replaced: %2.</source>
        <translation>%1 konnte nicht ersetzt werden: %2.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>The key could not be derived from the password.</source>
        <translation>Der Schlüssel konnte nicht aus dem Passwort abgeleitet werden.</translation>
    </message>
    <message>
        <source>No random salt could be made for the key.</source>
        <translation>Für den Schlüssel konnte kein zufälliger Salt erzeugt werden.</translation>
    </message>
    <message>
        <source>Object invalid or no longer set.</source>
        <translation>Objekt ungültig oder nicht mehr gesetzt.</translation>
    </message>
    <message>
        <source>A stored query's text cannot contain '*/'.</source>
        <translation>Der Text einer gespeicherten Abfrage darf kein '*/' enthalten.</translation>
    </message>
    <message>
        <source>The database engine could not find the object '%1'.</source>
        <translation>Die Datenbank-Engine konnte das Objekt '%1' nicht finden.</translation>
    </message>
    <message>
        <source>A transaction is already in progress.</source>
        <translation>Es läuft bereits eine Transaktion.</translation>
    </message>
    <message>
        <source>The file '%1' could not be written: %2</source>
        <translation>Die Datei '%1' konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The file '%1' could not be written to the disk.</source>
        <translation>Die Datei '%1' konnte nicht auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>Only an encrypted file takes a new key.</source>
        <translation>Nur eine verschlüsselte Datei erhält einen neuen Schlüssel.</translation>
    </message>
    <message>
        <source>The copy '%1' could not be written to the disk.</source>
        <translation>Die Kopie '%1' konnte nicht auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>The copy '%1' could not be written: %2.</source>
        <translation>Die Kopie '%1' konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Another program is using the file '%1' at the moment.</source>
        <translation>Ein anderes Programm verwendet die Datei '%1' gerade.</translation>
    </message>
    <message>
        <source>The disk that holds the file '%1' is full.</source>
        <translation>Der Datenträger, auf dem die Datei '%1' liegt, ist voll.</translation>
    </message>
    <message>
        <source>The folder that holds the file '%1' cannot be written in.</source>
        <translation>In den Ordner, in dem die Datei '%1' liegt, kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file '%1' was moved or deleted while it was open.</source>
        <translation>Die Datei '%1' wurde verschoben oder gelöscht, während sie geöffnet war.</translation>
    </message>
    <message>
        <source>The file is damaged or was changed outside Tallyroll.</source>
        <translation>Die Datei ist beschädigt oder wurde außerhalb von Tallyroll verändert.</translation>
    </message>
    <message>
        <source>Unrecognized database format '%1'.</source>
        <translation>Unbekanntes Datenbankformat '%1'.</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only.</source>
        <translation>Aktualisieren nicht möglich. Die Datenbank oder das Objekt ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>You cannot add or change a record because a related record is required.</source>
        <translation>Sie können keinen Datensatz hinzufügen oder ändern, da ein verknüpfter Datensatz erforderlich ist.</translation>
    </message>
    <message>
        <source>You cannot add or change a record because a related record is required in table '%1'.</source>
        <translation>Sie können keinen Datensatz hinzufügen oder ändern, da ein verknüpfter Datensatz in der Tabelle '%1' erforderlich ist.</translation>
    </message>
    <message>
        <source>The changes you requested to the table were not successful because they would create duplicate values in the index, primary key, or relationship.</source>
        <translation>Die angeforderten Änderungen an der Tabelle waren nicht erfolgreich, da sie doppelte Werte im Index, Primärschlüssel oder in der Beziehung erzeugen würden.</translation>
    </message>
    <message>
        <source>Field '%1' can't be a zero-length string.</source>
        <translation>Das Feld '%1' darf keine leere Zeichenfolge sein.</translation>
    </message>
    <message>
        <source>The field '%1' is too small to accept the amount of data you attempted to add.</source>
        <translation>Das Feld '%1' ist zu klein für die Datenmenge, die Sie hinzufügen wollten.</translation>
    </message>
    <message>
        <source>Numeric field overflow in field '%1'.</source>
        <translation>Überlauf im Zahlenfeld '%1'.</translation>
    </message>
    <message>
        <source>Data type conversion error in field '%1'.</source>
        <translation>Fehler bei der Umwandlung des Datentyps im Feld '%1'.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Kein aktueller Datensatz.</translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation>Kein gültiges Lesezeichen.</translation>
    </message>
    <message>
        <source>Item '%1' not found in this collection.</source>
        <translation>Das Element '%1' wurde in dieser Auflistung nicht gefunden.</translation>
    </message>
    <message>
        <source>Record is deleted.</source>
        <translation>Der Datensatz ist gelöscht.</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Update oder CancelUpdate ohne AddNew oder Edit.</translation>
    </message>
    <message>
        <source>Operation is not supported for this type of object.</source>
        <translation>Der Vorgang wird für diesen Objekttyp nicht unterstützt.</translation>
    </message>
    <message>
        <source>'%1' isn't an index in this table.</source>
        <translation>'%1' ist kein Index dieser Tabelle.</translation>
    </message>
    <message>
        <source>Operation invalid without a current index.</source>
        <translation>Vorgang ohne aktuellen Index ungültig.</translation>
    </message>
    <message>
        <source>Data type conversion error.</source>
        <translation>Fehler bei der Umwandlung des Datentyps.</translation>
    </message>
    <message>
        <source>Numeric field overflow.</source>
        <translation>Überlauf in einem Zahlenfeld.</translation>
    </message>
    <message>
        <source>Cannot open the file '%1': %2.</source>
        <translation>Die Datei '%1' kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The file '%1' is encrypted: it opens only with its password.</source>
        <translation>Die Datei '%1' ist verschlüsselt: Sie öffnet sich nur mit ihrem Passwort.</translation>
    </message>
    <message>
        <source>Not a valid password.</source>
        <translation>Kein gültiges Passwort.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <source>%1 (process %2 on %3)</source>
        <extracomment>who holds a file: a program's name, its process number and the computer it runs on</extracomment>
        <translation>%1 (Prozess %2 auf %3)</translation>
    </message>
    <message>
        <source>Database already exists.</source>
        <translation>Die Datenbank existiert bereits.</translation>
    </message>
    <message>
        <source>Cannot create the file '%1': %2.</source>
        <translation>Die Datei '%1' kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Could not find file '%1'.</source>
        <translation>Die Datei '%1' wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The file '%1' was left in the middle of a change by a program that stopped, and the change can only be undone where the file can be written to. Copy the file, together with '%2' beside it, to a folder you can change, and open it there.</source>
        <translation>Die Datei '%1' wurde von einem Programm, das abgebrochen ist, mitten in einer Änderung zurückgelassen, und die Änderung kann nur dort rückgängig gemacht werden, wo in die Datei geschrieben werden kann. Kopieren Sie die Datei zusammen mit '%2' daneben in einen Ordner, den Sie ändern können, und öffnen Sie sie dort.</translation>
    </message>
    <message>
        <source>The file '%1' can only be read, not changed.</source>
        <translation>Die Datei '%1' kann nur gelesen, nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>EnterPassword</name>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Geben Sie das Passwort ein.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Enter the password of %1.</source>
        <translation>Geben Sie das Passwort von %1 ein.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 %2 Nothing was written; the file that was there is as it was. %3</source>
        <extracomment>%1 says what could not be written, %2 why, %3 what to do: each a whole sentence</extracomment>
        <translation>%1 %2 Es wurde nichts geschrieben; die Datei, die dort war, ist unverändert. %3</translation>
    </message>
    <message>
        <source>%1 %2 Nothing was written. %3</source>
        <extracomment>%1 says what could not be written, %2 why, %3 what to do: each a whole sentence</extracomment>
        <translation>%1 %2 Es wurde nichts geschrieben. %3</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>Der Datenträger, auf dem %1 liegt, ist voll.</translation>
    </message>
    <message>
        <source>Make room on it, or choose another disk, and try again.</source>
        <translation>Schaffen Sie darauf Platz oder wählen Sie einen anderen Datenträger, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The disk that holds %1 can only be read.</source>
        <translation>Der Datenträger, auf dem %1 liegt, kann nur gelesen werden.</translation>
    </message>
    <message>
        <source>Choose another disk, and try again.</source>
        <translation>Wählen Sie einen anderen Datenträger, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1.</source>
        <translation>Sie dürfen nicht in den Ordner %1 schreiben.</translation>
    </message>
    <message>
        <source>Choose a folder of your own, such as your Documents, and try again.</source>
        <translation>Wählen Sie einen eigenen Ordner, etwa Ihre Dokumente, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The folder %1 is not there (any more).</source>
        <translation>Den Ordner %1 gibt es nicht (mehr).</translation>
    </message>
    <message>
        <source>Choose another folder, and try again.</source>
        <translation>Wählen Sie einen anderen Ordner, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 ist ein Ordner.</translation>
    </message>
    <message>
        <source>Choose another name, and try again.</source>
        <translation>Wählen Sie einen anderen Namen, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The name is too long for the disk.</source>
        <translation>Der Name ist zu lang für den Datenträger.</translation>
    </message>
    <message>
        <source>Choose a shorter name, and try again.</source>
        <translation>Wählen Sie einen kürzeren Namen, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The disk that holds %1 failed while it was written.</source>
        <translation>Der Datenträger, auf dem %1 liegt, ist beim Schreiben ausgefallen.</translation>
    </message>
    <message>
        <source>Check the disk (a memory stick may have been pulled out), and try again.</source>
        <translation>Prüfen Sie den Datenträger (vielleicht wurde ein USB-Stick abgezogen), und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The system refused the file (%1).</source>
        <extracomment>%1 is the system's own words for the error</extracomment>
        <translation>Das System hat die Datei abgelehnt (%1).</translation>
    </message>
    <message>
        <source>Choose another folder or disk, and try again.</source>
        <translation>Wählen Sie einen anderen Ordner oder Datenträger, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>A field is not closed with '}'</source>
        <translation>Ein Feld ist nicht mit '}' geschlossen</translation>
    </message>
    <message>
        <source>A text is not closed</source>
        <extracomment>A text in quotes in a selection formula</extracomment>
        <translation>Ein Text ist nicht geschlossen</translation>
    </message>
    <message>
        <source>Unexpected character '%1'</source>
        <translation>Unerwartetes Zeichen '%1'</translation>
    </message>
    <message>
        <source>Expected 'and', 'or' or the end of the formula</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>Erwartet wurde 'and', 'or' oder das Ende der Formel</translation>
    </message>
    <message>
        <source>The formula nests 'and', 'or', 'not' and parentheses too deeply to be read</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>Die Formel verschachtelt 'and', 'or', 'not' und Klammern zu tief, um gelesen zu werden</translation>
    </message>
    <message>
        <source>The formula nests parentheses and 'not' more than %1 deep</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>Die Formel verschachtelt Klammern und 'not' tiefer als %1 Ebenen</translation>
    </message>
    <message>
        <source>Expected ')'</source>
        <translation>Erwartet wurde ')'</translation>
    </message>
    <message>
        <source>Expected a field in braces, such as {ScoreSummary.Average}</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>Erwartet wurde ein Feld in geschweiften Klammern, etwa {ScoreSummary.Average}</translation>
    </message>
    <message>
        <source>This report has no field {%1}</source>
        <translation>Dieser Bericht hat kein Feld {%1}</translation>
    </message>
    <message>
        <source>Expected 'to' in the range</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>Erwartet wurde 'to' im Bereich</translation>
    </message>
    <message>
        <source>Expected ')' after the range</source>
        <translation>Erwartet wurde ')' nach dem Bereich</translation>
    </message>
    <message>
        <source>Expected a comparison (=, &lt;&gt;, &lt;, &lt;=, &gt;, &gt;=) or 'in'</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>Erwartet wurde ein Vergleich (=, &lt;&gt;, &lt;, &lt;=, &gt;, &gt;=) oder 'in'</translation>
    </message>
    <message>
        <source>'%1' is not a number</source>
        <translation>'%1' ist keine Zahl</translation>
    </message>
    <message>
        <source>Expected '(' after Date</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>Erwartet wurde '(' nach Date</translation>
    </message>
    <message>
        <source>Date takes a year, a month and a day</source>
        <extracomment>Date is the formula language's own word and stays as it is.</extracomment>
        <translation>Date erwartet ein Jahr, einen Monat und einen Tag</translation>
    </message>
    <message>
        <source>Expected ')' to close Date</source>
        <extracomment>Date is the formula language's own word and stays as it is.</extracomment>
        <translation>Erwartet wurde ')', um Date zu schließen</translation>
    </message>
    <message>
        <source>This date does not exist</source>
        <translation>Dieses Datum gibt es nicht</translation>
    </message>
    <message>
        <source>{%1} holds no dates</source>
        <translation>{%1} enthält keine Datumsangaben</translation>
    </message>
    <message>
        <source>Expected a number, a text in quotes or Date(year, month, day)</source>
        <extracomment>Date is the formula language's own word and stays as it is; year, month and day may be translated.</extracomment>
        <translation>Erwartet wurde eine Zahl, ein Text in Anführungszeichen oder Date(Jahr, Monat, Tag)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <extracomment>A selection formula's error (%1), then where it stands in the formula.</extracomment>
        <translation>%1 (bei Zeichen %2)</translation>
    </message>
</context>
<context>
    <name>GradeForm</name>
    <message>
        <source>Nothing was pasted: scores are pasted from a cell of an assignment's column. Choose the cell of the first student and assignment of the block.</source>
        <translation>Es wurde nichts eingefügt: Punktzahlen werden in eine Zelle der Spalte einer Aufgabe eingefügt. Wählen Sie die Zelle des ersten Schülers und der ersten Aufgabe des Blocks.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the block has %1 rows and %2 columns, but from %3 on %4 there are only %5 students and %6 assignments.</source>
        <extracomment>%3 is the student and %4 the assignment of the cell the block was pasted in</extracomment>
        <translation>Es wurde nichts eingefügt: Der Block hat %1 Zeilen und %2 Spalten, aber ab %3 bei %4 gibt es nur %5 Schüler und %6 Aufgaben.</translation>
    </message>
    <message>
        <source>Nothing was pasted: "%1" (row %2 of the block, for %3 on %4) is not a number. Scores are numbers, "%5" for excused, or empty.</source>
        <extracomment>%3 is the student, %4 the assignment; %5 is what is typed for excused ("EX")</extracomment>
        <translation>Es wurde nichts eingefügt: „%1“ (Zeile %2 des Blocks, für %3 bei %4) ist keine Zahl. Punktzahlen sind Zahlen, „%5“ für entschuldigt oder leer.</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Scores</source>
        <translation>
            <numerusform>%n Punktzahl einfügen</numerusform>
            <numerusform>%n Punktzahlen einfügen</numerusform>
        </translation>
    </message>
    <message>
        <source>The scores could not be stored: </source>
        <translation>Die Punktzahlen konnten nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 names the step, as "Add Class" or "Score 85 for Doe, Jane — Quiz 1"</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 names the step, as "Add Class" or "Score 85 for Doe, Jane — Quiz 1"</extracomment>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Clear Grade for %1</source>
        <extracomment>Grade = the grade the teacher types for the student</extracomment>
        <translation>Note für %1 löschen</translation>
    </message>
    <message>
        <source>Grade %1 for %2</source>
        <translation>Note %1 für %2</translation>
    </message>
    <message>
        <source>Clear Score for %1 — %2</source>
        <translation>Punktzahl für %1 — %2 löschen</translation>
    </message>
    <message>
        <source>Score %1 for %2 — %3</source>
        <extracomment>%1 is the score typed, %2 the student, %3 the assignment</extracomment>
        <translation>Punktzahl %1 für %2 — %3</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>%1 could not be done: %2</source>
        <extracomment>%1 is the command, as "Undo Add Class"; %2 says why</extracomment>
        <translation>„%1“ war nicht möglich: %2</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Tabellendateien</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Choose a class first, with Classes &gt; Select Class or Classes &gt; Add Class.</source>
        <translation>Wählen Sie zuerst eine Klasse, mit Klassen &gt; Klasse auswählen oder Klassen &gt; Klasse hinzufügen.</translation>
    </message>
    <message>
        <source>Some scores have comments shown to the students. Write those comments in the file too, a column for each assignment? Private notes are never written.</source>
        <translation>Einige Punktzahlen haben Kommentare, die für die Schüler sichtbar sind. Diese Kommentare auch in die Datei schreiben, eine Spalte für jede Aufgabe? Private Notizen werden nie geschrieben.</translation>
    </message>
    <message>
        <source>The grade sheet could not be saved to %1.</source>
        <translation>Das Notenblatt konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The class list %1 was not imported. </source>
        <translation>Die Klassenliste %1 wurde nicht importiert. </translation>
    </message>
    <message>
        <source>At %1 MB the file is too large to be a class list (at most %2 MB).</source>
        <translation>Mit %1 MB ist die Datei zu groß für eine Klassenliste (höchstens %2 MB).</translation>
    </message>
    <message>
        <source>Row %1 of the list is %2 %3 with the ID %4, but in this file the ID %4 belongs to %5.

Yes adds %2 %3 as a new student; No puts %5 in the class.</source>
        <extracomment>%2 %3 are the first and last name; Yes and No are the buttons of the question</extracomment>
        <translation>Zeile %1 der Liste ist %2 %3 mit der ID %4, aber in dieser Datei gehört die ID %4 zu %5.

Ja fügt %2 %3 als neuen Schüler hinzu; Nein nimmt %5 in die Klasse auf.</translation>
    </message>
    <message>
        <source>Current tallyroll already has a student named %1 %2. Do you want to add another?</source>
        <extracomment>%1 %2 are the first and last name</extracomment>
        <translation>Das geöffnete Notenbuch hat bereits einen Schüler namens %1 %2. Möchten Sie einen weiteren hinzufügen?</translation>
    </message>
    <message>
        <source>importing a class list</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as "before importing a class list"</extracomment>
        <translation>dem Import einer Klassenliste</translation>
    </message>
    <message>
        <source>Import Class List</source>
        <translation>Klassenliste importieren</translation>
    </message>
    <message>
        <source>The class has no assignment to import scores for. Add one first, with Assignments &gt; Add Assignment.</source>
        <translation>Die Klasse hat keine Aufgabe, für die Punktzahlen importiert werden könnten. Fügen Sie zuerst eine hinzu, mit Aufgaben &gt; Aufgabe hinzufügen.</translation>
    </message>
    <message>
        <source>The scores of %1 were not imported. </source>
        <translation>Die Punktzahlen von %1 wurden nicht importiert. </translation>
    </message>
    <message>
        <source>At %1 MB the file is too large to be a list of scores (at most %2 MB).</source>
        <translation>Mit %1 MB ist die Datei zu groß für eine Liste von Punktzahlen (höchstens %2 MB).</translation>
    </message>
    <message>
        <source>importing scores</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as "before importing scores"</extracomment>
        <translation>dem Import von Punktzahlen</translation>
    </message>
    <message>
        <source>Import Scores</source>
        <translation>Punktzahlen importieren</translation>
    </message>
    <message>
        <source>Grades</source>
        <extracomment>The grade sheet: a class's scores, averages and grades</extracomment>
        <translation>Noten</translation>
    </message>
    <message>
        <source>No class shown</source>
        <translation>Keine Klasse angezeigt</translation>
    </message>
    <message>
        <source>No class is shown. Choose one of the grade book's classes, or add a new class.</source>
        <translation>Es wird keine Klasse angezeigt. Wählen Sie eine Klasse des Notenbuchs aus oder fügen Sie eine neue Klasse hinzu.</translation>
    </message>
    <message>
        <source>Select Class...</source>
        <translation>Klasse auswählen...</translation>
    </message>
    <message>
        <source>Add Class...</source>
        <translation>Klasse hinzufügen...</translation>
    </message>
    <message>
        <source>Class Information</source>
        <translation>Klasseninformationen</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The class's name</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Term</source>
        <extracomment>Term = school term: the part of the year the class runs</extracomment>
        <translation>Halbjahr</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Use Weights</source>
        <translation>Gewichtung verwenden</translation>
    </message>
    <message>
        <source>Assignment Information</source>
        <translation>Aufgabeninformationen</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Max Points:</source>
        <translation>Max. Punkte:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <extracomment>Weight = how much the assignment counts in the average</extracomment>
        <translation>Gewichtung:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>How the class did</source>
        <translation>Wie die Klasse abgeschnitten hat</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Never drop</source>
        <extracomment>Drop = leave the lowest scores out of the average; this assignment's score never is</extracomment>
        <translation>Nie streichen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>E&amp;ncrypt Grade Book...</source>
        <translation>Notenbuch &amp;verschlüsseln...</translation>
    </message>
    <message>
        <source>&amp;Decrypt Grade Book...</source>
        <translation>Notenbuch &amp;entschlüsseln...</translation>
    </message>
    <message>
        <source>Close </source>
        <extracomment>File menu: closes the grade book</extracomment>
        <translation>Schließen </translation>
    </message>
    <message>
        <source>&amp;Export Grade Sheet to CSV...</source>
        <translation>Notenblatt als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Export Grade Sheet to &amp;Spreadsheet (.xlsx)...</source>
        <translation>Notenblatt als &amp;Tabellendatei (.xlsx) exportieren...</translation>
    </message>
    <message>
        <source>Dates and &amp;Points Rows in CSV</source>
        <translation>Zeilen für Datum und &amp;Punkte in CSV</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>Verlauf &amp;löschen...</translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation>&amp;Sicherungen...</translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>Aus Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>Spaltenbreite</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>Be&amp;richte</translation>
    </message>
    <message>
        <source>Student Reports</source>
        <translation>Schülerberichte</translation>
    </message>
    <message>
        <source>Assignment Reports</source>
        <translation>Aufgabenberichte</translation>
    </message>
    <message>
        <source>Class Reports</source>
        <translation>Klassenberichte</translation>
    </message>
    <message>
        <source>Add Custom Report</source>
        <translation>Eigenen Bericht hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Classes</source>
        <translation>&amp;Klassen</translation>
    </message>
    <message>
        <source>Add Class</source>
        <translation>Klasse hinzufügen</translation>
    </message>
    <message>
        <source>New Term from This Class...</source>
        <extracomment>Term = school term: the part of the year a class runs</extracomment>
        <translation>Neues Halbjahr aus dieser Klasse...</translation>
    </message>
    <message>
        <source>Select Class</source>
        <translation>Klasse auswählen</translation>
    </message>
    <message>
        <source>Change Class Roster</source>
        <translation>Klassenliste ändern</translation>
    </message>
    <message>
        <source>Delete Class</source>
        <translation>Klasse löschen</translation>
    </message>
    <message>
        <source>Categories...</source>
        <translation>Kategorien...</translation>
    </message>
    <message>
        <source>Grading Scale...</source>
        <translation>Notenschlüssel...</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>&amp;Schüler</translation>
    </message>
    <message>
        <source>Delete Student</source>
        <translation>Schüler löschen</translation>
    </message>
    <message>
        <source>View Information</source>
        <translation>Informationen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Import Class List from CSV...</source>
        <translation>Klassenliste aus CSV &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Assignments</source>
        <translation>&amp;Aufgaben</translation>
    </message>
    <message>
        <source>Add Assignment</source>
        <translation>Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Delete Assigment</source>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <source>Import &amp;Scores from CSV...</source>
        <translation>&amp;Punktzahlen aus CSV importieren...</translation>
    </message>
    <message>
        <source>E&amp;xcused (not counted)</source>
        <translation>&amp;Entschuldigt (zählt nicht)</translation>
    </message>
    <message>
        <source>&amp;Late</source>
        <extracomment>Late = the work was handed in late: a mark on the score</extracomment>
        <translation>&amp;Verspätet</translation>
    </message>
    <message>
        <source>Co&amp;mment...</source>
        <translation>&amp;Kommentar...</translation>
    </message>
    <message>
        <source>&amp;Give Zero to Missing Scores...</source>
        <translation>Fehlende Punktzahlen mit &amp;null bewerten...</translation>
    </message>
    <message>
        <source>Give &amp;Zero to All Missing Scores...</source>
        <translation>&amp;Alle fehlenden Punktzahlen mit null bewerten...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>Hide Class Information</source>
        <translation>Klasseninformationen ausblenden</translation>
    </message>
    <message>
        <source>Show Class Information</source>
        <translation>Klasseninformationen einblenden</translation>
    </message>
    <message>
        <source>Hide Assignment Information</source>
        <translation>Aufgabeninformationen ausblenden</translation>
    </message>
    <message>
        <source>Show Assignment Information</source>
        <translation>Aufgabeninformationen einblenden</translation>
    </message>
    <message>
        <source>Average</source>
        <extracomment>Column heading: the student's average, a percentage</extracomment>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Grade</source>
        <extracomment>Column heading: the grade the teacher gives, typed in by hand</extracomment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>Column heading: the letter grade the class's grading scale gives the average</extracomment>
        <translation>Schlüsselnote</translation>
    </message>
    <message>
        <source>Excused (not counted)</source>
        <translation>Entschuldigt (zählt nicht)</translation>
    </message>
    <message>
        <source>%1 points</source>
        <extracomment>The points an excused score holds, which do not count</extracomment>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>late</source>
        <extracomment>A mark on the score: the work was handed in late</extracomment>
        <translation>verspätet</translation>
    </message>
    <message>
        <source>dropped</source>
        <extracomment>A mark on the score: the class's categories leave it out of the average</extracomment>
        <translation>gestrichen</translation>
    </message>
    <message>
        <source>comment: %1</source>
        <translation>Kommentar: %1</translation>
    </message>
    <message>
        <source>private note: %1</source>
        <translation>private Notiz: %1</translation>
    </message>
    <message>
        <source>Choose the cell of a student's score first.</source>
        <translation>Wählen Sie zuerst die Zelle mit der Punktzahl eines Schülers.</translation>
    </message>
    <message>
        <source>Comment on %1 — %2</source>
        <extracomment>A step to undo: %1 is the student, %2 the assignment</extracomment>
        <translation>Kommentar zu %1 — %2</translation>
    </message>
    <message>
        <source>The comment was not stored: </source>
        <translation>Der Kommentar wurde nicht gespeichert: </translation>
    </message>
    <message>
        <source>excused</source>
        <translation>entschuldigt</translation>
    </message>
    <message>
        <source>%1, typed over the scale's %2</source>
        <extracomment>%1 is the grade typed, %2 the letter the grading scale gives the average</extracomment>
        <translation>%1, überschreibt die %2 des Notenschlüssels</translation>
    </message>
    <message>
        <source>Choose a score cell of a student and an assignment first.</source>
        <translation>Wählen Sie zuerst eine Punktzahlzelle eines Schülers und einer Aufgabe.</translation>
    </message>
    <message>
        <source>Mark Excused</source>
        <extracomment>Steps to undo: a mark put on scores or taken off (Late = handed in late)</extracomment>
        <translation>Als entschuldigt kennzeichnen</translation>
    </message>
    <message>
        <source>Remove Excused</source>
        <translation>Entschuldigt entfernen</translation>
    </message>
    <message>
        <source>Mark Late</source>
        <translation>Als verspätet kennzeichnen</translation>
    </message>
    <message>
        <source>Remove Late</source>
        <translation>Verspätet entfernen</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n scores)</source>
        <extracomment>%1 is a step such as "Mark Late", done to several scores at once</extracomment>
        <translation>
            <numerusform>%1 (%n Punktzahl)</numerusform>
            <numerusform>%1 (%n Punktzahlen)</numerusform>
        </translation>
    </message>
    <message>
        <source>The mark could not be stored: </source>
        <extracomment>The mark = excused or late, on a score</extracomment>
        <translation>Die Kennzeichnung konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Choose a cell in the assignment's column first.</source>
        <translation>Wählen Sie zuerst eine Zelle in der Spalte der Aufgabe.</translation>
    </message>
    <message>
        <source>The scores could not be read: </source>
        <translation>Die Punktzahlen konnten nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Every student on the roster has a score for %1, or is excused.</source>
        <translation>Jeder Schüler der Klassenliste hat eine Punktzahl für %1 oder ist entschuldigt.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <extracomment>The names of the students left out of the list shown</extracomment>
        <translation>
            <numerusform>… und %n weiterer</numerusform>
            <numerusform>… und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n students are without a score for %1:

%2

Give each of them 0 points? Excused students are left alone.</source>
        <extracomment>%1 is the assignment, %2 the list of students</extracomment>
        <translation>
            <numerusform>Ein Schüler hat keine Punktzahl für %1:

%2

Diesem Schüler 0 Punkte geben? Entschuldigte Schüler bleiben unberührt.</numerusform>
            <numerusform>%n Schüler haben keine Punktzahl für %1:

%2

Jedem von ihnen 0 Punkte geben? Entschuldigte Schüler bleiben unberührt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Give Zero to Missing Scores for %1</source>
        <translation>Fehlende Punktzahlen für %1 mit null bewerten</translation>
    </message>
    <message>
        <source>Every student on the roster has a score for every assignment, or is excused.</source>
        <translation>Jeder Schüler der Klassenliste hat für jede Aufgabe eine Punktzahl oder ist entschuldigt.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more students</source>
        <translation>
            <numerusform>… und %n weiterer Schüler</numerusform>
            <numerusform>… und %n weitere Schüler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n scores are missing in %1:

%2

Give each of them 0 points? Excused scores are left alone.</source>
        <extracomment>%1 is the class, %2 the list of students with the assignments they have no score for</extracomment>
        <translation>
            <numerusform>In %1 fehlt eine Punktzahl:

%2

0 Punkte dafür eintragen? Entschuldigte Punktzahlen bleiben unberührt.</numerusform>
            <numerusform>In %1 fehlen %n Punktzahlen:

%2

Jeweils 0 Punkte eintragen? Entschuldigte Punktzahlen bleiben unberührt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Give Zero to All Missing Scores for %1</source>
        <translation>Alle fehlenden Punktzahlen für %1 mit null bewerten</translation>
    </message>
    <message>
        <source>The zeros could not be stored: </source>
        <translation>Die Nullen konnten nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Scored %1 of %2, %3 excused</source>
        <extracomment>How many students of the roster have a score for the assignment (and how many are excused)</extracomment>
        <translation>Bewertet: %1 von %2, %3 entschuldigt</translation>
    </message>
    <message>
        <source>Scored %1 of %2</source>
        <translation>Bewertet: %1 von %2</translation>
    </message>
    <message>
        <source>Mean %1    Median %2    Lowest %3    Highest %4</source>
        <translation>Mittelwert %1    Median %2    Niedrigste %3    Höchste %4</translation>
    </message>
    <message>
        <source>Enter new column width</source>
        <translation>Neue Spaltenbreite eingeben</translation>
    </message>
    <message>
        <source>The term of the new class %1. It starts with the students of this class and without assignments:</source>
        <extracomment>Term = school term: the part of the year a class runs</extracomment>
        <translation>Das Halbjahr der neuen Klasse %1. Sie beginnt mit den Schülern dieser Klasse und ohne Aufgaben:</translation>
    </message>
    <message>
        <source>New Term from This Class</source>
        <translation>Neues Halbjahr aus dieser Klasse</translation>
    </message>
    <message>
        <source>Please enter the term of the new class.</source>
        <translation>Bitte geben Sie das Halbjahr der neuen Klasse ein.</translation>
    </message>
    <message>
        <source>New Term %1 of %2</source>
        <extracomment>A step to undo: the class for a new term (%1) made from the class %2</extracomment>
        <translation>Neues Halbjahr %1 aus %2</translation>
    </message>
    <message>
        <source>The class was not added: </source>
        <translation>Die Klasse wurde nicht hinzugefügt: </translation>
    </message>
    <message>
        <source>Are you sure you want to delete the class %1</source>
        <translation>Möchten Sie die Klasse %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>deleting class %1</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as "before deleting class Chemistry"</extracomment>
        <translation>dem Löschen der Klasse %1</translation>
    </message>
    <message>
        <source>Delete Class %1</source>
        <translation>Klasse %1 löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the student %1 %2</source>
        <extracomment>%1 is the student's first name, %2 the last name</extracomment>
        <translation>Möchten Sie den Schüler %1 %2 wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the assignment %1</source>
        <translation>Möchten Sie die Aufgabe %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>deleting assignment %1</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as "before deleting assignment Quiz 1"</extracomment>
        <translation>dem Löschen der Aufgabe %1</translation>
    </message>
    <message>
        <source>Delete Assignment %1</source>
        <translation>Aufgabe %1 löschen</translation>
    </message>
    <message>
        <source>The assignment could not be deleted: </source>
        <translation>Die Aufgabe konnte nicht gelöscht werden: </translation>
    </message>
    <message>
        <source>Not stored</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Not stored yet</source>
        <translation>Noch nicht gespeichert</translation>
    </message>
    <message>
        <source>Store Them</source>
        <extracomment>Them = the values typed while the file took no changes</extracomment>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Forget Them</source>
        <extracomment>Them = the values typed while the file took no changes</extracomment>
        <translation>Alle verwerfen</translation>
    </message>
    <message>
        <source>another program is using %1</source>
        <extracomment>Follows "The file takes no changes: "; %1 is the file's name</extracomment>
        <translation>Ein anderes Programm verwendet %1</translation>
    </message>
    <message>
        <source>the disk that holds %1 is full</source>
        <extracomment>Follows "The file takes no changes: "; %1 is the file's name</extracomment>
        <translation>Der Datenträger, auf dem %1 liegt, ist voll</translation>
    </message>
    <message>
        <source>%1 was moved or deleted while it was open</source>
        <extracomment>Follows "The file takes no changes: "; %1 is the file's name</extracomment>
        <translation>%1 wurde verschoben oder gelöscht, während sie geöffnet war</translation>
    </message>
    <message>
        <source>the folder that holds %1 cannot be written in</source>
        <extracomment>Follows "The file takes no changes: "; %1 is the file's name</extracomment>
        <translation>In den Ordner, in dem %1 liegt, kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The file takes no changes: %1.</source>
        <extracomment>%1 says why, as "another program is using Biology.TLR"</extracomment>
        <translation>Die Datei nimmt keine Änderungen an: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n values typed are not stored, marked in the grid.</source>
        <translation>
            <numerusform>%n eingegebener Wert ist nicht gespeichert, im Raster markiert.</numerusform>
            <numerusform>%n eingegebene Werte sind nicht gespeichert, im Raster markiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file takes changes again. %n values typed while it did not are not stored, marked in the grid.</source>
        <translation>
            <numerusform>Die Datei nimmt wieder Änderungen an. %n Wert, der in der Zwischenzeit eingegeben wurde, ist nicht gespeichert, im Raster markiert.</numerusform>
            <numerusform>Die Datei nimmt wieder Änderungen an. %n Werte, die in der Zwischenzeit eingegeben wurden, sind nicht gespeichert, im Raster markiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Store %n Values</source>
        <translation>
            <numerusform>%n Wert speichern</numerusform>
            <numerusform>%n Werte speichern</numerusform>
        </translation>
    </message>
    <message>
        <source>The values could not be stored: </source>
        <translation>Die Werte konnten nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Change the class name of %1</source>
        <translation>Klassennamen von %1 ändern</translation>
    </message>
    <message>
        <source>The class name could not be stored: </source>
        <translation>Der Klassenname konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Class name must be at least 1 character.</source>
        <translation>Der Klassenname muss mindestens 1 Zeichen haben.</translation>
    </message>
    <message>
        <source>Change the term of %1</source>
        <extracomment>Term = school term: the part of the year the class runs; %1 is the class</extracomment>
        <translation>Halbjahr von %1 ändern</translation>
    </message>
    <message>
        <source>The term could not be stored: </source>
        <extracomment>Term = school term: the part of the year the class runs</extracomment>
        <translation>Das Halbjahr konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Change the notes of %1</source>
        <translation>Notizen von %1 ändern</translation>
    </message>
    <message>
        <source>The notes could not be stored: </source>
        <translation>Die Notizen konnten nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Stop Using Weights</source>
        <translation>Gewichtung nicht mehr verwenden</translation>
    </message>
    <message>
        <source>The choice of weights could not be stored: </source>
        <translation>Die Einstellung der Gewichtung konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The assignment is in no category</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Change the Category of %1</source>
        <translation>Kategorie von %1 ändern</translation>
    </message>
    <message>
        <source>The category could not be stored: </source>
        <translation>Die Kategorie konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Change the description of %1</source>
        <translation>Beschreibung von %1 ändern</translation>
    </message>
    <message>
        <source>Change the maximum points of %1</source>
        <translation>Höchstpunktzahl von %1 ändern</translation>
    </message>
    <message>
        <source>Change the weight of %1</source>
        <translation>Gewichtung von %1 ändern</translation>
    </message>
    <message>
        <source>Change the date of %1</source>
        <translation>Datum von %1 ändern</translation>
    </message>
    <message>
        <source>The assignment could not be stored: </source>
        <translation>Die Aufgabe konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Please enter a valid number for the maximum number of points.</source>
        <translation>Bitte geben Sie eine gültige Zahl für die Höchstpunktzahl ein.</translation>
    </message>
    <message>
        <source>Please enter a valid number for the weight.</source>
        <translation>Bitte geben Sie eine gültige Zahl für die Gewichtung ein.</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Bitte geben Sie ein gültiges Datum ein.</translation>
    </message>
    <message>
        <source>The grade could not be stored: </source>
        <translation>Die Note konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>The score could not be stored: </source>
        <translation>Die Punktzahl konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Not stored: another program is using the file</source>
        <translation>Nicht gespeichert: Ein anderes Programm verwendet die Datei</translation>
    </message>
    <message>
        <source>Not stored: the disk is full</source>
        <translation>Nicht gespeichert: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>Not stored: the file was moved or deleted while it was open</source>
        <translation>Nicht gespeichert: Die Datei wurde verschoben oder gelöscht, während sie geöffnet war</translation>
    </message>
    <message>
        <source>Not stored: the file's folder cannot be written in</source>
        <translation>Nicht gespeichert: In den Ordner der Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Not stored: the student or the assignment is no longer in the file</source>
        <translation>Nicht gespeichert: Der Schüler oder die Aufgabe ist nicht mehr in der Datei</translation>
    </message>
    <message>
        <source>another program is using %1 at the moment. Type it again once that program is done with the file.</source>
        <extracomment>Follows "The grade could not be stored: " (or the score, the term...); %1 is the file's name</extracomment>
        <translation>Ein anderes Programm verwendet %1 gerade. Geben Sie den Wert erneut ein, sobald dieses Programm mit der Datei fertig ist.</translation>
    </message>
    <message>
        <source>the disk that holds %1 is full. Make room on it and type it again.</source>
        <extracomment>Follows "The grade could not be stored: " (or the score, the term...); %1 is the file's name</extracomment>
        <translation>Der Datenträger, auf dem %1 liegt, ist voll. Schaffen Sie darauf Platz und geben Sie den Wert erneut ein.</translation>
    </message>
    <message>
        <source>the folder that holds %1 cannot be written in: its disk may only be read, or the folder is not yours. What you type is marked until the file takes changes again.</source>
        <extracomment>Follows "The grade could not be stored: " (or the score, the term...); %1 is the file's name</extracomment>
        <translation>In den Ordner, in dem %1 liegt, kann nicht geschrieben werden: Sein Datenträger kann vielleicht nur gelesen werden, oder der Ordner gehört nicht Ihnen. Was Sie eingeben, bleibt markiert, bis die Datei wieder Änderungen annimmt.</translation>
    </message>
    <message>
        <source>the student or the assignment is no longer in the file (another window may have deleted it).</source>
        <extracomment>Follows "The grade could not be stored: " (or the score, the term...)</extracomment>
        <translation>Der Schüler oder die Aufgabe ist nicht mehr in der Datei (ein anderes Fenster hat sie vielleicht gelöscht).</translation>
    </message>
    <message>
        <source>%1 was moved or deleted while it was open, so nothing more can be stored in it. Tallyroll still holds everything stored until now.

Save it to a new file and go on working there?</source>
        <extracomment>Follows "The grade could not be stored: " (or the score, the term...); %1 is the file's name</extracomment>
        <translation>%1 wurde verschoben oder gelöscht, während sie geöffnet war, daher kann nichts mehr darin gespeichert werden. Tallyroll hält noch alles, was bis jetzt gespeichert wurde.

In einer neuen Datei speichern und dort weiterarbeiten?</translation>
    </message>
    <message>
        <source>Below zero points</source>
        <translation>Unter null Punkten</translation>
    </message>
    <message>
        <source>Above the maximum of %1</source>
        <translation>Über der Höchstpunktzahl von %1</translation>
    </message>
    <message>
        <source>%1 is more than twice the maximum of %2 points for %3 (%4). Keep it?</source>
        <extracomment>%1 is the score typed, %2 the maximum, %3 the assignment, %4 the student</extracomment>
        <translation>%1 ist mehr als das Doppelte der Höchstpunktzahl von %2 Punkten für %3 (%4). Behalten?</translation>
    </message>
    <message>
        <source>The averages could not be stored: </source>
        <translation>Die Durchschnitte konnten nicht gespeichert werden: </translation>
    </message>
</context>
<context>
    <name>GradingScale</name>
    <message>
        <source>Row %1: give the grade a label.</source>
        <extracomment>A row of the grading scale: a grade's label ("B+") and the lowest percentage that earns it</extracomment>
        <translation>Zeile %1: Geben Sie der Note eine Bezeichnung.</translation>
    </message>
    <message>
        <source>Row %1: a label can have at most %2 characters.</source>
        <translation>Zeile %1: Eine Bezeichnung darf höchstens %2 Zeichen haben.</translation>
    </message>
    <message>
        <source>Row %1: "%2" is not a percentage.</source>
        <translation>Zeile %1: „%2“ ist kein Prozentwert.</translation>
    </message>
    <message>
        <source>Row %1: a lowest percentage is a number from 0 to 1000.</source>
        <translation>Zeile %1: Ein niedrigster Prozentwert ist eine Zahl von 0 bis 1000.</translation>
    </message>
    <message>
        <source>Row %1: a lowest percentage has at most two decimals.</source>
        <translation>Zeile %1: Ein niedrigster Prozentwert hat höchstens zwei Nachkommastellen.</translation>
    </message>
    <message>
        <source>Row %1: the label %2 is already used in row %3.</source>
        <translation>Zeile %1: Die Bezeichnung %2 wird bereits in Zeile %3 verwendet.</translation>
    </message>
    <message>
        <source>Row %1: its lowest percentage must be below row %2's (%3 %).</source>
        <translation>Zeile %1: Ihr niedrigster Prozentwert muss unter dem von Zeile %2 liegen (%3 %).</translation>
    </message>
    <message>
        <source>The scale needs a last row at 0 %, so that every result gets a grade.</source>
        <translation>Der Notenschlüssel braucht eine letzte Zeile bei 0 %, damit jedes Ergebnis eine Note erhält.</translation>
    </message>
</context>
<context>
    <name>GradingScaleForm</name>
    <message>
        <source>Grading Scale</source>
        <translation>Notenschlüssel</translation>
    </message>
    <message>
        <source>Grade</source>
        <extracomment>Column heading: the letter grade (A, B+, ...) a result earns</extracomment>
        <translation>Note</translation>
    </message>
    <message>
        <source>From %</source>
        <extracomment>Column heading: the lowest percentage that earns the grade</extracomment>
        <translation>Ab %</translation>
    </message>
    <message>
        <source>Grading scale</source>
        <translation>Notenschlüssel</translation>
    </message>
    <message>
        <source>&amp;Start from:</source>
        <extracomment>Which scale to fill the rows from</extracomment>
        <translation>&amp;Beginnen mit:</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Verwenden</translation>
    </message>
    <message>
        <source>New &amp;classes start with this scale</source>
        <translation>Neue &amp;Klassen beginnen mit diesem Notenschlüssel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The grade each result in the class earns: a row for each grade, with the lowest percentage that earns it, highest first, down to 0 %.</source>
        <translation>Die Note, die jedes Ergebnis in der Klasse ergibt: eine Zeile für jede Note, mit dem niedrigsten Prozentwert, der sie ergibt, die beste zuerst, bis hinunter zu 0 %.</translation>
    </message>
    <message>
        <source>The grade each result in %1 earns: a row for each grade, with the lowest percentage that earns it, highest first, down to 0 %.</source>
        <translation>Die Note, die jedes Ergebnis in %1 ergibt: eine Zeile für jede Note, mit dem niedrigsten Prozentwert, der sie ergibt, die beste zuerst, bis hinunter zu 0 %.</translation>
    </message>
    <message>
        <source>The grade sheet shows it in the Letter column; a grade typed in the Grade column stands instead. Leave every row empty for no scale.</source>
        <extracomment>Letter and Grade are the grade sheet's columns: the grade the scale gives, and one typed by the teacher</extracomment>
        <translation>Das Notenblatt zeigt sie in der Spalte Schlüsselnote; eine in der Spalte Note eingetragene Note gilt stattdessen. Lassen Sie alle Zeilen leer, wenn es keinen Notenschlüssel geben soll.</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Start from no scale: every row empty</extracomment>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>A common US scale: %1</source>
        <extracomment>%1 lists the scale's grades with their lowest percentages: "A 93, A- 90, B+ 87, ..."</extracomment>
        <translation>In den USA übliche Skala: %1</translation>
    </message>
    <message>
        <source>The scale of %1</source>
        <translation>Notenschlüssel von %1</translation>
    </message>
    <message>
        <source>Change the Grading Scale of %1</source>
        <extracomment>Undo step: %1 is the class's name</extracomment>
        <translation>Notenschlüssel von %1 ändern</translation>
    </message>
    <message>
        <source>The grading scale was not stored: %1</source>
        <translation>Der Notenschlüssel wurde nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>HelpItems</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Hilfeindex</translation>
    </message>
    <message>
        <source>Index</source>
        <comment>the help file's index of keywords</comment>
        <translation>Index</translation>
    </message>
    <message>
        <source>Free Custom Reports</source>
        <translation>Eigene Berichte gestalten</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <source>Language...</source>
        <translation>Sprache...</translation>
    </message>
    <message>
        <source>About Tallyroll</source>
        <translation>Über Tallyroll</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tallyroll Help</source>
        <translation>Tallyroll-Hilfe</translation>
    </message>
    <message>
        <source>Type a word to look for:</source>
        <translation>Geben Sie einen Suchbegriff ein:</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Change</source>
        <extracomment>A change that can be undone, as the Edit menu names it: "Undo Change"</extracomment>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>its field %1 is missing</source>
        <extracomment>Why the file's history cannot be kept; %1 names a field of its History table</extracomment>
        <translation>ihr Feld %1 fehlt</translation>
    </message>
    <message>
        <source>the file has no history table</source>
        <translation>die Datei hat keine Verlaufstabelle</translation>
    </message>
</context>
<context>
    <name>HistoryForm</name>
    <message>
        <source>History</source>
        <extracomment>The recorded changes of the grade book</extracomment>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&amp;Show the changes of:</source>
        <translation>Änderungen &amp;anzeigen für:</translation>
    </message>
    <message>
        <source>Show the changes of</source>
        <translation>Änderungen anzeigen für</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>Column headings: when a change was made, what it changed, the value before and after it</extracomment>
        <translation>Wann</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Changes, newest first</source>
        <translation>Änderungen, neueste zuerst</translation>
    </message>
    <message>
        <source>&amp;Restore this value</source>
        <translation>Diesen Wert &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>Puts back the value shown under Before: what the chosen change replaced</source>
        <translation>Holt den Wert unter Vorher zurück: das, was die gewählte Änderung ersetzt hat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The score of %1 for %2</source>
        <extracomment>Follows "Show the changes of:"; %1 is the student, %2 the assignment</extracomment>
        <translation>Die Punktzahl von %1 für %2</translation>
    </message>
    <message>
        <source>The student %1</source>
        <translation>Der Schüler %1</translation>
    </message>
    <message>
        <source>The assignment %1</source>
        <translation>Die Aufgabe %1</translation>
    </message>
    <message>
        <source>The whole file</source>
        <translation>Die ganze Datei</translation>
    </message>
    <message>
        <source>This file keeps no history (%1): only the changes made since it was opened are listed, and they are forgotten when it is closed. File &gt; Clear History... makes a new, empty history.</source>
        <extracomment>%1 says why the file keeps no history</extracomment>
        <translation>Diese Datei führt keinen Verlauf (%1): Nur die Änderungen seit dem Öffnen werden aufgeführt, und sie gehen beim Schließen verloren. Datei &gt; Verlauf löschen... legt einen neuen, leeren Verlauf an.</translation>
    </message>
    <message>
        <source>The history could not be read: </source>
        <translation>Der Verlauf konnte nicht gelesen werden: </translation>
    </message>
    <message numerus="yes">
        <source>the newest %n changes</source>
        <translation>
            <numerusform>die neueste Änderung</numerusform>
            <numerusform>die neuesten %n Änderungen</numerusform>
        </translation>
    </message>
    <message>
        <source>no changes recorded</source>
        <translation>keine Änderungen aufgezeichnet</translation>
    </message>
    <message numerus="yes">
        <source>%n changes, newest first</source>
        <translation>
            <numerusform>%n Änderung, neueste zuerst</numerusform>
            <numerusform>%n Änderungen, neueste zuerst</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2. Choose a change and Restore this value to put back what it replaced.</source>
        <extracomment>%1 is what the changes are of, as "The whole file"; %2 how many, as "12 changes, newest first"</extracomment>
        <translation>%1: %2. Wählen Sie eine Änderung und Diesen Wert wiederherstellen, um zurückzuholen, was sie ersetzt hat.</translation>
    </message>
    <message>
        <source>Restore %1 to %2</source>
        <extracomment>A step to undo: %1 is what the change changed, %2 the value put back</extracomment>
        <translation>%1 auf %2 zurücksetzen</translation>
    </message>
    <message>
        <source>The value could not be restored: </source>
        <translation>Der Wert konnte nicht wiederhergestellt werden: </translation>
    </message>
</context>
<context>
    <name>HistoryText</name>
    <message>
        <source>excused</source>
        <extracomment>A mark on the score: left out of the average</extracomment>
        <translation>entschuldigt</translation>
    </message>
    <message>
        <source>late</source>
        <extracomment>A mark on the score: the work was handed in late</extracomment>
        <translation>verspätet</translation>
    </message>
    <message>
        <source>student %1 (deleted)</source>
        <extracomment>%1 is the number the file knew the student by</extracomment>
        <translation>Schüler %1 (gelöscht)</translation>
    </message>
    <message>
        <source>assignment %1 (deleted)</source>
        <translation>Aufgabe %1 (gelöscht)</translation>
    </message>
    <message>
        <source>class %1 (deleted)</source>
        <translation>Klasse %1 (gelöscht)</translation>
    </message>
    <message>
        <source>category %1 (deleted)</source>
        <translation>Kategorie %1 (gelöscht)</translation>
    </message>
    <message>
        <source>not on the roster</source>
        <translation>nicht in der Klassenliste</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>No such row: before it was added, or after it was deleted</extracomment>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>no points</source>
        <translation>keine Punkte</translation>
    </message>
    <message>
        <source>on the roster</source>
        <translation>in der Klassenliste</translation>
    </message>
    <message>
        <source>grade %1</source>
        <extracomment>The grade the teacher typed for the student in the class</extracomment>
        <translation>Note %1</translation>
    </message>
    <message>
        <source>ID %1</source>
        <extracomment>The student's ID</extracomment>
        <translation>ID %1</translation>
    </message>
    <message>
        <source>%1 points</source>
        <extracomment>The assignment's maximum points</extracomment>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>weight %1</source>
        <extracomment>Weight = how much the assignment counts in the average</extracomment>
        <translation>Gewichtung %1</translation>
    </message>
    <message numerus="yes">
        <source>drop lowest %n</source>
        <extracomment>A category's rule: its lowest scores are left out of the average</extracomment>
        <translation>
            <numerusform>schlechteste streichen %n</numerusform>
            <numerusform>schlechteste streichen %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>keep highest %n</source>
        <extracomment>A category's rule: only its highest scores count</extracomment>
        <translation>
            <numerusform>beste behalten %n</numerusform>
            <numerusform>beste behalten %n</numerusform>
        </translation>
    </message>
    <message>
        <source>each assignment equal</source>
        <extracomment>How a category adds up: each assignment counts the same, or by its points</extracomment>
        <translation>jede Aufgabe gleich</translation>
    </message>
    <message>
        <source>by points</source>
        <translation>nach Punkten</translation>
    </message>
    <message>
        <source>place %1</source>
        <extracomment>The category's place in the class's list of categories</extracomment>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The assignment is in no category</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>never dropped</source>
        <extracomment>Drop = leave the lowest scores out of the average; this assignment's never is</extracomment>
        <translation>nie gestrichen</translation>
    </message>
    <message>
        <source>shown to the student</source>
        <translation>für den Schüler sichtbar</translation>
    </message>
    <message>
        <source>private</source>
        <extracomment>A comment kept as a private note, not shown to the student</extracomment>
        <translation>privat</translation>
    </message>
    <message>
        <source>weighted</source>
        <extracomment>Whether the class uses weights for its assignments</extracomment>
        <translation>mit Gewichtung</translation>
    </message>
    <message>
        <source>not weighted</source>
        <translation>ohne Gewichtung</translation>
    </message>
    <message>
        <source>Score of %1 for %2</source>
        <extracomment>%1 is the student, %2 the assignment</extracomment>
        <translation>Punktzahl von %1 für %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>The student %1 on the roster of the class %2</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Student %1, %2</source>
        <extracomment>%1 is the last name, %2 the first name</extracomment>
        <translation>Schüler %1, %2</translation>
    </message>
    <message>
        <source>Assignment %1 of %2</source>
        <extracomment>%1 is the assignment, %2 the class</extracomment>
        <translation>Aufgabe %1 von %2</translation>
    </message>
    <message>
        <source>Category %1 of %2</source>
        <extracomment>%1 is the category, %2 the class</extracomment>
        <translation>Kategorie %1 von %2</translation>
    </message>
    <message>
        <source>Category of %1</source>
        <translation>Kategorie von %1</translation>
    </message>
    <message>
        <source>Other of %1</source>
        <extracomment>Other = the class's category of the assignments in none of its categories; %1 is the class</extracomment>
        <translation>Sonstige von %1</translation>
    </message>
    <message>
        <source>E-mail address of %1</source>
        <translation>E-Mail-Adresse von %1</translation>
    </message>
    <message>
        <source>Comment on %1 for %2</source>
        <extracomment>A teacher's comment on a score: %1 is the student, %2 the assignment</extracomment>
        <translation>Kommentar zu %1 für %2</translation>
    </message>
    <message>
        <source>Grading scale of %1</source>
        <translation>Notenschlüssel von %1</translation>
    </message>
    <message>
        <source>Grading scale of new classes</source>
        <translation>Notenschlüssel neuer Klassen</translation>
    </message>
    <message>
        <source>Class %1</source>
        <extracomment>%1 is the class's name</extracomment>
        <translation>Klasse %1</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImportScoresForm</name>
    <message>
        <source>stored: excused</source>
        <extracomment>What happens to the row's score: it is stored, marked excused</extracomment>
        <translation>gespeichert: entschuldigt</translation>
    </message>
    <message>
        <source>stored: above the maximum of %1</source>
        <translation>gespeichert: über der Höchstpunktzahl von %1</translation>
    </message>
    <message>
        <source>stored</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>not stored: no student of the class</source>
        <translation>nicht gespeichert: kein Schüler der Klasse</translation>
    </message>
    <message>
        <source>not stored: %1</source>
        <extracomment>%1 says why, as "two students of the class have this name"</extracomment>
        <translation>nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>not stored: not a number</source>
        <translation>nicht gespeichert: keine Zahl</translation>
    </message>
    <message>
        <source>no score: left as it is</source>
        <extracomment>The row has no score: the student's score in the grade book stays as it is</extracomment>
        <translation>keine Punktzahl: bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>Import Scores</source>
        <translation>Punktzahlen importieren</translation>
    </message>
    <message>
        <source>Row</source>
        <extracomment>Column headings: the row of the file, and the name and ID it gives</extracomment>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading: the score the row of the file gives</extracomment>
        <translation>Punktzahl</translation>
    </message>
    <message>
        <source>Student</source>
        <extracomment>Column headings: the student of the class the row is, and what becomes of its score</extracomment>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Was geschieht</translation>
    </message>
    <message>
        <source>Rows of the file</source>
        <translation>Zeilen der Datei</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Scores from column</source>
        <translation>Punktzahlen aus Spalte</translation>
    </message>
    <message>
        <source>&amp;Assignment:</source>
        <translation>&amp;Aufgabe:</translation>
    </message>
    <message>
        <source>Scores from &amp;column:</source>
        <translation>Punktzahlen aus &amp;Spalte:</translation>
    </message>
    <message numerus="yes">
        <source>%n scores for %1 from the column "%2"</source>
        <extracomment>%1 is the assignment, %2 the heading of the file's column</extracomment>
        <translation>
            <numerusform>%n Punktzahl für %1 aus der Spalte „%2“</numerusform>
            <numerusform>%n Punktzahlen für %1 aus der Spalte „%2“</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 above the maximum)</source>
        <extracomment>%1 is "3 scores for Quiz 1 from the column "Points"", %2 how many of them are above the maximum</extracomment>
        <translation>%1 (%2 über der Höchstpunktzahl)</translation>
    </message>
    <message>
        <source>%1; not stored: %2 not in the class, %3, %4 not a number; %5 without a score.</source>
        <extracomment>%1 is "3 scores for Quiz 1 from the column "Points"" (what is stored); %3 is "2 conflicts"</extracomment>
        <translation>%1; nicht gespeichert: %2 nicht in der Klasse, %3, %4 keine Zahl; %5 ohne Punktzahl.</translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n Konflikt</numerusform>
            <numerusform>%n Konflikte</numerusform>
        </translation>
    </message>
    <message>
        <source>Read as a table separated by %1, in %2.</source>
        <extracomment>%1 is what separates the fields, as "commas"; %2 the file's encoding</extracomment>
        <translation>Gelesen als Tabelle, getrennt durch %1, in %2.</translation>
    </message>
    <message numerus="yes">
        <source>Passed over: %n rows that are not students.</source>
        <translation>
            <numerusform>Übersprungen: %n Zeile, die kein Schüler ist.</numerusform>
            <numerusform>Übersprungen: %n Zeilen, die keine Schüler sind.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStudentsForm</name>
    <message>
        <source>Import Students</source>
        <translation>Schüler importieren</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Column heading: a tick box for each student, ticked to import the student</extracomment>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>ID</source>
        <extracomment>Column heading: the student's ID</extracomment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>In this file</source>
        <extracomment>Column heading: what this grade book file already knows of the student</extracomment>
        <translation>In dieser Datei</translation>
    </message>
    <message>
        <source>Students to import</source>
        <translation>Zu importierende Schüler</translation>
    </message>
    <message>
        <source>ID %1 is %2 in this file: not the same name</source>
        <extracomment>%1 is the student's ID, %2 the name of the student with that ID in this file</extracomment>
        <translation>ID %1 gehört in dieser Datei zu %2: nicht derselbe Name</translation>
    </message>
    <message>
        <source>already in the class</source>
        <translation>schon in der Klasse</translation>
    </message>
    <message>
        <source>already in the file</source>
        <translation>schon in der Datei</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A student new to this file</extracomment>
        <translation>neu</translation>
    </message>
    <message>
        <source>Import %1 %2</source>
        <extracomment>%1 is the first name, %2 the last name</extracomment>
        <translation>%1 %2 importieren</translation>
    </message>
    <message numerus="yes">
        <source>%n students for %1: %2 new to this file, %3 already in it, %4 already in the class.</source>
        <extracomment>%1 is the class</extracomment>
        <translation>
            <numerusform>%n Schüler für %1: %2 neu in dieser Datei, %3 schon darin, %4 schon in der Klasse.</numerusform>
            <numerusform>%n Schüler für %1: %2 neu in dieser Datei, %3 schon darin, %4 schon in der Klasse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows give an ID that belongs to a student of another name in this file: shown unticked.</source>
        <translation>
            <numerusform>%n Zeile nennt eine ID, die in dieser Datei einem Schüler mit anderem Namen gehört: ohne Häkchen angezeigt.</numerusform>
            <numerusform>%n Zeilen nennen eine ID, die in dieser Datei einem Schüler mit anderem Namen gehört: ohne Häkchen angezeigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>You will be asked about each student already in the file.</source>
        <translation>Zu jedem Schüler, der schon in der Datei ist, werden Sie gefragt.</translation>
    </message>
    <message>
        <source>Read as a class list, separated by %1, in %2.</source>
        <extracomment>%1 is what separates the fields, as "commas"; %2 the file's encoding</extracomment>
        <translation>Gelesen als Klassenliste, getrennt durch %1, in %2.</translation>
    </message>
    <message>
        <source>Read as a %1 export, separated by %2, in %3.</source>
        <extracomment>%1 is the program the list comes from, as "Moodle"; %2 what separates the fields, as "commas"; %3 the file's encoding</extracomment>
        <translation>Gelesen als Export aus %1, getrennt durch %2, in %3.</translation>
    </message>
    <message>
        <source>The file is not UTF-8: check that names with accents look right.</source>
        <translation>Die Datei ist nicht in UTF-8: Prüfen Sie, ob Namen mit Umlauten und Akzenten richtig aussehen.</translation>
    </message>
    <message numerus="yes">
        <source>%n empty rows</source>
        <translation>
            <numerusform>%n leere Zeile</numerusform>
            <numerusform>%n leere Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed over, not students: %1.</source>
        <extracomment>%1 lists the rows passed over</extracomment>
        <translation>Übersprungen, keine Schüler: %1.</translation>
    </message>
    <message>
        <source>Not e-mail addresses, so left out (the students come without one): %1.</source>
        <translation>Keine E-Mail-Adressen, daher ausgelassen (die Schüler kommen ohne Adresse): %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows named a student listed before, and were taken as one.</source>
        <translation>
            <numerusform>%n Zeile nannte einen schon zuvor aufgeführten Schüler und wurde mit ihm zusammengeführt.</numerusform>
            <numerusform>%n Zeilen nannten einen schon zuvor aufgeführten Schüler und wurden mit ihm zusammengeführt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguageForm</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Language of Tallyroll:</source>
        <translation>&amp;Sprache von Tallyroll:</translation>
    </message>
    <message>
        <source>Tallyroll speaks the language chosen from its next start. Numbers and dates keep following the system's settings, whatever the language.</source>
        <translation>Tallyroll spricht die gewählte Sprache ab dem nächsten Start. Zahlen und Datumsangaben folgen unabhängig von der Sprache weiterhin den Einstellungen des Systems.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>System default (%1)</source>
        <extracomment>The first choice of the language list: the language the desktop is set to, named in brackets</extracomment>
        <translation>Systemstandard (%1)</translation>
    </message>
    <message>
        <source>The language could not be kept: the settings file %1 cannot be written.</source>
        <translation>Die Sprache konnte nicht gespeichert werden: In die Einstellungsdatei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Tallyroll will speak %1 from its next start.</source>
        <translation>Tallyroll spricht ab dem nächsten Start %1.</translation>
    </message>
</context>
<context>
    <name>ListNames</name>
    <message>
        <source>%1 (no ID)</source>
        <extracomment>A student's name in a list, where another student has the same name but this one has no ID</extracomment>
        <translation>%1 (keine ID)</translation>
    </message>
    <message>
        <source>A class named %1 without a term is already in the file. Add another one of the same name and term?</source>
        <translation>Eine Klasse namens %1 ohne Halbjahr ist bereits in der Datei. Eine weitere mit demselben Namen und Halbjahr hinzufügen?</translation>
    </message>
    <message>
        <source>A class named %1 for the term %2 is already in the file. Add another one of the same name and term?</source>
        <extracomment>%2 is the school term the class runs in ("Fall 2026")</extracomment>
        <translation>Eine Klasse namens %1 für das Halbjahr %2 ist bereits in der Datei. Eine weitere mit demselben Namen und Halbjahr hinzufügen?</translation>
    </message>
</context>
<context>
    <name>MDITallyroll</name>
    <message>
        <source>%1 was not encrypted: %2</source>
        <translation>%1 wurde nicht verschlüsselt: %2</translation>
    </message>
    <message>
        <source>%1 was not decrypted: %2</source>
        <translation>%1 wurde nicht entschlüsselt: %2</translation>
    </message>
    <message>
        <source>%1 was not encrypted: an encrypted grade book needs a password. Give it one with File &gt; Change Password.</source>
        <extracomment>File &gt; Change Password names the menu and its item</extracomment>
        <translation>%1 wurde nicht verschlüsselt: Ein verschlüsseltes Notenbuch braucht ein Passwort. Geben Sie ihm eines mit Datei &gt; Passwort ändern.</translation>
    </message>
    <message>
        <source>Encrypt %1 with its password?

From now on the file and its backups open only with the password. A forgotten password cannot be recovered by anyone, not even by the makers of Tallyroll: keep it where you keep your other important passwords.</source>
        <translation>%1 mit seinem Passwort verschlüsseln?

Von nun an öffnen sich die Datei und ihre Sicherungen nur mit dem Passwort. Ein vergessenes Passwort kann von niemandem wiederhergestellt werden, auch nicht von den Entwicklern von Tallyroll: Bewahren Sie es dort auf, wo Sie Ihre anderen wichtigen Passwörter aufbewahren.</translation>
    </message>
    <message>
        <source>Decrypt %1?

Anyone who has the file, or a backup made from now on, can then read every student's scores without the password.</source>
        <translation>%1 entschlüsseln?

Wer die Datei oder eine von nun an angelegte Sicherung hat, kann dann die Punktzahlen aller Schüler ohne das Passwort lesen.</translation>
    </message>
    <message>
        <source>%1 was not encrypted: a backup of it could not be made first.</source>
        <translation>%1 wurde nicht verschlüsselt: Es konnte vorher keine Sicherung angelegt werden.</translation>
    </message>
    <message>
        <source>%1 was not decrypted: a backup of it could not be made first.</source>
        <translation>%1 wurde nicht entschlüsselt: Es konnte vorher keine Sicherung angelegt werden.</translation>
    </message>
    <message>
        <source>%1 is no longer encrypted. Its backups made while it was encrypted still open only with its password.</source>
        <translation>%1 ist nicht mehr verschlüsselt. Sicherungen, die angelegt wurden, während die Datei verschlüsselt war, öffnen sich weiterhin nur mit ihrem Passwort.</translation>
    </message>
    <message>
        <source>%1 is encrypted: it opens only with its password, and so do its backups.</source>
        <translation>%1 ist verschlüsselt: Die Datei öffnet sich nur mit ihrem Passwort, ebenso ihre Sicherungen.</translation>
    </message>
    <message numerus="yes">
        <source>%n backups made before could not be encrypted and can still be read without the password:</source>
        <translation>
            <numerusform>Eine zuvor angelegte Sicherung konnte nicht verschlüsselt werden und ist weiterhin ohne das Passwort lesbar:</numerusform>
            <numerusform>%n zuvor angelegte Sicherungen konnten nicht verschlüsselt werden und sind weiterhin ohne das Passwort lesbar:</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation>&amp;Sicherungen...</translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>Aus Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>Verlauf &amp;löschen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>%1 is open in another Tallyroll window: %2. It cannot be replaced while it is in use: close it there first, or choose another name.</source>
        <translation>%1 ist in einem anderen Tallyroll-Fenster geöffnet: %2. Die Datei kann nicht ersetzt werden, solange sie verwendet wird: Schließen Sie sie zuerst dort, oder wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to overwrite it?</source>
        <translation>%1 existiert bereits. Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <source>The file %1 could not be deleted, so it was not overwritten.</source>
        <translation>Die Datei %1 konnte nicht gelöscht werden und wurde deshalb nicht überschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>Tallyroll keeps %n backups of %1, the newest made %2. Look at them to restore one?</source>
        <translation>
            <numerusform>Tallyroll bewahrt eine Sicherung von %1 auf, erstellt am %2. Sie ansehen, um sie wiederherzustellen?</numerusform>
            <numerusform>Tallyroll bewahrt %n Sicherungen von %1 auf, die neueste erstellt am %2. Sie ansehen, um eine wiederherzustellen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the history of %1? Every change recorded in the file is removed, and what was done until now can no longer be undone. Scores and classes stay as they are.</source>
        <translation>Den Verlauf von %1 löschen? Jede in der Datei aufgezeichnete Änderung wird entfernt, und was bis jetzt getan wurde, kann nicht mehr rückgängig gemacht werden. Punktzahlen und Klassen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>The history could not be cleared:</source>
        <translation>Der Verlauf konnte nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>The history was cleared, but it cannot be kept: %1</source>
        <translation>Der Verlauf wurde gelöscht, kann aber nicht geführt werden: %1</translation>
    </message>
    <message>
        <source>The backup was not restored: %1 as it is now could not be copied first.</source>
        <translation>Die Sicherung wurde nicht wiederhergestellt: %1 konnte in seinem jetzigen Zustand nicht zuerst kopiert werden.</translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation>Die Sicherung wurde nicht wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>%1 was restored, but the password was not its password. Try again?</source>
        <translation>%1 wurde wiederhergestellt, aber das Passwort war nicht das der Datei. Erneut versuchen?</translation>
    </message>
    <message>
        <source>%1 already exists. Choose a new name for the copy.</source>
        <translation>%1 existiert bereits. Wählen Sie einen neuen Namen für die Kopie.</translation>
    </message>
    <message>
        <source>The backup could not be copied to %1.</source>
        <translation>Die Sicherung konnte nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <source>it is open in another Tallyroll window: %1.</source>
        <extracomment>completes "The grade book could not be saved to &lt;file&gt;: "</extracomment>
        <translation>Die Datei ist in einem anderen Tallyroll-Fenster geöffnet: %1.</translation>
    </message>
    <message>
        <source>the file there could not be replaced.</source>
        <extracomment>completes "The grade book could not be saved to &lt;file&gt;: "</extracomment>
        <translation>Die Datei dort konnte nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>The grade book could not be saved to %1: %2</source>
        <translation>Das Notenbuch konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 was moved or deleted while it was open. Tallyroll still holds everything stored in it.

Save it to a new file before it is closed?</source>
        <translation>%1 wurde verschoben oder gelöscht, während die Datei geöffnet war. Tallyroll hält noch alles, was darin gespeichert war.

Vor dem Schließen in einer neuen Datei speichern?</translation>
    </message>
    <message>
        <source>The file %1 no longer exists. It is taken off the list of recent files.</source>
        <translation>Die Datei %1 existiert nicht mehr. Sie wird aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>The sample grade book could not be made in %1: %2</source>
        <translation>Das Beispiel-Notenbuch konnte nicht in %1 angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>The assignment is no longer in the class.</source>
        <translation>Die Aufgabe ist nicht mehr in der Klasse.</translation>
    </message>
    <message>
        <source>The student is no longer on the class's roster.</source>
        <translation>Der Schüler ist nicht mehr in der Klassenliste.</translation>
    </message>
</context>
<context>
    <name>NewAssignment</name>
    <message>
        <source>New Assignment</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Enter a description of the assignment, the maximum possible points, and the date of the assignment.</source>
        <translation>Geben Sie eine Beschreibung der Aufgabe, die Höchstpunktzahl und das Datum der Aufgabe ein.</translation>
    </message>
    <message>
        <source>Description: (Required)</source>
        <translation>Beschreibung: (Pflichtfeld)</translation>
    </message>
    <message>
        <source>Maximum Points: (Required)</source>
        <extracomment>The most points a score on the assignment can have</extracomment>
        <translation>Höchstpunktzahl: (Pflichtfeld)</translation>
    </message>
    <message>
        <source>Date: (Required)</source>
        <translation>Datum: (Pflichtfeld)</translation>
    </message>
    <message>
        <source>for example %1</source>
        <extracomment>Shown in the empty date box; %1 is today's date</extracomment>
        <translation>z. B. %1</translation>
    </message>
    <message>
        <source>Weight: (Optional)</source>
        <extracomment>The assignment's weight in the class's average</extracomment>
        <translation>Gewichtung: (optional)</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The assignment goes in no category</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation>Bitte geben Sie eine Beschreibung ein</translation>
    </message>
    <message>
        <source>Please enter a valid number for the maximum number of points.</source>
        <translation>Bitte geben Sie eine gültige Zahl für die Höchstpunktzahl ein.</translation>
    </message>
    <message>
        <source>Please enter a valid date</source>
        <translation>Bitte geben Sie ein gültiges Datum ein</translation>
    </message>
    <message>
        <source>Please enter a valid number for the weight.</source>
        <translation>Bitte geben Sie eine gültige Zahl für die Gewichtung ein.</translation>
    </message>
    <message>
        <source>The assignment was not added.</source>
        <translation>Die Aufgabe wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Not used</source>
        <extracomment>In the weight box of a class that does not use weights</extracomment>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>Not used: the class does not use weights</source>
        <translation>Nicht verwendet: Die Klasse rechnet ohne Gewichtung</translation>
    </message>
</context>
<context>
    <name>NewClassForm</name>
    <message>
        <source>Add a Class</source>
        <translation>Eine Klasse hinzufügen</translation>
    </message>
    <message>
        <source>Enter the name of the class. </source>
        <translation>Geben Sie den Namen der Klasse ein. </translation>
    </message>
    <message>
        <source>Enter the term.</source>
        <extracomment>Term = the school term or year the class runs in, such as "Fall 2026"</extracomment>
        <translation>Geben Sie das Halbjahr ein.</translation>
    </message>
    <message>
        <source>Use weights</source>
        <extracomment>The class's assignments count in its average by the weights given to them</extracomment>
        <translation>Gewichtung verwenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Please enter the class name</source>
        <translation>Bitte geben Sie den Namen der Klasse ein</translation>
    </message>
    <message>
        <source>The class was not added.</source>
        <translation>Die Klasse wurde nicht hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>NewTerm</name>
    <message>
        <source>The class is no longer in the file.</source>
        <translation>Die Klasse ist nicht mehr in der Datei.</translation>
    </message>
</context>
<context>
    <name>PerStudent</name>
    <message>
        <source>The report of %1, %2 could not be saved to %3.</source>
        <extracomment>%1 is the student's last name, %2 the first name, %3 the file</extracomment>
        <translation>Der Bericht von %1, %2 konnte nicht in %3 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Picker</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>%1, %2: %3 of %4, %5</source>
        <extracomment>A plotted point: the assignment, its date, the points scored of the maximum points, the percentage</extracomment>
        <translation>%1, %2: %3 von %4, %5</translation>
    </message>
    <message>
        <source>%1, %2: %3 of %4</source>
        <extracomment>A plotted point of extra credit (0 maximum points): the assignment, its date, the points scored</extracomment>
        <translation>%1, %2: %3 von %4</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>An Breite anpassen</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>PDF exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No printer is set up; the report can be saved as PDF.</source>
        <translation>Es ist kein Drucker eingerichtet; der Bericht kann als PDF gespeichert werden.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The report could not be printed: %1.</source>
        <translation>Der Bericht konnte nicht gedruckt werden: %1.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1: %2.</source>
        <translation>Der Bericht konnte nicht auf %1 gedruckt werden: %2.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>The report could not be saved to %1.</source>
        <translation>Der Bericht konnte nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Prints on %1 paper, at %2% of its size so that nothing is cut.</source>
        <extracomment>%1 is the paper's name (A4, Letter), %2 a percentage</extracomment>
        <translation>Druckt auf %1-Papier, auf %2 % verkleinert, damit nichts abgeschnitten wird.</translation>
    </message>
    <message>
        <source>Prints on %1 paper.</source>
        <extracomment>%1 is the paper's name (A4, Letter)</extracomment>
        <translation>Druckt auf %1-Papier.</translation>
    </message>
    <message>
        <source>there is no such page in the report</source>
        <extracomment>completes "The report could not be printed: "</extracomment>
        <translation>Diese Seite gibt es im Bericht nicht</translation>
    </message>
    <message>
        <source>the printer did not take the job</source>
        <extracomment>completes "The report could not be printed: "</extracomment>
        <translation>Der Drucker hat den Auftrag nicht angenommen</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <extracomment>completes "The report could not be printed: "; %1 is the file</extracomment>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the printer stopped taking pages</source>
        <extracomment>completes "The report could not be printed: "</extracomment>
        <translation>Der Drucker hat aufgehört, Seiten anzunehmen</translation>
    </message>
</context>
<context>
    <name>QtUi</name>
    <message>
        <source>&amp;Keep</source>
        <extracomment>Keep = leave the change just made as it is</extracomment>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Undo = take the change just made back</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Assignment Scores by Student ID</source>
        <translation>Punktzahlen der Aufgaben nach Schüler-ID</translation>
    </message>
    <message>
        <source>{Date:date}, out of {MaximumPoints}</source>
        <translation>{Date:date}, max. {MaximumPoints} Punkte</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktzahl</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>{count(CountedScore)} scores</source>
        <translation>{count(CountedScore)} Punktzahlen</translation>
    </message>
    <message>
        <source>mean {mean(CountedScore):0.0}</source>
        <translation>Mittelwert {mean(CountedScore):0.0}</translation>
    </message>
    <message>
        <source>EX</source>
        <translation>EX</translation>
    </message>
    <message>
        <source>late</source>
        <translation>verspätet</translation>
    </message>
    <message>
        <source>{title} - printed {today}</source>
        <translation>{title} - gedruckt am {today}</translation>
    </message>
    <message>
        <source>Page {page} of {pages}</source>
        <translation>Seite {page} von {pages}</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Max. points</source>
        <translation>Max. Punkte</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>{count(AssignmentID)} assignments, {sum(MaximumPoints)} points in all</source>
        <translation>{count(AssignmentID)} Aufgaben, insgesamt {sum(MaximumPoints)} Punkte</translation>
    </message>
    <message>
        <source>No assignments</source>
        <translation>Keine Aufgaben</translation>
    </message>
    <message>
        <source>Assignment Scores by Student Name</source>
        <translation>Punktzahlen der Aufgaben nach Schülername</translation>
    </message>
    <message>
        <source>Assignment Statistics</source>
        <translation>Aufgabenstatistik</translation>
    </message>
    <message>
        <source>Out of</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Tiefste</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchste</translation>
    </message>
    <message>
        <source>Assignment Statistics in Percent</source>
        <translation>Aufgabenstatistik in Prozent</translation>
    </message>
    <message>
        <source>Std. dev.</source>
        <translation>Std.abw.</translation>
    </message>
    <message>
        <source>Grades and Averages</source>
        <translation>Noten und Durchschnitte</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Ø</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>{count(StudentID)} students</source>
        <translation>{count(StudentID)} Schüler</translation>
    </message>
    <message>
        <source>Class mean {mean(Average):percent}</source>
        <translation>Klassendurchschnitt {mean(Average):percent}</translation>
    </message>
    <message>
        <source>Grades and Averages by Student ID</source>
        <translation>Noten und Durchschnitte nach Schüler-ID</translation>
    </message>
    <message>
        <source>Data Entry Form</source>
        <translation>Erfassungsblatt</translation>
    </message>
    <message>
        <source>Grades by Category</source>
        <translation>Noten nach Kategorie</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Schüler:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>The class has no categories: every assignment counts in one average.</source>
        <translation>Die Klasse hat keine Kategorien: Jede Aufgabe zählt in einem einzigen Durchschnitt.</translation>
    </message>
    <message>
        <source>Average {Average:percent}</source>
        <translation>Durchschnitt {Average:percent}</translation>
    </message>
    <message>
        <source>Grade {GradeAndLetter}</source>
        <translation>Note {GradeAndLetter}</translation>
    </message>
    <message>
        <source>Page {grouppage} of {grouppages}</source>
        <translation>Seite {grouppage} von {grouppages}</translation>
    </message>
    <message>
        <source>Student Scores</source>
        <translation>Punktzahlen der Schüler</translation>
    </message>
    <message>
        <source>Student Grade Report with Scores</source>
        <translation>Notenbericht für Schüler mit Punktzahlen</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Parent's or guardian's signature</source>
        <translation>Unterschrift der Eltern oder Erziehungsberechtigten</translation>
    </message>
    <message>
        <source>Average {Average:percent}   Grade {GradeAndLetter}</source>
        <translation>Durchschnitt {Average:percent}   Note {GradeAndLetter}</translation>
    </message>
    <message>
        <source>weight {CategoryWeight} ({CategoryShare:percent}) {CategoryRule}</source>
        <translation>Gewichtung {CategoryWeight} ({CategoryShare:percent}) {CategoryRule}</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>dropped</source>
        <translation>gestr.</translation>
    </message>
    <message>
        <source>Student Grade Report</source>
        <translation>Notenbericht für Schüler</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Halbjahr</translation>
    </message>
    <message>
        <source>out of {MaximumPoints}</source>
        <translation>max. {MaximumPoints}</translation>
    </message>
</context>
<context>
    <name>ReportCatalog</name>
    <message>
        <source>Student grade report</source>
        <translation>Notenbericht für Schüler</translation>
    </message>
    <message>
        <source>Student grade report including student notes and parent's signature space</source>
        <translation>Notenbericht für Schüler mit Notizen und Platz für die Unterschrift der Eltern</translation>
    </message>
    <message>
        <source>Student grade report including assignment scores</source>
        <translation>Notenbericht für Schüler mit Punktzahlen der Aufgaben</translation>
    </message>
    <message>
        <source>Student grade report including assignment scores, student notes, and parent's signature space</source>
        <translation>Notenbericht für Schüler mit Punktzahlen der Aufgaben, Notizen und Platz für die Unterschrift der Eltern</translation>
    </message>
    <message>
        <source>Grades by category: each category's weight, rule and result, and the average</source>
        <translation>Noten nach Kategorie: Gewichtung, Regel und Ergebnis jeder Kategorie sowie der Durchschnitt</translation>
    </message>
    <message>
        <source>List of assignment scores by student name</source>
        <translation>Punktzahlen der Aufgaben nach Schülername</translation>
    </message>
    <message>
        <source>List of assignment scores by student ID</source>
        <translation>Punktzahlen der Aufgaben nach Schüler-ID</translation>
    </message>
    <message>
        <source>List of assignments for class</source>
        <translation>Aufgabenliste der Klasse</translation>
    </message>
    <message>
        <source>Assignment statistics report</source>
        <translation>Aufgabenstatistik</translation>
    </message>
    <message>
        <source>Assignment statistics report including percentages</source>
        <translation>Aufgabenstatistik mit Prozentwerten</translation>
    </message>
    <message>
        <source>List of student grades and averages for class</source>
        <translation>Noten und Durchschnitte der Schüler einer Klasse</translation>
    </message>
    <message>
        <source>List of student grades and averages listed by student ID</source>
        <translation>Noten und Durchschnitte der Schüler, nach Schüler-ID</translation>
    </message>
    <message>
        <source>Data entry form - list of student names with a blank grid</source>
        <translation>Erfassungsblatt - Liste der Schülernamen mit leerem Raster</translation>
    </message>
    <message>
        <source>Tallyroll style report of student scores</source>
        <translation>Punktzahlen der Schüler im Tallyroll-Stil</translation>
    </message>
    <message>
        <source>Assignment statistics with the median: count, mean, median, lowest and highest, excused scores left out</source>
        <translation>Aufgabenstatistik mit Median: Anzahl, Mittelwert, Median, niedrigste und höchste Punktzahl, ohne entschuldigte Punktzahlen</translation>
    </message>
</context>
<context>
    <name>ReportDefinition</name>
    <message>
        <source>the file does not start with &lt;report&gt;</source>
        <extracomment>An error in a report definition file. &lt;report&gt; is the file's own word and stays as it is.</extracomment>
        <translation>die Datei beginnt nicht mit &lt;report&gt;</translation>
    </message>
    <message>
        <source>source must be ScoreSummary, ClassSummary or NoQuery</source>
        <extracomment>source, ScoreSummary, ClassSummary and NoQuery are the report file's own words and stay as they are.</extracomment>
        <translation>source muss ScoreSummary, ClassSummary oder NoQuery sein</translation>
    </message>
    <message>
        <source>only ScoreSummary can list missing scores</source>
        <extracomment>ScoreSummary is the report file's own word and stays as it is.</extracomment>
        <translation>nur ScoreSummary kann fehlende Punktzahlen aufführen</translation>
    </message>
    <message>
        <source>a sort needs a field</source>
        <extracomment>An error in a report definition file: a &lt;sort&gt; element without its field="..." attribute.</extracomment>
        <translation>ein sort braucht ein Feld</translation>
    </message>
    <message>
        <source>a group needs a field</source>
        <extracomment>An error in a report definition file: a &lt;group&gt; element without its field="..." attribute.</extracomment>
        <translation>eine group braucht ein Feld</translation>
    </message>
    <message>
        <source>&lt;%1&gt; cannot stand in a group</source>
        <extracomment>%1 is an element name of the report file, such as detail.</extracomment>
        <translation>&lt;%1&gt; kann nicht in einer Gruppe stehen</translation>
    </message>
    <message>
        <source>a report has at most four group levels</source>
        <translation>ein Bericht hat höchstens vier Gruppenebenen</translation>
    </message>
    <message>
        <source>unknown part &lt;%1&gt;</source>
        <extracomment>%1 is an element name found in the report file.</extracomment>
        <translation>unbekannter Teil &lt;%1&gt;</translation>
    </message>
    <message>
        <source>%1="%2" is not a number</source>
        <extracomment>%1 is the report file's attribute name, %2 its value as written.</extracomment>
        <translation>%1="%2" ist keine Zahl</translation>
    </message>
    <message>
        <source>%1="%2" must be a number from %3 to %4</source>
        <extracomment>%1 is the report file's attribute name, %2 its value as written.</extracomment>
        <translation>%1="%2" muss eine Zahl von %3 bis %4 sein</translation>
    </message>
    <message>
        <source>a text of %1 characters is longer than any page can show (at most %2)</source>
        <translation>ein Text mit %1 Zeichen ist länger, als eine Seite zeigen kann (höchstens %2)</translation>
    </message>
    <message>
        <source>a crosstab needs rows, columns and value</source>
        <extracomment>crosstab, rows, columns and value are the report file's own words and stay as they are.</extracomment>
        <translation>ein crosstab braucht rows, columns und value</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt;</source>
        <extracomment>%1 is an element name found in the report file.</extracomment>
        <translation>unbekanntes Element &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the report file is %1 bytes long, more than any report definition needs (at most %2)</source>
        <translation>die Berichtsdatei ist %1 Byte groß, mehr, als eine Berichtsdefinition braucht (höchstens %2)</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <extracomment>Where an error stands in a report definition file, then the error (%3).</extracomment>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>the report file %1 cannot be read</source>
        <translation>die Berichtsdatei %1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>Other</source>
        <extracomment>Printed in a report as the category of assignments that belong to no category of their class</extracomment>
        <translation>Sonstige</translation>
    </message>
    <message numerus="yes">
        <source>Drop lowest %n</source>
        <extracomment>A category's rule printed in a report: its %n lowest scores are left out of its result</extracomment>
        <translation>
            <numerusform>Schlechteste streichen %n</numerusform>
            <numerusform>Schlechteste streichen %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Keep highest %n</source>
        <extracomment>A category's rule printed in a report: only its %n highest scores count in its result</extracomment>
        <translation>
            <numerusform>Beste behalten %n</numerusform>
            <numerusform>Beste behalten %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The value of a yes/no field printed in a report</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>The value of a yes/no field printed in a report</extracomment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>(continued)</source>
        <extracomment>After a heading printed again at the top of a page its group runs onto</extracomment>
        <translation>(Fortsetzung)</translation>
    </message>
    <message>
        <source>EX</source>
        <extracomment>EX = excused: printed in a score's cell in place of its points, which do not count</extracomment>
        <translation>EX</translation>
    </message>
    <message>
        <source>late</source>
        <extracomment>Printed in a score's cell that has no points: the score was handed in late</extracomment>
        <translation>verspätet</translation>
    </message>
    <message>
        <source>%1 late</source>
        <extracomment>Printed in a score's cell after its points (%1): the score was handed in late</extracomment>
        <translation>%1 verspätet</translation>
    </message>
    <message>
        <source>There is no room for the report's pages: %1.</source>
        <extracomment>%1 is the system's reason why the file the pages are kept in could not be made</extracomment>
        <translation>Für die Seiten des Berichts ist kein Platz: %1.</translation>
    </message>
    <message>
        <source>The selection formula cannot be read: %1.</source>
        <extracomment>%1 says what is wrong in the formula and where</extracomment>
        <translation>Die Auswahlformel kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The report %1 cannot be used: %2.</source>
        <extracomment>%1 is the report file, %2 says where in it the error is and what it is</extracomment>
        <translation>Der Bericht %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>The report %1 cannot be used: line %2, column %3: %4 has no field %5.</source>
        <extracomment>%4 is the report's source (ScoreSummary, ClassSummary or NoQuery), %5 the field the report file names</extracomment>
        <translation>Der Bericht %1 kann nicht verwendet werden: Zeile %2, Spalte %3: %4 hat kein Feld %5.</translation>
    </message>
</context>
<context>
    <name>ReportInfo</name>
    <message>
        <source>Report Information</source>
        <translation>Berichtsinformationen</translation>
    </message>
    <message>
        <source>Select Students</source>
        <translation>Schüler auswählen</translation>
    </message>
    <message>
        <source>All Students</source>
        <translation>Alle Schüler</translation>
    </message>
    <message>
        <source>Students with class averages between</source>
        <extracomment>Followed by two boxes for percentages: "between [0] % and [60] %"</extracomment>
        <translation>Schüler mit Klassendurchschnitt zwischen</translation>
    </message>
    <message>
        <source>Lowest class average, in percent</source>
        <translation>Niedrigster Klassendurchschnitt, in Prozent</translation>
    </message>
    <message>
        <source>% and </source>
        <extracomment>Between the two percentage boxes: "between [0] % and [60] %"</extracomment>
        <translation>% und </translation>
    </message>
    <message>
        <source>Highest class average, in percent</source>
        <translation>Höchster Klassendurchschnitt, in Prozent</translation>
    </message>
    <message>
        <source>Selected students:</source>
        <translation>Ausgewählte Schüler:</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Select Classes</source>
        <translation>Klassen auswählen</translation>
    </message>
    <message>
        <source>All classes</source>
        <translation>Alle Klassen</translation>
    </message>
    <message>
        <source>Selected classes:</source>
        <translation>Ausgewählte Klassen:</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Klassen</translation>
    </message>
    <message>
        <source>Select Assignments</source>
        <translation>Aufgaben auswählen</translation>
    </message>
    <message>
        <source>All Assignments</source>
        <translation>Alle Aufgaben</translation>
    </message>
    <message>
        <source>Assignments between the dates</source>
        <extracomment>Followed by two date boxes: "between the dates [first] and [last]"</extracomment>
        <translation>Aufgaben zwischen den Daten</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Erstes Datum</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>Between the two date boxes: "between the dates [first] and [last]"</extracomment>
        <translation>und</translation>
    </message>
    <message>
        <source>Last date</source>
        <translation>Letztes Datum</translation>
    </message>
    <message>
        <source>View Report</source>
        <translation>Bericht anzeigen</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The report copy %1 could not be deleted.</source>
        <translation>Die Berichtskopie %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The data file could not be copied for the report to %1.</source>
        <translation>Die Datendatei konnte für den Bericht nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <source>Please enter two valid dates for assignment selection.</source>
        <translation>Bitte geben Sie zwei gültige Daten für die Auswahl der Aufgaben ein.</translation>
    </message>
    <message>
        <source>Save per &amp;Student...</source>
        <extracomment>A command of the report preview: saves one PDF file for each student</extracomment>
        <translation>Pro &amp;Schüler speichern...</translation>
    </message>
    <message>
        <source>&amp;Email to Students...</source>
        <translation>Per &amp;E-Mail an Schüler...</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <extracomment>Ends a list of ten grades when there are more</extracomment>
        <translation>
            <numerusform>… und %n weitere</numerusform>
            <numerusform>… und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n grades were typed before the students' averages last changed:</source>
        <extracomment>Followed by a list of the grades, one a line</extracomment>
        <translation>
            <numerusform>Eine Note wurde eingetragen, bevor sich der Durchschnitt des Schülers zuletzt geändert hat:</numerusform>
            <numerusform>%n Noten wurden eingetragen, bevor sich die Durchschnitte der Schüler zuletzt geändert haben:</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the report cards with the grades as they are? Choose No to look at them first: the grade sheet marks each one in the corner of its cell.</source>
        <extracomment>No = the No button of this question</extracomment>
        <translation>Die Notenberichte mit den Noten so anzeigen, wie sie sind? Wählen Sie Nein, um sie sich zuerst anzusehen: Das Notenblatt markiert jede in der Ecke ihrer Zelle.</translation>
    </message>
    <message numerus="yes">
        <source>Saving a report for each of %n students...</source>
        <translation>
            <numerusform>Für %n Schüler wird ein Bericht gespeichert...</numerusform>
            <numerusform>Für jeden der %n Schüler wird ein Bericht gespeichert...</numerusform>
        </translation>
    </message>
    <message>
        <source>No report was saved.</source>
        <extracomment>Follows the sentence that says why the saving stopped</extracomment>
        <translation>Es wurde kein Bericht gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>%n reports were saved before it, each whole, in %1.</source>
        <extracomment>Follows the sentence that says why the saving stopped; each report saved before it is a whole file</extracomment>
        <translation>
            <numerusform>Ein Bericht wurde davor vollständig in %1 gespeichert.</numerusform>
            <numerusform>%n Berichte wurden davor in %1 gespeichert, jeder vollständig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n reports were saved in %1, each whole.</source>
        <translation>
            <numerusform>Abgebrochen: Ein Bericht wurde vollständig in %1 gespeichert.</numerusform>
            <numerusform>Abgebrochen: %n Berichte wurden in %1 gespeichert, jeder vollständig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports were saved in %1, one for each student.</source>
        <translation>
            <numerusform>Ein Bericht wurde in %1 gespeichert, einer für jeden Schüler.</numerusform>
            <numerusform>%n Berichte wurden in %1 gespeichert, einer für jeden Schüler.</numerusform>
        </translation>
    </message>
    <message>
        <source>No student of this report has an e-mail address. Give each one in the student window (Students &gt; Student Information), or import a class list with an Email column.</source>
        <extracomment>Students &gt; Student Information is the menu path, in the menus' words; Email is the column's heading</extracomment>
        <translation>Kein Schüler dieses Berichts hat eine E-Mail-Adresse. Tragen Sie sie im Schülerfenster ein (Schüler &gt; Informationen anzeigen), oder importieren Sie eine Klassenliste mit einer Spalte E-Mail.</translation>
    </message>
    <message numerus="yes">
        <source>%n students have no e-mail address and will be skipped:</source>
        <translation>
            <numerusform>Ein Schüler hat keine E-Mail-Adresse und wird übersprungen:</numerusform>
            <numerusform>%n Schüler haben keine E-Mail-Adresse und werden übersprungen:</numerusform>
        </translation>
    </message>
    <message>
        <source>Open the mail program for the others?</source>
        <translation>Das E-Mail-Programm für die anderen öffnen?</translation>
    </message>
    <message>
        <source>The folder for the reports to mail, %1, could not be made.</source>
        <translation>Der Ordner für die zu versendenden Berichte, %1, konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Stopped before any mail was written.</source>
        <translation>Abgebrochen, bevor eine E-Mail erstellt wurde.</translation>
    </message>
    <message>
        <source>The mail program cannot be opened: xdg-email (from xdg-utils) is not installed. The reports are saved in %1, one for each student: attach them to your mail from there.</source>
        <extracomment>xdg-email and xdg-utils are names of programs and stay as they are</extracomment>
        <translation>Das E-Mail-Programm kann nicht geöffnet werden: xdg-email (aus xdg-utils) ist nicht installiert. Die Berichte sind in %1 gespeichert, einer für jeden Schüler: Hängen Sie sie von dort an Ihre E-Mails an.</translation>
    </message>
    <message>
        <source>The mail program could not be opened for %1. Their reports are saved in %2: attach them to your mail from there.</source>
        <extracomment>%1 is the students' names, separated by semicolons; %2 the folder</extracomment>
        <translation>Das E-Mail-Programm konnte für %1 nicht geöffnet werden. Ihre Berichte sind in %2 gespeichert: Hängen Sie sie von dort an Ihre E-Mails an.</translation>
    </message>
    <message numerus="yes">
        <source>The mail program was opened for %n students, each with their report attached. Nothing is sent until you send it there.</source>
        <translation>
            <numerusform>Das E-Mail-Programm wurde für einen Schüler geöffnet, mit seinem Bericht im Anhang. Es wird nichts gesendet, bis Sie es dort selbst absenden.</numerusform>
            <numerusform>Das E-Mail-Programm wurde für %n Schüler geöffnet, jeweils mit dem Bericht im Anhang. Es wird nichts gesendet, bis Sie es dort selbst absenden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The data file could not be opened again, so the grade sheet has been closed. Nothing typed before was lost; open the file again with File &gt; Open.</source>
        <extracomment>File &gt; Open is the menu path, in the menus' words</extracomment>
        <translation>Die Datendatei konnte nicht erneut geöffnet werden, deshalb wurde das Notenblatt geschlossen. Nichts, was vorher eingegeben wurde, ist verloren; öffnen Sie die Datei erneut mit Datei &gt; Öffnen.</translation>
    </message>
</context>
<context>
    <name>ReportTypeForm</name>
    <message>
        <source>Report Type</source>
        <translation>Berichtsart</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The report folder %1 no longer holds Tallyroll's reports. The reports installed with Tallyroll, in %2, are used from now on.</source>
        <translation>Der Berichtsordner %1 enthält die Berichte von Tallyroll nicht mehr. Ab jetzt werden die mit Tallyroll installierten Berichte in %2 verwendet.</translation>
    </message>
    <message>
        <source>Can't find %1. Please locate the report file.</source>
        <translation>%1 wurde nicht gefunden. Bitte suchen Sie die Berichtsdatei.</translation>
    </message>
    <message>
        <source>Report Files</source>
        <translation>Berichtsdateien</translation>
    </message>
</context>
<context>
    <name>RestoreForm</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation>&amp;Sicherungen, neueste zuerst:</translation>
    </message>
    <message>
        <source>Made</source>
        <comment>backups column: when the copy was made</comment>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Where</source>
        <comment>backups column: where the copy is</comment>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Why</source>
        <comment>backups column: why the copy was made</comment>
        <translation>Warum</translation>
    </message>
    <message>
        <source>Classes</source>
        <comment>backups column: how many</comment>
        <translation>Klassen</translation>
    </message>
    <message>
        <source>Students</source>
        <comment>backups column: how many</comment>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Scores</source>
        <comment>backups column: how many</comment>
        <translation>Punktzahlen</translation>
    </message>
    <message>
        <source>Last score / note</source>
        <comment>backups column: the date of the latest score</comment>
        <translation>Letzte Bewertung / Hinweis</translation>
    </message>
    <message>
        <source>Backups, newest first:</source>
        <translation>Sicherungen, neueste zuerst:</translation>
    </message>
    <message>
        <source>A backup opens with the password the file had when the copy was made.</source>
        <translation>Eine Sicherung öffnet sich mit dem Passwort, das die Datei hatte, als die Kopie erstellt wurde.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Open as a &amp;Copy...</source>
        <translation>Als &amp;Kopie öffnen...</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <translation>&amp;Andere Datei...</translation>
    </message>
    <message>
        <source>Open a Copy from a &amp;Folder...</source>
        <translation>Kopie aus einem &amp;Ordner öffnen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No grade book has been opened here yet, so there are no backups of one to list. Other File lists the backups of a data file; Open a Copy from a Folder lists those in a folder, such as a memory stick.</source>
        <extracomment>Other File and Open a Copy from a Folder are the window's buttons</extracomment>
        <translation>Hier wurde noch kein Notenbuch geöffnet, daher gibt es keine Sicherungen, die aufgeführt werden könnten. Andere Datei führt die Sicherungen einer Datendatei auf; Kopie aus einem Ordner öffnen führt die Sicherungen in einem Ordner auf, etwa auf einem USB-Stick.</translation>
    </message>
    <message>
        <source>There is no backup of %1 yet. Tallyroll makes one when the file is opened or closed (at most once an hour) and before a step that changes much; they are kept in %2. Copies from elsewhere (a memory stick) are opened with Open a Copy from a Folder.</source>
        <extracomment>Open a Copy from a Folder is one of the window's buttons</extracomment>
        <translation>Es gibt noch keine Sicherung von %1. Tallyroll legt eine an, wenn die Datei geöffnet oder geschlossen wird (höchstens einmal pro Stunde), und vor jedem Schritt, der viel ändert; sie werden in %2 aufbewahrt. Kopien von anderswo (einem USB-Stick) öffnen Sie mit Kopie aus einem Ordner öffnen.</translation>
    </message>
    <message>
        <source>There is no backup of %1 yet. Tallyroll makes one when the file is opened or closed (at most once an hour) and before a step that changes much; they are kept in %2 and in %3. Copies from elsewhere (a memory stick) are opened with Open a Copy from a Folder.</source>
        <extracomment>Open a Copy from a Folder is one of the window's buttons</extracomment>
        <translation>Es gibt noch keine Sicherung von %1. Tallyroll legt eine an, wenn die Datei geöffnet oder geschlossen wird (höchstens einmal pro Stunde), und vor jedem Schritt, der viel ändert; sie werden in %2 und in %3 aufbewahrt. Kopien von anderswo (einem USB-Stick) öffnen Sie mit Kopie aus einem Ordner öffnen.</translation>
    </message>
    <message>
        <source>The backups of %1, kept in %2. Restore puts the chosen one in the file's place (the file as it is now is kept as a backup first); Open as a Copy opens it under a new name.</source>
        <extracomment>Restore and Open as a Copy are the window's buttons</extracomment>
        <translation>Die Sicherungen von %1, aufbewahrt in %2. Wiederherstellen setzt die gewählte an die Stelle der Datei (die Datei in ihrem jetzigen Zustand wird vorher als Sicherung aufbewahrt); Als Kopie öffnen öffnet sie unter einem neuen Namen.</translation>
    </message>
    <message>
        <source>The backups of %1, kept in %2 and in %3. Restore puts the chosen one in the file's place (the file as it is now is kept as a backup first); Open as a Copy opens it under a new name.</source>
        <extracomment>Restore and Open as a Copy are the window's buttons</extracomment>
        <translation>Die Sicherungen von %1, aufbewahrt in %2 und in %3. Wiederherstellen setzt die gewählte an die Stelle der Datei (die Datei in ihrem jetzigen Zustand wird vorher als Sicherung aufbewahrt); Als Kopie öffnen öffnet sie unter einem neuen Namen.</translation>
    </message>
    <message>
        <source>There are no backups in %1.</source>
        <translation>In %1 gibt es keine Sicherungen.</translation>
    </message>
    <message>
        <source>The backups in %1. Open as a Copy opens one under a new name; a backup of %2 can also be restored in its place.</source>
        <extracomment>Open as a Copy is one of the window's buttons</extracomment>
        <translation>Die Sicherungen in %1. Als Kopie öffnen öffnet eine unter einem neuen Namen; eine Sicherung von %2 kann auch an ihrer Stelle wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>dieser Computer</translation>
    </message>
    <message>
        <source>second folder: %1</source>
        <translation>zweiter Ordner: %1</translation>
    </message>
    <message>
        <source>Encrypted: opens with its password</source>
        <translation>Verschlüsselt: öffnet sich mit ihrem Passwort</translation>
    </message>
    <message>
        <source>Cannot be restored: %1</source>
        <translation>Kann nicht wiederhergestellt werden: %1</translation>
    </message>
    <message>
        <source>Put the backup of %1 in the place of %2?

The file as it is now is kept as a backup first. The backup opens with the password the file had then.</source>
        <translation>Die Sicherung von %1 an die Stelle von %2 setzen?

Die Datei in ihrem jetzigen Zustand wird vorher als Sicherung aufbewahrt. Die Sicherung öffnet sich mit dem Passwort, das die Datei damals hatte.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>The class name cannot be empty or only blanks.</source>
        <translation>Der Klassenname darf nicht leer sein oder nur aus Leerzeichen bestehen.</translation>
    </message>
    <message>
        <source>The class name can have at most %1 characters.</source>
        <translation>Der Klassenname darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>The term can have at most %1 characters.</source>
        <extracomment>The school term the class runs in ("Fall 2026")</extracomment>
        <translation>Das Halbjahr darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>The class notes can have at most %1 characters.</source>
        <translation>Die Notizen der Klasse dürfen höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>The first name cannot be empty or only blanks.</source>
        <translation>Der Vorname darf nicht leer sein oder nur aus Leerzeichen bestehen.</translation>
    </message>
    <message>
        <source>The first name can have at most %1 characters.</source>
        <translation>Der Vorname darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>The last name cannot be empty or only blanks.</source>
        <translation>Der Nachname darf nicht leer sein oder nur aus Leerzeichen bestehen.</translation>
    </message>
    <message>
        <source>The last name can have at most %1 characters.</source>
        <translation>Der Nachname darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>The student ID can have at most %1 characters.</source>
        <translation>Die Schüler-ID darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>The student notes can have at most %1 characters.</source>
        <translation>Die Notizen zum Schüler dürfen höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>The description cannot be empty or only blanks.</source>
        <translation>Die Beschreibung darf nicht leer sein oder nur aus Leerzeichen bestehen.</translation>
    </message>
    <message>
        <source>The description can have at most %1 characters.</source>
        <translation>Die Beschreibung darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>The maximum number of points is too large a number to be stored.</source>
        <translation>Die Höchstpunktzahl ist eine zu große Zahl, um gespeichert zu werden.</translation>
    </message>
    <message>
        <source>The weight is too large a number to be stored.</source>
        <extracomment>The weight of an assignment: how much it counts in the average</extracomment>
        <translation>Die Gewichtung ist eine zu große Zahl, um gespeichert zu werden.</translation>
    </message>
    <message>
        <source>The grade can have at most %1 characters.</source>
        <extracomment>The grade the teacher gives a student in a class ("B+")</extracomment>
        <translation>Die Note darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>The score is too large a number to be stored.</source>
        <extracomment>The points a student scored on an assignment</extracomment>
        <translation>Die Punktzahl ist eine zu große Zahl, um gespeichert zu werden.</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared %3, which cannot hold text</source>
        <translation>Das Feld '%1.%2' ist als %3 deklariert und kann keinen Text aufnehmen</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared without a type, which cannot hold text</source>
        <translation>Das Feld '%1.%2' ist ohne Typ deklariert und kann keinen Text aufnehmen</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared %3, which cannot hold dates</source>
        <translation>Das Feld '%1.%2' ist als %3 deklariert und kann keine Datumsangaben aufnehmen</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared without a type, which cannot hold dates</source>
        <translation>Das Feld '%1.%2' ist ohne Typ deklariert und kann keine Datumsangaben aufnehmen</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared %3, which cannot hold numbers</source>
        <translation>Das Feld '%1.%2' ist als %3 deklariert und kann keine Zahlen aufnehmen</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared without a type, which cannot hold numbers</source>
        <translation>Das Feld '%1.%2' ist ohne Typ deklariert und kann keine Zahlen aufnehmen</translation>
    </message>
    <message>
        <source>the table '%1' is missing</source>
        <extracomment>Why a file is not a data file; %1 names a table of its database</extracomment>
        <translation>Die Tabelle '%1' fehlt</translation>
    </message>
    <message>
        <source>the field '%1.%2' is missing</source>
        <translation>Das Feld '%1.%2' fehlt</translation>
    </message>
</context>
<context>
    <name>ScoreBlock</name>
    <message>
        <source>EX</source>
        <extracomment>The mark of an excused score (left out of the average), typed or pasted into a cell and written in exports</extracomment>
        <translation>EX</translation>
    </message>
    <message>
        <source>it is not a number a score can hold.</source>
        <translation>Der Wert ist keine Zahl, die eine Punktzahl aufnehmen kann.</translation>
    </message>
</context>
<context>
    <name>ScoreImport</name>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The first row must name the columns that say who each row is: "First name" and "Last name", a "Name", or an "ID".</source>
        <extracomment>The quoted words are the column headings the import reads; it knows them in English too</extracomment>
        <translation>Die erste Zeile muss die Spalten benennen, die sagen, wer jede Zeile ist: „Vorname“ und „Nachname“, ein „Name“ oder eine „ID“.</translation>
    </message>
    <message>
        <source>The file has no column besides the students' names and IDs to take scores from.</source>
        <translation>Die Datei hat außer den Namen und IDs der Schüler keine Spalte, aus der Punktzahlen übernommen werden könnten.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 has %2 fields, far more than the %n columns the first row names.</source>
        <translation>
            <numerusform>Zeile %1 hat %2 Felder, weit mehr als die %n Spalte, die die erste Zeile nennt.</numerusform>
            <numerusform>Zeile %1 hat %2 Felder, weit mehr als die %n Spalten, die die erste Zeile nennt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file names its columns but holds no students.</source>
        <translation>Die Datei benennt ihre Spalten, enthält aber keine Schüler.</translation>
    </message>
    <message>
        <source>the ID is %1's, the name %2's</source>
        <extracomment>Why a row of the file is not taken: its ID is one student's (%1), its name another's (%2)</extracomment>
        <translation>die ID gehört %1, der Name %2</translation>
    </message>
    <message>
        <source>two students of the class have this ID</source>
        <translation>zwei Schüler der Klasse haben diese ID</translation>
    </message>
    <message>
        <source>two students of the class have this name</source>
        <translation>zwei Schüler der Klasse haben diesen Namen</translation>
    </message>
    <message>
        <source>rows %1 and %2 are both %3</source>
        <extracomment>Why two rows of the file are not taken: both are the same student (%3)</extracomment>
        <translation>die Zeilen %1 und %2 sind beide %3</translation>
    </message>
</context>
<context>
    <name>SelClassForm</name>
    <message>
        <source>Select a Class</source>
        <translation>Eine Klasse auswählen</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Klassen</translation>
    </message>
</context>
<context>
    <name>SelectClassesForm</name>
    <message>
        <source>Select Classes</source>
        <translation>Klassen auswählen</translation>
    </message>
    <message>
        <source>Select up to 6 classes to plot:</source>
        <translation>Wählen Sie bis zu 6 Klassen für das Diagramm aus:</translation>
    </message>
    <message>
        <source>Can't select more than 6 classes</source>
        <translation>Es können höchstens 6 Klassen ausgewählt werden</translation>
    </message>
</context>
<context>
    <name>SelectOneStudentForm</name>
    <message>
        <source>Select A Student</source>
        <translation>Einen Schüler auswählen</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Schüler</translation>
    </message>
</context>
<context>
    <name>SelectStudentForm</name>
    <message>
        <source>Select Students</source>
        <translation>Schüler auswählen</translation>
    </message>
    <message>
        <source>Select the students for the class from the list. If a name is not listed, add it using the box at the bottom of this form.</source>
        <translation>Wählen Sie die Schüler der Klasse aus der Liste aus. Steht ein Name nicht in der Liste, fügen Sie ihn mit den Feldern unten in diesem Fenster hinzu.</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <extracomment>Which students the list shows: all of them, or those of one class</extracomment>
        <translation>&amp;Anzeigen:</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Add a name to the list</source>
        <translation>Einen Namen zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Student ID (optional)</source>
        <extracomment>The school's number for the student</extracomment>
        <translation>Schüler-ID (optional)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Transfer students from another tallyroll file </source>
        <extracomment>tallyroll file = a grade book file of this program</extracomment>
        <translation>Schüler aus einer anderen Tallyroll-Datei übernehmen </translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Transfer</source>
        <extracomment>Copy the other file's students into this one</extracomment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Alle Schüler</translation>
    </message>
    <message>
        <source>Students of %1</source>
        <translation>Schüler von %1</translation>
    </message>
    <message>
        <source>Enter a first and last name. Then select 'Add'</source>
        <extracomment>'Add' is the caption of the button beside the name boxes</extracomment>
        <translation>Geben Sie einen Vor- und Nachnamen ein. Wählen Sie dann „Hinzufügen“</translation>
    </message>
    <message>
        <source>The student was not added.</source>
        <translation>Der Schüler wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>File name is the same as currrent Tallyroll file. Transfer cancelled.</source>
        <translation>Der Dateiname ist derselbe wie der der aktuellen Tallyroll-Datei. Übernahme abgebrochen.</translation>
    </message>
    <message>
        <source>%1 is encrypted. Enter its password to copy its students.</source>
        <translation>%1 ist verschlüsselt. Geben Sie das Passwort ein, um die Schüler daraus zu kopieren.</translation>
    </message>
    <message>
        <source>Transfer Students</source>
        <translation>Schüler übernehmen</translation>
    </message>
    <message>
        <source>Current tallyroll already has a student named %1 %2. Do you want to add another?</source>
        <extracomment>%1 %2 are the student's first and last name; tallyroll = the grade book file open in this program</extracomment>
        <translation>Das geöffnete Notenbuch hat bereits einen Schüler namens %1 %2. Möchten Sie einen weiteren hinzufügen?</translation>
    </message>
    <message>
        <source>The class roster could not be changed: </source>
        <extracomment>Followed by the reason</extracomment>
        <translation>Die Klassenliste konnte nicht geändert werden: </translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the class?</source>
        <translation>Möchten Sie %1 wirklich aus der Klasse entfernen?</translation>
    </message>
</context>
<context>
    <name>StaleGrades</name>
    <message>
        <source>typed when the average was %1; now %2</source>
        <extracomment>Said of a grade the teacher typed: the student's average has changed since</extracomment>
        <translation>eingetragen bei einem Durchschnitt von %1; jetzt %2</translation>
    </message>
    <message>
        <source>typed before the average last changed; now %1</source>
        <translation>eingetragen, bevor sich der Durchschnitt zuletzt geändert hat; jetzt %1</translation>
    </message>
</context>
<context>
    <name>StartPanel</name>
    <message>
        <source>Start</source>
        <extracomment>the start panel's name, for screen readers</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Welcome to Tallyroll</source>
        <translation>Willkommen bei Tallyroll</translation>
    </message>
    <message>
        <source>Keep a class's students, assignments and scores in a grade book file.</source>
        <translation>Schüler, Aufgaben und Punktzahlen einer Klasse in einer Notenbuch-Datei führen.</translation>
    </message>
    <message>
        <source>&amp;New Grade Book...</source>
        <translation>&amp;Neues Notenbuch...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>Try a &amp;Sample Grade Book</source>
        <translation>&amp;Beispiel-Notenbuch ausprobieren</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation>&amp;Erste Schritte</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>Aus Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>A school year of four classes, to look around in before you make your own</source>
        <translation>Ein Schuljahr mit vier Klassen zum Umsehen, bevor Sie Ihr eigenes anlegen</translation>
    </message>
    <message>
        <source>Open again:</source>
        <translation>Erneut öffnen:</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
</context>
<context>
    <name>StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The statistics could not be read: %1</source>
        <translation>Die Statistik konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Statistics - %1</source>
        <extracomment>%1 is the class's name</extracomment>
        <translation>Statistik - %1</translation>
    </message>
    <message numerus="yes">
        <source>How %1 did on each assignment (%n students on the roster; excused scores are left out). Choose an assignment to see its percentages.</source>
        <extracomment>%1 is the class's name, %n how many students are on its roster</extracomment>
        <translation>
            <numerusform>Wie %1 bei jeder Aufgabe abgeschnitten hat (%n Schüler in der Klassenliste; entschuldigte Punktzahlen bleiben außen vor). Wählen Sie eine Aufgabe, um ihre Prozentwerte zu sehen.</numerusform>
            <numerusform>Wie %1 bei jeder Aufgabe abgeschnitten hat (%n Schüler in der Klassenliste; entschuldigte Punktzahlen bleiben außen vor). Wählen Sie eine Aufgabe, um ihre Prozentwerte zu sehen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Assignments of %1</source>
        <translation>Aufgaben von %1</translation>
    </message>
    <message>
        <source>No assignments</source>
        <translation>Keine Aufgaben</translation>
    </message>
    <message>
        <source>Students</source>
        <extracomment>The bars of a histogram: how many students are in each bin</extracomment>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Percent, in bins of 10 from the number shown</source>
        <translation>Prozent, in Stufen von 10 ab der angezeigten Zahl</translation>
    </message>
    <message>
        <source>The statistics could not be printed: %1</source>
        <translation>Die Statistik konnte nicht gedruckt werden: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsReport</name>
    <message>
        <source>Printed %1</source>
        <extracomment>Page footer: %1 is the date the statistics were printed</extracomment>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>Page footer: the page's number, then how many pages there are</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Assignment Statistics - %1</source>
        <extracomment>%1 is the class's name</extracomment>
        <translation>Aufgabenstatistik - %1</translation>
    </message>
    <message>
        <source>The class has no assignments.</source>
        <translation>Die Klasse hat keine Aufgaben.</translation>
    </message>
</context>
<context>
    <name>StudentInfo</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A class's name, then one of its plotted points: "Biology: Quiz 3, 9/12/2026: 8 of 10, 80.00%"</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Student Information</source>
        <translation>Schülerinformationen</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>ID</source>
        <extracomment>The student's ID: the school's number for the student</extracomment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>The teacher's notes on the student</extracomment>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>name@school.org</source>
        <extracomment>An example address, shown in the empty e-mail box</extracomment>
        <translation>name@schule.de</translation>
    </message>
    <message>
        <source>Plot</source>
        <extracomment>The picture of the student's scores or averages over time</extracomment>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Closes the student window</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <extracomment>Shows another student in this window</extracomment>
        <translation>&amp;Schüler</translation>
    </message>
    <message>
        <source>&amp;Plot</source>
        <extracomment>Menu title: the plot of the student's scores or averages</extracomment>
        <translation>&amp;Diagramm</translation>
    </message>
    <message>
        <source>Add/Remove Classes</source>
        <translation>Klassen hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>Plot Scores</source>
        <translation>Punktzahlen darstellen</translation>
    </message>
    <message>
        <source>Plot Cumulative Averages</source>
        <translation>Kumulierte Durchschnitte darstellen</translation>
    </message>
    <message>
        <source>&amp;Print Plot...</source>
        <translation>Diagramm &amp;drucken...</translation>
    </message>
    <message>
        <source>Save Plot as P&amp;icture...</source>
        <translation>Diagramm als &amp;Bild speichern...</translation>
    </message>
    <message>
        <source>Average</source>
        <extracomment>The plot's vertical axis, written down its side one letter under another</extracomment>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <extracomment>Undo step: the box typed in ("Notes"), then the student's first and last name</extracomment>
        <translation>%1 von %2 %3</translation>
    </message>
    <message>
        <source>The student could not be changed: </source>
        <extracomment>Followed by the reason</extracomment>
        <translation>Der Schüler konnte nicht geändert werden: </translation>
    </message>
    <message>
        <source>"%1" is not an e-mail address (such as name@school.org), so it was not stored.</source>
        <translation>„%1“ ist keine E-Mail-Adresse (wie name@schule.de) und wurde deshalb nicht gespeichert.</translation>
    </message>
    <message>
        <source>E-mail of %1 %2</source>
        <extracomment>Undo step: %1 %2 are the student's first and last name</extracomment>
        <translation>E-Mail von %1 %2</translation>
    </message>
    <message>
        <source>The e-mail address could not be stored: </source>
        <extracomment>Followed by the reason</extracomment>
        <translation>Die E-Mail-Adresse konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>No scores to plot.</source>
        <translation>Keine Punktzahlen für das Diagramm.</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>short month</comment>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>short month</comment>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>short month</comment>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>short month</comment>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>short month</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>short month</comment>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>short month</comment>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>short month</comment>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>short month</comment>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>short month</comment>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>short month</comment>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>short month</comment>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Grid Off</source>
        <translation>Gitter aus</translation>
    </message>
    <message>
        <source>Grid On</source>
        <translation>Gitter ein</translation>
    </message>
    <message>
        <source>Scores of %1</source>
        <translation>Punktzahlen von %1</translation>
    </message>
    <message>
        <source>Cumulative averages of %1</source>
        <translation>Kumulierte Durchschnitte von %1</translation>
    </message>
    <message>
        <source>PNG Pictures</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>The plot could not be saved to %1.</source>
        <translation>Das Diagramm konnte nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>A score was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Eine Punktzahl wurde seitdem auf andere Weise geändert (in einem anderen Fenster mit dieser Datei?), daher würde das Rückgängigmachen dieses Schritts diese Änderung überschreiben.</translation>
    </message>
    <message>
        <source>A roster entry was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Ein Eintrag der Klassenliste wurde seitdem auf andere Weise geändert (in einem anderen Fenster mit dieser Datei?), daher würde das Rückgängigmachen dieses Schritts diese Änderung überschreiben.</translation>
    </message>
    <message>
        <source>A student was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Ein Schüler wurde seitdem auf andere Weise geändert (in einem anderen Fenster mit dieser Datei?), daher würde das Rückgängigmachen dieses Schritts diese Änderung überschreiben.</translation>
    </message>
    <message>
        <source>An assignment was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Eine Aufgabe wurde seitdem auf andere Weise geändert (in einem anderen Fenster mit dieser Datei?), daher würde das Rückgängigmachen dieses Schritts diese Änderung überschreiben.</translation>
    </message>
    <message>
        <source>A category was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Eine Kategorie wurde seitdem auf andere Weise geändert (in einem anderen Fenster mit dieser Datei?), daher würde das Rückgängigmachen dieses Schritts diese Änderung überschreiben.</translation>
    </message>
    <message>
        <source>An assignment's category was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Die Kategorie einer Aufgabe wurde seitdem auf andere Weise geändert (in einem anderen Fenster mit dieser Datei?), daher würde das Rückgängigmachen dieses Schritts diese Änderung überschreiben.</translation>
    </message>
    <message>
        <source>The weight of Other was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <extracomment>"Other" is the category of a class's uncategorised assignments</extracomment>
        <translation>Die Gewichtung von Sonstige wurde seitdem auf andere Weise geändert (in einem anderen Fenster mit dieser Datei?), daher würde das Rückgängigmachen dieses Schritts diese Änderung überschreiben.</translation>
    </message>
    <message>
        <source>A grading scale was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Ein Notenschlüssel wurde seitdem auf andere Weise geändert (in einem anderen Fenster mit dieser Datei?), daher würde das Rückgängigmachen dieses Schritts diese Änderung überschreiben.</translation>
    </message>
    <message>
        <source>The grading scale of new classes was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Der Notenschlüssel neuer Klassen wurde seitdem auf andere Weise geändert (in einem anderen Fenster mit dieser Datei?), daher würde das Rückgängigmachen dieses Schritts diese Änderung überschreiben.</translation>
    </message>
    <message>
        <source>A comment was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Ein Kommentar wurde seitdem auf andere Weise geändert (in einem anderen Fenster mit dieser Datei?), daher würde das Rückgängigmachen dieses Schritts diese Änderung überschreiben.</translation>
    </message>
    <message>
        <source>An e-mail address was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Eine E-Mail-Adresse wurde seitdem auf andere Weise geändert (in einem anderen Fenster mit dieser Datei?), daher würde das Rückgängigmachen dieses Schritts diese Änderung überschreiben.</translation>
    </message>
    <message>
        <source>A class was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Eine Klasse wurde seitdem auf andere Weise geändert (in einem anderen Fenster mit dieser Datei?), daher würde das Rückgängigmachen dieses Schritts diese Änderung überschreiben.</translation>
    </message>
</context>
<context>
    <name>Xlsx</name>
    <message>
        <source>Grades</source>
        <extracomment>The name of the spreadsheet's sheet of grades, when the class's name gives none</extracomment>
        <translation>Noten</translation>
    </message>
    <message>
        <source>Assignments</source>
        <extracomment>The name of the spreadsheet's sheet that lists the assignments</extracomment>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Assignment</source>
        <extracomment>Column headings of the sheet that lists the assignments: its name, date and maximum points</extracomment>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Maximum points</source>
        <translation>Höchstpunktzahl</translation>
    </message>
    <message>
        <source>late</source>
        <extracomment>A note on a score's cell: the work was handed in late</extracomment>
        <translation>verspätet</translation>
    </message>
</context>
<context>
    <name>backups::Keeper</name>
    <message>
        <source>on opening</source>
        <extracomment>Why a backup was made: when the file was opened (shown in the list of backups)</extracomment>
        <translation>beim Öffnen</translation>
    </message>
    <message>
        <source>on closing</source>
        <translation>beim Schließen</translation>
    </message>
    <message>
        <source>before %1</source>
        <extracomment>Why a backup was made; %1 is the step it was made before ("deleting class Chemistry")</extracomment>
        <translation>vor %1</translation>
    </message>
    <message>
        <source>before a change</source>
        <translation>vor einer Änderung</translation>
    </message>
    <message>
        <source>when the second folder was chosen</source>
        <translation>bei der Auswahl des zweiten Ordners</translation>
    </message>
    <message>
        <source>another program kept the file busy</source>
        <translation>Ein anderes Programm hat die Datei blockiert</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the copy could not be written to the disk</source>
        <translation>Die Kopie konnte nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>the copy could not be named %1</source>
        <translation>Die Kopie konnte nicht in %1 umbenannt werden</translation>
    </message>
    <message>
        <source>Tallyroll could not put its copy of %1 in the second backup folder: %2.

The copy is kept in %3 as always, and your work goes on; this is said once.</source>
        <translation>Tallyroll konnte seine Kopie von %1 nicht im zweiten Sicherungsordner ablegen: %2.

Die Kopie wird wie immer in %3 aufbewahrt, und Ihre Arbeit geht weiter; dies wird nur einmal gesagt.</translation>
    </message>
    <message>
        <source>Tallyroll could not make its automatic copy of %1 in %2: %3

Your work goes on as before; this is said once.</source>
        <translation>Tallyroll konnte seine automatische Kopie von %1 nicht in %2 anlegen: %3

Ihre Arbeit geht wie bisher weiter; dies wird nur einmal gesagt.</translation>
    </message>
</context>
</TS>