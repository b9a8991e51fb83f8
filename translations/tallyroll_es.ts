<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Tallyroll</source>
        <translation>Acerca de Tallyroll</translation>
    </message>
    <message>
        <source>Version %1 for Windows 32-bit</source>
        <translation>Versión %1 para Windows de 32 bits</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>%1 cannot be found</source>
        <translation>no se encuentra %1</translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation>no se puede escribir en %1</translation>
    </message>
    <message>
        <source>%1 cannot be written to: %2</source>
        <translation>no se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>it could not be written to the disk</source>
        <translation>no se ha podido escribir en el disco</translation>
    </message>
    <message>
        <source>The copy could not be written beside %1: %2.</source>
        <translation>No se ha podido escribir la copia junto a %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be replaced: %2.</source>
        <translation>No se ha podido sustituir %1: %2.</translation>
    </message>
    <message>
        <source>changing the password</source>
        <extracomment>why a backup was made, noted beside it and shown as "before changing the password"</extracomment>
        <translation>cambiar la contraseña</translation>
    </message>
    <message>
        <source>encrypting the file</source>
        <extracomment>why a backup was made, noted beside it and shown as "before encrypting the file"</extracomment>
        <translation>cifrar el archivo</translation>
    </message>
    <message>
        <source>decrypting the file</source>
        <extracomment>why a backup was made, noted beside it and shown as "before decrypting the file"</extracomment>
        <translation>descifrar el archivo</translation>
    </message>
    <message>
        <source>restoring a backup</source>
        <extracomment>why a backup was made, noted beside it and shown as "before restoring a backup"</extracomment>
        <translation>restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>before restoring a backup (it could not be opened)</source>
        <extracomment>why a backup was made, noted beside it</extracomment>
        <translation>antes de restaurar una copia de seguridad (no se pudo abrir)</translation>
    </message>
</context>
<context>
    <name>BackupsForm</name>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>&amp;Also copy each backup to this folder:</source>
        <translation>&amp;Copiar también cada copia de seguridad en esta carpeta:</translation>
    </message>
    <message>
        <source>No second folder</source>
        <translation>Sin segunda carpeta</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>Choose a USB stick or a folder this computer keeps in step with another place (a school or cloud drive), so that the backups outlive a lost or broken computer. The copies go in its folder "%1"; whoever can read that folder can read them.</source>
        <translation>Elija una memoria USB o una carpeta que este equipo sincronice con otro lugar (una unidad del centro o en la nube), para que las copias de seguridad sobrevivan a un equipo perdido o estropeado. Las copias se guardan en su carpeta "%1"; quien pueda leer esa carpeta podrá leerlas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tallyroll keeps copies of each data file in %1, made when the file is opened or closed (at most once an hour) and before a step that changes much.</source>
        <translation>Tallyroll guarda copias de cada archivo de datos en %1, hechas al abrir o cerrar el archivo (como máximo una vez por hora) y antes de cada paso que cambia mucho de una vez.</translation>
    </message>
    <message>
        <source>Backups cannot be copied there: %1.

If the folder is on a USB stick or another drive, connect it first; or choose another folder, or None.</source>
        <extracomment>None is the button that leaves the second folder out</extracomment>
        <translation>No se pueden copiar allí las copias de seguridad: %1.

Si la carpeta está en una memoria USB o en otra unidad, conéctela primero; o elija otra carpeta, o Ninguna.</translation>
    </message>
    <message>
        <source>The choice could not be written to %1; it holds until Tallyroll ends.</source>
        <translation>No se ha podido guardar la elección en %1; se mantiene hasta que se cierre Tallyroll.</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>the category chosen is no longer in the file (another window may have deleted it).</source>
        <translation>la categoría elegida ya no está en el archivo (puede que otra ventana la haya eliminado).</translation>
    </message>
    <message>
        <source>A category needs a name.</source>
        <translation>La categoría necesita un nombre.</translation>
    </message>
    <message>
        <source>A category name can have at most %1 characters.</source>
        <translation>El nombre de una categoría puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>A weight is a number of 0 or more.</source>
        <extracomment>The weight of a category: how much its result counts in the class's average</extracomment>
        <translation>El peso es un número igual o mayor que 0.</translation>
    </message>
    <message>
        <source>Say how many scores the rule drops or keeps (1 or more).</source>
        <extracomment>A category's rule drops the lowest scores or keeps the highest ones</extracomment>
        <translation>Indique cuántas puntuaciones descarta o conserva la regla (1 o más).</translation>
    </message>
