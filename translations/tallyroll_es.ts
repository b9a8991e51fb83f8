<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Tallyroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 for Windows 32-bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>%1 cannot be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written to: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be written to the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy could not be written beside %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be replaced: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changing the password</source>
        <extracomment>why a backup was made, noted beside it and shown as &quot;before changing the password&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>encrypting the file</source>
        <extracomment>why a backup was made, noted beside it and shown as &quot;before encrypting the file&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decrypting the file</source>
        <extracomment>why a backup was made, noted beside it and shown as &quot;before decrypting the file&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restoring a backup</source>
        <extracomment>why a backup was made, noted beside it and shown as &quot;before restoring a backup&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before restoring a backup (it could not be opened)</source>
        <extracomment>why a backup was made, noted beside it</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupsForm</name>
    <message>
        <source>Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Also copy each backup to this folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No second folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a USB stick or a folder this computer keeps in step with another place (a school or cloud drive), so that the backups outlive a lost or broken computer. The copies go in its folder &quot;%1&quot;; whoever can read that folder can read them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyroll keeps copies of each data file in %1, made when the file is opened or closed (at most once an hour) and before a step that changes much.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups cannot be copied there: %1.

If the folder is on a USB stick or another drive, connect it first; or choose another folder, or None.</source>
        <extracomment>None is the button that leaves the second folder out</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choice could not be written to %1; it holds until Tallyroll ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>the category chosen is no longer in the file (another window may have deleted it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A category needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A category name can have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A weight is a number of 0 or more.</source>
        <extracomment>The weight of a category: how much its result counts in the class&apos;s average</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say how many scores the rule drops or keeps (1 or more).</source>
        <extracomment>A category&apos;s rule drops the lowest scores or keeps the highest ones</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoriesForm</name>
    <message>
        <source>None</source>
        <extracomment>Category rule: every score of the category counts</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop lowest</source>
        <extracomment>Category rule: leave the lowest scores out of the category&apos;s result</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep highest</source>
        <extracomment>Category rule: only the highest scores count in the category&apos;s result</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By points</source>
        <extracomment>How a category adds up: the points of its scores are added, then divided by the maximum points</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each assignment equal</source>
        <extracomment>How a category adds up: the average of its scores&apos; percentages</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop lowest %1</source>
        <extracomment>%1 is how many scores are left out</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep highest %1</source>
        <extracomment>%1 is how many scores count</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <extracomment>Column heading: the category&apos;s weight in the class&apos;s average</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>Column heading: the category&apos;s weight as a percentage of all the weights</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule</source>
        <extracomment>Column heading: the category&apos;s rule (none, drop lowest, keep highest)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds up</source>
        <extracomment>Column heading: how the category adds up its assignments (by points, each equal)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <extracomment>The category&apos;s weight in the class&apos;s average</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many scores</source>
        <extracomment>The box for how many scores the rule drops or keeps</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds &amp;up:</source>
        <extracomment>How the category adds up its assignments</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never drop</source>
        <extracomment>Column heading: the assignment&apos;s score is never left out by a category&apos;s rule</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the assignment &amp;in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne&amp;ver drop</source>
        <extracomment>The assignment&apos;s score is never left out by its category&apos;s rule</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the class adds up: each category&apos;s result counts by its weight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How %1 adds up: each category&apos;s result counts by its weight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put each assignment in a category below (or in the grade sheet&apos;s assignment panel); those in none count in Other.</source>
        <extracomment>Other = the assignments in no category, which count together as one more category</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other (no category)</source>
        <extracomment>The row of the assignments in no category, which count together as one more category</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class has no categories: its average is worked out as always. Add one to grade by categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other weighs 0: the assignments in no category do not count. Put them in a category below, or give Other a weight.</source>
        <extracomment>Other = the assignments in no category, which count together as one more category</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weights add up to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weights add up to %1, not 100: each counts as its share of %1 (shown beside it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The category of an assignment in none: the assignments in no category count together</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Category of %1</source>
        <extracomment>Undo step: %1 is the assignment put in another category</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The categories were not changed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Category %1</source>
        <extracomment>Undo step: %1 is the category&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Category %1</source>
        <extracomment>Undo step: %1 is the category&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete the category %1? %n The assignments in it will count in Other.</source>
        <extracomment>%1 is the category&apos;s name, %n how many assignments it has; Other = the assignments in no category</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>deleting category %1</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as &quot;before deleting category Quizzes&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Category %1</source>
        <extracomment>Undo step: %1 is the category&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Category %1</source>
        <extracomment>Undo step: %1 is the category&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangePassword</name>
    <message>
        <source>Enter New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the password again to verify it</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Encrypt the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the password opens an encrypted file and its backups. A forgotten password cannot be recovered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords did not match. Your password was not changed. Try again or cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password can only use letters, digits and the signs of Western European keyboards. Your password was not changed. Try again or cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An encrypted grade book needs a password. Your password was not changed. Try again or cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassCsv</name>
    <message>
        <source>Date</source>
        <extracomment>Labels the export&apos;s row of assignment dates, in its first column</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <extracomment>Labels the export&apos;s row of the assignments&apos; maximum points, in its first column</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semicolons</source>
        <comment>fields separated by</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabs</source>
        <comment>fields separated by</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>commas</source>
        <comment>fields separated by</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The uncategorised assignments of a class with categories, as a column of the export</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <extracomment>Column heading: the student&apos;s ID at school</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>Column heading: the class, a course the teacher teaches (&quot;Biology&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term</source>
        <extracomment>Column heading: the school term the class runs in (&quot;Fall 2026&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average (%)</source>
        <extracomment>Column heading: the student&apos;s average in the class, in percent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade</source>
        <extracomment>Column heading: the grade the teacher gave the student in the class</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>Column heading: what the average earns on the class&apos;s grading scale (&quot;B+&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grades</source>
        <extracomment>The last word of the name a save dialog suggests for an export (&quot;Biology Fall 2026 grades.csv&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late</source>
        <extracomment>Column heading: the assignments the student handed in late</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <extracomment>Column heading: the comments shown to the students on the assignment %1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first row must name the columns: &quot;First name&quot; and &quot;Last name&quot; (or one &quot;Name&quot; column written &quot;Last, First&quot;), and if wanted &quot;ID&quot; and &quot;Notes&quot;.</source>
        <extracomment>The quoted words are the column headings the import reads; it knows them in English too</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Row %1 has %n fields, but the first row names %2.</source>
        <extracomment>%2 is how many columns the first row names (&quot;3 columns&quot;)</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <extracomment>A row of the file passed over, with its first cell or the name it gives</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 has no first name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 has no last name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: the first name &quot;%2&quot; is longer than the %3 characters the file holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: the last name &quot;%2&quot; is longer than the %3 characters the file holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: the ID &quot;%2&quot; is longer than the %3 characters the file holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: the notes &quot;%2&quot; is longer than the %3 characters the file holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows %1 and %2 give the ID %3 to two students: %4 %5 and %6 %7.</source>
        <extracomment>%4 %5 and %6 %7 are the two students&apos; first and last names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds more than %1 students; a class list can bring at most %1 at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file names its columns but holds no students.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassStatistics</name>
    <message numerus="yes">
        <source>Class averages (%n students)</source>
        <extracomment>Title of the histogram of the class&apos;s averages; %n is how many students have one</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Percentages on %1 (%n scores)</source>
        <extracomment>Title of the histogram of an assignment&apos;s scores in percent; %1 is the assignment, %n how many scores count</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of</source>
        <extracomment>Column heading: the assignment&apos;s maximum points</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scored</source>
        <extracomment>Column heading: how many students on the roster have a score that counts</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excused</source>
        <extracomment>Column heading: how many scores are excused (not counted)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>Column heading: the mean of the points scored</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <extracomment>Column heading: the median of the points scored</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest</source>
        <extracomment>Column heading: the lowest points scored</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest</source>
        <extracomment>Column heading: the highest points scored</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>How many on the roster scored, of how many are on it: &quot;24 of 26&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On roster</source>
        <extracomment>Column heading: how many students are on the class&apos;s roster</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommentForm</name>
    <message>
        <source>Comment</source>
        <extracomment>A teacher&apos;s comment on one score</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Shown to the student (printed on the student&apos;s reports)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Comment on the score of %1 for %2:</source>
        <extracomment>%1 is the student, %2 the assignment</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Comments</name>
    <message>
        <source>A comment can have at most %1 characters; this one has %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 opens a quote that is never closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 has text right after a closing quote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as &quot;CSV (UTF-8)&quot;.</source>
        <extracomment>&quot;CSV (UTF-8)&quot; is the name of the file type in the spreadsheet&apos;s Save As dialog</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds a character that is not text: the file is not a CSV file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomRepForm</name>
    <message>
        <source>Custom Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the report file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the report description </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the report type </source>
        <extracomment>The report&apos;s type: whom or what it reports on (a student, an assignment or a class)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the report style</source>
        <extracomment>The report&apos;s style: which data the report reads</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student</source>
        <extracomment>A report type: a report on each student</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment</source>
        <extracomment>A report type: a report on assignments</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>A report type: a report on a class (a course the teacher teaches)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type %1</source>
        <extracomment>A report style, by number: 1 reads the scores, 2 the class averages, 3 the assignment list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find the file %1. Please enter the file name again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Tallyroll Files</source>
        <extracomment>The description of the data files in the dialogs that open and save them</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File must have .TLR as extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Tallyroll data file: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; carries a trigger that Tallyroll did not make (&apos;%2&apos; on table &apos;%3&apos;), which could change the grade book unseen. The file was not opened.</source>
        <extracomment>A trigger is a database rule that runs by itself when the file&apos;s tables are changed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The averages of %1 cannot be kept up to date as scores are typed (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not closed properly the last time it was open, and its averages could not be checked (%2). Recalculate them once the file can be written: change a score, or switch &quot;Use Weights&quot; off and on again.</source>
        <extracomment>&quot;Use Weights&quot; is the name of the class&apos;s setting that averages its assignments by their weights</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list of classes: %1 are all but the last, joined by commas; %2 is the last</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 was not closed properly the last time it was open. %n students&apos; stored averages did not agree with the scores; they have been corrected, in %2.</source>
        <extracomment>%1 is the data file&apos;s name, %2 the classes the averages are in</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is incorrect. A password has at most %1 characters, and %2 were typed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already open in another Tallyroll window: %2.

Scores typed in both windows overwrite each other. Open it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bringing the file up to date</source>
        <extracomment>Noted beside a backup: it was made &quot;before bringing the file up to date&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was last written by a newer version of Tallyroll, whose averages follow rules this version does not know. It is not opened, so that no average changes: open it with that version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of changes in %1 cannot be kept (%2). The grade book works as before, and Undo works until the file is closed, but no change is recorded in the file. File &gt; Clear History... makes a new, empty history.</source>
        <extracomment>&quot;File &gt; Clear History...&quot; is the menu command, as the File menu names it</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DemoFile</name>
    <message>
        <source>A password has at most 10 characters, each a letter, digit or sign of Western European text. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Encryption</name>
    <message>
        <source>the new file does not hold everything the grade book holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written anew: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be replaced: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>The key could not be derived from the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No random salt could be made for the key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object invalid or no longer set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A stored query&apos;s text cannot contain &apos;*/&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database engine could not find the object &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A transaction is already in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be written to the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only an encrypted file takes a new key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy &apos;%1&apos; could not be written to the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy &apos;%1&apos; could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is using the file &apos;%1&apos; at the moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk that holds the file &apos;%1&apos; is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder that holds the file &apos;%1&apos; cannot be written in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was moved or deleted while it was open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged or was changed outside Tallyroll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrecognized database format &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot add or change a record because a related record is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot add or change a record because a related record is required in table &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes you requested to the table were not successful because they would create duplicate values in the index, primary key, or relationship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; can&apos;t be a zero-length string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is too small to accept the amount of data you attempted to add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric field overflow in field &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data type conversion error in field &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item &apos;%1&apos; not found in this collection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record is deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation is not supported for this type of object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; isn&apos;t an index in this table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation invalid without a current index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data type conversion error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric field overflow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the file &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is encrypted: it opens only with its password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (process %2 on %3)</source>
        <extracomment>who holds a file: a program&apos;s name, its process number and the computer it runs on</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the file &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was left in the middle of a change by a program that stopped, and the change can only be undone where the file can be written to. Copy the file, together with &apos;%2&apos; beside it, to a folder you can change, and open it there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; can only be read, not changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnterPassword</name>
    <message>
        <source>Enter Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the password of %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 %2 Nothing was written; the file that was there is as it was. %3</source>
        <extracomment>%1 says what could not be written, %2 why, %3 what to do: each a whole sentence</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 Nothing was written. %3</source>
        <extracomment>%1 says what could not be written, %2 why, %3 what to do: each a whole sentence</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make room on it, or choose another disk, and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk that holds %1 can only be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another disk, and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not write in the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a folder of your own, such as your Documents, and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is not there (any more).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another folder, and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another name, and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is too long for the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a shorter name, and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk that holds %1 failed while it was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the disk (a memory stick may have been pulled out), and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system refused the file (%1).</source>
        <extracomment>%1 is the system&apos;s own words for the error</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another folder or disk, and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>A field is not closed with &apos;}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A text is not closed</source>
        <extracomment>A text in quotes in a selection formula</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected &apos;and&apos;, &apos;or&apos; or the end of the formula</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language&apos;s own and stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The formula nests &apos;and&apos;, &apos;or&apos;, &apos;not&apos; and parentheses too deeply to be read</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language&apos;s own and stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The formula nests parentheses and &apos;not&apos; more than %1 deep</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language&apos;s own and stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected &apos;)&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected a field in braces, such as {ScoreSummary.Average}</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language&apos;s own and stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This report has no field {%1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected &apos;to&apos; in the range</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language&apos;s own and stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after the range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected a comparison (=, &lt;&gt;, &lt;, &lt;=, &gt;, &gt;=) or &apos;in&apos;</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language&apos;s own and stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected &apos;(&apos; after Date</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language&apos;s own and stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date takes a year, a month and a day</source>
        <extracomment>Date is the formula language&apos;s own word and stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; to close Date</source>
        <extracomment>Date is the formula language&apos;s own word and stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This date does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{%1} holds no dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected a number, a text in quotes or Date(year, month, day)</source>
        <extracomment>Date is the formula language&apos;s own word and stays as it is; year, month and day may be translated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <extracomment>A selection formula&apos;s error (%1), then where it stands in the formula.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GradeForm</name>
    <message>
        <source>Nothing was pasted: scores are pasted from a cell of an assignment&apos;s column. Choose the cell of the first student and assignment of the block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was pasted: the block has %1 rows and %2 columns, but from %3 on %4 there are only %5 students and %6 assignments.</source>
        <extracomment>%3 is the student and %4 the assignment of the cell the block was pasted in</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was pasted: &quot;%1&quot; (row %2 of the block, for %3 on %4) is not a number. Scores are numbers, &quot;%5&quot; for excused, or empty.</source>
        <extracomment>%3 is the student, %4 the assignment; %5 is what is typed for excused (&quot;EX&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Scores</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The scores could not be stored: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 names the step, as &quot;Add Class&quot; or &quot;Score 85 for Doe, Jane — Quiz 1&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 names the step, as &quot;Add Class&quot; or &quot;Score 85 for Doe, Jane — Quiz 1&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Grade for %1</source>
        <extracomment>Grade = the grade the teacher types for the student</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade %1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Score for %1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score %1 for %2 — %3</source>
        <extracomment>%1 is the score typed, %2 the student, %3 the assignment</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be done: %2</source>
        <extracomment>%1 is the command, as &quot;Undo Add Class&quot;; %2 says why</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a class first, with Classes &gt; Select Class or Classes &gt; Add Class.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some scores have comments shown to the students. Write those comments in the file too, a column for each assignment? Private notes are never written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grade sheet could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class list %1 was not imported. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1 MB the file is too large to be a class list (at most %2 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 of the list is %2 %3 with the ID %4, but in this file the ID %4 belongs to %5.

Yes adds %2 %3 as a new student; No puts %5 in the class.</source>
        <extracomment>%2 %3 are the first and last name; Yes and No are the buttons of the question</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current tallyroll already has a student named %1 %2. Do you want to add another?</source>
        <extracomment>%1 %2 are the first and last name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>importing a class list</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as &quot;before importing a class list&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Class List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class has no assignment to import scores for. Add one first, with Assignments &gt; Add Assignment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scores of %1 were not imported. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1 MB the file is too large to be a list of scores (at most %2 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>importing scores</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as &quot;before importing scores&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grades</source>
        <extracomment>The grade sheet: a class&apos;s scores, averages and grades</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No class shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No class is shown. Choose one of the grade book&apos;s classes, or add a new class.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Class...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Class...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The class&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term</source>
        <extracomment>Term = school term: the part of the year the class runs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Points:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight:</source>
        <extracomment>Weight = how much the assignment counts in the average</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the class did</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never drop</source>
        <extracomment>Drop = leave the lowest scores out of the average; this assignment&apos;s score never is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;ncrypt Grade Book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decrypt Grade Book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close </source>
        <extracomment>File menu: closes the grade book</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Grade Sheet to CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Grade Sheet to &amp;Spreadsheet (.xlsx)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates and &amp;Points Rows in CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Custom Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Term from This Class...</source>
        <extracomment>Term = school term: the part of the year a class runs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Class Roster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grading Scale...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Class List from CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Assignments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Assignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Assigment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import &amp;Scores from CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xcused (not counted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Late</source>
        <extracomment>Late = the work was handed in late: a mark on the score</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Give Zero to Missing Scores...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give &amp;Zero to All Missing Scores...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Class Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Class Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Assignment Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Assignment Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <extracomment>Column heading: the student&apos;s average, a percentage</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade</source>
        <extracomment>Column heading: the grade the teacher gives, typed in by hand</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>Column heading: the letter grade the class&apos;s grading scale gives the average</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excused (not counted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points</source>
        <extracomment>The points an excused score holds, which do not count</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>late</source>
        <extracomment>A mark on the score: the work was handed in late</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dropped</source>
        <extracomment>A mark on the score: the class&apos;s categories leave it out of the average</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comment: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>private note: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the cell of a student&apos;s score first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment on %1 — %2</source>
        <extracomment>A step to undo: %1 is the student, %2 the assignment</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment was not stored: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>excused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, typed over the scale&apos;s %2</source>
        <extracomment>%1 is the grade typed, %2 the letter the grading scale gives the average</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a score cell of a student and an assignment first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Excused</source>
        <extracomment>Steps to undo: a mark put on scores or taken off (Late = handed in late)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Excused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Late</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Late</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n scores)</source>
        <extracomment>%1 is a step such as &quot;Mark Late&quot;, done to several scores at once</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The mark could not be stored: </source>
        <extracomment>The mark = excused or late, on a score</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a cell in the assignment&apos;s column first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scores could not be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every student on the roster has a score for %1, or is excused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <extracomment>The names of the students left out of the list shown</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n students are without a score for %1:

%2

Give each of them 0 points? Excused students are left alone.</source>
        <extracomment>%1 is the assignment, %2 the list of students</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Give Zero to Missing Scores for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every student on the roster has a score for every assignment, or is excused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>… and %n more students</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n scores are missing in %1:

%2

Give each of them 0 points? Excused scores are left alone.</source>
        <extracomment>%1 is the class, %2 the list of students with the assignments they have no score for</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Give Zero to All Missing Scores for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zeros could not be stored: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scored %1 of %2, %3 excused</source>
        <extracomment>How many students of the roster have a score for the assignment (and how many are excused)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scored %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean %1    Median %2    Lowest %3    Highest %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new column width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The term of the new class %1. It starts with the students of this class and without assignments:</source>
        <extracomment>Term = school term: the part of the year a class runs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Term from This Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the term of the new class.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Term %1 of %2</source>
        <extracomment>A step to undo: the class for a new term (%1) made from the class %2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class was not added: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the class %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deleting class %1</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as &quot;before deleting class Chemistry&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Class %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the student %1 %2</source>
        <extracomment>%1 is the student&apos;s first name, %2 the last name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the assignment %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deleting assignment %1</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as &quot;before deleting assignment Quiz 1&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Assignment %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The assignment could not be deleted: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not stored yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store Them</source>
        <extracomment>Them = the values typed while the file took no changes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget Them</source>
        <extracomment>Them = the values typed while the file took no changes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program is using %1</source>
        <extracomment>Follows &quot;The file takes no changes: &quot;; %1 is the file&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk that holds %1 is full</source>
        <extracomment>Follows &quot;The file takes no changes: &quot;; %1 is the file&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was moved or deleted while it was open</source>
        <extracomment>Follows &quot;The file takes no changes: &quot;; %1 is the file&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder that holds %1 cannot be written in</source>
        <extracomment>Follows &quot;The file takes no changes: &quot;; %1 is the file&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file takes no changes: %1.</source>
        <extracomment>%1 says why, as &quot;another program is using Biology.TLR&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n values typed are not stored, marked in the grid.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file takes changes again. %n values typed while it did not are not stored, marked in the grid.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Store %n Values</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The values could not be stored: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the class name of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class name could not be stored: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class name must be at least 1 character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the term of %1</source>
        <extracomment>Term = school term: the part of the year the class runs; %1 is the class</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The term could not be stored: </source>
        <extracomment>Term = school term: the part of the year the class runs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the notes of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be stored: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Using Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choice of weights could not be stored: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The assignment is in no category</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the Category of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The category could not be stored: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the description of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the maximum points of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the weight of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the date of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The assignment could not be stored: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid number for the maximum number of points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid number for the weight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grade could not be stored: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The score could not be stored: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not stored: another program is using the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not stored: the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not stored: the file was moved or deleted while it was open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not stored: the file&apos;s folder cannot be written in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not stored: the student or the assignment is no longer in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program is using %1 at the moment. Type it again once that program is done with the file.</source>
        <extracomment>Follows &quot;The grade could not be stored: &quot; (or the score, the term...); %1 is the file&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk that holds %1 is full. Make room on it and type it again.</source>
        <extracomment>Follows &quot;The grade could not be stored: &quot; (or the score, the term...); %1 is the file&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder that holds %1 cannot be written in: its disk may only be read, or the folder is not yours. What you type is marked until the file takes changes again.</source>
        <extracomment>Follows &quot;The grade could not be stored: &quot; (or the score, the term...); %1 is the file&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the student or the assignment is no longer in the file (another window may have deleted it).</source>
        <extracomment>Follows &quot;The grade could not be stored: &quot; (or the score, the term...)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was moved or deleted while it was open, so nothing more can be stored in it. Tallyroll still holds everything stored until now.

Save it to a new file and go on working there?</source>
        <extracomment>Follows &quot;The grade could not be stored: &quot; (or the score, the term...); %1 is the file&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below zero points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above the maximum of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is more than twice the maximum of %2 points for %3 (%4). Keep it?</source>
        <extracomment>%1 is the score typed, %2 the maximum, %3 the assignment, %4 the student</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The averages could not be stored: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GradingScale</name>
    <message>
        <source>Row %1: give the grade a label.</source>
        <extracomment>A row of the grading scale: a grade&apos;s label (&quot;B+&quot;) and the lowest percentage that earns it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: a label can have at most %2 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: &quot;%2&quot; is not a percentage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: a lowest percentage is a number from 0 to 1000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: a lowest percentage has at most two decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: the label %2 is already used in row %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: its lowest percentage must be below row %2&apos;s (%3 %).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scale needs a last row at 0 %, so that every result gets a grade.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GradingScaleForm</name>
    <message>
        <source>Grading Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade</source>
        <extracomment>Column heading: the letter grade (A, B+, ...) a result earns</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %</source>
        <extracomment>Column heading: the lowest percentage that earns the grade</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grading scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start from:</source>
        <extracomment>Which scale to fill the rows from</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;classes start with this scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grade each result in the class earns: a row for each grade, with the lowest percentage that earns it, highest first, down to 0 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grade each result in %1 earns: a row for each grade, with the lowest percentage that earns it, highest first, down to 0 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grade sheet shows it in the Letter column; a grade typed in the Grade column stands instead. Leave every row empty for no scale.</source>
        <extracomment>Letter and Grade are the grade sheet&apos;s columns: the grade the scale gives, and one typed by the teacher</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Start from no scale: every row empty</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A common US scale: %1</source>
        <extracomment>%1 lists the scale&apos;s grades with their lowest percentages: &quot;A 93, A- 90, B+ 87, ...&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scale of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the Grading Scale of %1</source>
        <extracomment>Undo step: %1 is the class&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grading scale was not stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpItems</name>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <comment>the help file&apos;s index of keywords</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Custom Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tallyroll</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tallyroll Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a word to look for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Change</source>
        <extracomment>A change that can be undone, as the Edit menu names it: &quot;Undo Change&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its field %1 is missing</source>
        <extracomment>Why the file&apos;s history cannot be kept; %1 names a field of its History table</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file has no history table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryForm</name>
    <message>
        <source>History</source>
        <extracomment>The recorded changes of the grade book</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show the changes of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the changes of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>Column headings: when a change was made, what it changed, the value before and after it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore this value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts back the value shown under Before: what the chosen change replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The score of %1 for %2</source>
        <extracomment>Follows &quot;Show the changes of:&quot;; %1 is the student, %2 the assignment</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The student %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The assignment %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file keeps no history (%1): only the changes made since it was opened are listed, and they are forgotten when it is closed. File &gt; Clear History... makes a new, empty history.</source>
        <extracomment>%1 says why the file keeps no history</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the newest %n changes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no changes recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n changes, newest first</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2. Choose a change and Restore this value to put back what it replaced.</source>
        <extracomment>%1 is what the changes are of, as &quot;The whole file&quot;; %2 how many, as &quot;12 changes, newest first&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore %1 to %2</source>
        <extracomment>A step to undo: %1 is what the change changed, %2 the value put back</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value could not be restored: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryText</name>
    <message>
        <source>excused</source>
        <extracomment>A mark on the score: left out of the average</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>late</source>
        <extracomment>A mark on the score: the work was handed in late</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>student %1 (deleted)</source>
        <extracomment>%1 is the number the file knew the student by</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>assignment %1 (deleted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>class %1 (deleted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>category %1 (deleted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not on the roster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>No such row: before it was added, or after it was deleted</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the roster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grade %1</source>
        <extracomment>The grade the teacher typed for the student in the class</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1</source>
        <extracomment>The student&apos;s ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points</source>
        <extracomment>The assignment&apos;s maximum points</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weight %1</source>
        <extracomment>Weight = how much the assignment counts in the average</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>drop lowest %n</source>
        <extracomment>A category&apos;s rule: its lowest scores are left out of the average</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>keep highest %n</source>
        <extracomment>A category&apos;s rule: only its highest scores count</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>each assignment equal</source>
        <extracomment>How a category adds up: each assignment counts the same, or by its points</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>place %1</source>
        <extracomment>The category&apos;s place in the class&apos;s list of categories</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The assignment is in no category</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never dropped</source>
        <extracomment>Drop = leave the lowest scores out of the average; this assignment&apos;s never is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shown to the student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>private</source>
        <extracomment>A comment kept as a private note, not shown to the student</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weighted</source>
        <extracomment>Whether the class uses weights for its assignments</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not weighted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score of %1 for %2</source>
        <extracomment>%1 is the student, %2 the assignment</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>The student %1 on the roster of the class %2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student %1, %2</source>
        <extracomment>%1 is the last name, %2 the first name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment %1 of %2</source>
        <extracomment>%1 is the assignment, %2 the class</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category %1 of %2</source>
        <extracomment>%1 is the category, %2 the class</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other of %1</source>
        <extracomment>Other = the class&apos;s category of the assignments in none of its categories; %1 is the class</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail address of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment on %1 for %2</source>
        <extracomment>A teacher&apos;s comment on a score: %1 is the student, %2 the assignment</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grading scale of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grading scale of new classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class %1</source>
        <extracomment>%1 is the class&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportScoresForm</name>
    <message>
        <source>stored: excused</source>
        <extracomment>What happens to the row&apos;s score: it is stored, marked excused</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stored: above the maximum of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not stored: no student of the class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not stored: %1</source>
        <extracomment>%1 says why, as &quot;two students of the class have this name&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not stored: not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no score: left as it is</source>
        <extracomment>The row has no score: the student&apos;s score in the grade book stays as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <extracomment>Column headings: the row of the file, and the name and ID it gives</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading: the score the row of the file gives</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student</source>
        <extracomment>Column headings: the student of the class the row is, and what becomes of its score</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What happens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores from column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Assignment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores from &amp;column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n scores for %1 from the column &quot;%2&quot;</source>
        <extracomment>%1 is the assignment, %2 the heading of the file&apos;s column</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 above the maximum)</source>
        <extracomment>%1 is &quot;3 scores for Quiz 1 from the column &quot;Points&quot;&quot;, %2 how many of them are above the maximum</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; not stored: %2 not in the class, %3, %4 not a number; %5 without a score.</source>
        <extracomment>%1 is &quot;3 scores for Quiz 1 from the column &quot;Points&quot;&quot; (what is stored); %3 is &quot;2 conflicts&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Read as a table separated by %1, in %2.</source>
        <extracomment>%1 is what separates the fields, as &quot;commas&quot;; %2 the file&apos;s encoding</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Passed over: %n rows that are not students.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStudentsForm</name>
    <message>
        <source>Import Students</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Column heading: a tick box for each student, ticked to import the student</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <extracomment>Column heading: the student&apos;s ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this file</source>
        <extracomment>Column heading: what this grade book file already knows of the student</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Students to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1 is %2 in this file: not the same name</source>
        <extracomment>%1 is the student&apos;s ID, %2 the name of the student with that ID in this file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already in the class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A student new to this file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import %1 %2</source>
        <extracomment>%1 is the first name, %2 the last name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n students for %1: %2 new to this file, %3 already in it, %4 already in the class.</source>
        <extracomment>%1 is the class</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows give an ID that belongs to a student of another name in this file: shown unticked.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>You will be asked about each student already in the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read as a class list, separated by %1, in %2.</source>
        <extracomment>%1 is what separates the fields, as &quot;commas&quot;; %2 the file&apos;s encoding</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read as a %1 export, separated by %2, in %3.</source>
        <extracomment>%1 is the program the list comes from, as &quot;Moodle&quot;; %2 what separates the fields, as &quot;commas&quot;; %3 the file&apos;s encoding</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not UTF-8: check that names with accents look right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n empty rows</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Passed over, not students: %1.</source>
        <extracomment>%1 lists the rows passed over</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not e-mail addresses, so left out (the students come without one): %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n rows named a student listed before, and were taken as one.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguageForm</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language of Tallyroll:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyroll speaks the language chosen from its next start. Numbers and dates keep following the system&apos;s settings, whatever the language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default (%1)</source>
        <extracomment>The first choice of the language list: the language the desktop is set to, named in brackets</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language could not be kept: the settings file %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyroll will speak %1 from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListNames</name>
    <message>
        <source>%1 (no ID)</source>
        <extracomment>A student&apos;s name in a list, where another student has the same name but this one has no ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A class named %1 without a term is already in the file. Add another one of the same name and term?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A class named %1 for the term %2 is already in the file. Add another one of the same name and term?</source>
        <extracomment>%2 is the school term the class runs in (&quot;Fall 2026&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MDITallyroll</name>
    <message>
        <source>%1 was not encrypted: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not decrypted: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not encrypted: an encrypted grade book needs a password. Give it one with File &gt; Change Password.</source>
        <extracomment>File &gt; Change Password names the menu and its item</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt %1 with its password?

From now on the file and its backups open only with the password. A forgotten password cannot be recovered by anyone, not even by the makers of Tallyroll: keep it where you keep your other important passwords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrypt %1?

Anyone who has the file, or a backup made from now on, can then read every student&apos;s scores without the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not encrypted: a backup of it could not be made first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not decrypted: a backup of it could not be made first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no longer encrypted. Its backups made while it was encrypted still open only with its password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is encrypted: it opens only with its password, and so do its backups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n backups made before could not be encrypted and can still be read without the password:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open in another Tallyroll window: %2. It cannot be replaced while it is in use: close it there first, or choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be deleted, so it was not overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Tallyroll keeps %n backups of %1, the newest made %2. Look at them to restore one?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the history of %1? Every change recorded in the file is removed, and what was done until now can no longer be undone. Scores and classes stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be cleared:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history was cleared, but it cannot be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was not restored: %1 as it is now could not be copied first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was restored, but the password was not its password. Try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Choose a new name for the copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup could not be copied to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is open in another Tallyroll window: %1.</source>
        <extracomment>completes &quot;The grade book could not be saved to &lt;file&gt;: &quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file there could not be replaced.</source>
        <extracomment>completes &quot;The grade book could not be saved to &lt;file&gt;: &quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grade book could not be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was moved or deleted while it was open. Tallyroll still holds everything stored in it.

Save it to a new file before it is closed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 no longer exists. It is taken off the list of recent files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sample grade book could not be made in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>The assignment is no longer in the class.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The student is no longer on the class&apos;s roster.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewAssignment</name>
    <message>
        <source>New Assignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a description of the assignment, the maximum possible points, and the date of the assignment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description: (Required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Points: (Required)</source>
        <extracomment>The most points a score on the assignment can have</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: (Required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for example %1</source>
        <extracomment>Shown in the empty date box; %1 is today&apos;s date</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight: (Optional)</source>
        <extracomment>The assignment&apos;s weight in the class&apos;s average</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The assignment goes in no category</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid number for the maximum number of points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid number for the weight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The assignment was not added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not used</source>
        <extracomment>In the weight box of a class that does not use weights</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not used: the class does not use weights</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewClassForm</name>
    <message>
        <source>Add a Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the class. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the term.</source>
        <extracomment>Term = the school term or year the class runs in, such as &quot;Fall 2026&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use weights</source>
        <extracomment>The class&apos;s assignments count in its average by the weights given to them</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the class name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class was not added.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewTerm</name>
    <message>
        <source>The class is no longer in the file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerStudent</name>
    <message>
        <source>The report of %1, %2 could not be saved to %3.</source>
        <extracomment>%1 is the student&apos;s last name, %2 the first name, %3 the file</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Picker</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>%1, %2: %3 of %4, %5</source>
        <extracomment>A plotted point: the assignment, its date, the points scored of the maximum points, the percentage</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3 of %4</source>
        <extracomment>A plotted point of extra credit (0 maximum points): the assignment, its date, the points scored</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is set up; the report can be saved as PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed on %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Prints on %1 paper, at %2% of its size so that nothing is cut.</source>
        <extracomment>%1 is the paper&apos;s name (A4, Letter), %2 a percentage</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints on %1 paper.</source>
        <extracomment>%1 is the paper&apos;s name (A4, Letter)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such page in the report</source>
        <extracomment>completes &quot;The report could not be printed: &quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer did not take the job</source>
        <extracomment>completes &quot;The report could not be printed: &quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <extracomment>completes &quot;The report could not be printed: &quot;; %1 is the file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer stopped taking pages</source>
        <extracomment>completes &quot;The report could not be printed: &quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtUi</name>
    <message>
        <source>&amp;Keep</source>
        <extracomment>Keep = leave the change just made as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Undo = take the change just made back</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Assignment Scores by Student ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{Date:date}, out of {MaximumPoints}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{count(CountedScore)} scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean {mean(CountedScore):0.0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>late</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{title} - printed {today}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page {page} of {pages}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{count(AssignmentID)} assignments, {sum(MaximumPoints)} points in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No assignments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment Scores by Student Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment Statistics in Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std. dev.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grades and Averages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{count(StudentID)} students</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class mean {mean(Average):percent}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grades and Averages by Student ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Entry Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grades by Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class has no categories: every assignment counts in one average.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average {Average:percent}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade {GradeAndLetter}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page {grouppage} of {grouppages}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student Grade Report with Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent&apos;s or guardian&apos;s signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average {Average:percent}   Grade {GradeAndLetter}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weight {CategoryWeight} ({CategoryShare:percent}) {CategoryRule}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dropped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student Grade Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportCatalog</name>
    <message>
        <source>Student grade report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student grade report including student notes and parent&apos;s signature space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student grade report including assignment scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student grade report including assignment scores, student notes, and parent&apos;s signature space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grades by category: each category&apos;s weight, rule and result, and the average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of assignment scores by student name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of assignment scores by student ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of assignments for class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment statistics report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment statistics report including percentages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of student grades and averages for class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of student grades and averages listed by student ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data entry form - list of student names with a blank grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyroll style report of student scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment statistics with the median: count, mean, median, lowest and highest, excused scores left out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportDefinition</name>
    <message>
        <source>the file does not start with &lt;report&gt;</source>
        <extracomment>An error in a report definition file. &lt;report&gt; is the file&apos;s own word and stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>source must be ScoreSummary, ClassSummary or NoQuery</source>
        <extracomment>source, ScoreSummary, ClassSummary and NoQuery are the report file&apos;s own words and stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only ScoreSummary can list missing scores</source>
        <extracomment>ScoreSummary is the report file&apos;s own word and stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a sort needs a field</source>
        <extracomment>An error in a report definition file: a &lt;sort&gt; element without its field=&quot;...&quot; attribute.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a group needs a field</source>
        <extracomment>An error in a report definition file: a &lt;group&gt; element without its field=&quot;...&quot; attribute.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; cannot stand in a group</source>
        <extracomment>%1 is an element name of the report file, such as detail.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a report has at most four group levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown part &lt;%1&gt;</source>
        <extracomment>%1 is an element name found in the report file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is not a number</source>
        <extracomment>%1 is the report file&apos;s attribute name, %2 its value as written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; must be a number from %3 to %4</source>
        <extracomment>%1 is the report file&apos;s attribute name, %2 its value as written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text of %1 characters is longer than any page can show (at most %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a crosstab needs rows, columns and value</source>
        <extracomment>crosstab, rows, columns and value are the report file&apos;s own words and stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt;</source>
        <extracomment>%1 is an element name found in the report file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the report file is %1 bytes long, more than any report definition needs (at most %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <extracomment>Where an error stands in a report definition file, then the error (%3).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the report file %1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>Other</source>
        <extracomment>Printed in a report as the category of assignments that belong to no category of their class</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Drop lowest %n</source>
        <extracomment>A category&apos;s rule printed in a report: its %n lowest scores are left out of its result</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Keep highest %n</source>
        <extracomment>A category&apos;s rule printed in a report: only its %n highest scores count in its result</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The value of a yes/no field printed in a report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>The value of a yes/no field printed in a report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(continued)</source>
        <extracomment>After a heading printed again at the top of a page its group runs onto</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EX</source>
        <extracomment>EX = excused: printed in a score&apos;s cell in place of its points, which do not count</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>late</source>
        <extracomment>Printed in a score&apos;s cell that has no points: the score was handed in late</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 late</source>
        <extracomment>Printed in a score&apos;s cell after its points (%1): the score was handed in late</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no room for the report&apos;s pages: %1.</source>
        <extracomment>%1 is the system&apos;s reason why the file the pages are kept in could not be made</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selection formula cannot be read: %1.</source>
        <extracomment>%1 says what is wrong in the formula and where</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report %1 cannot be used: %2.</source>
        <extracomment>%1 is the report file, %2 says where in it the error is and what it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report %1 cannot be used: line %2, column %3: %4 has no field %5.</source>
        <extracomment>%4 is the report&apos;s source (ScoreSummary, ClassSummary or NoQuery), %5 the field the report file names</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportInfo</name>
    <message>
        <source>Report Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Students</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Students</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Students with class averages between</source>
        <extracomment>Followed by two boxes for percentages: &quot;between [0] % and [60] %&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest class average, in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% and </source>
        <extracomment>Between the two percentage boxes: &quot;between [0] % and [60] %&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest class average, in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected students:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Students</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected classes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Assignments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Assignments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignments between the dates</source>
        <extracomment>Followed by two date boxes: &quot;between the dates [first] and [last]&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>Between the two date boxes: &quot;between the dates [first] and [last]&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report copy %1 could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file could not be copied for the report to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter two valid dates for assignment selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save per &amp;Student...</source>
        <extracomment>A command of the report preview: saves one PDF file for each student</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Email to Students...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <extracomment>Ends a list of ten grades when there are more</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n grades were typed before the students&apos; averages last changed:</source>
        <extracomment>Followed by a list of the grades, one a line</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Show the report cards with the grades as they are? Choose No to look at them first: the grade sheet marks each one in the corner of its cell.</source>
        <extracomment>No = the No button of this question</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saving a report for each of %n students...</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No report was saved.</source>
        <extracomment>Follows the sentence that says why the saving stopped</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n reports were saved before it, each whole, in %1.</source>
        <extracomment>Follows the sentence that says why the saving stopped; each report saved before it is a whole file</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n reports were saved in %1, each whole.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports were saved in %1, one for each student.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No student of this report has an e-mail address. Give each one in the student window (Students &gt; Student Information), or import a class list with an Email column.</source>
        <extracomment>Students &gt; Student Information is the menu path, in the menus&apos; words; Email is the column&apos;s heading</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n students have no e-mail address and will be skipped:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Open the mail program for the others?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder for the reports to mail, %1, could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped before any mail was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail program cannot be opened: xdg-email (from xdg-utils) is not installed. The reports are saved in %1, one for each student: attach them to your mail from there.</source>
        <extracomment>xdg-email and xdg-utils are names of programs and stay as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail program could not be opened for %1. Their reports are saved in %2: attach them to your mail from there.</source>
        <extracomment>%1 is the students&apos; names, separated by semicolons; %2 the folder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The mail program was opened for %n students, each with their report attached. Nothing is sent until you send it there.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The data file could not be opened again, so the grade sheet has been closed. Nothing typed before was lost; open the file again with File &gt; Open.</source>
        <extracomment>File &gt; Open is the menu path, in the menus&apos; words</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportTypeForm</name>
    <message>
        <source>Report Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report folder %1 no longer holds Tallyroll&apos;s reports. The reports installed with Tallyroll, in %2, are used from now on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find %1. Please locate the report file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreForm</name>
    <message>
        <source>Restore from Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made</source>
        <comment>backups column: when the copy was made</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <comment>backups column: where the copy is</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why</source>
        <comment>backups column: why the copy was made</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classes</source>
        <comment>backups column: how many</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Students</source>
        <comment>backups column: how many</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores</source>
        <comment>backups column: how many</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last score / note</source>
        <comment>backups column: the date of the latest score</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups, newest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A backup opens with the password the file had when the copy was made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open as a &amp;Copy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a Copy from a &amp;Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No grade book has been opened here yet, so there are no backups of one to list. Other File lists the backups of a data file; Open a Copy from a Folder lists those in a folder, such as a memory stick.</source>
        <extracomment>Other File and Open a Copy from a Folder are the window&apos;s buttons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no backup of %1 yet. Tallyroll makes one when the file is opened or closed (at most once an hour) and before a step that changes much; they are kept in %2. Copies from elsewhere (a memory stick) are opened with Open a Copy from a Folder.</source>
        <extracomment>Open a Copy from a Folder is one of the window&apos;s buttons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no backup of %1 yet. Tallyroll makes one when the file is opened or closed (at most once an hour) and before a step that changes much; they are kept in %2 and in %3. Copies from elsewhere (a memory stick) are opened with Open a Copy from a Folder.</source>
        <extracomment>Open a Copy from a Folder is one of the window&apos;s buttons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backups of %1, kept in %2. Restore puts the chosen one in the file&apos;s place (the file as it is now is kept as a backup first); Open as a Copy opens it under a new name.</source>
        <extracomment>Restore and Open as a Copy are the window&apos;s buttons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backups of %1, kept in %2 and in %3. Restore puts the chosen one in the file&apos;s place (the file as it is now is kept as a backup first); Open as a Copy opens it under a new name.</source>
        <extracomment>Restore and Open as a Copy are the window&apos;s buttons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no backups in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backups in %1. Open as a Copy opens one under a new name; a backup of %2 can also be restored in its place.</source>
        <extracomment>Open as a Copy is one of the window&apos;s buttons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypted: opens with its password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be restored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the backup of %1 in the place of %2?

The file as it is now is kept as a backup first. The backup opens with the password the file had then.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>The class name cannot be empty or only blanks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class name can have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The term can have at most %1 characters.</source>
        <extracomment>The school term the class runs in (&quot;Fall 2026&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class notes can have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first name cannot be empty or only blanks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first name can have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last name cannot be empty or only blanks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last name can have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The student ID can have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The student notes can have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The description cannot be empty or only blanks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The description can have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of points is too large a number to be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weight is too large a number to be stored.</source>
        <extracomment>The weight of an assignment: how much it counts in the average</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grade can have at most %1 characters.</source>
        <extracomment>The grade the teacher gives a student in a class (&quot;B+&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The score is too large a number to be stored.</source>
        <extracomment>The points a student scored on an assignment</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field &apos;%1.%2&apos; is declared %3, which cannot hold text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field &apos;%1.%2&apos; is declared without a type, which cannot hold text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field &apos;%1.%2&apos; is declared %3, which cannot hold dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field &apos;%1.%2&apos; is declared without a type, which cannot hold dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field &apos;%1.%2&apos; is declared %3, which cannot hold numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field &apos;%1.%2&apos; is declared without a type, which cannot hold numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table &apos;%1&apos; is missing</source>
        <extracomment>Why a file is not a data file; %1 names a table of its database</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field &apos;%1.%2&apos; is missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreBlock</name>
    <message>
        <source>EX</source>
        <extracomment>The mark of an excused score (left out of the average), typed or pasted into a cell and written in exports</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a number a score can hold.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreImport</name>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first row must name the columns that say who each row is: &quot;First name&quot; and &quot;Last name&quot;, a &quot;Name&quot;, or an &quot;ID&quot;.</source>
        <extracomment>The quoted words are the column headings the import reads; it knows them in English too</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no column besides the students&apos; names and IDs to take scores from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Row %1 has %2 fields, far more than the %n columns the first row names.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The file names its columns but holds no students.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ID is %1&apos;s, the name %2&apos;s</source>
        <extracomment>Why a row of the file is not taken: its ID is one student&apos;s (%1), its name another&apos;s (%2)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two students of the class have this ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two students of the class have this name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows %1 and %2 are both %3</source>
        <extracomment>Why two rows of the file are not taken: both are the same student (%3)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelClassForm</name>
    <message>
        <source>Select a Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectClassesForm</name>
    <message>
        <source>Select Classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select up to 6 classes to plot:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t select more than 6 classes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectOneStudentForm</name>
    <message>
        <source>Select A Student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Students</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectStudentForm</name>
    <message>
        <source>Select Students</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the students for the class from the list. If a name is not listed, add it using the box at the bottom of this form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <extracomment>Which students the list shows: all of them, or those of one class</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Students</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a name to the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student ID (optional)</source>
        <extracomment>The school&apos;s number for the student</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer students from another tallyroll file </source>
        <extracomment>tallyroll file = a grade book file of this program</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <extracomment>Copy the other file&apos;s students into this one</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All students</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Students of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a first and last name. Then select &apos;Add&apos;</source>
        <extracomment>&apos;Add&apos; is the caption of the button beside the name boxes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The student was not added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name is the same as currrent Tallyroll file. Transfer cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is encrypted. Enter its password to copy its students.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Students</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current tallyroll already has a student named %1 %2. Do you want to add another?</source>
        <extracomment>%1 %2 are the student&apos;s first and last name; tallyroll = the grade book file open in this program</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class roster could not be changed: </source>
        <extracomment>Followed by the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the class?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StaleGrades</name>
    <message>
        <source>typed when the average was %1; now %2</source>
        <extracomment>Said of a grade the teacher typed: the student&apos;s average has changed since</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>typed before the average last changed; now %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartPanel</name>
    <message>
        <source>Start</source>
        <extracomment>the start panel&apos;s name, for screen readers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Tallyroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep a class&apos;s students, assignments and scores in a grade book file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Grade Book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try a &amp;Sample Grade Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A school year of four classes, to look around in before you make your own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics - %1</source>
        <extracomment>%1 is the class&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>How %1 did on each assignment (%n students on the roster; excused scores are left out). Choose an assignment to see its percentages.</source>
        <extracomment>%1 is the class&apos;s name, %n how many students are on its roster</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Assignments of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No assignments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Students</source>
        <extracomment>The bars of a histogram: how many students are in each bin</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent, in bins of 10 from the number shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics could not be printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsReport</name>
    <message>
        <source>Printed %1</source>
        <extracomment>Page footer: %1 is the date the statistics were printed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>Page footer: the page&apos;s number, then how many pages there are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment Statistics - %1</source>
        <extracomment>%1 is the class&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class has no assignments.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StudentInfo</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name, then one of its plotted points: &quot;Biology: Quiz 3, 9/12/2026: 8 of 10, 80.00%&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <extracomment>The student&apos;s ID: the school&apos;s number for the student</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>The teacher&apos;s notes on the student</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name@school.org</source>
        <extracomment>An example address, shown in the empty e-mail box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot</source>
        <extracomment>The picture of the student&apos;s scores or averages over time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Closes the student window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <extracomment>Shows another student in this window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plot</source>
        <extracomment>Menu title: the plot of the student&apos;s scores or averages</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Remove Classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Cumulative Averages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Plot...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Plot as P&amp;icture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <extracomment>The plot&apos;s vertical axis, written down its side one letter under another</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <extracomment>Undo step: the box typed in (&quot;Notes&quot;), then the student&apos;s first and last name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The student could not be changed: </source>
        <extracomment>Followed by the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address (such as name@school.org), so it was not stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail of %1 %2</source>
        <extracomment>Undo step: %1 %2 are the student&apos;s first and last name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The e-mail address could not be stored: </source>
        <extracomment>Followed by the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No scores to plot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>short month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>short month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>short month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>short month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <comment>short month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>short month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>short month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>short month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>short month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>short month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>short month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>short month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cumulative averages of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>A score was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A roster entry was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A student was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An assignment was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A category was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An assignment&apos;s category was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weight of Other was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <extracomment>&quot;Other&quot; is the category of a class&apos;s uncategorised assignments</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A grading scale was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grading scale of new classes was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A comment was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An e-mail address was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A class was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Xlsx</name>
    <message>
        <source>Grades</source>
        <extracomment>The name of the spreadsheet&apos;s sheet of grades, when the class&apos;s name gives none</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignments</source>
        <extracomment>The name of the spreadsheet&apos;s sheet that lists the assignments</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment</source>
        <extracomment>Column headings of the sheet that lists the assignments: its name, date and maximum points</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>late</source>
        <extracomment>A note on a score&apos;s cell: the work was handed in late</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>backups::Keeper</name>
    <message>
        <source>on opening</source>
        <extracomment>Why a backup was made: when the file was opened (shown in the list of backups)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on closing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before %1</source>
        <extracomment>Why a backup was made; %1 is the step it was made before (&quot;deleting class Chemistry&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before a change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>when the second folder was chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program kept the file busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy could not be written to the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy could not be named %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyroll could not put its copy of %1 in the second backup folder: %2.

The copy is kept in %3 as always, and your work goes on; this is said once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyroll could not make its automatic copy of %1 in %2: %3

Your work goes on as before; this is said once.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