</context>
<context>
    <name>CategoriesForm</name>
    <message>
        <source>None</source>
        <extracomment>Category rule: every score of the category counts</extracomment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Drop lowest</source>
        <extracomment>Category rule: leave the lowest scores out of the category's result</extracomment>
        <translation>Descartar las más bajas</translation>
    </message>
    <message>
        <source>Keep highest</source>
        <extracomment>Category rule: only the highest scores count in the category's result</extracomment>
        <translation>Conservar las más altas</translation>
    </message>
    <message>
        <source>By points</source>
        <extracomment>How a category adds up: the points of its scores are added, then divided by the maximum points</extracomment>
        <translation>Por puntos</translation>
    </message>
    <message>
        <source>Each assignment equal</source>
        <extracomment>How a category adds up: the average of its scores' percentages</extracomment>
        <translation>Cada actividad por igual</translation>
    </message>
    <message>
        <source>Drop lowest %1</source>
        <extracomment>%1 is how many scores are left out</extracomment>
        <translation>Descartar las %1 más bajas</translation>
    </message>
    <message>
        <source>Keep highest %1</source>
        <extracomment>%1 is how many scores count</extracomment>
        <translation>Conservar las %1 más altas</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Weight</source>
        <extracomment>Column heading: the category's weight in the class's average</extracomment>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>Column heading: the category's weight as a percentage of all the weights</extracomment>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Rule</source>
        <extracomment>Column heading: the category's rule (none, drop lowest, keep highest)</extracomment>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Adds up</source>
        <extracomment>Column heading: how the category adds up its assignments (by points, each equal)</extracomment>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <extracomment>The category's weight in the class's average</extracomment>
        <translation>&amp;Peso:</translation>
    </message>
    <message>
        <source>&amp;Rule:</source>
        <translation>&amp;Regla:</translation>
    </message>
    <message>
        <source>How many scores</source>
        <extracomment>The box for how many scores the rule drops or keeps</extracomment>
        <translation>Número de puntuaciones</translation>
    </message>
    <message>
        <source>Adds &amp;up:</source>
        <extracomment>How the category adds up its assignments</extracomment>
        <translation>&amp;Cálculo:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Ca&amp;mbiar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Never drop</source>
        <extracomment>Column heading: the assignment's score is never left out by a category's rule</extracomment>
        <translation>No descartar nunca</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>Actividades</translation>
    </message>
    <message>
        <source>Put the assignment &amp;in:</source>
        <translation>&amp;Incluir la actividad en:</translation>
    </message>
    <message>
        <source>Ne&amp;ver drop</source>
        <extracomment>The assignment's score is never left out by its category's rule</extracomment>
        <translation>No &amp;descartar nunca</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>How the class adds up: each category's result counts by its weight.</source>
        <translation>Cómo calcula el curso su media: el resultado de cada categoría cuenta según su peso.</translation>
    </message>
    <message>
        <source>How %1 adds up: each category's result counts by its weight.</source>
        <translation>Cómo calcula %1 su media: el resultado de cada categoría cuenta según su peso.</translation>
    </message>
    <message>
        <source>Put each assignment in a category below (or in the grade sheet's assignment panel); those in none count in Other.</source>
        <extracomment>Other = the assignments in no category, which count together as one more category</extracomment>
        <translation>Incluya cada actividad en una categoría más abajo (o en el panel de la actividad de la hoja de calificaciones); las que no estén en ninguna cuentan en Otras.</translation>
    </message>
    <message>
        <source>Other (no category)</source>
        <extracomment>The row of the assignments in no category, which count together as one more category</extracomment>
        <translation>Otras (sin categoría)</translation>
    </message>
    <message>
        <source>The class has no categories: its average is worked out as always. Add one to grade by categories.</source>
        <translation>El curso no tiene categorías: su media se calcula como siempre. Añada una para calificar por categorías.</translation>
    </message>
    <message>
        <source>Other weighs 0: the assignments in no category do not count. Put them in a category below, or give Other a weight.</source>
        <extracomment>Other = the assignments in no category, which count together as one more category</extracomment>
        <translation>Otras pesa 0: las actividades sin categoría no cuentan. Póngalas en una categoría más abajo, o dé un peso a Otras.</translation>
    </message>
    <message>
        <source>The weights add up to 100.</source>
        <translation>Los pesos suman 100.</translation>
    </message>
    <message>
        <source>The weights add up to %1, not 100: each counts as its share of %1 (shown beside it).</source>
        <translation>Los pesos suman %1, no 100: cada uno cuenta según su proporción de %1 (indicada a su lado).</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The category of an assignment in none: the assignments in no category count together</extracomment>
        <translation>Otras</translation>
    </message>
    <message>
        <source>Change Category of %1</source>
        <extracomment>Undo step: %1 is the assignment put in another category</extracomment>
        <translation>Cambiar categoría de %1</translation>
    </message>
    <message>
        <source>The categories were not changed: %1</source>
        <translation>No se han cambiado las categorías: %1</translation>
    </message>
    <message>
        <source>Add Category %1</source>
        <extracomment>Undo step: %1 is the category's name</extracomment>
        <translation>Añadir categoría %1</translation>
    </message>
    <message>
        <source>Change Category %1</source>
        <extracomment>Undo step: %1 is the category's name</extracomment>
        <translation>Cambiar categoría %1</translation>
    </message>
    <message>
        <source>deleting category %1</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as "before deleting category Quizzes"</extracomment>
        <translation>eliminar la categoría %1</translation>
    </message>
    <message>
        <source>Delete Category %1</source>
        <extracomment>Undo step: %1 is the category's name</extracomment>
        <translation>Eliminar categoría %1</translation>
    </message>
    <message>
        <source>Move Category %1</source>
        <extracomment>Undo step: %1 is the category's name</extracomment>
        <translation>Mover categoría %1</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Delete the category %1?</source>
        <extracomment>%1 is the category's name, %n how many assignments it has; Other = the assignments in no category</extracomment>
        <translation>¿Eliminar la categoría %1?</translation>
    </message>
    <message numerus="yes">
        <source>Delete the category %1? Its %n assignments will count in Other.</source>
        <translation><numerusform>¿Eliminar la categoría %1? Su actividad contará en Otras.</numerusform><numerusform>¿Eliminar la categoría %1? Sus %n actividades contarán en Otras.</numerusform></translation>
    </message>
</context>
<context>
    <name>ChangePassword</name>
    <message>
        <source>Enter New Password</source>
        <translation>Introducir nueva contraseña</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Enter the password again to verify it</source>
        <translation>Vuelva a introducir la contraseña para confirmarla</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters.</source>
        <translation>
            <numerusform>Hasta %n carácter.</numerusform>
            <numerusform>Hasta %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Encrypt the file</source>
        <translation>Cifrar el archivo</translation>
    </message>
    <message>
        <source>Only the password opens an encrypted file and its backups. A forgotten password cannot be recovered.</source>
        <translation>Solo la contraseña abre un archivo cifrado y sus copias de seguridad. Una contraseña olvidada no se puede recuperar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Passwords did not match. Your password was not changed. Try again or cancel.</source>
        <translation>Las contraseñas no coinciden. No se ha cambiado la contraseña. Vuelva a intentarlo o cancele.</translation>
    </message>
    <message>
        <source>The password can only use letters, digits and the signs of Western European keyboards. Your password was not changed. Try again or cancel.</source>
        <translation>La contraseña solo puede contener letras, cifras y los signos de los teclados de Europa occidental. No se ha cambiado la contraseña. Vuelva a intentarlo o cancele.</translation>
    </message>
    <message>
        <source>An encrypted grade book needs a password. Your password was not changed. Try again or cancel.</source>
        <translation>Un cuaderno de calificaciones cifrado necesita una contraseña. No se ha cambiado la contraseña. Vuelva a intentarlo o cancele.</translation>
    </message>
    <message>
        <source>The password was not changed.</source>
        <translation>No se ha cambiado la contraseña.</translation>
    </message>
    <message>
        <source>Password was not changed.</source>
        <translation>No se ha cambiado la contraseña.</translation>
    </message>
</context>
<context>
    <name>ClassCsv</name>
    <message>
        <source>Date</source>
        <extracomment>Labels the export's row of assignment dates, in its first column</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Points</source>
        <extracomment>Labels the export's row of the assignments' maximum points, in its first column</extracomment>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>semicolons</source>
        <comment>fields separated by</comment>
        <translation>puntos y coma</translation>
    </message>
    <message>
        <source>tabs</source>
        <comment>fields separated by</comment>
        <translation>tabuladores</translation>
    </message>
    <message>
        <source>commas</source>
        <comment>fields separated by</comment>
        <translation>comas</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The uncategorised assignments of a class with categories, as a column of the export</extracomment>
        <translation>Otras</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>ID</source>
        <extracomment>Column heading: the student's ID at school</extracomment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>Column heading: the class, a course the teacher teaches ("Biology")</extracomment>
        <translation>Curso</translation>
    </message>
    <message>
        <source>Term</source>
        <extracomment>Column heading: the school term the class runs in ("Fall 2026")</extracomment>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Average (%)</source>
        <extracomment>Column heading: the student's average in the class, in percent</extracomment>
        <translation>Media (%)</translation>
    </message>
    <message>
        <source>Grade</source>
        <extracomment>Column heading: the grade the teacher gave the student in the class</extracomment>
        <translation>Calificación</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>Column heading: what the average earns on the class's grading scale ("B+")</extracomment>
        <translation>Escala</translation>
    </message>
    <message>
        <source>grades</source>
        <extracomment>The last word of the name a save dialog suggests for an export ("Biology Fall 2026 grades.csv")</extracomment>
        <translation>calificaciones</translation>
    </message>
    <message>
        <source>Late</source>
        <extracomment>Column heading: the assignments the student handed in late</extracomment>
        <translation>Con retraso</translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <extracomment>Column heading: the comments shown to the students on the assignment %1</extracomment>
        <translation>Comentario: %1</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The first row must name the columns: "First name" and "Last name" (or one "Name" column written "Last, First"), and if wanted "ID" and "Notes".</source>
        <extracomment>The quoted words are the column headings the import reads; it knows them in English too</extracomment>
        <translation>La primera fila debe nombrar las columnas: "Nombre" y "Apellidos" (o "First name" y "Last name", o una sola columna "Name" escrita "Apellidos, Nombre") y, si se desea, "ID" y "Notes".</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 has %n fields, but the first row names %2.</source>
        <extracomment>%2 is how many columns the first row names ("3 columns")</extracomment>
        <translation>
            <numerusform>La fila %1 tiene %n campo, pero la primera fila nombra %2.</numerusform>
            <numerusform>La fila %1 tiene %n campos, pero la primera fila nombra %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n columna</numerusform>
            <numerusform>%n columnas</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <extracomment>A row of the file passed over, with its first cell or the name it gives</extracomment>
        <translation>fila %1 (%2)</translation>
    </message>
    <message>
        <source>Row %1 has no first name.</source>
        <translation>La fila %1 no tiene nombre.</translation>
    </message>
    <message>
        <source>Row %1 has no last name.</source>
        <translation>La fila %1 no tiene apellidos.</translation>
    </message>
    <message>
        <source>Row %1: the first name "%2" is longer than the %3 characters the file holds.</source>
        <translation>Fila %1: el nombre "%2" supera los %3 caracteres que admite el archivo.</translation>
    </message>
    <message>
        <source>Row %1: the last name "%2" is longer than the %3 characters the file holds.</source>
        <translation>Fila %1: los apellidos "%2" superan los %3 caracteres que admite el archivo.</translation>
    </message>
    <message>
        <source>Row %1: the ID "%2" is longer than the %3 characters the file holds.</source>
        <translation>Fila %1: el ID "%2" supera los %3 caracteres que admite el archivo.</translation>
    </message>
    <message>
        <source>Row %1: the notes "%2" is longer than the %3 characters the file holds.</source>
        <translation>Fila %1: las observaciones "%2" superan los %3 caracteres que admite el archivo.</translation>
    </message>
    <message>
        <source>Rows %1 and %2 give the ID %3 to two students: %4 %5 and %6 %7.</source>
        <extracomment>%4 %5 and %6 %7 are the two students' first and last names</extracomment>
        <translation>Las filas %1 y %2 dan el ID %3 a dos alumnos: %4 %5 y %6 %7.</translation>
    </message>
    <message>
        <source>The file holds more than %1 students; a class list can bring at most %1 at a time.</source>
        <translation>El archivo contiene más de %1 alumnos; una lista de alumnos puede traer como máximo %1 a la vez.</translation>
    </message>
    <message>
        <source>The file names its columns but holds no students.</source>
        <translation>El archivo nombra sus columnas, pero no contiene ningún alumno.</translation>
    </message>
</context>
<context>
    <name>ClassStatistics</name>
    <message numerus="yes">
        <source>Class averages (%n students)</source>
        <extracomment>Title of the histogram of the class's averages; %n is how many students have one</extracomment>
        <translation>
            <numerusform>Medias del curso (%n alumno)</numerusform>
            <numerusform>Medias del curso (%n alumnos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Percentages on %1 (%n scores)</source>
        <extracomment>Title of the histogram of an assignment's scores in percent; %1 is the assignment, %n how many scores count</extracomment>
        <translation>
            <numerusform>Porcentajes en %1 (%n puntuación)</numerusform>
            <numerusform>Porcentajes en %1 (%n puntuaciones)</numerusform>
        </translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Out of</source>
        <extracomment>Column heading: the assignment's maximum points</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Scored</source>
        <extracomment>Column heading: how many students on the roster have a score that counts</extracomment>
        <translation>Con puntuación</translation>
    </message>
    <message>
        <source>Excused</source>
        <extracomment>Column heading: how many scores are excused (not counted)</extracomment>
        <translation>Exentas</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>Column heading: the mean of the points scored</extracomment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Median</source>
        <extracomment>Column heading: the median of the points scored</extracomment>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Lowest</source>
        <extracomment>Column heading: the lowest points scored</extracomment>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Highest</source>
        <extracomment>Column heading: the highest points scored</extracomment>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>How many on the roster scored, of how many are on it: "24 of 26"</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>On roster</source>
        <extracomment>Column heading: how many students are on the class's roster</extracomment>
        <translation>En la lista</translation>
    </message>
</context>
<context>
    <name>CommentForm</name>
    <message>
        <source>Comment</source>
        <extracomment>A teacher's comment on one score</extracomment>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>&amp;Shown to the student (printed on the student's reports)</source>
        <translation>&amp;Visible para el alumno (se imprime en los informes del alumno)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Comment on the score of %1 for %2:</source>
        <extracomment>%1 is the student, %2 the assignment</extracomment>
        <translation>&amp;Comentario sobre la puntuación de %1 en %2:</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 de %2 caracteres</translation>
    </message>
</context>
<context>
    <name>Comments</name>
    <message>
        <source>A comment can have at most %1 characters; this one has %2.</source>
        <translation>Un comentario puede tener como máximo %1 caracteres; este tiene %2.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The file could not be read.</source>
        <translation>No se ha podido leer el archivo.</translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation>No se ha podido leer el archivo: %1.</translation>
    </message>
    <message>
        <source>Line %1 opens a quote that is never closed.</source>
        <translation>La línea %1 abre unas comillas que nunca se cierran.</translation>
    </message>
    <message>
        <source>Line %1 has text right after a closing quote.</source>
        <translation>La línea %1 tiene texto justo después de unas comillas de cierre.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as "CSV (UTF-8)".</source>
        <extracomment>"CSV (UTF-8)" is the name of the file type in the spreadsheet's Save As dialog</extracomment>
        <translation>La línea %1 no es texto UTF-8. Guarde el archivo desde la hoja de cálculo como "CSV (UTF-8)".</translation>
    </message>
    <message>
        <source>Line %1 holds a character that is not text: the file is not a CSV file.</source>
        <translation>La línea %1 contiene un carácter que no es texto: el archivo no es un archivo CSV.</translation>
    </message>
</context>
<context>
    <name>CustomRepForm</name>
    <message>
        <source>Custom Report</source>
        <translation>Informe personalizado</translation>
    </message>
    <message>
        <source>Enter the name of the report file </source>
        <translation>Introduzca el nombre del archivo de informe </translation>
    </message>
    <message>
        <source>Report file</source>
        <translation>Archivo de informe</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Enter the report description </source>
        <translation>Introduzca la descripción del informe </translation>
    </message>
    <message>
        <source>Report description</source>
        <translation>Descripción del informe</translation>
    </message>
    <message>
        <source>Enter the report type </source>
        <extracomment>The report's type: whom or what it reports on (a student, an assignment or a class)</extracomment>
        <translation>Introduzca el tipo de informe </translation>
    </message>
    <message>
        <source>Enter the report style</source>
        <extracomment>The report's style: which data the report reads</extracomment>
        <translation>Introduzca el estilo del informe</translation>
    </message>
    <message>
        <source>Student</source>
        <extracomment>A report type: a report on each student</extracomment>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Assignment</source>
        <extracomment>A report type: a report on assignments</extracomment>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>A report type: a report on a class (a course the teacher teaches)</extracomment>
        <translation>Curso</translation>
    </message>
    <message>
        <source>Type %1</source>
        <extracomment>A report style, by number: 1 reads the scores, 2 the class averages, 3 the assignment list</extracomment>
        <translation>Tipo %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Report Templates</source>
        <translation>Plantillas de informe</translation>
    </message>
    <message>
        <source>Can't find the file %1. Please enter the file name again.</source>
        <translation>No se encuentra el archivo %1. Vuelva a introducir el nombre del archivo.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Tallyroll Files</source>
        <extracomment>The description of the data files in the dialogs that open and save them</extracomment>
        <translation>Archivos de Tallyroll</translation>
    </message>
    <message>
        <source>File must have .TLR as extension</source>
        <translation>El archivo debe tener la extensión .TLR</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>'%1' is not a Tallyroll data file: %2.</source>
        <translation>'%1' no es un archivo de datos de Tallyroll: %2.</translation>
    </message>
    <message>
        <source>'%1' carries a trigger that Tallyroll did not make ('%2' on table '%3'), which could change the grade book unseen. The file was not opened.</source>
        <extracomment>A trigger is a database rule that runs by itself when the file's tables are changed</extracomment>
        <translation>'%1' contiene un disparador que Tallyroll no creó ('%2' en la tabla '%3'), que podría modificar el cuaderno de calificaciones sin que se note. No se ha abierto el archivo.</translation>
    </message>
    <message>
        <source>The averages of %1 cannot be kept up to date as scores are typed (%2).</source>
        <translation>Las medias de %1 no se pueden mantener al día mientras se escriben puntuaciones (%2).</translation>
    </message>
    <message>
        <source>%1 was not closed properly the last time it was open, and its averages could not be checked (%2). Recalculate them once the file can be written: change a score, or switch "Use Weights" off and on again.</source>
        <extracomment>"Use Weights" is the name of the class's setting that averages its assignments by their weights</extracomment>
        <translation>%1 no se cerró correctamente la última vez que estuvo abierto, y no se han podido comprobar sus medias (%2). Vuelva a calcularlas cuando se pueda escribir en el archivo: cambie una puntuación, o desactive y vuelva a activar "Usar pesos".</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list of classes: %1 are all but the last, joined by commas; %2 is the last</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 was not closed properly the last time it was open. %n students' stored averages did not agree with the scores; they have been corrected, in %2.</source>
        <extracomment>%1 is the data file's name, %2 the classes the averages are in</extracomment>
        <translation>
            <numerusform>%1 no se cerró correctamente la última vez que estuvo abierto. La media guardada de un alumno no concordaba con las puntuaciones; se ha corregido, en %2.</numerusform>
            <numerusform>%1 no se cerró correctamente la última vez que estuvo abierto. Las medias guardadas de %n alumnos no concordaban con las puntuaciones; se han corregido, en %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>La contraseña no es correcta.</translation>
    </message>
    <message>
        <source>Password is incorrect. A password has at most %1 characters, and %2 were typed.</source>
        <translation>La contraseña no es correcta. Una contraseña tiene como máximo %1 caracteres, y se han escrito %2.</translation>
    </message>
    <message>
        <source>%1 is already open in another Tallyroll window: %2.

Scores typed in both windows overwrite each other. Open it anyway?</source>
        <translation>%1 ya está abierto en otra ventana de Tallyroll: %2.

Las puntuaciones escritas en las dos ventanas se sobrescriben entre sí. ¿Abrirlo de todos modos?</translation>
    </message>
    <message>
        <source>bringing the file up to date</source>
        <extracomment>Noted beside a backup: it was made "before bringing the file up to date"</extracomment>
        <translation>actualizar el archivo</translation>
    </message>
    <message>
        <source>%1 was last written by a newer version of Tallyroll, whose averages follow rules this version does not know. It is not opened, so that no average changes: open it with that version.</source>
        <translation>%1 se escribió por última vez con una versión más reciente de Tallyroll, cuyas medias siguen reglas que esta versión no conoce. No se abre, para que no cambie ninguna media: ábralo con esa versión.</translation>
    </message>
    <message>
        <source>The history of changes in %1 cannot be kept (%2). The grade book works as before, and Undo works until the file is closed, but no change is recorded in the file. File &gt; Clear History... makes a new, empty history.</source>
        <extracomment>"File &gt; Clear History..." is the menu command, as the File menu names it</extracomment>
        <translation>No se puede conservar el historial de cambios de %1 (%2). El cuaderno de calificaciones funciona como antes, y Deshacer funciona hasta que se cierre el archivo, pero no se registra ningún cambio en el archivo. Archivo &gt; Borrar historial... crea un historial nuevo y vacío.</translation>
    </message>
</context>
<context>
    <name>DemoFile</name>
    <message>
        <source>A password has at most 10 characters, each a letter, digit or sign of Western European text. Nothing was written.</source>
        <translation>Una contraseña tiene como máximo 10 caracteres, cada uno una letra, una cifra o un signo de la escritura de Europa occidental. No se ha escrito nada.</translation>
    </message>
</context>
<context>
    <name>Encryption</name>
    <message>
        <source>the new file does not hold everything the grade book holds</source>
        <translation>el archivo nuevo no contiene todo lo que contiene el cuaderno de calificaciones</translation>
    </message>
    <message>
        <source>%1 could not be written anew: %2</source>
        <translation>No se ha podido volver a escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be replaced: %2.</source>
        <translation>No se ha podido sustituir %1: %2.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>The key could not be derived from the password.</source>
        <translation>No se ha podido obtener la clave a partir de la contraseña.</translation>
    </message>
    <message>
        <source>No random salt could be made for the key.</source>
        <translation>No se ha podido generar una sal aleatoria para la clave.</translation>
    </message>
    <message>
        <source>Object invalid or no longer set.</source>
        <translation>Objeto no válido o que ya no está establecido.</translation>
    </message>
    <message>
        <source>A stored query's text cannot contain '*/'.</source>
        <translation>El texto de una consulta guardada no puede contener '*/'.</translation>
    </message>
    <message>
        <source>The database engine could not find the object '%1'.</source>
        <translation>El motor de base de datos no encuentra el objeto '%1'.</translation>
    </message>
    <message>
        <source>A transaction is already in progress.</source>
        <translation>Ya hay una transacción en curso.</translation>
    </message>
    <message>
        <source>The file '%1' could not be written: %2</source>
        <translation>No se ha podido escribir el archivo '%1': %2</translation>
    </message>
    <message>
        <source>The file '%1' could not be written to the disk.</source>
        <translation>No se ha podido escribir el archivo '%1' en el disco.</translation>
    </message>
    <message>
        <source>Only an encrypted file takes a new key.</source>
        <translation>Solo un archivo cifrado admite una clave nueva.</translation>
    </message>
    <message>
        <source>The copy '%1' could not be written to the disk.</source>
        <translation>No se ha podido escribir la copia '%1' en el disco.</translation>
    </message>
    <message>
        <source>The copy '%1' could not be written: %2.</source>
        <translation>No se ha podido escribir la copia '%1': %2.</translation>
    </message>
    <message>
        <source>Another program is using the file '%1' at the moment.</source>
        <translation>Otro programa está usando el archivo '%1' en este momento.</translation>
    </message>
    <message>
        <source>The disk that holds the file '%1' is full.</source>
        <translation>El disco que contiene el archivo '%1' está lleno.</translation>
    </message>
    <message>
        <source>The folder that holds the file '%1' cannot be written in.</source>
        <translation>No se puede escribir en la carpeta que contiene el archivo '%1'.</translation>
    </message>
    <message>
        <source>The file '%1' was moved or deleted while it was open.</source>
        <translation>El archivo '%1' se movió o se eliminó mientras estaba abierto.</translation>
    </message>
    <message>
        <source>The file is damaged or was changed outside Tallyroll.</source>
        <translation>El archivo está dañado o se modificó fuera de Tallyroll.</translation>
    </message>
    <message>
        <source>Unrecognized database format '%1'.</source>
        <translation>Formato de base de datos no reconocido: '%1'.</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only.</source>
        <translation>No se puede actualizar. La base de datos o el objeto son de solo lectura.</translation>
    </message>
    <message>
        <source>You cannot add or change a record because a related record is required.</source>
        <translation>No se puede añadir ni cambiar un registro porque se necesita un registro relacionado.</translation>
    </message>
    <message>
        <source>You cannot add or change a record because a related record is required in table '%1'.</source>
        <translation>No se puede añadir ni cambiar un registro porque se necesita un registro relacionado en la tabla '%1'.</translation>
    </message>
    <message>
        <source>The changes you requested to the table were not successful because they would create duplicate values in the index, primary key, or relationship.</source>
        <translation>Los cambios solicitados en la tabla no se han podido realizar porque crearían valores duplicados en el índice, la clave principal o la relación.</translation>
    </message>
    <message>
        <source>Field '%1' can't be a zero-length string.</source>
        <translation>El campo '%1' no puede ser una cadena de longitud cero.</translation>
    </message>
    <message>
        <source>The field '%1' is too small to accept the amount of data you attempted to add.</source>
        <translation>El campo '%1' es demasiado pequeño para aceptar la cantidad de datos que intentó añadir.</translation>
    </message>
    <message>
        <source>Numeric field overflow in field '%1'.</source>
        <translation>Desbordamiento de campo numérico en el campo '%1'.</translation>
    </message>
    <message>
        <source>Data type conversion error in field '%1'.</source>
        <translation>Error de conversión del tipo de datos en el campo '%1'.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>No hay ningún registro actual.</translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation>No es un marcador válido.</translation>
    </message>
    <message>
        <source>Item '%1' not found in this collection.</source>
        <translation>No se encuentra el elemento '%1' en esta colección.</translation>
    </message>
    <message>
        <source>Record is deleted.</source>
        <translation>El registro está eliminado.</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Update o CancelUpdate sin AddNew o Edit.</translation>
    </message>
    <message>
        <source>Operation is not supported for this type of object.</source>
        <translation>La operación no se admite para este tipo de objeto.</translation>
    </message>
    <message>
        <source>'%1' isn't an index in this table.</source>
        <translation>'%1' no es un índice de esta tabla.</translation>
    </message>
    <message>
        <source>Operation invalid without a current index.</source>
        <translation>Operación no válida sin un índice actual.</translation>
    </message>
    <message>
        <source>Data type conversion error.</source>
        <translation>Error de conversión del tipo de datos.</translation>
    </message>
    <message>
        <source>Numeric field overflow.</source>
        <translation>Desbordamiento de campo numérico.</translation>
    </message>
    <message>
        <source>Cannot open the file '%1': %2.</source>
        <translation>No se puede abrir el archivo '%1': %2.</translation>
    </message>
    <message>
        <source>The file '%1' is encrypted: it opens only with its password.</source>
        <translation>El archivo '%1' está cifrado: solo se abre con su contraseña.</translation>
    </message>
    <message>
        <source>Not a valid password.</source>
        <translation>No es una contraseña válida.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>otro programa</translation>
    </message>
    <message>
        <source>%1 (process %2 on %3)</source>
        <extracomment>who holds a file: a program's name, its process number and the computer it runs on</extracomment>
        <translation>%1 (proceso %2 en %3)</translation>
    </message>
    <message>
        <source>Database already exists.</source>
        <translation>La base de datos ya existe.</translation>
    </message>
    <message>
        <source>Cannot create the file '%1': %2.</source>
        <translation>No se puede crear el archivo '%1': %2.</translation>
    </message>
    <message>
        <source>Could not find file '%1'.</source>
        <translation>No se encuentra el archivo '%1'.</translation>
    </message>
    <message>
        <source>The file '%1' was left in the middle of a change by a program that stopped, and the change can only be undone where the file can be written to. Copy the file, together with '%2' beside it, to a folder you can change, and open it there.</source>
        <translation>El archivo '%1' quedó a medio cambiar por un programa que se detuvo, y el cambio solo se puede deshacer donde se pueda escribir en el archivo. Copie el archivo, junto con '%2', que está a su lado, en una carpeta que pueda modificar, y ábralo allí.</translation>
    </message>
    <message>
        <source>The file '%1' can only be read, not changed.</source>
        <translation>El archivo '%1' solo se puede leer, no modificar.</translation>
    </message>
</context>
<context>
    <name>EnterPassword</name>
    <message>
        <source>Enter Password</source>
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Introduzca la contraseña.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Enter the password of %1.</source>
        <translation>Introduzca la contraseña de %1.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 %2 Nothing was written; the file that was there is as it was. %3</source>
        <extracomment>%1 says what could not be written, %2 why, %3 what to do: each a whole sentence</extracomment>
        <translation>%1 %2 No se ha escrito nada; el archivo que había sigue como estaba. %3</translation>
    </message>
    <message>
        <source>%1 %2 Nothing was written. %3</source>
        <extracomment>%1 says what could not be written, %2 why, %3 what to do: each a whole sentence</extracomment>
        <translation>%1 %2 No se ha escrito nada. %3</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>El disco que contiene %1 está lleno.</translation>
    </message>
    <message>
        <source>Make room on it, or choose another disk, and try again.</source>
        <translation>Libere espacio en él, o elija otro disco, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The disk that holds %1 can only be read.</source>
        <translation>El disco que contiene %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>Choose another disk, and try again.</source>
        <translation>Elija otro disco y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1.</source>
        <translation>No tiene permiso para escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>Choose a folder of your own, such as your Documents, and try again.</source>
        <translation>Elija una carpeta propia, como Documentos, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The folder %1 is not there (any more).</source>
        <translation>La carpeta %1 no existe (o ya no existe).</translation>
    </message>
    <message>
        <source>Choose another folder, and try again.</source>
        <translation>Elija otra carpeta y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 es una carpeta.</translation>
    </message>
    <message>
        <source>Choose another name, and try again.</source>
        <translation>Elija otro nombre y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The name is too long for the disk.</source>
        <translation>El nombre es demasiado largo para el disco.</translation>
    </message>
    <message>
        <source>Choose a shorter name, and try again.</source>
        <translation>Elija un nombre más corto y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The disk that holds %1 failed while it was written.</source>
        <translation>El disco que contiene %1 ha fallado durante la escritura.</translation>
    </message>
    <message>
        <source>Check the disk (a memory stick may have been pulled out), and try again.</source>
        <translation>Compruebe el disco (puede que se haya desconectado una memoria USB) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The system refused the file (%1).</source>
        <extracomment>%1 is the system's own words for the error</extracomment>
        <translation>El sistema ha rechazado el archivo (%1).</translation>
    </message>
    <message>
        <source>Choose another folder or disk, and try again.</source>
        <translation>Elija otra carpeta u otro disco y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se ha podido escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>A field is not closed with '}'</source>
        <translation>Un campo no se cierra con '}'</translation>
    </message>
    <message>
        <source>A text is not closed</source>
        <extracomment>A text in quotes in a selection formula</extracomment>
        <translation>Falta cerrar un texto</translation>
    </message>
    <message>
        <source>Unexpected character '%1'</source>
        <translation>Carácter inesperado '%1'</translation>
    </message>
    <message>
        <source>Expected 'and', 'or' or the end of the formula</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>Se esperaba 'and', 'or' o el final de la fórmula</translation>
    </message>
    <message>
        <source>The formula nests 'and', 'or', 'not' and parentheses too deeply to be read</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>La fórmula anida 'and', 'or', 'not' y paréntesis a demasiada profundidad para poder leerla</translation>
    </message>
    <message>
        <source>The formula nests parentheses and 'not' more than %1 deep</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>La fórmula anida paréntesis y 'not' a más de %1 niveles</translation>
    </message>
    <message>
        <source>Expected ')'</source>
        <translation>Se esperaba ')'</translation>
    </message>
    <message>
        <source>Expected a field in braces, such as {ScoreSummary.Average}</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>Se esperaba un campo entre llaves, como {ScoreSummary.Average}</translation>
    </message>
    <message>
        <source>This report has no field {%1}</source>
        <translation>Este informe no tiene el campo {%1}</translation>
    </message>
    <message>
        <source>Expected 'to' in the range</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>Se esperaba 'to' en el intervalo</translation>
    </message>
    <message>
        <source>Expected ')' after the range</source>
        <translation>Se esperaba ')' después del intervalo</translation>
    </message>
    <message>
        <source>Expected a comparison (=, &lt;&gt;, &lt;, &lt;=, &gt;, &gt;=) or 'in'</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>Se esperaba una comparación (=, &lt;&gt;, &lt;, &lt;=, &gt;, &gt;=) o 'in'</translation>
    </message>
    <message>
        <source>'%1' is not a number</source>
        <translation>'%1' no es un número</translation>
    </message>
    <message>
        <source>Expected '(' after Date</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>Se esperaba '(' después de Date</translation>
    </message>
    <message>
        <source>Date takes a year, a month and a day</source>
        <extracomment>Date is the formula language's own word and stays as it is.</extracomment>
        <translation>Date recibe un año, un mes y un día</translation>
    </message>
    <message>
        <source>Expected ')' to close Date</source>
        <extracomment>Date is the formula language's own word and stays as it is.</extracomment>
        <translation>Se esperaba ')' para cerrar Date</translation>
    </message>
    <message>
        <source>This date does not exist</source>
        <translation>Esta fecha no existe</translation>
    </message>
    <message>
        <source>{%1} holds no dates</source>
        <translation>{%1} no contiene fechas</translation>
    </message>
    <message>
        <source>Expected a number, a text in quotes or Date(year, month, day)</source>
        <extracomment>Date is the formula language's own word and stays as it is; year, month and day may be translated.</extracomment>
        <translation>Se esperaba un número, un texto entre comillas o Date(año, mes, día)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <extracomment>A selection formula's error (%1), then where it stands in the formula.</extracomment>
        <translation>%1 (en el carácter %2)</translation>
    </message>
</context>
<context>
    <name>GradeForm</name>
    <message>
        <source>Nothing was pasted: scores are pasted from a cell of an assignment's column. Choose the cell of the first student and assignment of the block.</source>
        <translation>No se ha pegado nada: las puntuaciones se pegan desde una celda de la columna de una actividad. Elija la celda del primer alumno y la primera actividad del bloque.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the block has %1 rows and %2 columns, but from %3 on %4 there are only %5 students and %6 assignments.</source>
        <extracomment>%3 is the student and %4 the assignment of the cell the block was pasted in</extracomment>
        <translation>No se ha pegado nada: el bloque tiene %1 filas y %2 columnas, pero a partir de %3 en %4 solo hay %5 alumnos y %6 actividades.</translation>
    </message>
    <message>
        <source>Nothing was pasted: "%1" (row %2 of the block, for %3 on %4) is not a number. Scores are numbers, "%5" for excused, or empty.</source>
        <extracomment>%3 is the student, %4 the assignment; %5 is what is typed for excused ("EX")</extracomment>
        <translation>No se ha pegado nada: "%1" (fila %2 del bloque, para %3 en %4) no es un número. Las puntuaciones son números, "%5" para exento, o vacías.</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Scores</source>
        <translation>
            <numerusform>Pegar %n puntuación</numerusform>
            <numerusform>Pegar %n puntuaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>The scores could not be stored: </source>
        <translation>No se han podido guardar las puntuaciones: </translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historial...</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 names the step, as "Add Class" or "Score 85 for Doe, Jane — Quiz 1"</extracomment>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 names the step, as "Add Class" or "Score 85 for Doe, Jane — Quiz 1"</extracomment>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>Clear Grade for %1</source>
        <extracomment>Grade = the grade the teacher types for the student</extracomment>
        <translation>Borrar calificación de %1</translation>
    </message>
    <message>
        <source>Grade %1 for %2</source>
        <translation>Calificación %1 de %2</translation>
    </message>
    <message>
        <source>Clear Score for %1 — %2</source>
        <translation>Borrar puntuación de %1 — %2</translation>
    </message>
    <message>
        <source>Score %1 for %2 — %3</source>
        <extracomment>%1 is the score typed, %2 the student, %3 the assignment</extracomment>
        <translation>Puntuación %1 de %2 — %3</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>%1 could not be done: %2</source>
        <extracomment>%1 is the command, as "Undo Add Class"; %2 says why</extracomment>
        <translation>No se ha podido realizar "%1": %2</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Hojas de cálculo</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>Choose a class first, with Classes &gt; Select Class or Classes &gt; Add Class.</source>
        <translation>Elija primero un curso, con Cursos &gt; Seleccionar curso o Cursos &gt; Añadir curso.</translation>
    </message>
    <message>
        <source>Some scores have comments shown to the students. Write those comments in the file too, a column for each assignment? Private notes are never written.</source>
        <translation>Algunas puntuaciones tienen comentarios visibles para los alumnos. ¿Escribir también esos comentarios en el archivo, en una columna por cada actividad? Las notas privadas nunca se escriben.</translation>
    </message>
    <message>
        <source>The grade sheet could not be saved to %1.</source>
        <translation>No se ha podido guardar la hoja de calificaciones en %1.</translation>
    </message>
    <message>
        <source>The class list %1 was not imported. </source>
        <translation>No se ha importado la lista de alumnos %1. </translation>
    </message>
    <message>
        <source>At %1 MB the file is too large to be a class list (at most %2 MB).</source>
        <translation>Con %1 MB, el archivo es demasiado grande para ser una lista de alumnos (como máximo %2 MB).</translation>
    </message>
    <message>
        <source>Row %1 of the list is %2 %3 with the ID %4, but in this file the ID %4 belongs to %5.

Yes adds %2 %3 as a new student; No puts %5 in the class.</source>
        <extracomment>%2 %3 are the first and last name; Yes and No are the buttons of the question</extracomment>
        <translation>La fila %1 de la lista es %2 %3 con el ID %4, pero en este archivo el ID %4 pertenece a %5.

Sí añade a %2 %3 como alumno nuevo; No incluye a %5 en el curso.</translation>
    </message>
    <message>
        <source>Current tallyroll already has a student named %1 %2. Do you want to add another?</source>
        <extracomment>%1 %2 are the first and last name</extracomment>
        <translation>El cuaderno de calificaciones actual ya tiene un alumno llamado %1 %2. ¿Desea añadir otro?</translation>
    </message>
    <message>
        <source>importing a class list</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as "before importing a class list"</extracomment>
        <translation>importar una lista de alumnos</translation>
    </message>
    <message>
        <source>Import Class List</source>
        <translation>Importar lista de alumnos</translation>
    </message>
    <message>
        <source>The class has no assignment to import scores for. Add one first, with Assignments &gt; Add Assignment.</source>
        <translation>El curso no tiene ninguna actividad para la que importar puntuaciones. Añada una primero, con Actividades &gt; Añadir actividad.</translation>
    </message>
    <message>
        <source>The scores of %1 were not imported. </source>
        <translation>No se han importado las puntuaciones de %1. </translation>
    </message>
    <message>
        <source>At %1 MB the file is too large to be a list of scores (at most %2 MB).</source>
        <translation>Con %1 MB, el archivo es demasiado grande para ser una lista de puntuaciones (como máximo %2 MB).</translation>
    </message>
    <message>
        <source>importing scores</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as "before importing scores"</extracomment>
        <translation>importar puntuaciones</translation>
    </message>
    <message>
        <source>Import Scores</source>
        <translation>Importar puntuaciones</translation>
    </message>
    <message>
        <source>Grades</source>
        <extracomment>The grade sheet: a class's scores, averages and grades</extracomment>
        <translation>Calificaciones</translation>
    </message>
    <message>
        <source>No class shown</source>
        <translation>Ningún curso mostrado</translation>
    </message>
    <message>
        <source>No class is shown. Choose one of the grade book's classes, or add a new class.</source>
        <translation>No se muestra ningún curso. Elija uno de los cursos del cuaderno de calificaciones o añada un curso nuevo.</translation>
    </message>
    <message>
        <source>Select Class...</source>
        <translation>Seleccionar curso...</translation>
    </message>
    <message>
        <source>Add Class...</source>
        <translation>Añadir curso...</translation>
    </message>
    <message>
        <source>Class Information</source>
        <translation>Información del curso</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The class's name</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Term</source>
        <extracomment>Term = school term: the part of the year the class runs</extracomment>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Use Weights</source>
        <translation>Usar pesos</translation>
    </message>
    <message>
        <source>Assignment Information</source>
        <translation>Información de la actividad</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Max Points:</source>
        <translation>Punt. máxima:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <extracomment>Weight = how much the assignment counts in the average</extracomment>
        <translation>Peso:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>How the class did</source>
        <translation>Resultados del curso</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Never drop</source>
        <extracomment>Drop = leave the lowest scores out of the average; this assignment's score never is</extracomment>
        <translation>No descartar nunca</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>E&amp;ncrypt Grade Book...</source>
        <translation>&amp;Cifrar cuaderno de calificaciones...</translation>
    </message>
    <message>
        <source>&amp;Decrypt Grade Book...</source>
        <translation>&amp;Descifrar cuaderno de calificaciones...</translation>
    </message>
    <message>
        <source>Close </source>
        <extracomment>File menu: closes the grade book</extracomment>
        <translation>Cerrar </translation>
    </message>
    <message>
        <source>&amp;Export Grade Sheet to CSV...</source>
        <translation>&amp;Exportar hoja de calificaciones a CSV...</translation>
    </message>
    <message>
        <source>Export Grade Sheet to &amp;Spreadsheet (.xlsx)...</source>
        <translation>Exportar hoja de calificaciones a ho&amp;ja de cálculo (.xlsx)...</translation>
    </message>
    <message>
        <source>Dates and &amp;Points Rows in CSV</source>
        <translation>Filas de fechas y &amp;puntos en CSV</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>Borrar &amp;historial...</translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation>Copias de seg&amp;uridad...</translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>&amp;Restaurar desde copia de seguridad...</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>Ancho de columna</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>Student Reports</source>
        <translation>Informes de alumnos</translation>
    </message>
    <message>
        <source>Assignment Reports</source>
        <translation>Informes de actividades</translation>
    </message>
    <message>
        <source>Class Reports</source>
        <translation>Informes de curso</translation>
    </message>
    <message>
        <source>Add Custom Report</source>
        <translation>Añadir informe personalizado</translation>
    </message>
    <message>
        <source>&amp;Classes</source>
        <translation>&amp;Cursos</translation>
    </message>
    <message>
        <source>Add Class</source>
        <translation>Añadir curso</translation>
    </message>
    <message>
        <source>New Term from This Class...</source>
        <extracomment>Term = school term: the part of the year a class runs</extracomment>
        <translation>Nuevo trimestre a partir de este curso...</translation>
    </message>
    <message>
        <source>Select Class</source>
        <translation>Seleccionar curso</translation>
    </message>
    <message>
        <source>Change Class Roster</source>
        <translation>Cambiar lista de alumnos del curso</translation>
    </message>
    <message>
        <source>Delete Class</source>
        <translation>Eliminar curso</translation>
    </message>
    <message>
        <source>Categories...</source>
        <translation>Categorías...</translation>
    </message>
    <message>
        <source>Grading Scale...</source>
        <translation>Escala de calificación...</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>A&amp;lumnos</translation>
    </message>
    <message>
        <source>Delete Student</source>
        <translation>Eliminar alumno</translation>
    </message>
    <message>
        <source>View Information</source>
        <translation>Ver información</translation>
    </message>
    <message>
        <source>&amp;Import Class List from CSV...</source>
        <translation>&amp;Importar lista de alumnos desde CSV...</translation>
    </message>
    <message>
        <source>&amp;Assignments</source>
        <translation>Ac&amp;tividades</translation>
    </message>
    <message>
        <source>Add Assignment</source>
        <translation>Añadir actividad</translation>
    </message>
    <message>
        <source>Delete Assigment</source>
        <translation>Eliminar actividad</translation>
    </message>
    <message>
        <source>Import &amp;Scores from CSV...</source>
        <translation>Importar p&amp;untuaciones desde CSV...</translation>
    </message>
    <message>
        <source>E&amp;xcused (not counted)</source>
        <translation>E&amp;xento (no cuenta)</translation>
    </message>
    <message>
        <source>&amp;Late</source>
        <extracomment>Late = the work was handed in late: a mark on the score</extracomment>
        <translation>Con &amp;retraso</translation>
    </message>
    <message>
        <source>Co&amp;mment...</source>
        <translation>Co&amp;mentario...</translation>
    </message>
    <message>
        <source>&amp;Give Zero to Missing Scores...</source>
        <translation>&amp;Poner cero a lo no entregado...</translation>
    </message>
    <message>
        <source>Give &amp;Zero to All Missing Scores...</source>
        <translation>Poner &amp;cero a todo lo no entregado...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>Hide Class Information</source>
        <translation>Ocultar información del curso</translation>
    </message>
    <message>
        <source>Show Class Information</source>
        <translation>Mostrar información del curso</translation>
    </message>
    <message>
        <source>Hide Assignment Information</source>
        <translation>Ocultar información de la actividad</translation>
    </message>
    <message>
        <source>Show Assignment Information</source>
        <translation>Mostrar información de la actividad</translation>
    </message>
    <message>
        <source>Average</source>
        <extracomment>Column heading: the student's average, a percentage</extracomment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Grade</source>
        <extracomment>Column heading: the grade the teacher gives, typed in by hand</extracomment>
        <translation>Calificación</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>Column heading: the letter grade the class's grading scale gives the average</extracomment>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Excused (not counted)</source>
        <translation>Exento (no cuenta)</translation>
    </message>
    <message>
        <source>%1 points</source>
        <extracomment>The points an excused score holds, which do not count</extracomment>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <source>late</source>
        <extracomment>A mark on the score: the work was handed in late</extracomment>
        <translation>con retraso</translation>
    </message>
    <message>
        <source>dropped</source>
        <extracomment>A mark on the score: the class's categories leave it out of the average</extracomment>
        <translation>descartada</translation>
    </message>
    <message>
        <source>comment: %1</source>
        <translation>comentario: %1</translation>
    </message>
    <message>
        <source>private note: %1</source>
        <translation>nota privada: %1</translation>
    </message>
    <message>
        <source>Choose the cell of a student's score first.</source>
        <translation>Elija primero la celda de la puntuación de un alumno.</translation>
    </message>
    <message>
        <source>Comment on %1 — %2</source>
        <extracomment>A step to undo: %1 is the student, %2 the assignment</extracomment>
        <translation>Comentario sobre %1 — %2</translation>
    </message>
    <message>
        <source>The comment was not stored: </source>
        <translation>No se ha guardado el comentario: </translation>
    </message>
    <message>
        <source>excused</source>
        <translation>exento</translation>
    </message>
    <message>
        <source>%1, typed over the scale's %2</source>
        <extracomment>%1 is the grade typed, %2 the letter the grading scale gives the average</extracomment>
        <translation>%1, escrita sobre %2 de la escala</translation>
    </message>
    <message>
        <source>Choose a score cell of a student and an assignment first.</source>
        <translation>Elija primero una celda de puntuación de un alumno y una actividad.</translation>
    </message>
    <message>
        <source>Mark Excused</source>
        <extracomment>Steps to undo: a mark put on scores or taken off (Late = handed in late)</extracomment>
        <translation>Marcar como exento</translation>
    </message>
    <message>
        <source>Remove Excused</source>
        <translation>Quitar exento</translation>
    </message>
    <message>
        <source>Mark Late</source>
        <translation>Marcar con retraso</translation>
    </message>
    <message>
        <source>Remove Late</source>
        <translation>Quitar con retraso</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n scores)</source>
        <extracomment>%1 is a step such as "Mark Late", done to several scores at once</extracomment>
        <translation>
            <numerusform>%1 (%n puntuación)</numerusform>
            <numerusform>%1 (%n puntuaciones)</numerusform>
        </translation>
    </message>
    <message>
        <source>The mark could not be stored: </source>
        <extracomment>The mark = excused or late, on a score</extracomment>
        <translation>No se ha guardado la marca: </translation>
    </message>
    <message>
        <source>Choose a cell in the assignment's column first.</source>
        <translation>Elija primero una celda de la columna de la actividad.</translation>
    </message>
    <message>
        <source>The scores could not be read: </source>
        <translation>No se han podido leer las puntuaciones: </translation>
    </message>
    <message>
        <source>Every student on the roster has a score for %1, or is excused.</source>
        <translation>Todos los alumnos de la lista del curso tienen puntuación en %1 o están exentos.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <extracomment>The names of the students left out of the list shown</extracomment>
        <translation>
            <numerusform>… y %n más</numerusform>
            <numerusform>… y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n students are without a score for %1:

%2

Give each of them 0 points? Excused students are left alone.</source>
        <extracomment>%1 is the assignment, %2 the list of students</extracomment>
        <translation>
            <numerusform>Un alumno no tiene puntuación en %1:

%2

¿Ponerle 0 puntos? Los alumnos exentos no se tocan.</numerusform>
            <numerusform>%n alumnos no tienen puntuación en %1:

%2

¿Poner 0 puntos a cada uno? Los alumnos exentos no se tocan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Give Zero to Missing Scores for %1</source>
        <translation>Poner cero a lo no entregado en %1</translation>
    </message>
    <message>
        <source>Every student on the roster has a score for every assignment, or is excused.</source>
        <translation>Todos los alumnos de la lista del curso tienen puntuación en todas las actividades o están exentos.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more students</source>
        <translation>
            <numerusform>… y %n alumno más</numerusform>
            <numerusform>… y %n alumnos más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n scores are missing in %1:

%2

Give each of them 0 points? Excused scores are left alone.</source>
        <extracomment>%1 is the class, %2 the list of students with the assignments they have no score for</extracomment>
        <translation>
            <numerusform>Falta una puntuación en %1:

%2

¿Ponerle 0 puntos? Las puntuaciones exentas no se tocan.</numerusform>
            <numerusform>Faltan %n puntuaciones en %1:

%2

¿Poner 0 puntos a cada una? Las puntuaciones exentas no se tocan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Give Zero to All Missing Scores for %1</source>
        <translation>Poner cero a todo lo no entregado en %1</translation>
    </message>
    <message>
        <source>The zeros could not be stored: </source>
        <translation>No se han podido guardar los ceros: </translation>
    </message>
    <message>
        <source>Scored %1 of %2, %3 excused</source>
        <extracomment>How many students of the roster have a score for the assignment (and how many are excused)</extracomment>
        <translation>Con puntuación %1 de %2, %3 exentos</translation>
    </message>
    <message>
        <source>Scored %1 of %2</source>
        <translation>Con puntuación %1 de %2</translation>
    </message>
    <message>
        <source>Mean %1    Median %2    Lowest %3    Highest %4</source>
        <translation>Media %1    Mediana %2    Mínima %3    Máxima %4</translation>
    </message>
    <message>
        <source>Enter new column width</source>
        <translation>Introduzca el nuevo ancho de columna</translation>
    </message>
    <message>
        <source>The term of the new class %1. It starts with the students of this class and without assignments:</source>
        <extracomment>Term = school term: the part of the year a class runs</extracomment>
        <translation>El trimestre del nuevo curso %1. Empieza con los alumnos de este curso y sin actividades:</translation>
    </message>
    <message>
        <source>New Term from This Class</source>
        <translation>Nuevo trimestre a partir de este curso</translation>
    </message>
    <message>
        <source>Please enter the term of the new class.</source>
        <translation>Introduzca el trimestre del nuevo curso.</translation>
    </message>
    <message>
        <source>New Term %1 of %2</source>
        <extracomment>A step to undo: the class for a new term (%1) made from the class %2</extracomment>
        <translation>Nuevo trimestre %1 de %2</translation>
    </message>
    <message>
        <source>The class was not added: </source>
        <translation>No se ha añadido el curso: </translation>
    </message>
    <message>
        <source>Are you sure you want to delete the class %1</source>
        <translation>¿Seguro que desea eliminar el curso %1?</translation>
    </message>
    <message>
        <source>deleting class %1</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as "before deleting class Chemistry"</extracomment>
        <translation>eliminar el curso %1</translation>
    </message>
    <message>
        <source>Delete Class %1</source>
        <translation>Eliminar curso %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the student %1 %2</source>
        <extracomment>%1 is the student's first name, %2 the last name</extracomment>
        <translation>¿Seguro que desea eliminar al alumno %1 %2?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the assignment %1</source>
        <translation>¿Seguro que desea eliminar la actividad %1?</translation>
    </message>
    <message>
        <source>deleting assignment %1</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as "before deleting assignment Quiz 1"</extracomment>
        <translation>eliminar la actividad %1</translation>
    </message>
    <message>
        <source>Delete Assignment %1</source>
        <translation>Eliminar actividad %1</translation>
    </message>
    <message>
        <source>The assignment could not be deleted: </source>
        <translation>No se ha podido eliminar la actividad: </translation>
    </message>
    <message>
        <source>Not stored</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>Not stored yet</source>
        <translation>Aún no guardado</translation>
    </message>
    <message>
        <source>Store Them</source>
        <extracomment>Them = the values typed while the file took no changes</extracomment>
        <translation>Guardarlos</translation>
    </message>
    <message>
        <source>Forget Them</source>
        <extracomment>Them = the values typed while the file took no changes</extracomment>
        <translation>Olvidarlos</translation>
    </message>
    <message>
        <source>another program is using %1</source>
        <extracomment>Follows "The file takes no changes: "; %1 is the file's name</extracomment>
        <translation>otro programa está usando %1</translation>
    </message>
    <message>
        <source>the disk that holds %1 is full</source>
        <extracomment>Follows "The file takes no changes: "; %1 is the file's name</extracomment>
        <translation>el disco que contiene %1 está lleno</translation>
    </message>
    <message>
        <source>%1 was moved or deleted while it was open</source>
        <extracomment>Follows "The file takes no changes: "; %1 is the file's name</extracomment>
        <translation>%1 se movió o se eliminó mientras estaba abierto</translation>
    </message>
    <message>
        <source>the folder that holds %1 cannot be written in</source>
        <extracomment>Follows "The file takes no changes: "; %1 is the file's name</extracomment>
        <translation>no se puede escribir en la carpeta que contiene %1</translation>
    </message>
    <message>
        <source>The file takes no changes: %1.</source>
        <extracomment>%1 says why, as "another program is using Biology.TLR"</extracomment>
        <translation>El archivo no acepta cambios: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n values typed are not stored, marked in the grid.</source>
        <translation>
            <numerusform>%n valor escrito no se ha guardado; está marcado en la cuadrícula.</numerusform>
            <numerusform>%n valores escritos no se han guardado; están marcados en la cuadrícula.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file takes changes again. %n values typed while it did not are not stored, marked in the grid.</source>
        <translation>
            <numerusform>El archivo vuelve a aceptar cambios. %n valor escrito mientras no los aceptaba no se ha guardado; está marcado en la cuadrícula.</numerusform>
            <numerusform>El archivo vuelve a aceptar cambios. %n valores escritos mientras no los aceptaba no se han guardado; están marcados en la cuadrícula.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Store %n Values</source>
        <translation>
            <numerusform>Guardar %n valor</numerusform>
            <numerusform>Guardar %n valores</numerusform>
        </translation>
    </message>
    <message>
        <source>The values could not be stored: </source>
        <translation>No se han podido guardar los valores: </translation>
    </message>
    <message>
        <source>Change the class name of %1</source>
        <translation>Cambiar el nombre del curso %1</translation>
    </message>
    <message>
        <source>The class name could not be stored: </source>
        <translation>No se ha podido guardar el nombre del curso: </translation>
    </message>
    <message>
        <source>Class name must be at least 1 character.</source>
        <translation>El nombre del curso debe tener al menos 1 carácter.</translation>
    </message>
    <message>
        <source>Change the term of %1</source>
        <extracomment>Term = school term: the part of the year the class runs; %1 is the class</extracomment>
        <translation>Cambiar el trimestre de %1</translation>
    </message>
    <message>
        <source>The term could not be stored: </source>
        <extracomment>Term = school term: the part of the year the class runs</extracomment>
        <translation>No se ha podido guardar el trimestre: </translation>
    </message>
    <message>
        <source>Change the notes of %1</source>
        <translation>Cambiar las observaciones de %1</translation>
    </message>
    <message>
        <source>The notes could not be stored: </source>
        <translation>No se han podido guardar las observaciones: </translation>
    </message>
    <message>
        <source>Stop Using Weights</source>
        <translation>Dejar de usar pesos</translation>
    </message>
    <message>
        <source>The choice of weights could not be stored: </source>
        <translation>No se ha podido guardar el uso de pesos: </translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The assignment is in no category</extracomment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Change the Category of %1</source>
        <translation>Cambiar la categoría de %1</translation>
    </message>
    <message>
        <source>The category could not be stored: </source>
        <translation>No se ha podido guardar la categoría: </translation>
    </message>
    <message>
        <source>Change the description of %1</source>
        <translation>Cambiar la descripción de %1</translation>
    </message>
    <message>
        <source>Change the maximum points of %1</source>
        <translation>Cambiar la puntuación máxima de %1</translation>
    </message>
    <message>
        <source>Change the weight of %1</source>
        <translation>Cambiar el peso de %1</translation>
    </message>
    <message>
        <source>Change the date of %1</source>
        <translation>Cambiar la fecha de %1</translation>
    </message>
    <message>
        <source>The assignment could not be stored: </source>
        <translation>No se ha podido guardar la actividad: </translation>
    </message>
    <message>
        <source>Please enter a valid number for the maximum number of points.</source>
        <translation>Introduzca un número válido para la puntuación máxima.</translation>
    </message>
    <message>
        <source>Please enter a valid number for the weight.</source>
        <translation>Introduzca un número válido para el peso.</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Introduzca una fecha válida.</translation>
    </message>
    <message>
        <source>The grade could not be stored: </source>
        <translation>No se ha podido guardar la calificación: </translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Introduzca un número.</translation>
    </message>
    <message>
        <source>The score could not be stored: </source>
        <translation>No se ha podido guardar la puntuación: </translation>
    </message>
    <message>
        <source>Not stored: another program is using the file</source>
        <translation>No guardado: otro programa está usando el archivo</translation>
    </message>
    <message>
        <source>Not stored: the disk is full</source>
        <translation>No guardado: el disco está lleno</translation>
    </message>
    <message>
        <source>Not stored: the file was moved or deleted while it was open</source>
        <translation>No guardado: el archivo se movió o se eliminó mientras estaba abierto</translation>
    </message>
    <message>
        <source>Not stored: the file's folder cannot be written in</source>
        <translation>No guardado: no se puede escribir en la carpeta del archivo</translation>
    </message>
    <message>
        <source>Not stored: the student or the assignment is no longer in the file</source>
        <translation>No guardado: el alumno o la actividad ya no están en el archivo</translation>
    </message>
    <message>
        <source>another program is using %1 at the moment. Type it again once that program is done with the file.</source>
        <extracomment>Follows "The grade could not be stored: " (or the score, the term...); %1 is the file's name</extracomment>
        <translation>otro programa está usando %1 en este momento. Vuelva a escribirlo cuando ese programa haya terminado con el archivo.</translation>
    </message>
    <message>
        <source>the disk that holds %1 is full. Make room on it and type it again.</source>
        <extracomment>Follows "The grade could not be stored: " (or the score, the term...); %1 is the file's name</extracomment>
        <translation>el disco que contiene %1 está lleno. Libere espacio en él y vuelva a escribirlo.</translation>
    </message>
    <message>
        <source>the folder that holds %1 cannot be written in: its disk may only be read, or the folder is not yours. What you type is marked until the file takes changes again.</source>
        <extracomment>Follows "The grade could not be stored: " (or the score, the term...); %1 is the file's name</extracomment>
        <translation>no se puede escribir en la carpeta que contiene %1: puede que su disco sea de solo lectura o que la carpeta no sea suya. Lo que escriba queda marcado hasta que el archivo vuelva a aceptar cambios.</translation>
    </message>
    <message>
        <source>the student or the assignment is no longer in the file (another window may have deleted it).</source>
        <extracomment>Follows "The grade could not be stored: " (or the score, the term...)</extracomment>
        <translation>el alumno o la actividad ya no están en el archivo (puede que otra ventana los haya eliminado).</translation>
    </message>
    <message>
        <source>%1 was moved or deleted while it was open, so nothing more can be stored in it. Tallyroll still holds everything stored until now.

Save it to a new file and go on working there?</source>
        <extracomment>Follows "The grade could not be stored: " (or the score, the term...); %1 is the file's name</extracomment>
        <translation>%1 se movió o se eliminó mientras estaba abierto, así que ya no se puede guardar nada más en él. Tallyroll conserva todo lo guardado hasta ahora.

¿Guardarlo en un archivo nuevo y seguir trabajando allí?</translation>
    </message>
    <message>
        <source>Below zero points</source>
        <translation>Por debajo de cero puntos</translation>
    </message>
    <message>
        <source>Above the maximum of %1</source>
        <translation>Por encima de la máxima de %1</translation>
    </message>
    <message>
        <source>%1 is more than twice the maximum of %2 points for %3 (%4). Keep it?</source>
        <extracomment>%1 is the score typed, %2 the maximum, %3 the assignment, %4 the student</extracomment>
        <translation>%1 es más del doble de la puntuación máxima de %2 puntos en %3 (%4). ¿Conservarla?</translation>
    </message>
    <message>
        <source>The averages could not be stored: </source>
        <translation>No se han podido guardar las medias: </translation>
    </message>
</context>
<context>
    <name>GradingScale</name>
    <message>
        <source>Row %1: give the grade a label.</source>
        <extracomment>A row of the grading scale: a grade's label ("B+") and the lowest percentage that earns it</extracomment>
        <translation>Fila %1: dé un nombre a la calificación.</translation>
    </message>
    <message>
        <source>Row %1: a label can have at most %2 characters.</source>
        <translation>Fila %1: un nombre puede tener como máximo %2 caracteres.</translation>
    </message>
    <message>
        <source>Row %1: "%2" is not a percentage.</source>
        <translation>Fila %1: "%2" no es un porcentaje.</translation>
    </message>
    <message>
        <source>Row %1: a lowest percentage is a number from 0 to 1000.</source>
        <translation>Fila %1: un porcentaje mínimo es un número de 0 a 1000.</translation>
    </message>
    <message>
        <source>Row %1: a lowest percentage has at most two decimals.</source>
        <translation>Fila %1: un porcentaje mínimo tiene como máximo dos decimales.</translation>
    </message>
    <message>
        <source>Row %1: the label %2 is already used in row %3.</source>
        <translation>Fila %1: el nombre %2 ya se usa en la fila %3.</translation>
    </message>
    <message>
        <source>Row %1: its lowest percentage must be below row %2's (%3 %).</source>
        <translation>Fila %1: su porcentaje mínimo debe ser inferior al de la fila %2 (%3 %).</translation>
    </message>
    <message>
        <source>The scale needs a last row at 0 %, so that every result gets a grade.</source>
        <translation>La escala necesita una última fila en 0 %, para que todo resultado obtenga una calificación.</translation>
    </message>
</context>
<context>
    <name>GradingScaleForm</name>
    <message>
        <source>Grading Scale</source>
        <translation>Escala de calificación</translation>
    </message>
    <message>
        <source>Grade</source>
        <extracomment>Column heading: the letter grade (A, B+, ...) a result earns</extracomment>
        <translation>Calificación</translation>
    </message>
    <message>
        <source>From %</source>
        <extracomment>Column heading: the lowest percentage that earns the grade</extracomment>
        <translation>Desde %</translation>
    </message>
    <message>
        <source>Grading scale</source>
        <translation>Escala de calificación</translation>
    </message>
    <message>
        <source>&amp;Start from:</source>
        <extracomment>Which scale to fill the rows from</extracomment>
        <translation>&amp;Partir de:</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>New &amp;classes start with this scale</source>
        <translation>Los &amp;cursos nuevos empiezan con esta escala</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The grade each result in the class earns: a row for each grade, with the lowest percentage that earns it, highest first, down to 0 %.</source>
        <translation>La calificación que obtiene cada resultado del curso: una fila por calificación, con el porcentaje más bajo con el que se obtiene, de la más alta a la más baja, hasta 0 %.</translation>
    </message>
    <message>
        <source>The grade each result in %1 earns: a row for each grade, with the lowest percentage that earns it, highest first, down to 0 %.</source>
        <translation>La calificación que obtiene cada resultado en %1: una fila por calificación, con el porcentaje más bajo con el que se obtiene, de la más alta a la más baja, hasta 0 %.</translation>
    </message>
    <message>
        <source>The grade sheet shows it in the Letter column; a grade typed in the Grade column stands instead. Leave every row empty for no scale.</source>
        <extracomment>Letter and Grade are the grade sheet's columns: the grade the scale gives, and one typed by the teacher</extracomment>
        <translation>La hoja de calificaciones la muestra en la columna Escala; una calificación escrita en la columna Calificación vale en su lugar. Deje todas las filas vacías para no tener escala.</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Start from no scale: every row empty</extracomment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>A common US scale: %1</source>
        <extracomment>%1 lists the scale's grades with their lowest percentages: "A 93, A- 90, B+ 87, ..."</extracomment>
        <translation>Una escala habitual en EE. UU.: %1</translation>
    </message>
    <message>
        <source>The scale of %1</source>
        <translation>La escala de %1</translation>
    </message>
    <message>
        <source>Change the Grading Scale of %1</source>
        <extracomment>Undo step: %1 is the class's name</extracomment>
        <translation>Cambiar la escala de calificación de %1</translation>
    </message>
    <message>
        <source>The grading scale was not stored: %1</source>
        <translation>No se ha guardado la escala de calificación: %1</translation>
    </message>
</context>
<context>
    <name>HelpItems</name>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Índice de la ayuda</translation>
    </message>
    <message>
        <source>Index</source>
        <comment>the help file's index of keywords</comment>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Free Custom Reports</source>
        <translation>Informes personalizados libres</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Asistencia técnica</translation>
    </message>
    <message>
        <source>Language...</source>
        <translation>Idioma...</translation>
    </message>
    <message>
        <source>About Tallyroll</source>
        <translation>Acerca de Tallyroll</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tallyroll Help</source>
        <translation>Ayuda de Tallyroll</translation>
    </message>
    <message>
        <source>Type a word to look for:</source>
        <translation>Escriba una palabra para buscar:</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Change</source>
        <extracomment>A change that can be undone, as the Edit menu names it: "Undo Change"</extracomment>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>its field %1 is missing</source>
        <extracomment>Why the file's history cannot be kept; %1 names a field of its History table</extracomment>
        <translation>falta su campo %1</translation>
    </message>
    <message>
        <source>the file has no history table</source>
        <translation>el archivo no tiene tabla de historial</translation>
    </message>
</context>
<context>
    <name>HistoryForm</name>
    <message>
        <source>History</source>
        <extracomment>The recorded changes of the grade book</extracomment>
        <translation>Historial</translation>
    </message>
    <message>
        <source>&amp;Show the changes of:</source>
        <translation>&amp;Mostrar los cambios de:</translation>
    </message>
    <message>
        <source>Show the changes of</source>
        <translation>Mostrar los cambios de</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>Column headings: when a change was made, what it changed, the value before and after it</extracomment>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Changes, newest first</source>
        <translation>Cambios, los más recientes primero</translation>
    </message>
    <message>
        <source>&amp;Restore this value</source>
        <translation>&amp;Restaurar este valor</translation>
    </message>
    <message>
        <source>Puts back the value shown under Before: what the chosen change replaced</source>
        <translation>Recupera el valor que aparece en Antes: lo que sustituyó el cambio elegido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The score of %1 for %2</source>
        <extracomment>Follows "Show the changes of:"; %1 is the student, %2 the assignment</extracomment>
        <translation>La puntuación de %1 en %2</translation>
    </message>
    <message>
        <source>The student %1</source>
        <translation>El alumno %1</translation>
    </message>
    <message>
        <source>The assignment %1</source>
        <translation>La actividad %1</translation>
    </message>
    <message>
        <source>The whole file</source>
        <translation>Todo el archivo</translation>
    </message>
    <message>
        <source>This file keeps no history (%1): only the changes made since it was opened are listed, and they are forgotten when it is closed. File &gt; Clear History... makes a new, empty history.</source>
        <extracomment>%1 says why the file keeps no history</extracomment>
        <translation>Este archivo no guarda historial (%1): solo se enumeran los cambios hechos desde que se abrió, y se olvidan al cerrarlo. Archivo &gt; Borrar historial... crea un historial nuevo y vacío.</translation>
    </message>
    <message>
        <source>The history could not be read: </source>
        <translation>No se ha podido leer el historial: </translation>
    </message>
    <message numerus="yes">
        <source>the newest %n changes</source>
        <translation>
            <numerusform>el cambio más reciente</numerusform>
            <numerusform>los %n cambios más recientes</numerusform>
        </translation>
    </message>
    <message>
        <source>no changes recorded</source>
        <translation>ningún cambio registrado</translation>
    </message>
    <message numerus="yes">
        <source>%n changes, newest first</source>
        <translation>
            <numerusform>%n cambio, el más reciente primero</numerusform>
            <numerusform>%n cambios, los más recientes primero</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2. Choose a change and Restore this value to put back what it replaced.</source>
        <extracomment>%1 is what the changes are of, as "The whole file"; %2 how many, as "12 changes, newest first"</extracomment>
        <translation>%1: %2. Elija un cambio y Restaurar este valor para recuperar lo que sustituyó.</translation>
    </message>
    <message>
        <source>Restore %1 to %2</source>
        <extracomment>A step to undo: %1 is what the change changed, %2 the value put back</extracomment>
        <translation>Restaurar %1 a %2</translation>
    </message>
    <message>
        <source>The value could not be restored: </source>
        <translation>No se ha podido restaurar el valor: </translation>
    </message>
</context>
<context>
    <name>HistoryText</name>
    <message>
        <source>excused</source>
        <extracomment>A mark on the score: left out of the average</extracomment>
        <translation>exento</translation>
    </message>
    <message>
        <source>late</source>
        <extracomment>A mark on the score: the work was handed in late</extracomment>
        <translation>con retraso</translation>
    </message>
    <message>
        <source>student %1 (deleted)</source>
        <extracomment>%1 is the number the file knew the student by</extracomment>
        <translation>alumno %1 (eliminado)</translation>
    </message>
    <message>
        <source>assignment %1 (deleted)</source>
        <translation>actividad %1 (eliminada)</translation>
    </message>
    <message>
        <source>class %1 (deleted)</source>
        <translation>curso %1 (eliminado)</translation>
    </message>
    <message>
        <source>category %1 (deleted)</source>
        <translation>categoría %1 (eliminada)</translation>
    </message>
    <message>
        <source>not on the roster</source>
        <translation>no está en la lista del curso</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>No such row: before it was added, or after it was deleted</extracomment>
        <translation>(nada)</translation>
    </message>
    <message>
        <source>no points</source>
        <translation>sin puntos</translation>
    </message>
    <message>
        <source>on the roster</source>
        <translation>en la lista del curso</translation>
    </message>
    <message>
        <source>grade %1</source>
        <extracomment>The grade the teacher typed for the student in the class</extracomment>
        <translation>calificación %1</translation>
    </message>
    <message>
        <source>ID %1</source>
        <extracomment>The student's ID</extracomment>
        <translation>ID %1</translation>
    </message>
    <message>
        <source>%1 points</source>
        <extracomment>The assignment's maximum points</extracomment>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <source>weight %1</source>
        <extracomment>Weight = how much the assignment counts in the average</extracomment>
        <translation>peso %1</translation>
    </message>
    <message numerus="yes">
        <source>drop lowest %n</source>
        <extracomment>A category's rule: its lowest scores are left out of the average</extracomment>
        <translation>
            <numerusform>descartar la más baja</numerusform>
            <numerusform>descartar las %n más bajas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>keep highest %n</source>
        <extracomment>A category's rule: only its highest scores count</extracomment>
        <translation>
            <numerusform>conservar la más alta</numerusform>
            <numerusform>conservar las %n más altas</numerusform>
        </translation>
    </message>
    <message>
        <source>each assignment equal</source>
        <extracomment>How a category adds up: each assignment counts the same, or by its points</extracomment>
        <translation>cada actividad por igual</translation>
    </message>
    <message>
        <source>by points</source>
        <translation>por puntos</translation>
    </message>
    <message>
        <source>place %1</source>
        <extracomment>The category's place in the class's list of categories</extracomment>
        <translation>posición %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The assignment is in no category</extracomment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>never dropped</source>
        <extracomment>Drop = leave the lowest scores out of the average; this assignment's never is</extracomment>
        <translation>no se descarta nunca</translation>
    </message>
    <message>
        <source>shown to the student</source>
        <translation>visible para el alumno</translation>
    </message>
    <message>
        <source>private</source>
        <extracomment>A comment kept as a private note, not shown to the student</extracomment>
        <translation>privado</translation>
    </message>
    <message>
        <source>weighted</source>
        <extracomment>Whether the class uses weights for its assignments</extracomment>
        <translation>con pesos</translation>
    </message>
    <message>
        <source>not weighted</source>
        <translation>sin pesos</translation>
    </message>
    <message>
        <source>Score of %1 for %2</source>
        <extracomment>%1 is the student, %2 the assignment</extracomment>
        <translation>Puntuación de %1 en %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>The student %1 on the roster of the class %2</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Student %1, %2</source>
        <extracomment>%1 is the last name, %2 the first name</extracomment>
        <translation>Alumno %1, %2</translation>
    </message>
    <message>
        <source>Assignment %1 of %2</source>
        <extracomment>%1 is the assignment, %2 the class</extracomment>
        <translation>Actividad %1 de %2</translation>
    </message>
    <message>
        <source>Category %1 of %2</source>
        <extracomment>%1 is the category, %2 the class</extracomment>
        <translation>Categoría %1 de %2</translation>
    </message>
    <message>
        <source>Category of %1</source>
        <translation>Categoría de %1</translation>
    </message>
    <message>
        <source>Other of %1</source>
        <extracomment>Other = the class's category of the assignments in none of its categories; %1 is the class</extracomment>
        <translation>Otras de %1</translation>
    </message>
    <message>
        <source>E-mail address of %1</source>
        <translation>Dirección de correo electrónico de %1</translation>
    </message>
    <message>
        <source>Comment on %1 for %2</source>
        <extracomment>A teacher's comment on a score: %1 is the student, %2 the assignment</extracomment>
        <translation>Comentario sobre %1 en %2</translation>
    </message>
    <message>
        <source>Grading scale of %1</source>
        <translation>Escala de calificación de %1</translation>
    </message>
    <message>
        <source>Grading scale of new classes</source>
        <translation>Escala de calificación de los cursos nuevos</translation>
    </message>
    <message>
        <source>Class %1</source>
        <extracomment>%1 is the class's name</extracomment>
        <translation>Curso %1</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ImportScoresForm</name>
    <message>
        <source>stored: excused</source>
        <extracomment>What happens to the row's score: it is stored, marked excused</extracomment>
        <translation>guardada: exenta</translation>
    </message>
    <message>
        <source>stored: above the maximum of %1</source>
        <translation>guardada: por encima de la máxima de %1</translation>
    </message>
    <message>
        <source>stored</source>
        <translation>guardada</translation>
    </message>
    <message>
        <source>not stored: no student of the class</source>
        <translation>no guardada: ningún alumno del curso</translation>
    </message>
    <message>
        <source>not stored: %1</source>
        <extracomment>%1 says why, as "two students of the class have this name"</extracomment>
        <translation>no guardada: %1</translation>
    </message>
    <message>
        <source>not stored: not a number</source>
        <translation>no guardada: no es un número</translation>
    </message>
    <message>
        <source>no score: left as it is</source>
        <extracomment>The row has no score: the student's score in the grade book stays as it is</extracomment>
        <translation>sin puntuación: se deja como está</translation>
    </message>
    <message>
        <source>Import Scores</source>
        <translation>Importar puntuaciones</translation>
    </message>
    <message>
        <source>Row</source>
        <extracomment>Column headings: the row of the file, and the name and ID it gives</extracomment>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading: the score the row of the file gives</extracomment>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Student</source>
        <extracomment>Column headings: the student of the class the row is, and what becomes of its score</extracomment>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Qué ocurrirá</translation>
    </message>
    <message>
        <source>Rows of the file</source>
        <translation>Filas del archivo</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Scores from column</source>
        <translation>Puntuaciones de la columna</translation>
    </message>
    <message>
        <source>&amp;Assignment:</source>
        <translation>&amp;Actividad:</translation>
    </message>
    <message>
        <source>Scores from &amp;column:</source>
        <translation>Puntuaciones de la &amp;columna:</translation>
    </message>
    <message numerus="yes">
        <source>%n scores for %1 from the column "%2"</source>
        <extracomment>%1 is the assignment, %2 the heading of the file's column</extracomment>
        <translation>
            <numerusform>%n puntuación para %1 de la columna "%2"</numerusform>
            <numerusform>%n puntuaciones para %1 de la columna "%2"</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 above the maximum)</source>
        <extracomment>%1 is "3 scores for Quiz 1 from the column "Points"", %2 how many of them are above the maximum</extracomment>
        <translation>%1 (%2 por encima de la máxima)</translation>
    </message>
    <message>
        <source>%1; not stored: %2 not in the class, %3, %4 not a number; %5 without a score.</source>
        <extracomment>%1 is "3 scores for Quiz 1 from the column "Points"" (what is stored); %3 is "2 conflicts"</extracomment>
        <translation>%1; no guardadas: %2 fuera del curso, %3, %4 que no son números; %5 sin puntuación.</translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n conflicto</numerusform>
            <numerusform>%n conflictos</numerusform>
        </translation>
    </message>
    <message>
        <source>Read as a table separated by %1, in %2.</source>
        <extracomment>%1 is what separates the fields, as "commas"; %2 the file's encoding</extracomment>
        <translation>Leído como una tabla separada por %1, en %2.</translation>
    </message>
    <message numerus="yes">
        <source>Passed over: %n rows that are not students.</source>
        <translation>
            <numerusform>Omitida: %n fila que no es un alumno.</numerusform>
            <numerusform>Omitidas: %n filas que no son alumnos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStudentsForm</name>
    <message>
        <source>Import Students</source>
        <translation>Importar alumnos</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Column heading: a tick box for each student, ticked to import the student</extracomment>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>ID</source>
        <extracomment>Column heading: the student's ID</extracomment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>In this file</source>
        <extracomment>Column heading: what this grade book file already knows of the student</extracomment>
        <translation>En este archivo</translation>
    </message>
    <message>
        <source>Students to import</source>
        <translation>Alumnos que importar</translation>
    </message>
    <message>
        <source>ID %1 is %2 in this file: not the same name</source>
        <extracomment>%1 is the student's ID, %2 the name of the student with that ID in this file</extracomment>
        <translation>El ID %1 es de %2 en este archivo: no es el mismo nombre</translation>
    </message>
    <message>
        <source>already in the class</source>
        <translation>ya está en el curso</translation>
    </message>
    <message>
        <source>already in the file</source>
        <translation>ya está en el archivo</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A student new to this file</extracomment>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>Import %1 %2</source>
        <extracomment>%1 is the first name, %2 the last name</extracomment>
        <translation>Importar %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n students for %1: %2 new to this file, %3 already in it, %4 already in the class.</source>
        <extracomment>%1 is the class</extracomment>
        <translation>
            <numerusform>%n alumno para %1: %2 nuevos en este archivo, %3 ya en él, %4 ya en el curso.</numerusform>
            <numerusform>%n alumnos para %1: %2 nuevos en este archivo, %3 ya en él, %4 ya en el curso.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows give an ID that belongs to a student of another name in this file: shown unticked.</source>
        <translation>
            <numerusform>%n fila da un ID que pertenece a un alumno con otro nombre en este archivo: se muestra desmarcada.</numerusform>
            <numerusform>%n filas dan un ID que pertenece a un alumno con otro nombre en este archivo: se muestran desmarcadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>You will be asked about each student already in the file.</source>
        <translation>Se le preguntará por cada alumno que ya esté en el archivo.</translation>
    </message>
    <message>
        <source>Read as a class list, separated by %1, in %2.</source>
        <extracomment>%1 is what separates the fields, as "commas"; %2 the file's encoding</extracomment>
        <translation>Leído como lista de alumnos, separada por %1, en %2.</translation>
    </message>
    <message>
        <source>Read as a %1 export, separated by %2, in %3.</source>
        <extracomment>%1 is the program the list comes from, as "Moodle"; %2 what separates the fields, as "commas"; %3 the file's encoding</extracomment>
        <translation>Leído como exportación de %1, separada por %2, en %3.</translation>
    </message>
    <message>
        <source>The file is not UTF-8: check that names with accents look right.</source>
        <translation>El archivo no está en UTF-8: compruebe que los nombres con acentos se ven bien.</translation>
    </message>
    <message numerus="yes">
        <source>%n empty rows</source>
        <translation>
            <numerusform>%n fila vacía</numerusform>
            <numerusform>%n filas vacías</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed over, not students: %1.</source>
        <extracomment>%1 lists the rows passed over</extracomment>
        <translation>Omitidas, no son alumnos: %1.</translation>
    </message>
    <message>
        <source>Not e-mail addresses, so left out (the students come without one): %1.</source>
        <translation>No son direcciones de correo electrónico, así que se dejan fuera (los alumnos entran sin dirección): %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows named a student listed before, and were taken as one.</source>
        <translation>
            <numerusform>%n fila nombraba a un alumno ya enumerado antes y se ha tomado como uno solo.</numerusform>
            <numerusform>%n filas nombraban a un alumno ya enumerado antes y se han tomado como uno solo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguageForm</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Language of Tallyroll:</source>
        <translation>&amp;Idioma de Tallyroll:</translation>
    </message>
    <message>
        <source>Tallyroll speaks the language chosen from its next start. Numbers and dates keep following the system's settings, whatever the language.</source>
        <translation>Tallyroll habla el idioma elegido desde su próximo inicio. Los números y las fechas siguen la configuración del sistema, sea cual sea el idioma.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>System default (%1)</source>
        <extracomment>The first choice of the language list: the language the desktop is set to, named in brackets</extracomment>
        <translation>Predeterminado del sistema (%1)</translation>
    </message>
    <message>
        <source>The language could not be kept: the settings file %1 cannot be written.</source>
        <translation>No se ha podido guardar el idioma: no se puede escribir el archivo de configuración %1.</translation>
    </message>
    <message>
        <source>Tallyroll will speak %1 from its next start.</source>
        <translation>Tallyroll hablará %1 desde su próximo inicio.</translation>
    </message>
</context>
<context>
    <name>ListNames</name>
    <message>
        <source>%1 (no ID)</source>
        <extracomment>A student's name in a list, where another student has the same name but this one has no ID</extracomment>
        <translation>%1 (sin ID)</translation>
    </message>
    <message>
        <source>A class named %1 without a term is already in the file. Add another one of the same name and term?</source>
        <translation>Ya hay en el archivo un curso llamado %1 sin trimestre. ¿Añadir otro con el mismo nombre y trimestre?</translation>
    </message>
    <message>
        <source>A class named %1 for the term %2 is already in the file. Add another one of the same name and term?</source>
        <extracomment>%2 is the school term the class runs in ("Fall 2026")</extracomment>
        <translation>Ya hay en el archivo un curso llamado %1 del trimestre %2. ¿Añadir otro con el mismo nombre y trimestre?</translation>
    </message>
</context>
<context>
    <name>MDITallyroll</name>
    <message>
        <source>%1 was not encrypted: %2</source>
        <translation>%1 no se ha cifrado: %2</translation>
    </message>
    <message>
        <source>%1 was not decrypted: %2</source>
        <translation>%1 no se ha descifrado: %2</translation>
    </message>
    <message>
        <source>%1 was not encrypted: an encrypted grade book needs a password. Give it one with File &gt; Change Password.</source>
        <extracomment>File &gt; Change Password names the menu and its item</extracomment>
        <translation>%1 no se ha cifrado: un cuaderno de calificaciones cifrado necesita una contraseña. Asígnele una con Archivo &gt; Cambiar contraseña.</translation>
    </message>
    <message>
        <source>Encrypt %1 with its password?

From now on the file and its backups open only with the password. A forgotten password cannot be recovered by anyone, not even by the makers of Tallyroll: keep it where you keep your other important passwords.</source>
        <translation>¿Cifrar %1 con su contraseña?

A partir de ahora, el archivo y sus copias de seguridad solo se abren con la contraseña. Nadie puede recuperar una contraseña olvidada, ni siquiera los creadores de Tallyroll: guárdela donde guarda sus otras contraseñas importantes.</translation>
    </message>
    <message>
        <source>Decrypt %1?

Anyone who has the file, or a backup made from now on, can then read every student's scores without the password.</source>
        <translation>¿Descifrar %1?

Cualquiera que tenga el archivo, o una copia de seguridad hecha a partir de ahora, podrá leer entonces las puntuaciones de todos los alumnos sin la contraseña.</translation>
    </message>
    <message>
        <source>%1 was not encrypted: a backup of it could not be made first.</source>
        <translation>%1 no se ha cifrado: antes no se ha podido hacer una copia de seguridad.</translation>
    </message>
    <message>
        <source>%1 was not decrypted: a backup of it could not be made first.</source>
        <translation>%1 no se ha descifrado: antes no se ha podido hacer una copia de seguridad.</translation>
    </message>
    <message>
        <source>%1 is no longer encrypted. Its backups made while it was encrypted still open only with its password.</source>
        <translation>%1 ya no está cifrado. Sus copias de seguridad hechas mientras estaba cifrado siguen abriéndose solo con su contraseña.</translation>
    </message>
    <message>
        <source>%1 is encrypted: it opens only with its password, and so do its backups.</source>
        <translation>%1 está cifrado: solo se abre con su contraseña, y lo mismo ocurre con sus copias de seguridad.</translation>
    </message>
    <message numerus="yes">
        <source>%n backups made before could not be encrypted and can still be read without the password:</source>
        <translation>
            <numerusform>Una copia de seguridad hecha antes no se ha podido cifrar y todavía se puede leer sin la contraseña:</numerusform>
            <numerusform>%n copias de seguridad hechas antes no se han podido cifrar y todavía se pueden leer sin la contraseña:</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation>Copias de seg&amp;uridad...</translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>&amp;Restaurar desde copia de seguridad...</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>Borrar &amp;historial...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>%1 is open in another Tallyroll window: %2. It cannot be replaced while it is in use: close it there first, or choose another name.</source>
        <translation>%1 está abierto en otra ventana de Tallyroll: %2. No se puede sustituir mientras está en uso: ciérrelo allí primero o elija otro nombre.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to overwrite it?</source>
        <translation>%1 ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>The file %1 could not be deleted, so it was not overwritten.</source>
        <translation>No se ha podido eliminar el archivo %1, así que no se ha sobrescrito.</translation>
    </message>
    <message numerus="yes">
        <source>Tallyroll keeps %n backups of %1, the newest made %2. Look at them to restore one?</source>
        <translation>
            <numerusform>Tallyroll conserva una copia de seguridad de %1, hecha el %2. ¿Verla para restaurarla?</numerusform>
            <numerusform>Tallyroll conserva %n copias de seguridad de %1; la más reciente es del %2. ¿Verlas para restaurar una?</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the history of %1? Every change recorded in the file is removed, and what was done until now can no longer be undone. Scores and classes stay as they are.</source>
        <translation>¿Borrar el historial de %1? Se elimina todo cambio registrado en el archivo, y lo hecho hasta ahora ya no se podrá deshacer. Las puntuaciones y los cursos quedan como están.</translation>
    </message>
    <message>
        <source>The history could not be cleared:</source>
        <translation>No se ha podido borrar el historial:</translation>
    </message>
    <message>
        <source>The history was cleared, but it cannot be kept: %1</source>
        <translation>Se ha borrado el historial, pero no se puede conservar: %1</translation>
    </message>
    <message>
        <source>The backup was not restored: %1 as it is now could not be copied first.</source>
        <translation>No se ha restaurado la copia de seguridad: antes no se ha podido copiar %1 tal como está ahora.</translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation>No se ha restaurado la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>%1 was restored, but the password was not its password. Try again?</source>
        <translation>Se ha restaurado %1, pero la contraseña no era la suya. ¿Volver a intentarlo?</translation>
    </message>
    <message>
        <source>%1 already exists. Choose a new name for the copy.</source>
        <translation>%1 ya existe. Elija un nombre nuevo para la copia.</translation>
    </message>
    <message>
        <source>The backup could not be copied to %1.</source>
        <translation>No se ha podido copiar la copia de seguridad en %1.</translation>
    </message>
    <message>
        <source>it is open in another Tallyroll window: %1.</source>
        <extracomment>completes "The grade book could not be saved to &lt;file&gt;: "</extracomment>
        <translation>está abierto en otra ventana de Tallyroll: %1.</translation>
    </message>
    <message>
        <source>the file there could not be replaced.</source>
        <extracomment>completes "The grade book could not be saved to &lt;file&gt;: "</extracomment>
        <translation>no se ha podido sustituir el archivo que había.</translation>
    </message>
    <message>
        <source>The grade book could not be saved to %1: %2</source>
        <translation>No se ha podido guardar el cuaderno de calificaciones en %1: %2</translation>
    </message>
    <message>
        <source>%1 was moved or deleted while it was open. Tallyroll still holds everything stored in it.

Save it to a new file before it is closed?</source>
        <translation>%1 se movió o se eliminó mientras estaba abierto. Tallyroll sigue teniendo todo lo guardado en él.

¿Guardarlo en un archivo nuevo antes de cerrarlo?</translation>
    </message>
    <message>
        <source>The file %1 no longer exists. It is taken off the list of recent files.</source>
        <translation>El archivo %1 ya no existe. Se quita de la lista de archivos recientes.</translation>
    </message>
    <message>
        <source>The sample grade book could not be made in %1: %2</source>
        <translation>No se ha podido crear el cuaderno de ejemplo en %1: %2</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>The assignment is no longer in the class.</source>
        <translation>La actividad ya no está en el curso.</translation>
    </message>
    <message>
        <source>The student is no longer on the class's roster.</source>
        <translation>El alumno ya no está en la lista de alumnos del curso.</translation>
    </message>
</context>
<context>
    <name>NewAssignment</name>
    <message>
        <source>New Assignment</source>
        <translation>Nueva actividad</translation>
    </message>
    <message>
        <source>Enter a description of the assignment, the maximum possible points, and the date of the assignment.</source>
        <translation>Introduzca una descripción de la actividad, la puntuación máxima posible y la fecha de la actividad.</translation>
    </message>
    <message>
        <source>Description: (Required)</source>
        <translation>Descripción: (obligatoria)</translation>
    </message>
    <message>
        <source>Maximum Points: (Required)</source>
        <extracomment>The most points a score on the assignment can have</extracomment>
        <translation>Puntuación máxima: (obligatoria)</translation>
    </message>
    <message>
        <source>Date: (Required)</source>
        <translation>Fecha: (obligatoria)</translation>
    </message>
    <message>
        <source>for example %1</source>
        <extracomment>Shown in the empty date box; %1 is today's date</extracomment>
        <translation>por ejemplo, %1</translation>
    </message>
    <message>
        <source>Weight: (Optional)</source>
        <extracomment>The assignment's weight in the class's average</extracomment>
        <translation>Peso: (opcional)</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The assignment goes in no category</extracomment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation>Introduzca una descripción</translation>
    </message>
    <message>
        <source>Please enter a valid number for the maximum number of points.</source>
        <translation>Introduzca un número válido para la puntuación máxima.</translation>
    </message>
    <message>
        <source>Please enter a valid date</source>
        <translation>Introduzca una fecha válida</translation>
    </message>
    <message>
        <source>Please enter a valid number for the weight.</source>
        <translation>Introduzca un número válido para el peso.</translation>
    </message>
    <message>
        <source>The assignment was not added.</source>
        <translation>No se ha añadido la actividad.</translation>
    </message>
    <message>
        <source>Not used</source>
        <extracomment>In the weight box of a class that does not use weights</extracomment>
        <translation>No se usa</translation>
    </message>
    <message>
        <source>Not used: the class does not use weights</source>
        <translation>No se usa: el curso no usa pesos</translation>
    </message>
</context>
<context>
    <name>NewClassForm</name>
    <message>
        <source>Add a Class</source>
        <translation>Añadir un curso</translation>
    </message>
    <message>
        <source>Enter the name of the class. </source>
        <translation>Introduzca el nombre del curso. </translation>
    </message>
    <message>
        <source>Enter the term.</source>
        <extracomment>Term = the school term or year the class runs in, such as "Fall 2026"</extracomment>
        <translation>Introduzca el trimestre.</translation>
    </message>
    <message>
        <source>Use weights</source>
        <extracomment>The class's assignments count in its average by the weights given to them</extracomment>
        <translation>Usar pesos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Please enter the class name</source>
        <translation>Introduzca el nombre del curso</translation>
    </message>
    <message>
        <source>The class was not added.</source>
        <translation>No se ha añadido el curso.</translation>
    </message>
</context>
<context>
    <name>NewTerm</name>
    <message>
        <source>The class is no longer in the file.</source>
        <translation>El curso ya no está en el archivo.</translation>
    </message>
</context>
<context>
    <name>PerStudent</name>
    <message>
        <source>The report of %1, %2 could not be saved to %3.</source>
        <extracomment>%1 is the student's last name, %2 the first name, %3 the file</extracomment>
        <translation>No se ha podido guardar el informe de %1, %2 en %3.</translation>
    </message>
</context>
<context>
    <name>Picker</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>%1, %2: %3 of %4, %5</source>
        <extracomment>A plotted point: the assignment, its date, the points scored of the maximum points, the percentage</extracomment>
        <translation>%1, %2: %3 de %4, %5</translation>
    </message>
    <message>
        <source>%1, %2: %3 of %4</source>
        <extracomment>A plotted point of extra credit (0 maximum points): the assignment, its date, the points scored</extracomment>
        <translation>%1, %2: %3 de %4</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Anterior</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Siguiente &gt;</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportar PDF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No printer is set up; the report can be saved as PDF.</source>
        <translation>No hay ninguna impresora configurada; el informe se puede guardar como PDF.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The report could not be printed: %1.</source>
        <translation>No se ha podido imprimir el informe: %1.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1: %2.</source>
        <translation>No se ha podido imprimir el informe en %1: %2.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Archivos PDF</translation>
    </message>
    <message>
        <source>The report could not be saved to %1.</source>
        <translation>No se ha podido guardar el informe en %1.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Prints on %1 paper, at %2% of its size so that nothing is cut.</source>
        <extracomment>%1 is the paper's name (A4, Letter), %2 a percentage</extracomment>
        <translation>Se imprime en papel %1, al %2 % de su tamaño para que no se corte nada.</translation>
    </message>
    <message>
        <source>Prints on %1 paper.</source>
        <extracomment>%1 is the paper's name (A4, Letter)</extracomment>
        <translation>Se imprime en papel %1.</translation>
    </message>
    <message>
        <source>there is no such page in the report</source>
        <extracomment>completes "The report could not be printed: "</extracomment>
        <translation>el informe no tiene esa página</translation>
    </message>
    <message>
        <source>the printer did not take the job</source>
        <extracomment>completes "The report could not be printed: "</extracomment>
        <translation>la impresora no ha aceptado el trabajo</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <extracomment>completes "The report could not be printed: "; %1 is the file</extracomment>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>the printer stopped taking pages</source>
        <extracomment>completes "The report could not be printed: "</extracomment>
        <translation>la impresora ha dejado de aceptar páginas</translation>
    </message>
</context>
<context>
    <name>QtUi</name>
    <message>
        <source>&amp;Keep</source>
        <extracomment>Keep = leave the change just made as it is</extracomment>
        <translation>&amp;Conservar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Undo = take the change just made back</extracomment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Assignment Scores by Student ID</source>
        <translation>Puntuaciones de las actividades por ID de alumno</translation>
    </message>
    <message>
        <source>{Date:date}, out of {MaximumPoints}</source>
        <translation>{Date:date}, sobre {MaximumPoints}</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>{count(CountedScore)} scores</source>
        <translation>{count(CountedScore)} puntuaciones</translation>
    </message>
    <message>
        <source>mean {mean(CountedScore):0.0}</source>
        <translation>media {mean(CountedScore):0.0}</translation>
    </message>
    <message>
        <source>EX</source>
        <translation>EX</translation>
    </message>
    <message>
        <source>late</source>
        <translation>con retraso</translation>
    </message>
    <message>
        <source>{title} - printed {today}</source>
        <translation>{title} - impreso el {today}</translation>
    </message>
    <message>
        <source>Page {page} of {pages}</source>
        <translation>Página {page} de {pages}</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>Actividades</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Max. points</source>
        <translation>Punt. máxima</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>{count(AssignmentID)} assignments, {sum(MaximumPoints)} points in all</source>
        <translation>{count(AssignmentID)} actividades, {sum(MaximumPoints)} puntos en total</translation>
    </message>
    <message>
        <source>No assignments</source>
        <translation>Sin actividades</translation>
    </message>
    <message>
        <source>Assignment Scores by Student Name</source>
        <translation>Puntuaciones de las actividades por nombre de alumno</translation>
    </message>
    <message>
        <source>Assignment Statistics</source>
        <translation>Estadísticas de las actividades</translation>
    </message>
    <message>
        <source>Out of</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Assignment Statistics in Percent</source>
        <translation>Estadísticas de las actividades en porcentaje</translation>
    </message>
    <message>
        <source>Std. dev.</source>
        <translation>Desv. típ.</translation>
    </message>
    <message>
        <source>Grades and Averages</source>
        <translation>Calificaciones y medias</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Calificación</translation>
    </message>
    <message>
        <source>{count(StudentID)} students</source>
        <translation>{count(StudentID)} alumnos</translation>
    </message>
    <message>
        <source>Class mean {mean(Average):percent}</source>
        <translation>Media del curso {mean(Average):percent}</translation>
    </message>
    <message>
        <source>Grades and Averages by Student ID</source>
        <translation>Calificaciones y medias por ID de alumno</translation>
    </message>
    <message>
        <source>Data Entry Form</source>
        <translation>Hoja para anotar datos</translation>
    </message>
    <message>
        <source>Grades by Category</source>
        <translation>Calificaciones por categoría</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Alumno:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>The class has no categories: every assignment counts in one average.</source>
        <translation>El curso no tiene categorías: todas las actividades cuentan en una sola media.</translation>
    </message>
    <message>
        <source>Average {Average:percent}</source>
        <translation>Media {Average:percent}</translation>
    </message>
    <message>
        <source>Grade {GradeAndLetter}</source>
        <translation>Calificación {GradeAndLetter}</translation>
    </message>
    <message>
        <source>Page {grouppage} of {grouppages}</source>
        <translation>Página {grouppage} de {grouppages}</translation>
    </message>
    <message>
        <source>Student Scores</source>
        <translation>Puntuaciones de los alumnos</translation>
    </message>
    <message>
        <source>Student Grade Report with Scores</source>
        <translation>Informe de calificaciones del alumno con puntuaciones</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Observaciones:</translation>
    </message>
    <message>
        <source>Parent's or guardian's signature</source>
        <translation>Firma del padre, la madre o el tutor</translation>
    </message>
    <message>
        <source>Average {Average:percent}   Grade {GradeAndLetter}</source>
        <translation>Media {Average:percent}   Calificación {GradeAndLetter}</translation>
    </message>
    <message>
        <source>weight {CategoryWeight} ({CategoryShare:percent}) {CategoryRule}</source>
        <translation>peso {CategoryWeight} ({CategoryShare:percent}) {CategoryRule}</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>sin entregar</translation>
    </message>
    <message>
        <source>dropped</source>
        <translation>descartada</translation>
    </message>
    <message>
        <source>Student Grade Report</source>
        <translation>Informe de calificaciones del alumno</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Curso</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>out of {MaximumPoints}</source>
        <translation>sobre {MaximumPoints}</translation>
    </message>
</context>
<context>
    <name>ReportCatalog</name>
    <message>
        <source>Student grade report</source>
        <translation>Informe de calificaciones del alumno</translation>
    </message>
    <message>
        <source>Student grade report including student notes and parent's signature space</source>
        <translation>Informe de calificaciones del alumno con observaciones y espacio para la firma de la familia</translation>
    </message>
    <message>
        <source>Student grade report including assignment scores</source>
        <translation>Informe de calificaciones del alumno con las puntuaciones de las actividades</translation>
    </message>
    <message>
        <source>Student grade report including assignment scores, student notes, and parent's signature space</source>
        <translation>Informe de calificaciones del alumno con las puntuaciones de las actividades, observaciones y espacio para la firma de la familia</translation>
    </message>
    <message>
        <source>Grades by category: each category's weight, rule and result, and the average</source>
        <translation>Calificaciones por categoría: peso, regla y resultado de cada categoría, y la media</translation>
    </message>
    <message>
        <source>List of assignment scores by student name</source>
        <translation>Lista de puntuaciones de las actividades por nombre de alumno</translation>
    </message>
    <message>
        <source>List of assignment scores by student ID</source>
        <translation>Lista de puntuaciones de las actividades por ID de alumno</translation>
    </message>
    <message>
        <source>List of assignments for class</source>
        <translation>Lista de actividades del curso</translation>
    </message>
    <message>
        <source>Assignment statistics report</source>
        <translation>Informe de estadísticas de las actividades</translation>
    </message>
    <message>
        <source>Assignment statistics report including percentages</source>
        <translation>Informe de estadísticas de las actividades con porcentajes</translation>
    </message>
    <message>
        <source>List of student grades and averages for class</source>
        <translation>Lista de calificaciones y medias de los alumnos del curso</translation>
    </message>
    <message>
        <source>List of student grades and averages listed by student ID</source>
        <translation>Lista de calificaciones y medias de los alumnos por ID de alumno</translation>
    </message>
    <message>
        <source>Data entry form - list of student names with a blank grid</source>
        <translation>Hoja para anotar datos: lista de nombres de alumnos con una cuadrícula en blanco</translation>
    </message>
    <message>
        <source>Tallyroll style report of student scores</source>
        <translation>Informe de puntuaciones de los alumnos al estilo Tallyroll</translation>
    </message>
    <message>
        <source>Assignment statistics with the median: count, mean, median, lowest and highest, excused scores left out</source>
        <translation>Estadísticas de las actividades con la mediana: número, media, mediana, mínima y máxima, sin las puntuaciones exentas</translation>
    </message>
</context>
<context>
    <name>ReportDefinition</name>
    <message>
        <source>the file does not start with &lt;report&gt;</source>
        <extracomment>An error in a report definition file. &lt;report&gt; is the file's own word and stays as it is.</extracomment>
        <translation>el archivo no empieza por &lt;report&gt;</translation>
    </message>
    <message>
        <source>source must be ScoreSummary, ClassSummary or NoQuery</source>
        <extracomment>source, ScoreSummary, ClassSummary and NoQuery are the report file's own words and stay as they are.</extracomment>
        <translation>source debe ser ScoreSummary, ClassSummary o NoQuery</translation>
    </message>
    <message>
        <source>only ScoreSummary can list missing scores</source>
        <extracomment>ScoreSummary is the report file's own word and stays as it is.</extracomment>
        <translation>solo ScoreSummary puede enumerar las puntuaciones que faltan</translation>
    </message>
    <message>
        <source>a sort needs a field</source>
        <extracomment>An error in a report definition file: a &lt;sort&gt; element without its field="..." attribute.</extracomment>
        <translation>cada sort necesita un atributo field</translation>
    </message>
    <message>
        <source>a group needs a field</source>
        <extracomment>An error in a report definition file: a &lt;group&gt; element without its field="..." attribute.</extracomment>
        <translation>cada group necesita un atributo field</translation>
    </message>
    <message>
        <source>&lt;%1&gt; cannot stand in a group</source>
        <extracomment>%1 is an element name of the report file, such as detail.</extracomment>
        <translation>&lt;%1&gt; no puede estar dentro de un grupo</translation>
    </message>
    <message>
        <source>a report has at most four group levels</source>
        <translation>un informe tiene como máximo cuatro niveles de grupo</translation>
    </message>
    <message>
        <source>unknown part &lt;%1&gt;</source>
        <extracomment>%1 is an element name found in the report file.</extracomment>
        <translation>parte desconocida &lt;%1&gt;</translation>
    </message>
    <message>
        <source>%1="%2" is not a number</source>
        <extracomment>%1 is the report file's attribute name, %2 its value as written.</extracomment>
        <translation>%1="%2" no es un número</translation>
    </message>
    <message>
        <source>%1="%2" must be a number from %3 to %4</source>
        <extracomment>%1 is the report file's attribute name, %2 its value as written.</extracomment>
        <translation>%1="%2" debe ser un número de %3 a %4</translation>
    </message>
    <message>
        <source>a text of %1 characters is longer than any page can show (at most %2)</source>
        <translation>un texto de %1 caracteres es más largo de lo que puede mostrar cualquier página (como máximo %2)</translation>
    </message>
    <message>
        <source>a crosstab needs rows, columns and value</source>
        <extracomment>crosstab, rows, columns and value are the report file's own words and stay as they are.</extracomment>
        <translation>un crosstab necesita rows, columns y value</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt;</source>
        <extracomment>%1 is an element name found in the report file.</extracomment>
        <translation>elemento desconocido &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the report file is %1 bytes long, more than any report definition needs (at most %2)</source>
        <translation>el archivo de informe ocupa %1 bytes, más de lo que necesita cualquier definición de informe (como máximo %2)</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <extracomment>Where an error stands in a report definition file, then the error (%3).</extracomment>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>the report file %1 cannot be read</source>
        <translation>no se puede leer el archivo de informe %1</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>Other</source>
        <extracomment>Printed in a report as the category of assignments that belong to no category of their class</extracomment>
        <translation>Otras</translation>
    </message>
    <message numerus="yes">
        <source>Drop lowest %n</source>
        <extracomment>A category's rule printed in a report: its %n lowest scores are left out of its result</extracomment>
        <translation>
            <numerusform>Descartar la más baja</numerusform>
            <numerusform>Descartar las %n más bajas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Keep highest %n</source>
        <extracomment>A category's rule printed in a report: only its %n highest scores count in its result</extracomment>
        <translation>
            <numerusform>Conservar la más alta</numerusform>
            <numerusform>Conservar las %n más altas</numerusform>
        </translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The value of a yes/no field printed in a report</extracomment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>The value of a yes/no field printed in a report</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>(continued)</source>
        <extracomment>After a heading printed again at the top of a page its group runs onto</extracomment>
        <translation>(continuación)</translation>
    </message>
    <message>
        <source>EX</source>
        <extracomment>EX = excused: printed in a score's cell in place of its points, which do not count</extracomment>
        <translation>EX</translation>
    </message>
    <message>
        <source>late</source>
        <extracomment>Printed in a score's cell that has no points: the score was handed in late</extracomment>
        <translation>con retraso</translation>
    </message>
    <message>
        <source>%1 late</source>
        <extracomment>Printed in a score's cell after its points (%1): the score was handed in late</extracomment>
        <translation>%1 con retraso</translation>
    </message>
    <message>
        <source>There is no room for the report's pages: %1.</source>
        <extracomment>%1 is the system's reason why the file the pages are kept in could not be made</extracomment>
        <translation>No hay espacio para las páginas del informe: %1.</translation>
    </message>
    <message>
        <source>The selection formula cannot be read: %1.</source>
        <extracomment>%1 says what is wrong in the formula and where</extracomment>
        <translation>No se puede leer la fórmula de selección: %1.</translation>
    </message>
    <message>
        <source>The report %1 cannot be used: %2.</source>
        <extracomment>%1 is the report file, %2 says where in it the error is and what it is</extracomment>
        <translation>No se puede usar el informe %1: %2.</translation>
    </message>
    <message>
        <source>The report %1 cannot be used: line %2, column %3: %4 has no field %5.</source>
        <extracomment>%4 is the report's source (ScoreSummary, ClassSummary or NoQuery), %5 the field the report file names</extracomment>
        <translation>No se puede usar el informe %1: línea %2, columna %3: %4 no tiene el campo %5.</translation>
    </message>
</context>
<context>
    <name>ReportInfo</name>
    <message>
        <source>Report Information</source>
        <translation>Datos del informe</translation>
    </message>
    <message>
        <source>Select Students</source>
        <translation>Seleccionar alumnos</translation>
    </message>
    <message>
        <source>All Students</source>
        <translation>Todos los alumnos</translation>
    </message>
    <message>
        <source>Students with class averages between</source>
        <extracomment>Followed by two boxes for percentages: "between [0] % and [60] %"</extracomment>
        <translation>Alumnos con una media del curso entre</translation>
    </message>
    <message>
        <source>Lowest class average, in percent</source>
        <translation>Media del curso más baja, en porcentaje</translation>
    </message>
    <message>
        <source>% and </source>
        <extracomment>Between the two percentage boxes: "between [0] % and [60] %"</extracomment>
        <translation>% y </translation>
    </message>
    <message>
        <source>Highest class average, in percent</source>
        <translation>Media del curso más alta, en porcentaje</translation>
    </message>
    <message>
        <source>Selected students:</source>
        <translation>Alumnos seleccionados:</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Select Classes</source>
        <translation>Seleccionar cursos</translation>
    </message>
    <message>
        <source>All classes</source>
        <translation>Todos los cursos</translation>
    </message>
    <message>
        <source>Selected classes:</source>
        <translation>Cursos seleccionados:</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Cursos</translation>
    </message>
    <message>
        <source>Select Assignments</source>
        <translation>Seleccionar actividades</translation>
    </message>
    <message>
        <source>All Assignments</source>
        <translation>Todas las actividades</translation>
    </message>
    <message>
        <source>Assignments between the dates</source>
        <extracomment>Followed by two date boxes: "between the dates [first] and [last]"</extracomment>
        <translation>Actividades entre las fechas</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Primera fecha</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>Between the two date boxes: "between the dates [first] and [last]"</extracomment>
        <translation>y</translation>
    </message>
    <message>
        <source>Last date</source>
        <translation>Última fecha</translation>
    </message>
    <message>
        <source>View Report</source>
        <translation>Ver informe</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The report copy %1 could not be deleted.</source>
        <translation>No se ha podido eliminar la copia para el informe %1.</translation>
    </message>
    <message>
        <source>The data file could not be copied for the report to %1.</source>
        <translation>No se ha podido copiar el archivo de datos para el informe en %1.</translation>
    </message>
    <message>
        <source>Please enter two valid dates for assignment selection.</source>
        <translation>Introduzca dos fechas válidas para seleccionar las actividades.</translation>
    </message>
    <message>
        <source>Save per &amp;Student...</source>
        <extracomment>A command of the report preview: saves one PDF file for each student</extracomment>
        <translation>Guardar por &amp;alumno...</translation>
    </message>
    <message>
        <source>&amp;Email to Students...</source>
        <translation>Enviar por &amp;correo a los alumnos...</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <extracomment>Ends a list of ten grades when there are more</extracomment>
        <translation>
            <numerusform>… y %n más</numerusform>
            <numerusform>… y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n grades were typed before the students' averages last changed:</source>
        <extracomment>Followed by a list of the grades, one a line</extracomment>
        <translation>
            <numerusform>Una calificación se escribió antes del último cambio de la media del alumno:</numerusform>
            <numerusform>%n calificaciones se escribieron antes del último cambio de las medias de los alumnos:</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the report cards with the grades as they are? Choose No to look at them first: the grade sheet marks each one in the corner of its cell.</source>
        <extracomment>No = the No button of this question</extracomment>
        <translation>¿Mostrar los boletines de calificaciones con las calificaciones tal como están? Elija No para revisarlas primero: la hoja de calificaciones marca cada una en la esquina de su celda.</translation>
    </message>
    <message numerus="yes">
        <source>Saving a report for each of %n students...</source>
        <translation>
            <numerusform>Guardando un informe para %n alumno...</numerusform>
            <numerusform>Guardando un informe para cada uno de los %n alumnos...</numerusform>
        </translation>
    </message>
    <message>
        <source>No report was saved.</source>
        <extracomment>Follows the sentence that says why the saving stopped</extracomment>
        <translation>No se ha guardado ningún informe.</translation>
    </message>
    <message numerus="yes">
        <source>%n reports were saved before it, each whole, in %1.</source>
        <extracomment>Follows the sentence that says why the saving stopped; each report saved before it is a whole file</extracomment>
        <translation>
            <numerusform>Antes se guardó un informe, completo, en %1.</numerusform>
            <numerusform>Antes se guardaron %n informes, cada uno completo, en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n reports were saved in %1, each whole.</source>
        <translation>
            <numerusform>Detenido: se ha guardado un informe en %1, completo.</numerusform>
            <numerusform>Detenido: se han guardado %n informes en %1, cada uno completo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports were saved in %1, one for each student.</source>
        <translation>
            <numerusform>Se ha guardado %n informe en %1, uno por cada alumno.</numerusform>
            <numerusform>Se han guardado %n informes en %1, uno por cada alumno.</numerusform>
        </translation>
    </message>
    <message>
        <source>No student of this report has an e-mail address. Give each one in the student window (Students &gt; Student Information), or import a class list with an Email column.</source>
        <extracomment>Students &gt; Student Information is the menu path, in the menus' words; Email is the column's heading</extracomment>
        <translation>Ningún alumno de este informe tiene dirección de correo electrónico. Indíquela para cada uno en la ventana del alumno (Alumnos &gt; Ver información), o importe una lista de alumnos con una columna Email.</translation>
    </message>
    <message numerus="yes">
        <source>%n students have no e-mail address and will be skipped:</source>
        <translation>
            <numerusform>Un alumno no tiene dirección de correo electrónico y se omitirá:</numerusform>
            <numerusform>%n alumnos no tienen dirección de correo electrónico y se omitirán:</numerusform>
        </translation>
    </message>
    <message>
        <source>Open the mail program for the others?</source>
        <translation>¿Abrir el programa de correo para los demás?</translation>
    </message>
    <message>
        <source>The folder for the reports to mail, %1, could not be made.</source>
        <translation>No se ha podido crear la carpeta para los informes que enviar por correo, %1.</translation>
    </message>
    <message>
        <source>Stopped before any mail was written.</source>
        <translation>Se ha detenido antes de escribir ningún correo.</translation>
    </message>
    <message>
        <source>The mail program cannot be opened: xdg-email (from xdg-utils) is not installed. The reports are saved in %1, one for each student: attach them to your mail from there.</source>
        <extracomment>xdg-email and xdg-utils are names of programs and stay as they are</extracomment>
        <translation>No se puede abrir el programa de correo: xdg-email (de xdg-utils) no está instalado. Los informes se han guardado en %1, uno por cada alumno: adjúntelos desde allí a su correo.</translation>
    </message>
    <message>
        <source>The mail program could not be opened for %1. Their reports are saved in %2: attach them to your mail from there.</source>
        <extracomment>%1 is the students' names, separated by semicolons; %2 the folder</extracomment>
        <translation>No se ha podido abrir el programa de correo para %1. Sus informes se han guardado en %2: adjúntelos desde allí a su correo.</translation>
    </message>
    <message numerus="yes">
        <source>The mail program was opened for %n students, each with their report attached. Nothing is sent until you send it there.</source>
        <translation>
            <numerusform>Se ha abierto el programa de correo para un alumno, con su informe adjunto. No se envía nada hasta que usted lo envíe desde allí.</numerusform>
            <numerusform>Se ha abierto el programa de correo para %n alumnos, cada uno con su informe adjunto. No se envía nada hasta que usted lo envíe desde allí.</numerusform>
        </translation>
    </message>
    <message>
        <source>The data file could not be opened again, so the grade sheet has been closed. Nothing typed before was lost; open the file again with File &gt; Open.</source>
        <extracomment>File &gt; Open is the menu path, in the menus' words</extracomment>
        <translation>No se ha podido volver a abrir el archivo de datos, así que se ha cerrado la hoja de calificaciones. No se ha perdido nada de lo escrito; vuelva a abrir el archivo con Archivo &gt; Abrir.</translation>
    </message>
</context>
<context>
    <name>ReportTypeForm</name>
    <message>
        <source>Report Type</source>
        <translation>Tipo de informe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The report folder %1 no longer holds Tallyroll's reports. The reports installed with Tallyroll, in %2, are used from now on.</source>
        <translation>La carpeta de informes %1 ya no contiene los informes de Tallyroll. A partir de ahora se usan los informes instalados con Tallyroll, en %2.</translation>
    </message>
    <message>
        <source>Can't find %1. Please locate the report file.</source>
        <translation>No se encuentra %1. Localice el archivo de informe.</translation>
    </message>
    <message>
        <source>Report Files</source>
        <translation>Archivos de informe</translation>
    </message>
</context>
<context>
    <name>RestoreForm</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurar desde copia de seguridad</translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation>Copias de &amp;seguridad, las más recientes primero:</translation>
    </message>
    <message>
        <source>Made</source>
        <comment>backups column: when the copy was made</comment>
        <translation>Creada</translation>
    </message>
    <message>
        <source>Where</source>
        <comment>backups column: where the copy is</comment>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Why</source>
        <comment>backups column: why the copy was made</comment>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Classes</source>
        <comment>backups column: how many</comment>
        <translation>Cursos</translation>
    </message>
    <message>
        <source>Students</source>
        <comment>backups column: how many</comment>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Scores</source>
        <comment>backups column: how many</comment>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Last score / note</source>
        <comment>backups column: the date of the latest score</comment>
        <translation>Última puntuación / nota</translation>
    </message>
    <message>
        <source>Backups, newest first:</source>
        <translation>Copias de seguridad, las más recientes primero:</translation>
    </message>
    <message>
        <source>A backup opens with the password the file had when the copy was made.</source>
        <translation>Una copia de seguridad se abre con la contraseña que tenía el archivo cuando se hizo la copia.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Open as a &amp;Copy...</source>
        <translation>Abrir como co&amp;pia...</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <translation>&amp;Otro archivo...</translation>
    </message>
    <message>
        <source>Open a Copy from a &amp;Folder...</source>
        <translation>Abrir una copia desde una &amp;carpeta...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No grade book has been opened here yet, so there are no backups of one to list. Other File lists the backups of a data file; Open a Copy from a Folder lists those in a folder, such as a memory stick.</source>
        <extracomment>Other File and Open a Copy from a Folder are the window's buttons</extracomment>
        <translation>Todavía no se ha abierto aquí ningún cuaderno de calificaciones, así que no hay copias de seguridad que enumerar. Otro archivo enumera las copias de seguridad de un archivo de datos; Abrir una copia desde una carpeta enumera las de una carpeta, como una memoria USB.</translation>
    </message>
    <message>
        <source>There is no backup of %1 yet. Tallyroll makes one when the file is opened or closed (at most once an hour) and before a step that changes much; they are kept in %2. Copies from elsewhere (a memory stick) are opened with Open a Copy from a Folder.</source>
        <extracomment>Open a Copy from a Folder is one of the window's buttons</extracomment>
        <translation>Todavía no hay ninguna copia de seguridad de %1. Tallyroll hace una al abrir o cerrar el archivo (como máximo una vez por hora) y antes de cada paso que cambia mucho; se guardan en %2. Las copias de otros lugares (una memoria USB) se abren con Abrir una copia desde una carpeta.</translation>
    </message>
    <message>
        <source>There is no backup of %1 yet. Tallyroll makes one when the file is opened or closed (at most once an hour) and before a step that changes much; they are kept in %2 and in %3. Copies from elsewhere (a memory stick) are opened with Open a Copy from a Folder.</source>
        <extracomment>Open a Copy from a Folder is one of the window's buttons</extracomment>
        <translation>Todavía no hay ninguna copia de seguridad de %1. Tallyroll hace una al abrir o cerrar el archivo (como máximo una vez por hora) y antes de cada paso que cambia mucho; se guardan en %2 y en %3. Las copias de otros lugares (una memoria USB) se abren con Abrir una copia desde una carpeta.</translation>
    </message>
    <message>
        <source>The backups of %1, kept in %2. Restore puts the chosen one in the file's place (the file as it is now is kept as a backup first); Open as a Copy opens it under a new name.</source>
        <extracomment>Restore and Open as a Copy are the window's buttons</extracomment>
        <translation>Las copias de seguridad de %1, guardadas en %2. Restaurar pone la elegida en el lugar del archivo (antes, el archivo tal como está ahora se guarda como copia de seguridad); Abrir como copia la abre con un nombre nuevo.</translation>
    </message>
    <message>
        <source>The backups of %1, kept in %2 and in %3. Restore puts the chosen one in the file's place (the file as it is now is kept as a backup first); Open as a Copy opens it under a new name.</source>
        <extracomment>Restore and Open as a Copy are the window's buttons</extracomment>
        <translation>Las copias de seguridad de %1, guardadas en %2 y en %3. Restaurar pone la elegida en el lugar del archivo (antes, el archivo tal como está ahora se guarda como copia de seguridad); Abrir como copia la abre con un nombre nuevo.</translation>
    </message>
    <message>
        <source>There are no backups in %1.</source>
        <translation>No hay copias de seguridad en %1.</translation>
    </message>
    <message>
        <source>The backups in %1. Open as a Copy opens one under a new name; a backup of %2 can also be restored in its place.</source>
        <extracomment>Open as a Copy is one of the window's buttons</extracomment>
        <translation>Las copias de seguridad de %1. Abrir como copia abre una con un nombre nuevo; una copia de seguridad de %2 también se puede restaurar en su lugar.</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>este equipo</translation>
    </message>
    <message>
        <source>second folder: %1</source>
        <translation>segunda carpeta: %1</translation>
    </message>
    <message>
        <source>Encrypted: opens with its password</source>
        <translation>Cifrada: se abre con su contraseña</translation>
    </message>
    <message>
        <source>Cannot be restored: %1</source>
        <translation>No se puede restaurar: %1</translation>
    </message>
    <message>
        <source>Put the backup of %1 in the place of %2?

The file as it is now is kept as a backup first. The backup opens with the password the file had then.</source>
        <translation>¿Poner la copia de seguridad de %1 en el lugar de %2?

Antes, el archivo tal como está ahora se guarda como copia de seguridad. La copia de seguridad se abre con la contraseña que tenía entonces el archivo.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>The class name cannot be empty or only blanks.</source>
        <translation>El nombre del curso no puede estar vacío ni contener solo espacios.</translation>
    </message>
    <message>
        <source>The class name can have at most %1 characters.</source>
        <translation>El nombre del curso puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The term can have at most %1 characters.</source>
        <extracomment>The school term the class runs in ("Fall 2026")</extracomment>
        <translation>El trimestre puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The class notes can have at most %1 characters.</source>
        <translation>Las observaciones del curso pueden tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The first name cannot be empty or only blanks.</source>
        <translation>El nombre no puede estar vacío ni contener solo espacios.</translation>
    </message>
    <message>
        <source>The first name can have at most %1 characters.</source>
        <translation>El nombre puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The last name cannot be empty or only blanks.</source>
        <translation>Los apellidos no pueden estar vacíos ni contener solo espacios.</translation>
    </message>
    <message>
        <source>The last name can have at most %1 characters.</source>
        <translation>Los apellidos pueden tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The student ID can have at most %1 characters.</source>
        <translation>El ID del alumno puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The student notes can have at most %1 characters.</source>
        <translation>Las observaciones del alumno pueden tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The description cannot be empty or only blanks.</source>
        <translation>La descripción no puede estar vacía ni contener solo espacios.</translation>
    </message>
    <message>
        <source>The description can have at most %1 characters.</source>
        <translation>La descripción puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The maximum number of points is too large a number to be stored.</source>
        <translation>La puntuación máxima es un número demasiado grande para guardarlo.</translation>
    </message>
    <message>
        <source>The weight is too large a number to be stored.</source>
        <extracomment>The weight of an assignment: how much it counts in the average</extracomment>
        <translation>El peso es un número demasiado grande para guardarlo.</translation>
    </message>
    <message>
        <source>The grade can have at most %1 characters.</source>
        <extracomment>The grade the teacher gives a student in a class ("B+")</extracomment>
        <translation>La calificación puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The score is too large a number to be stored.</source>
        <extracomment>The points a student scored on an assignment</extracomment>
        <translation>La puntuación es un número demasiado grande para guardarla.</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared %3, which cannot hold text</source>
        <translation>el campo '%1.%2' está declarado como %3, un tipo que no puede contener texto</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared without a type, which cannot hold text</source>
        <translation>el campo '%1.%2' está declarado sin tipo, por lo que no puede contener texto</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared %3, which cannot hold dates</source>
        <translation>el campo '%1.%2' está declarado como %3, un tipo que no puede contener fechas</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared without a type, which cannot hold dates</source>
        <translation>el campo '%1.%2' está declarado sin tipo, por lo que no puede contener fechas</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared %3, which cannot hold numbers</source>
        <translation>el campo '%1.%2' está declarado como %3, un tipo que no puede contener números</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared without a type, which cannot hold numbers</source>
        <translation>el campo '%1.%2' está declarado sin tipo, por lo que no puede contener números</translation>
    </message>
    <message>
        <source>the table '%1' is missing</source>
        <extracomment>Why a file is not a data file; %1 names a table of its database</extracomment>
        <translation>falta la tabla '%1'</translation>
    </message>
    <message>
        <source>the field '%1.%2' is missing</source>
        <translation>falta el campo '%1.%2'</translation>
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
        <translation>no es un número que pueda contener una puntuación.</translation>
    </message>
</context>
<context>
    <name>ScoreImport</name>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The first row must name the columns that say who each row is: "First name" and "Last name", a "Name", or an "ID".</source>
        <extracomment>The quoted words are the column headings the import reads; it knows them in English too</extracomment>
        <translation>La primera fila debe nombrar las columnas que indican quién es cada fila: "Nombre" y "Apellidos" (o "First name" y "Last name"), un "Name" o un "ID".</translation>
    </message>
    <message>
        <source>The file has no column besides the students' names and IDs to take scores from.</source>
        <translation>El archivo no tiene ninguna columna, aparte de los nombres y los ID de los alumnos, de la que tomar puntuaciones.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 has %2 fields, far more than the %n columns the first row names.</source>
        <translation>
            <numerusform>La fila %1 tiene %2 campos, muchos más que la %n columna que nombra la primera fila.</numerusform>
            <numerusform>La fila %1 tiene %2 campos, muchos más que las %n columnas que nombra la primera fila.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file names its columns but holds no students.</source>
        <translation>El archivo nombra sus columnas, pero no contiene ningún alumno.</translation>
    </message>
    <message>
        <source>the ID is %1's, the name %2's</source>
        <extracomment>Why a row of the file is not taken: its ID is one student's (%1), its name another's (%2)</extracomment>
        <translation>el ID es de %1, el nombre de %2</translation>
    </message>
    <message>
        <source>two students of the class have this ID</source>
        <translation>dos alumnos del curso tienen este ID</translation>
    </message>
    <message>
        <source>two students of the class have this name</source>
        <translation>dos alumnos del curso tienen este nombre</translation>
    </message>
    <message>
        <source>rows %1 and %2 are both %3</source>
        <extracomment>Why two rows of the file are not taken: both are the same student (%3)</extracomment>
        <translation>las filas %1 y %2 son ambas %3</translation>
    </message>
</context>
<context>
    <name>SelClassForm</name>
    <message>
        <source>Select a Class</source>
        <translation>Seleccionar un curso</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Cursos</translation>
    </message>
</context>
<context>
    <name>SelectClassesForm</name>
    <message>
        <source>Select Classes</source>
        <translation>Seleccionar cursos</translation>
    </message>
    <message>
        <source>Select up to 6 classes to plot:</source>
        <translation>Seleccione hasta 6 cursos para representar:</translation>
    </message>
    <message>
        <source>Can't select more than 6 classes</source>
        <translation>No se pueden seleccionar más de 6 cursos</translation>
    </message>
</context>
<context>
    <name>SelectOneStudentForm</name>
    <message>
        <source>Select A Student</source>
        <translation>Seleccionar un alumno</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Alumnos</translation>
    </message>
</context>
<context>
    <name>SelectStudentForm</name>
    <message>
        <source>Select Students</source>
        <translation>Seleccionar alumnos</translation>
    </message>
    <message>
        <source>Select the students for the class from the list. If a name is not listed, add it using the box at the bottom of this form.</source>
        <translation>Seleccione en la lista los alumnos del curso. Si un nombre no aparece en la lista, añádalo con los cuadros de la parte inferior de esta ventana.</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <extracomment>Which students the list shows: all of them, or those of one class</extracomment>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Add a name to the list</source>
        <translation>Añadir un nombre a la lista</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Student ID (optional)</source>
        <extracomment>The school's number for the student</extracomment>
        <translation>ID del alumno (opcional)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Transfer students from another tallyroll file </source>
        <extracomment>tallyroll file = a grade book file of this program</extracomment>
        <translation>Transferir alumnos desde otro archivo de Tallyroll </translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Transfer</source>
        <extracomment>Copy the other file's students into this one</extracomment>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Todos los alumnos</translation>
    </message>
    <message>
        <source>Students of %1</source>
        <translation>Alumnos de %1</translation>
    </message>
    <message>
        <source>Enter a first and last name. Then select 'Add'</source>
        <extracomment>'Add' is the caption of the button beside the name boxes</extracomment>
        <translation>Introduzca un nombre y unos apellidos. Después elija 'Añadir'</translation>
    </message>
    <message>
        <source>The student was not added.</source>
        <translation>No se ha añadido el alumno.</translation>
    </message>
    <message>
        <source>File name is the same as currrent Tallyroll file. Transfer cancelled.</source>
        <translation>El nombre del archivo es el mismo que el del archivo de Tallyroll actual. Se ha cancelado la transferencia.</translation>
    </message>
    <message>
        <source>%1 is encrypted. Enter its password to copy its students.</source>
        <translation>%1 está cifrado. Introduzca su contraseña para copiar sus alumnos.</translation>
    </message>
    <message>
        <source>Transfer Students</source>
        <translation>Transferir alumnos</translation>
    </message>
    <message>
        <source>Current tallyroll already has a student named %1 %2. Do you want to add another?</source>
        <extracomment>%1 %2 are the student's first and last name; tallyroll = the grade book file open in this program</extracomment>
        <translation>El cuaderno de calificaciones actual ya tiene un alumno llamado %1 %2. ¿Desea añadir otro?</translation>
    </message>
    <message>
        <source>The class roster could not be changed: </source>
        <extracomment>Followed by the reason</extracomment>
        <translation>No se ha podido cambiar la lista de alumnos del curso: </translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the class?</source>
        <translation>¿Seguro que desea quitar a %1 del curso?</translation>
    </message>
</context>
<context>
    <name>StaleGrades</name>
    <message>
        <source>typed when the average was %1; now %2</source>
        <extracomment>Said of a grade the teacher typed: the student's average has changed since</extracomment>
        <translation>escrita cuando la media era %1; ahora %2</translation>
    </message>
    <message>
        <source>typed before the average last changed; now %1</source>
        <translation>escrita antes del último cambio de la media; ahora %1</translation>
    </message>
</context>
<context>
    <name>StartPanel</name>
    <message>
        <source>Start</source>
        <extracomment>the start panel's name, for screen readers</extracomment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Welcome to Tallyroll</source>
        <translation>Le damos la bienvenida a Tallyroll</translation>
    </message>
    <message>
        <source>Keep a class's students, assignments and scores in a grade book file.</source>
        <translation>Guarde los alumnos, las actividades y las puntuaciones de un curso en un archivo de cuaderno de calificaciones.</translation>
    </message>
    <message>
        <source>&amp;New Grade Book...</source>
        <translation>&amp;Nuevo cuaderno de calificaciones...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Try a &amp;Sample Grade Book</source>
        <translation>Probar un cuaderno de &amp;ejemplo</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation>&amp;Primeros pasos</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>&amp;Restaurar desde copia de seguridad...</translation>
    </message>
    <message>
        <source>A school year of four classes, to look around in before you make your own</source>
        <translation>Un curso escolar de cuatro cursos, para echar un vistazo antes de crear el suyo</translation>
    </message>
    <message>
        <source>Open again:</source>
        <translation>Abrir de nuevo:</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
</context>
<context>
    <name>StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>Actividades</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The statistics could not be read: %1</source>
        <translation>No se han podido leer las estadísticas: %1</translation>
    </message>
    <message>
        <source>Statistics - %1</source>
        <extracomment>%1 is the class's name</extracomment>
        <translation>Estadísticas - %1</translation>
    </message>
    <message numerus="yes">
        <source>How %1 did on each assignment (%n students on the roster; excused scores are left out). Choose an assignment to see its percentages.</source>
        <extracomment>%1 is the class's name, %n how many students are on its roster</extracomment>
        <translation>
            <numerusform>Resultados de %1 en cada actividad (%n alumno en la lista del curso; las puntuaciones exentas quedan fuera). Elija una actividad para ver sus porcentajes.</numerusform>
            <numerusform>Resultados de %1 en cada actividad (%n alumnos en la lista del curso; las puntuaciones exentas quedan fuera). Elija una actividad para ver sus porcentajes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Assignments of %1</source>
        <translation>Actividades de %1</translation>
    </message>
    <message>
        <source>No assignments</source>
        <translation>Sin actividades</translation>
    </message>
    <message>
        <source>Students</source>
        <extracomment>The bars of a histogram: how many students are in each bin</extracomment>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Percent, in bins of 10 from the number shown</source>
        <translation>Porcentaje, en tramos de 10 desde el número indicado</translation>
    </message>
    <message>
        <source>The statistics could not be printed: %1</source>
        <translation>No se han podido imprimir las estadísticas: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsReport</name>
    <message>
        <source>Printed %1</source>
        <extracomment>Page footer: %1 is the date the statistics were printed</extracomment>
        <translation>Impreso el %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>Page footer: the page's number, then how many pages there are</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Assignment Statistics - %1</source>
        <extracomment>%1 is the class's name</extracomment>
        <translation>Estadísticas de las actividades - %1</translation>
    </message>
    <message>
        <source>The class has no assignments.</source>
        <translation>El curso no tiene actividades.</translation>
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
        <translation>Información del alumno</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>ID</source>
        <extracomment>The student's ID: the school's number for the student</extracomment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>The teacher's notes on the student</extracomment>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>name@school.org</source>
        <extracomment>An example address, shown in the empty e-mail box</extracomment>
        <translation>nombre@centro.es</translation>
    </message>
    <message>
        <source>Plot</source>
        <extracomment>The picture of the student's scores or averages over time</extracomment>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Closes the student window</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <extracomment>Shows another student in this window</extracomment>
        <translation>A&amp;lumnos</translation>
    </message>
    <message>
        <source>&amp;Plot</source>
        <extracomment>Menu title: the plot of the student's scores or averages</extracomment>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>Add/Remove Classes</source>
        <translation>Añadir/quitar cursos</translation>
    </message>
    <message>
        <source>Plot Scores</source>
        <translation>Gráfico de puntuaciones</translation>
    </message>
    <message>
        <source>Plot Cumulative Averages</source>
        <translation>Gráfico de medias acumuladas</translation>
    </message>
    <message>
        <source>&amp;Print Plot...</source>
        <translation>&amp;Imprimir gráfico...</translation>
    </message>
    <message>
        <source>Save Plot as P&amp;icture...</source>
        <translation>&amp;Guardar gráfico como imagen...</translation>
    </message>
    <message>
        <source>Average</source>
        <extracomment>The plot's vertical axis, written down its side one letter under another</extracomment>
        <translation>Media</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <extracomment>Undo step: the box typed in ("Notes"), then the student's first and last name</extracomment>
        <translation>%1 de %2 %3</translation>
    </message>
    <message>
        <source>The student could not be changed: </source>
        <extracomment>Followed by the reason</extracomment>
        <translation>No se ha podido cambiar el alumno: </translation>
    </message>
    <message>
        <source>"%1" is not an e-mail address (such as name@school.org), so it was not stored.</source>
        <translation>"%1" no es una dirección de correo electrónico (como nombre@centro.es), así que no se ha guardado.</translation>
    </message>
    <message>
        <source>E-mail of %1 %2</source>
        <extracomment>Undo step: %1 %2 are the student's first and last name</extracomment>
        <translation>Correo electrónico de %1 %2</translation>
    </message>
    <message>
        <source>The e-mail address could not be stored: </source>
        <extracomment>Followed by the reason</extracomment>
        <translation>No se ha podido guardar la dirección de correo electrónico: </translation>
    </message>
    <message>
        <source>No scores to plot.</source>
        <translation>No hay puntuaciones que representar.</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>short month</comment>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>short month</comment>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>short month</comment>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>short month</comment>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>short month</comment>
        <translation>may</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>short month</comment>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>short month</comment>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>short month</comment>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>short month</comment>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>short month</comment>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>short month</comment>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>short month</comment>
        <translation>dic</translation>
    </message>
    <message>
        <source>Grid Off</source>
        <translation>Ocultar cuadrícula</translation>
    </message>
    <message>
        <source>Grid On</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Scores of %1</source>
        <translation>Puntuaciones de %1</translation>
    </message>
    <message>
        <source>Cumulative averages of %1</source>
        <translation>Medias acumuladas de %1</translation>
    </message>
    <message>
        <source>PNG Pictures</source>
        <translation>Imágenes PNG</translation>
    </message>
    <message>
        <source>The plot could not be saved to %1.</source>
        <translation>No se ha podido guardar el gráfico en %1.</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>A score was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Una puntuación ha cambiado entretanto por otra vía (¿en otra ventana con el mismo archivo?), así que deshacer este paso sobrescribiría ese cambio.</translation>
    </message>
    <message>
        <source>A roster entry was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Una entrada de la lista de alumnos ha cambiado entretanto por otra vía (¿en otra ventana con el mismo archivo?), así que deshacer este paso sobrescribiría ese cambio.</translation>
    </message>
    <message>
        <source>A student was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Un alumno ha cambiado entretanto por otra vía (¿en otra ventana con el mismo archivo?), así que deshacer este paso sobrescribiría ese cambio.</translation>
    </message>
    <message>
        <source>An assignment was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Una actividad ha cambiado entretanto por otra vía (¿en otra ventana con el mismo archivo?), así que deshacer este paso sobrescribiría ese cambio.</translation>
    </message>
    <message>
        <source>A category was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Una categoría ha cambiado entretanto por otra vía (¿en otra ventana con el mismo archivo?), así que deshacer este paso sobrescribiría ese cambio.</translation>
    </message>
    <message>
        <source>An assignment's category was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>La categoría de una actividad ha cambiado entretanto por otra vía (¿en otra ventana con el mismo archivo?), así que deshacer este paso sobrescribiría ese cambio.</translation>
    </message>
    <message>
        <source>The weight of Other was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <extracomment>"Other" is the category of a class's uncategorised assignments</extracomment>
        <translation>El peso de Otras ha cambiado entretanto por otra vía (¿en otra ventana con el mismo archivo?), así que deshacer este paso sobrescribiría ese cambio.</translation>
    </message>
    <message>
        <source>A grading scale was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Una escala de calificación ha cambiado entretanto por otra vía (¿en otra ventana con el mismo archivo?), así que deshacer este paso sobrescribiría ese cambio.</translation>
    </message>
    <message>
        <source>The grading scale of new classes was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>La escala de calificación de los cursos nuevos ha cambiado entretanto por otra vía (¿en otra ventana con el mismo archivo?), así que deshacer este paso sobrescribiría ese cambio.</translation>
    </message>
    <message>
        <source>A comment was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Un comentario ha cambiado entretanto por otra vía (¿en otra ventana con el mismo archivo?), así que deshacer este paso sobrescribiría ese cambio.</translation>
    </message>
    <message>
        <source>An e-mail address was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Una dirección de correo electrónico ha cambiado entretanto por otra vía (¿en otra ventana con el mismo archivo?), así que deshacer este paso sobrescribiría ese cambio.</translation>
    </message>
    <message>
        <source>A class was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Un curso ha cambiado entretanto por otra vía (¿en otra ventana con el mismo archivo?), así que deshacer este paso sobrescribiría ese cambio.</translation>
    </message>
</context>
<context>
    <name>Xlsx</name>
    <message>
        <source>Grades</source>
        <extracomment>The name of the spreadsheet's sheet of grades, when the class's name gives none</extracomment>
        <translation>Calificaciones</translation>
    </message>
    <message>
        <source>Assignments</source>
        <extracomment>The name of the spreadsheet's sheet that lists the assignments</extracomment>
        <translation>Actividades</translation>
    </message>
    <message>
        <source>Assignment</source>
        <extracomment>Column headings of the sheet that lists the assignments: its name, date and maximum points</extracomment>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Maximum points</source>
        <translation>Puntuación máxima</translation>
    </message>
    <message>
        <source>late</source>
        <extracomment>A note on a score's cell: the work was handed in late</extracomment>
        <translation>con retraso</translation>
    </message>
</context>
<context>
    <name>backups::Keeper</name>
    <message>
        <source>on opening</source>
        <extracomment>Why a backup was made: when the file was opened (shown in the list of backups)</extracomment>
        <translation>al abrir</translation>
    </message>
    <message>
        <source>on closing</source>
        <translation>al cerrar</translation>
    </message>
    <message>
        <source>before %1</source>
        <extracomment>Why a backup was made; %1 is the step it was made before ("deleting class Chemistry")</extracomment>
        <translation>antes de %1</translation>
    </message>
    <message>
        <source>before a change</source>
        <translation>antes de un cambio</translation>
    </message>
    <message>
        <source>when the second folder was chosen</source>
        <translation>al elegir la segunda carpeta</translation>
    </message>
    <message>
        <source>another program kept the file busy</source>
        <translation>otro programa mantenía ocupado el archivo</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>no se puede crear %1</translation>
    </message>
    <message>
        <source>the copy could not be written to the disk</source>
        <translation>no se ha podido escribir la copia en el disco</translation>
    </message>
    <message>
        <source>the copy could not be named %1</source>
        <translation>no se ha podido dar a la copia el nombre %1</translation>
    </message>
    <message>
        <source>Tallyroll could not put its copy of %1 in the second backup folder: %2.

The copy is kept in %3 as always, and your work goes on; this is said once.</source>
        <translation>Tallyroll no ha podido poner su copia de %1 en la segunda carpeta de copias de seguridad: %2.

La copia se guarda en %3 como siempre, y su trabajo continúa; este aviso solo se muestra una vez.</translation>
    </message>
    <message>
        <source>Tallyroll could not make its automatic copy of %1 in %2: %3

Your work goes on as before; this is said once.</source>
        <translation>Tallyroll no ha podido hacer su copia automática de %1 en %2: %3

Su trabajo continúa como antes; este aviso solo se muestra una vez.</translation>
    </message>
</context>
</TS>