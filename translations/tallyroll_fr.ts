<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Tallyroll</source>
        <translation>À propos de Tallyroll</translation>
    </message>
    <message>
        <source>Version %1 for Windows 32-bit</source>
        <translation>Version %1 pour Windows 32 bits</translation>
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
        <translation>%1 est introuvable</translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation>%1 n'est pas accessible en écriture</translation>
    </message>
    <message>
        <source>%1 cannot be written to: %2</source>
        <translation>%1 n'est pas accessible en écriture : %2</translation>
    </message>
    <message>
        <source>it could not be written to the disk</source>
        <translation>elle n'a pas pu être écrite sur le disque</translation>
    </message>
    <message>
        <source>The copy could not be written beside %1: %2.</source>
        <translation>La copie n'a pas pu être écrite à côté de %1 : %2.</translation>
    </message>
    <message>
        <source>%1 could not be replaced: %2.</source>
        <translation>%1 n'a pas pu être remplacé : %2.</translation>
    </message>
    <message>
        <source>changing the password</source>
        <extracomment>why a backup was made, noted beside it and shown as "before changing the password"</extracomment>
        <translation>le changement du mot de passe</translation>
    </message>
    <message>
        <source>encrypting the file</source>
        <extracomment>why a backup was made, noted beside it and shown as "before encrypting the file"</extracomment>
        <translation>le chiffrement du fichier</translation>
    </message>
    <message>
        <source>decrypting the file</source>
        <extracomment>why a backup was made, noted beside it and shown as "before decrypting the file"</extracomment>
        <translation>le déchiffrement du fichier</translation>
    </message>
    <message>
        <source>restoring a backup</source>
        <extracomment>why a backup was made, noted beside it and shown as "before restoring a backup"</extracomment>
        <translation>la restauration d'une sauvegarde</translation>
    </message>
    <message>
        <source>before restoring a backup (it could not be opened)</source>
        <extracomment>why a backup was made, noted beside it</extracomment>
        <translation>avant la restauration d'une sauvegarde (elle n'a pas pu être ouverte)</translation>
    </message>
</context>
<context>
    <name>BackupsForm</name>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>&amp;Also copy each backup to this folder:</source>
        <translation>Copier aussi chaque sauvegarde dans ce &amp;dossier :</translation>
    </message>
    <message>
        <source>No second folder</source>
        <translation>Pas de second dossier</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Choisir...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>Choose a USB stick or a folder this computer keeps in step with another place (a school or cloud drive), so that the backups outlive a lost or broken computer. The copies go in its folder "%1"; whoever can read that folder can read them.</source>
        <translation>Choisissez une clé USB ou un dossier que cet ordinateur synchronise avec un autre emplacement (un lecteur de l'établissement ou un espace dans le cloud), pour que les sauvegardes survivent à un ordinateur perdu ou en panne. Les copies vont dans son dossier « %1 » ; quiconque peut lire ce dossier peut les lire.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tallyroll keeps copies of each data file in %1, made when the file is opened or closed (at most once an hour) and before a step that changes much.</source>
        <translation>Tallyroll conserve des copies de chaque fichier de données dans %1, faites à l'ouverture ou à la fermeture du fichier (au plus une fois par heure) et avant une étape qui modifie beaucoup de choses.</translation>
    </message>
    <message>
        <source>Backups cannot be copied there: %1.

If the folder is on a USB stick or another drive, connect it first; or choose another folder, or None.</source>
        <extracomment>None is the button that leaves the second folder out</extracomment>
        <translation>Les sauvegardes ne peuvent pas être copiées à cet endroit : %1.

Si le dossier se trouve sur une clé USB ou un autre lecteur, branchez-le d'abord ; ou choisissez un autre dossier, ou Aucun.</translation>
    </message>
    <message>
        <source>The choice could not be written to %1; it holds until Tallyroll ends.</source>
        <translation>Le choix n'a pas pu être écrit dans %1 ; il vaut jusqu'à la fermeture de Tallyroll.</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>the category chosen is no longer in the file (another window may have deleted it).</source>
        <translation>la catégorie choisie n'est plus dans le fichier (une autre fenêtre l'a peut-être supprimée).</translation>
    </message>
    <message>
        <source>A category needs a name.</source>
        <translation>Une catégorie doit avoir un nom.</translation>
    </message>
    <message>
        <source>A category name can have at most %1 characters.</source>
        <translation>Un nom de catégorie peut contenir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>A weight is a number of 0 or more.</source>
        <extracomment>The weight of a category: how much its result counts in the class's average</extracomment>
        <translation>Un coefficient est un nombre supérieur ou égal à 0.</translation>
    </message>
    <message>
        <source>Say how many scores the rule drops or keeps (1 or more).</source>
        <extracomment>A category's rule drops the lowest scores or keeps the highest ones</extracomment>
        <translation>Indiquez combien de résultats la règle écarte ou garde (1 ou plus).</translation>
    </message>
</context>
<context>
    <name>CategoriesForm</name>
    <message>
        <source>None</source>
        <extracomment>Category rule: every score of the category counts</extracomment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Drop lowest</source>
        <extracomment>Category rule: leave the lowest scores out of the category's result</extracomment>
        <translation>Écarter les moins bons</translation>
    </message>
    <message>
        <source>Keep highest</source>
        <extracomment>Category rule: only the highest scores count in the category's result</extracomment>
        <translation>Garder les meilleurs</translation>
    </message>
    <message>
        <source>By points</source>
        <extracomment>How a category adds up: the points of its scores are added, then divided by the maximum points</extracomment>
        <translation>Par points</translation>
    </message>
    <message>
        <source>Each assignment equal</source>
        <extracomment>How a category adds up: the average of its scores' percentages</extracomment>
        <translation>Chaque devoir compte autant</translation>
    </message>
    <message>
        <source>Drop lowest %1</source>
        <extracomment>%1 is how many scores are left out</extracomment>
        <translation>Écarter les moins bons (%1)</translation>
    </message>
    <message>
        <source>Keep highest %1</source>
        <extracomment>%1 is how many scores count</extracomment>
        <translation>Garder les meilleurs (%1)</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Weight</source>
        <extracomment>Column heading: the category's weight in the class's average</extracomment>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>Column heading: the category's weight as a percentage of all the weights</extracomment>
        <translation>Part</translation>
    </message>
    <message>
        <source>Rule</source>
        <extracomment>Column heading: the category's rule (none, drop lowest, keep highest)</extracomment>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Adds up</source>
        <extracomment>Column heading: how the category adds up its assignments (by points, each equal)</extracomment>
        <translation>Mode de calcul</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <extracomment>The category's weight in the class's average</extracomment>
        <translation>&amp;Coefficient :</translation>
    </message>
    <message>
        <source>&amp;Rule:</source>
        <translation>&amp;Règle :</translation>
    </message>
    <message>
        <source>How many scores</source>
        <extracomment>The box for how many scores the rule drops or keeps</extracomment>
        <translation>Nombre de résultats</translation>
    </message>
    <message>
        <source>Adds &amp;up:</source>
        <extracomment>How the category adds up its assignments</extracomment>
        <translation>Mode de ca&amp;lcul :</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Mon&amp;ter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Devoir</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Never drop</source>
        <extracomment>Column heading: the assignment's score is never left out by a category's rule</extracomment>
        <translation>Ne jamais écarter</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>Devoirs</translation>
    </message>
    <message>
        <source>Put the assignment &amp;in:</source>
        <translation>&amp;Placer le devoir dans :</translation>
    </message>
    <message>
        <source>Ne&amp;ver drop</source>
        <extracomment>The assignment's score is never left out by its category's rule</extracomment>
        <translation>Ne &amp;jamais écarter</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>How the class adds up: each category's result counts by its weight.</source>
        <translation>Calcul de la moyenne de la classe : le résultat de chaque catégorie compte selon son coefficient.</translation>
    </message>
    <message>
        <source>How %1 adds up: each category's result counts by its weight.</source>
        <translation>Calcul de la moyenne de %1 : le résultat de chaque catégorie compte selon son coefficient.</translation>
    </message>
    <message>
        <source>Put each assignment in a category below (or in the grade sheet's assignment panel); those in none count in Other.</source>
        <extracomment>Other = the assignments in no category, which count together as one more category</extracomment>
        <translation>Placez chaque devoir dans une catégorie ci-dessous (ou dans le panneau du devoir du tableau de notes) ; ceux qui n'en ont aucune comptent dans Autre.</translation>
    </message>
    <message>
        <source>Other (no category)</source>
        <extracomment>The row of the assignments in no category, which count together as one more category</extracomment>
        <translation>Autre (sans catégorie)</translation>
    </message>
    <message>
        <source>The class has no categories: its average is worked out as always. Add one to grade by categories.</source>
        <translation>La classe n'a pas de catégories : sa moyenne est calculée comme d'habitude. Ajoutez-en une pour noter par catégories.</translation>
    </message>
    <message>
        <source>Other weighs 0: the assignments in no category do not count. Put them in a category below, or give Other a weight.</source>
        <extracomment>Other = the assignments in no category, which count together as one more category</extracomment>
        <translation>Autre a le coefficient 0 : les devoirs sans catégorie ne comptent pas. Placez-les dans une catégorie ci-dessous, ou donnez un coefficient à Autre.</translation>
    </message>
    <message>
        <source>The weights add up to 100.</source>
        <translation>La somme des coefficients est égale à 100.</translation>
    </message>
    <message>
        <source>The weights add up to %1, not 100: each counts as its share of %1 (shown beside it).</source>
        <translation>La somme des coefficients est égale à %1, et non à 100 : chacun compte pour sa part de %1 (affichée à côté de lui).</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The category of an assignment in none: the assignments in no category count together</extracomment>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Change Category of %1</source>
        <extracomment>Undo step: %1 is the assignment put in another category</extracomment>
        <translation>Modifier la catégorie de %1</translation>
    </message>
    <message>
        <source>The categories were not changed: %1</source>
        <translation>Les catégories n'ont pas été modifiées : %1</translation>
    </message>
    <message>
        <source>Add Category %1</source>
        <extracomment>Undo step: %1 is the category's name</extracomment>
        <translation>Ajouter la catégorie %1</translation>
    </message>
    <message>
        <source>Change Category %1</source>
        <extracomment>Undo step: %1 is the category's name</extracomment>
        <translation>Modifier la catégorie %1</translation>
    </message>
    <message>
        <source>deleting category %1</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as "before deleting category Quizzes"</extracomment>
        <translation>la suppression de la catégorie %1</translation>
    </message>
    <message>
        <source>Delete Category %1</source>
        <extracomment>Undo step: %1 is the category's name</extracomment>
        <translation>Supprimer la catégorie %1</translation>
    </message>
    <message>
        <source>Move Category %1</source>
        <extracomment>Undo step: %1 is the category's name</extracomment>
        <translation>Déplacer la catégorie %1</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>Descen&amp;dre</translation>
    </message>
    <message>
        <source>Delete the category %1?</source>
        <extracomment>%1 is the category's name, %n how many assignments it has; Other = the assignments in no category</extracomment>
        <translation>Supprimer la catégorie %1 ?</translation>
    </message>
    <message numerus="yes">
        <source>Delete the category %1? Its %n assignments will count in Other.</source>
        <translation><numerusform>Supprimer la catégorie %1 ? Son devoir comptera dans Autre.</numerusform><numerusform>Supprimer la catégorie %1 ? Ses %n devoirs compteront dans Autre.</numerusform></translation>
    </message>
</context>
<context>
    <name>ChangePassword</name>
    <message>
        <source>Enter New Password</source>
        <translation>Saisir le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>Enter the password again to verify it</source>
        <translation>Saisissez de nouveau le mot de passe pour le vérifier</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters.</source>
        <translation>
            <numerusform>%n caractère au plus.</numerusform>
            <numerusform>%n caractères au plus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Encrypt the file</source>
        <translation>Chiffrer le fichier</translation>
    </message>
    <message>
        <source>Only the password opens an encrypted file and its backups. A forgotten password cannot be recovered.</source>
        <translation>Seul le mot de passe ouvre un fichier chiffré et ses sauvegardes. Un mot de passe oublié ne peut pas être récupéré.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Passwords did not match. Your password was not changed. Try again or cancel.</source>
        <translation>Les mots de passe ne correspondent pas. Votre mot de passe n'a pas été changé. Réessayez ou annulez.</translation>
    </message>
    <message>
        <source>The password can only use letters, digits and the signs of Western European keyboards. Your password was not changed. Try again or cancel.</source>
        <translation>Le mot de passe ne peut contenir que des lettres, des chiffres et les signes des claviers d'Europe occidentale. Votre mot de passe n'a pas été changé. Réessayez ou annulez.</translation>
    </message>
    <message>
        <source>An encrypted grade book needs a password. Your password was not changed. Try again or cancel.</source>
        <translation>Un carnet de notes chiffré a besoin d'un mot de passe. Votre mot de passe n'a pas été changé. Réessayez ou annulez.</translation>
    </message>
    <message>
        <source>The password was not changed.</source>
        <translation>Le mot de passe n'a pas été changé.</translation>
    </message>
    <message>
        <source>Password was not changed.</source>
        <translation>Le mot de passe n'a pas été changé.</translation>
    </message>
</context>
<context>
    <name>ClassCsv</name>
    <message>
        <source>Date</source>
        <extracomment>Labels the export's row of assignment dates, in its first column</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Points</source>
        <extracomment>Labels the export's row of the assignments' maximum points, in its first column</extracomment>
        <translation>Points</translation>
    </message>
    <message>
        <source>semicolons</source>
        <comment>fields separated by</comment>
        <translation>points-virgules</translation>
    </message>
    <message>
        <source>tabs</source>
        <comment>fields separated by</comment>
        <translation>tabulations</translation>
    </message>
    <message>
        <source>commas</source>
        <comment>fields separated by</comment>
        <translation>virgules</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The uncategorised assignments of a class with categories, as a column of the export</extracomment>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>ID</source>
        <extracomment>Column heading: the student's ID at school</extracomment>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>Column heading: the class, a course the teacher teaches ("Biology")</extracomment>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Term</source>
        <extracomment>Column heading: the school term the class runs in ("Fall 2026")</extracomment>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Average (%)</source>
        <extracomment>Column heading: the student's average in the class, in percent</extracomment>
        <translation>Moyenne (%)</translation>
    </message>
    <message>
        <source>Grade</source>
        <extracomment>Column heading: the grade the teacher gave the student in the class</extracomment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>Column heading: what the average earns on the class's grading scale ("B+")</extracomment>
        <translation>Mention</translation>
    </message>
    <message>
        <source>grades</source>
        <extracomment>The last word of the name a save dialog suggests for an export ("Biology Fall 2026 grades.csv")</extracomment>
        <translation>notes</translation>
    </message>
    <message>
        <source>Late</source>
        <extracomment>Column heading: the assignments the student handed in late</extracomment>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <extracomment>Column heading: the comments shown to the students on the assignment %1</extracomment>
        <translation>Commentaire : %1</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The first row must name the columns: "First name" and "Last name" (or one "Name" column written "Last, First"), and if wanted "ID" and "Notes".</source>
        <extracomment>The quoted words are the column headings the import reads; it knows them in English too</extracomment>
        <translation>La première ligne doit nommer les colonnes : « Prénom » et « Nom » (ou « First name » et « Last name », ou une seule colonne « Name » écrite « Nom, Prénom »), et si besoin « Identifiant » et « Notes ».</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 has %n fields, but the first row names %2.</source>
        <extracomment>%2 is how many columns the first row names ("3 columns")</extracomment>
        <translation>
            <numerusform>La ligne %1 a %n champ, mais la première ligne nomme %2.</numerusform>
            <numerusform>La ligne %1 a %n champs, mais la première ligne nomme %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n colonne</numerusform>
            <numerusform>%n colonnes</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <extracomment>A row of the file passed over, with its first cell or the name it gives</extracomment>
        <translation>ligne %1 (%2)</translation>
    </message>
    <message>
        <source>Row %1 has no first name.</source>
        <translation>La ligne %1 n'a pas de prénom.</translation>
    </message>
    <message>
        <source>Row %1 has no last name.</source>
        <translation>La ligne %1 n'a pas de nom.</translation>
    </message>
    <message>
        <source>Row %1: the first name "%2" is longer than the %3 characters the file holds.</source>
        <translation>Ligne %1 : le prénom « %2 » dépasse les %3 caractères que peut contenir le fichier.</translation>
    </message>
    <message>
        <source>Row %1: the last name "%2" is longer than the %3 characters the file holds.</source>
        <translation>Ligne %1 : le nom « %2 » dépasse les %3 caractères que peut contenir le fichier.</translation>
    </message>
    <message>
        <source>Row %1: the ID "%2" is longer than the %3 characters the file holds.</source>
        <translation>Ligne %1 : l'identifiant « %2 » dépasse les %3 caractères que peut contenir le fichier.</translation>
    </message>
    <message>
        <source>Row %1: the notes "%2" is longer than the %3 characters the file holds.</source>
        <translation>Ligne %1 : les remarques « %2 » dépassent les %3 caractères que peut contenir le fichier.</translation>
    </message>
    <message>
        <source>Rows %1 and %2 give the ID %3 to two students: %4 %5 and %6 %7.</source>
        <extracomment>%4 %5 and %6 %7 are the two students' first and last names</extracomment>
        <translation>Les lignes %1 et %2 donnent l'identifiant %3 à deux élèves : %4 %5 et %6 %7.</translation>
    </message>
    <message>
        <source>The file holds more than %1 students; a class list can bring at most %1 at a time.</source>
        <translation>Le fichier contient plus de %1 élèves ; une liste de classe peut en apporter au plus %1 à la fois.</translation>
    </message>
    <message>
        <source>The file names its columns but holds no students.</source>
        <translation>Le fichier nomme ses colonnes mais ne contient aucun élève.</translation>
    </message>
</context>
<context>
    <name>ClassStatistics</name>
    <message numerus="yes">
        <source>Class averages (%n students)</source>
        <extracomment>Title of the histogram of the class's averages; %n is how many students have one</extracomment>
        <translation>
            <numerusform>Moyennes de la classe (%n élève)</numerusform>
            <numerusform>Moyennes de la classe (%n élèves)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Percentages on %1 (%n scores)</source>
        <extracomment>Title of the histogram of an assignment's scores in percent; %1 is the assignment, %n how many scores count</extracomment>
        <translation>
            <numerusform>Pourcentages pour %1 (%n résultat)</numerusform>
            <numerusform>Pourcentages pour %1 (%n résultats)</numerusform>
        </translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Devoir</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Out of</source>
        <extracomment>Column heading: the assignment's maximum points</extracomment>
        <translation>Sur</translation>
    </message>
    <message>
        <source>Scored</source>
        <extracomment>Column heading: how many students on the roster have a score that counts</extracomment>
        <translation>Notés</translation>
    </message>
    <message>
        <source>Excused</source>
        <extracomment>Column heading: how many scores are excused (not counted)</extracomment>
        <translation>Dispensés</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>Column heading: the mean of the points scored</extracomment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Median</source>
        <extracomment>Column heading: the median of the points scored</extracomment>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Lowest</source>
        <extracomment>Column heading: the lowest points scored</extracomment>
        <translation>Plus bas</translation>
    </message>
    <message>
        <source>Highest</source>
        <extracomment>Column heading: the highest points scored</extracomment>
        <translation>Plus haut</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>How many on the roster scored, of how many are on it: "24 of 26"</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>On roster</source>
        <extracomment>Column heading: how many students are on the class's roster</extracomment>
        <translation>Inscrits</translation>
    </message>
</context>
<context>
    <name>CommentForm</name>
    <message>
        <source>Comment</source>
        <extracomment>A teacher's comment on one score</extracomment>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>&amp;Shown to the student (printed on the student's reports)</source>
        <translation>&amp;Visible par l'élève (imprimé sur les rapports de l'élève)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Comment on the score of %1 for %2:</source>
        <extracomment>%1 is the student, %2 the assignment</extracomment>
        <translation>&amp;Commentaire sur le résultat de %1 pour %2 :</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 caractères sur %2</translation>
    </message>
</context>
<context>
    <name>Comments</name>
    <message>
        <source>A comment can have at most %1 characters; this one has %2.</source>
        <translation>Un commentaire peut contenir au plus %1 caractères ; celui-ci en contient %2.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The file could not be read.</source>
        <translation>Le fichier n'a pas pu être lu.</translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation>Le fichier n'a pas pu être lu : %1.</translation>
    </message>
    <message>
        <source>Line %1 opens a quote that is never closed.</source>
        <translation>La ligne %1 ouvre des guillemets qui ne sont jamais fermés.</translation>
    </message>
    <message>
        <source>Line %1 has text right after a closing quote.</source>
        <translation>La ligne %1 contient du texte juste après des guillemets fermants.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as "CSV (UTF-8)".</source>
        <extracomment>"CSV (UTF-8)" is the name of the file type in the spreadsheet's Save As dialog</extracomment>
        <translation>La ligne %1 n'est pas du texte UTF-8. Enregistrez le fichier depuis le tableur au format « CSV UTF-8 ».</translation>
    </message>
    <message>
        <source>Line %1 holds a character that is not text: the file is not a CSV file.</source>
        <translation>La ligne %1 contient un caractère qui n'est pas du texte : le fichier n'est pas un fichier CSV.</translation>
    </message>
</context>
<context>
    <name>CustomRepForm</name>
    <message>
        <source>Custom Report</source>
        <translation>Rapport personnalisé</translation>
    </message>
    <message>
        <source>Enter the name of the report file </source>
        <translation>Saisissez le nom du fichier du rapport </translation>
    </message>
    <message>
        <source>Report file</source>
        <translation>Fichier du rapport</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Enter the report description </source>
        <translation>Saisissez la description du rapport </translation>
    </message>
    <message>
        <source>Report description</source>
        <translation>Description du rapport</translation>
    </message>
    <message>
        <source>Enter the report type </source>
        <extracomment>The report's type: whom or what it reports on (a student, an assignment or a class)</extracomment>
        <translation>Saisissez le type du rapport </translation>
    </message>
    <message>
        <source>Enter the report style</source>
        <extracomment>The report's style: which data the report reads</extracomment>
        <translation>Saisissez le style du rapport</translation>
    </message>
    <message>
        <source>Student</source>
        <extracomment>A report type: a report on each student</extracomment>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Assignment</source>
        <extracomment>A report type: a report on assignments</extracomment>
        <translation>Devoir</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>A report type: a report on a class (a course the teacher teaches)</extracomment>
        <translation>Classe</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Report Templates</source>
        <translation>Définitions de rapport</translation>
    </message>
    <message>
        <source>Can't find the file %1. Please enter the file name again.</source>
        <translation>Impossible de trouver le fichier %1. Veuillez saisir de nouveau le nom du fichier.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Tallyroll Files</source>
        <extracomment>The description of the data files in the dialogs that open and save them</extracomment>
        <translation>Fichiers Tallyroll</translation>
    </message>
    <message>
        <source>File must have .TLR as extension</source>
        <translation>Le fichier doit avoir l'extension .TLR</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n'existe pas.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Le fichier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>'%1' is not a Tallyroll data file: %2.</source>
        <translation>« %1 » n'est pas un fichier de données Tallyroll : %2.</translation>
    </message>
    <message>
        <source>'%1' carries a trigger that Tallyroll did not make ('%2' on table '%3'), which could change the grade book unseen. The file was not opened.</source>
        <extracomment>A trigger is a database rule that runs by itself when the file's tables are changed</extracomment>
        <translation>« %1 » contient un déclencheur que Tallyroll n'a pas créé (« %2 » sur la table « %3 »), qui pourrait modifier le carnet de notes à votre insu. Le fichier n'a pas été ouvert.</translation>
    </message>
    <message>
        <source>The averages of %1 cannot be kept up to date as scores are typed (%2).</source>
        <translation>Les moyennes de %1 ne peuvent pas être tenues à jour pendant la saisie des résultats (%2).</translation>
    </message>
    <message>
        <source>%1 was not closed properly the last time it was open, and its averages could not be checked (%2). Recalculate them once the file can be written: change a score, or switch "Use Weights" off and on again.</source>
        <extracomment>"Use Weights" is the name of the class's setting that averages its assignments by their weights</extracomment>
        <translation>%1 n'a pas été fermé correctement la dernière fois qu'il était ouvert, et ses moyennes n'ont pas pu être vérifiées (%2). Recalculez-les dès que le fichier est accessible en écriture : modifiez un résultat, ou décochez puis recochez « Utiliser les coefficients ».</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list of classes: %1 are all but the last, joined by commas; %2 is the last</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 was not closed properly the last time it was open. %n students' stored averages did not agree with the scores; they have been corrected, in %2.</source>
        <extracomment>%1 is the data file's name, %2 the classes the averages are in</extracomment>
        <translation>
            <numerusform>%1 n'a pas été fermé correctement la dernière fois qu'il était ouvert. La moyenne enregistrée de %n élève ne correspondait pas à ses résultats ; elle a été corrigée, dans %2.</numerusform>
            <numerusform>%1 n'a pas été fermé correctement la dernière fois qu'il était ouvert. Les moyennes enregistrées de %n élèves ne correspondaient pas à leurs résultats ; elles ont été corrigées, dans %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>Password is incorrect. A password has at most %1 characters, and %2 were typed.</source>
        <translation>Le mot de passe est incorrect. Un mot de passe a au plus %1 caractères, et %2 ont été tapés.</translation>
    </message>
    <message>
        <source>%1 is already open in another Tallyroll window: %2.

Scores typed in both windows overwrite each other. Open it anyway?</source>
        <translation>%1 est déjà ouvert dans une autre fenêtre de Tallyroll : %2.

Les résultats tapés dans les deux fenêtres s'écrasent mutuellement. L'ouvrir quand même ?</translation>
    </message>
    <message>
        <source>bringing the file up to date</source>
        <extracomment>Noted beside a backup: it was made "before bringing the file up to date"</extracomment>
        <translation>la mise à jour du fichier</translation>
    </message>
    <message>
        <source>%1 was last written by a newer version of Tallyroll, whose averages follow rules this version does not know. It is not opened, so that no average changes: open it with that version.</source>
        <translation>%1 a été écrit en dernier par une version plus récente de Tallyroll, dont les moyennes suivent des règles que cette version ne connaît pas. Il n'est pas ouvert, pour qu'aucune moyenne ne change : ouvrez-le avec cette version-là.</translation>
    </message>
    <message>
        <source>The history of changes in %1 cannot be kept (%2). The grade book works as before, and Undo works until the file is closed, but no change is recorded in the file. File &gt; Clear History... makes a new, empty history.</source>
        <extracomment>"File &gt; Clear History..." is the menu command, as the File menu names it</extracomment>
        <translation>L'historique des modifications de %1 ne peut pas être conservé (%2). Le carnet de notes fonctionne comme avant, et Annuler fonctionne jusqu'à la fermeture du fichier, mais aucune modification n'est consignée dans le fichier. Fichier &gt; Effacer l'historique... crée un nouvel historique vide.</translation>
    </message>
</context>
<context>
    <name>DemoFile</name>
    <message>
        <source>A password has at most 10 characters, each a letter, digit or sign of Western European text. Nothing was written.</source>
        <translation>Un mot de passe a au plus 10 caractères, chacun une lettre, un chiffre ou un signe des textes d'Europe occidentale. Rien n'a été écrit.</translation>
    </message>
</context>
<context>
    <name>Encryption</name>
    <message>
        <source>the new file does not hold everything the grade book holds</source>
        <translation>le nouveau fichier ne contient pas tout ce que contient le carnet de notes</translation>
    </message>
    <message>
        <source>%1 could not be written anew: %2</source>
        <translation>%1 n'a pas pu être réécrit : %2</translation>
    </message>
    <message>
        <source>%1 could not be replaced: %2.</source>
        <translation>%1 n'a pas pu être remplacé : %2.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>The key could not be derived from the password.</source>
        <translation>La clé n'a pas pu être dérivée du mot de passe.</translation>
    </message>
    <message>
        <source>No random salt could be made for the key.</source>
        <translation>Aucun sel aléatoire n'a pu être créé pour la clé.</translation>
    </message>
    <message>
        <source>Object invalid or no longer set.</source>
        <translation>Objet non valide ou qui n'est plus défini.</translation>
    </message>
    <message>
        <source>A stored query's text cannot contain '*/'.</source>
        <translation>Le texte d'une requête enregistrée ne peut pas contenir « */ ».</translation>
    </message>
    <message>
        <source>The database engine could not find the object '%1'.</source>
        <translation>Le moteur de base de données n'a pas trouvé l'objet « %1 ».</translation>
    </message>
    <message>
        <source>A transaction is already in progress.</source>
        <translation>Une transaction est déjà en cours.</translation>
    </message>
    <message>
        <source>The file '%1' could not be written: %2</source>
        <translation>Le fichier « %1 » n'a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>The file '%1' could not be written to the disk.</source>
        <translation>Le fichier « %1 » n'a pas pu être écrit sur le disque.</translation>
    </message>
    <message>
        <source>Only an encrypted file takes a new key.</source>
        <translation>Seul un fichier chiffré accepte une nouvelle clé.</translation>
    </message>
    <message>
        <source>The copy '%1' could not be written to the disk.</source>
        <translation>La copie « %1 » n'a pas pu être écrite sur le disque.</translation>
    </message>
    <message>
        <source>The copy '%1' could not be written: %2.</source>
        <translation>La copie « %1 » n'a pas pu être écrite : %2.</translation>
    </message>
    <message>
        <source>Another program is using the file '%1' at the moment.</source>
        <translation>Un autre programme utilise le fichier « %1 » en ce moment.</translation>
    </message>
    <message>
        <source>The disk that holds the file '%1' is full.</source>
        <translation>Le disque qui contient le fichier « %1 » est plein.</translation>
    </message>
    <message>
        <source>The folder that holds the file '%1' cannot be written in.</source>
        <translation>Le dossier qui contient le fichier « %1 » n'est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The file '%1' was moved or deleted while it was open.</source>
        <translation>Le fichier « %1 » a été déplacé ou supprimé pendant qu'il était ouvert.</translation>
    </message>
    <message>
        <source>The file is damaged or was changed outside Tallyroll.</source>
        <translation>Le fichier est endommagé ou a été modifié en dehors de Tallyroll.</translation>
    </message>
    <message>
        <source>Unrecognized database format '%1'.</source>
        <translation>Format de base de données « %1 » non reconnu.</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only.</source>
        <translation>Mise à jour impossible. La base de données ou l'objet est en lecture seule.</translation>
    </message>
    <message>
        <source>You cannot add or change a record because a related record is required.</source>
        <translation>Vous ne pouvez pas ajouter ou modifier un enregistrement car un enregistrement associé est requis.</translation>
    </message>
    <message>
        <source>You cannot add or change a record because a related record is required in table '%1'.</source>
        <translation>Vous ne pouvez pas ajouter ou modifier un enregistrement car un enregistrement associé est requis dans la table « %1 ».</translation>
    </message>
    <message>
        <source>The changes you requested to the table were not successful because they would create duplicate values in the index, primary key, or relationship.</source>
        <translation>Les modifications demandées dans la table n'ont pas abouti car elles créeraient des doublons dans l'index, la clé primaire ou la relation.</translation>
    </message>
    <message>
        <source>Field '%1' can't be a zero-length string.</source>
        <translation>Le champ « %1 » ne peut pas être une chaîne vide.</translation>
    </message>
    <message>
        <source>The field '%1' is too small to accept the amount of data you attempted to add.</source>
        <translation>Le champ « %1 » est trop petit pour accepter la quantité de données que vous avez tenté d'ajouter.</translation>
    </message>
    <message>
        <source>Numeric field overflow in field '%1'.</source>
        <translation>Dépassement de capacité du champ numérique « %1 ».</translation>
    </message>
    <message>
        <source>Data type conversion error in field '%1'.</source>
        <translation>Erreur de conversion du type de données dans le champ « %1 ».</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Aucun enregistrement courant.</translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation>Signet non valide.</translation>
    </message>
    <message>
        <source>Item '%1' not found in this collection.</source>
        <translation>Élément « %1 » introuvable dans cette collection.</translation>
    </message>
    <message>
        <source>Record is deleted.</source>
        <translation>L'enregistrement est supprimé.</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Update ou CancelUpdate sans AddNew ni Edit.</translation>
    </message>
    <message>
        <source>Operation is not supported for this type of object.</source>
        <translation>Opération non prise en charge pour ce type d'objet.</translation>
    </message>
    <message>
        <source>'%1' isn't an index in this table.</source>
        <translation>« %1 » n'est pas un index de cette table.</translation>
    </message>
    <message>
        <source>Operation invalid without a current index.</source>
        <translation>Opération non valide sans index courant.</translation>
    </message>
    <message>
        <source>Data type conversion error.</source>
        <translation>Erreur de conversion du type de données.</translation>
    </message>
    <message>
        <source>Numeric field overflow.</source>
        <translation>Dépassement de capacité d'un champ numérique.</translation>
    </message>
    <message>
        <source>Cannot open the file '%1': %2.</source>
        <translation>Impossible d'ouvrir le fichier « %1 » : %2.</translation>
    </message>
    <message>
        <source>The file '%1' is encrypted: it opens only with its password.</source>
        <translation>Le fichier « %1 » est chiffré : il ne s'ouvre qu'avec son mot de passe.</translation>
    </message>
    <message>
        <source>Not a valid password.</source>
        <translation>Mot de passe non valide.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>%1 (process %2 on %3)</source>
        <extracomment>who holds a file: a program's name, its process number and the computer it runs on</extracomment>
        <translation>%1 (processus %2 sur %3)</translation>
    </message>
    <message>
        <source>Database already exists.</source>
        <translation>La base de données existe déjà.</translation>
    </message>
    <message>
        <source>Cannot create the file '%1': %2.</source>
        <translation>Impossible de créer le fichier « %1 » : %2.</translation>
    </message>
    <message>
        <source>Could not find file '%1'.</source>
        <translation>Fichier « %1 » introuvable.</translation>
    </message>
    <message>
        <source>The file '%1' was left in the middle of a change by a program that stopped, and the change can only be undone where the file can be written to. Copy the file, together with '%2' beside it, to a folder you can change, and open it there.</source>
        <translation>Le fichier « %1 » a été laissé au milieu d'une modification par un programme qui s'est arrêté, et la modification ne peut être défaite que là où le fichier est accessible en écriture. Copiez le fichier, avec « %2 » qui se trouve à côté, dans un dossier que vous pouvez modifier, et ouvrez-le là.</translation>
    </message>
    <message>
        <source>The file '%1' can only be read, not changed.</source>
        <translation>Le fichier « %1 » peut seulement être lu, pas modifié.</translation>
    </message>
</context>
<context>
    <name>EnterPassword</name>
    <message>
        <source>Enter Password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Saisissez le mot de passe.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Enter the password of %1.</source>
        <translation>Saisissez le mot de passe de %1.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 %2 Nothing was written; the file that was there is as it was. %3</source>
        <extracomment>%1 says what could not be written, %2 why, %3 what to do: each a whole sentence</extracomment>
        <translation>%1 %2 Rien n'a été écrit ; le fichier qui s'y trouvait est resté tel quel. %3</translation>
    </message>
    <message>
        <source>%1 %2 Nothing was written. %3</source>
        <extracomment>%1 says what could not be written, %2 why, %3 what to do: each a whole sentence</extracomment>
        <translation>%1 %2 Rien n'a été écrit. %3</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>Le disque qui contient %1 est plein.</translation>
    </message>
    <message>
        <source>Make room on it, or choose another disk, and try again.</source>
        <translation>Libérez de la place sur ce disque, ou choisissez-en un autre, puis réessayez.</translation>
    </message>
    <message>
        <source>The disk that holds %1 can only be read.</source>
        <translation>Le disque qui contient %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>Choose another disk, and try again.</source>
        <translation>Choisissez un autre disque, puis réessayez.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1.</source>
        <translation>Vous n'avez pas le droit d'écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>Choose a folder of your own, such as your Documents, and try again.</source>
        <translation>Choisissez un dossier qui vous appartient, comme vos Documents, puis réessayez.</translation>
    </message>
    <message>
        <source>The folder %1 is not there (any more).</source>
        <translation>Le dossier %1 n'existe pas (ou plus).</translation>
    </message>
    <message>
        <source>Choose another folder, and try again.</source>
        <translation>Choisissez un autre dossier, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 est un dossier.</translation>
    </message>
    <message>
        <source>Choose another name, and try again.</source>
        <translation>Choisissez un autre nom, puis réessayez.</translation>
    </message>
    <message>
        <source>The name is too long for the disk.</source>
        <translation>Le nom est trop long pour le disque.</translation>
    </message>
    <message>
        <source>Choose a shorter name, and try again.</source>
        <translation>Choisissez un nom plus court, puis réessayez.</translation>
    </message>
    <message>
        <source>The disk that holds %1 failed while it was written.</source>
        <translation>Le disque qui contient %1 a connu une défaillance pendant l'écriture.</translation>
    </message>
    <message>
        <source>Check the disk (a memory stick may have been pulled out), and try again.</source>
        <translation>Vérifiez le disque (une clé USB a peut-être été retirée), puis réessayez.</translation>
    </message>
    <message>
        <source>The system refused the file (%1).</source>
        <extracomment>%1 is the system's own words for the error</extracomment>
        <translation>Le système a refusé le fichier (%1).</translation>
    </message>
    <message>
        <source>Choose another folder or disk, and try again.</source>
        <translation>Choisissez un autre dossier ou un autre disque, puis réessayez.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n'a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>A field is not closed with '}'</source>
        <translation>Un champ n'est pas fermé par « } »</translation>
    </message>
    <message>
        <source>A text is not closed</source>
        <extracomment>A text in quotes in a selection formula</extracomment>
        <translation>Un texte n'est pas fermé</translation>
    </message>
    <message>
        <source>Unexpected character '%1'</source>
        <translation>Caractère inattendu « %1 »</translation>
    </message>
    <message>
        <source>Expected 'and', 'or' or the end of the formula</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>Attendu : « and », « or » ou la fin de la formule</translation>
    </message>
    <message>
        <source>The formula nests 'and', 'or', 'not' and parentheses too deeply to be read</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>La formule imbrique « and », « or », « not » et les parenthèses trop profondément pour être lue</translation>
    </message>
    <message>
        <source>The formula nests parentheses and 'not' more than %1 deep</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>La formule imbrique les parenthèses et « not » sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>Expected ')'</source>
        <translation>Attendu : « ) »</translation>
    </message>
    <message>
        <source>Expected a field in braces, such as {ScoreSummary.Average}</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>Attendu : un champ entre accolades, comme {ScoreSummary.Average}</translation>
    </message>
    <message>
        <source>This report has no field {%1}</source>
        <translation>Ce rapport n'a pas de champ {%1}</translation>
    </message>
    <message>
        <source>Expected 'to' in the range</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>Attendu : « to » dans l'intervalle</translation>
    </message>
    <message>
        <source>Expected ')' after the range</source>
        <translation>Attendu : « ) » après l'intervalle</translation>
    </message>
    <message>
        <source>Expected a comparison (=, &lt;&gt;, &lt;, &lt;=, &gt;, &gt;=) or 'in'</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>Attendu : une comparaison (=, &lt;&gt;, &lt;, &lt;=, &gt;, &gt;=) ou « in »</translation>
    </message>
    <message>
        <source>'%1' is not a number</source>
        <translation>« %1 » n'est pas un nombre</translation>
    </message>
    <message>
        <source>Expected '(' after Date</source>
        <extracomment>The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.</extracomment>
        <translation>Attendu : « ( » après Date</translation>
    </message>
    <message>
        <source>Date takes a year, a month and a day</source>
        <extracomment>Date is the formula language's own word and stays as it is.</extracomment>
        <translation>Date attend une année, un mois et un jour</translation>
    </message>
    <message>
        <source>Expected ')' to close Date</source>
        <extracomment>Date is the formula language's own word and stays as it is.</extracomment>
        <translation>Attendu : « ) » pour fermer Date</translation>
    </message>
    <message>
        <source>This date does not exist</source>
        <translation>Cette date n'existe pas</translation>
    </message>
    <message>
        <source>{%1} holds no dates</source>
        <translation>{%1} ne contient pas de dates</translation>
    </message>
    <message>
        <source>Expected a number, a text in quotes or Date(year, month, day)</source>
        <extracomment>Date is the formula language's own word and stays as it is; year, month and day may be translated.</extracomment>
        <translation>Attendu : un nombre, un texte entre guillemets ou Date(année, mois, jour)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <extracomment>A selection formula's error (%1), then where it stands in the formula.</extracomment>
        <translation>%1 (au caractère %2)</translation>
    </message>
</context>
<context>
    <name>GradeForm</name>
    <message>
        <source>Nothing was pasted: scores are pasted from a cell of an assignment's column. Choose the cell of the first student and assignment of the block.</source>
        <translation>Rien n'a été collé : les résultats se collent à partir d'une cellule de la colonne d'un devoir. Choisissez la cellule du premier élève et du premier devoir du bloc.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the block has %1 rows and %2 columns, but from %3 on %4 there are only %5 students and %6 assignments.</source>
        <extracomment>%3 is the student and %4 the assignment of the cell the block was pasted in</extracomment>
        <translation>Rien n'a été collé : le bloc a %1 lignes et %2 colonnes, mais à partir de %3, %4, il n'y a que %5 élèves et %6 devoirs.</translation>
    </message>
    <message>
        <source>Nothing was pasted: "%1" (row %2 of the block, for %3 on %4) is not a number. Scores are numbers, "%5" for excused, or empty.</source>
        <extracomment>%3 is the student, %4 the assignment; %5 is what is typed for excused ("EX")</extracomment>
        <translation>Rien n'a été collé : « %1 » (ligne %2 du bloc, pour %3, %4) n'est pas un nombre. Les résultats sont des nombres, « %5 » pour dispensé, ou vides.</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Scores</source>
        <translation>
            <numerusform>Coller %n résultat</numerusform>
            <numerusform>Coller %n résultats</numerusform>
        </translation>
    </message>
    <message>
        <source>The scores could not be stored: </source>
        <translation>Les résultats n'ont pas pu être enregistrés : </translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 names the step, as "Add Class" or "Score 85 for Doe, Jane — Quiz 1"</extracomment>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 names the step, as "Add Class" or "Score 85 for Doe, Jane — Quiz 1"</extracomment>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>Clear Grade for %1</source>
        <extracomment>Grade = the grade the teacher types for the student</extracomment>
        <translation>Effacer la note de %1</translation>
    </message>
    <message>
        <source>Grade %1 for %2</source>
        <translation>Note %1 pour %2</translation>
    </message>
    <message>
        <source>Clear Score for %1 — %2</source>
        <translation>Effacer le résultat de %1 — %2</translation>
    </message>
    <message>
        <source>Score %1 for %2 — %3</source>
        <extracomment>%1 is the score typed, %2 the student, %3 the assignment</extracomment>
        <translation>Résultat %1 pour %2 — %3</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>%1 could not be done: %2</source>
        <extracomment>%1 is the command, as "Undo Add Class"; %2 says why</extracomment>
        <translation>Impossible d'effectuer « %1 » : %2</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Classeurs</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Choose a class first, with Classes &gt; Select Class or Classes &gt; Add Class.</source>
        <translation>Choisissez d'abord une classe, avec Classes &gt; Choisir une classe ou Classes &gt; Ajouter une classe.</translation>
    </message>
    <message>
        <source>Some scores have comments shown to the students. Write those comments in the file too, a column for each assignment? Private notes are never written.</source>
        <translation>Certains résultats ont des commentaires visibles par les élèves. Écrire aussi ces commentaires dans le fichier, dans une colonne pour chaque devoir ? Les remarques privées ne sont jamais écrites.</translation>
    </message>
    <message>
        <source>The grade sheet could not be saved to %1.</source>
        <translation>Le tableau de notes n'a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>The class list %1 was not imported. </source>
        <translation>La liste de classe %1 n'a pas été importée. </translation>
    </message>
    <message>
        <source>At %1 MB the file is too large to be a class list (at most %2 MB).</source>
        <translation>Avec %1 Mo, le fichier est trop volumineux pour être une liste de classe (%2 Mo au plus).</translation>
    </message>
    <message>
        <source>Row %1 of the list is %2 %3 with the ID %4, but in this file the ID %4 belongs to %5.

Yes adds %2 %3 as a new student; No puts %5 in the class.</source>
        <extracomment>%2 %3 are the first and last name; Yes and No are the buttons of the question</extracomment>
        <translation>La ligne %1 de la liste est %2 %3 avec l'identifiant %4, mais dans ce fichier l'identifiant %4 appartient à %5.

Oui ajoute %2 %3 comme nouvel élève ; Non met %5 dans la classe.</translation>
    </message>
    <message>
        <source>Current tallyroll already has a student named %1 %2. Do you want to add another?</source>
        <extracomment>%1 %2 are the first and last name</extracomment>
        <translation>Le carnet de notes ouvert contient déjà un élève nommé %1 %2. Voulez-vous en ajouter un autre ?</translation>
    </message>
    <message>
        <source>importing a class list</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as "before importing a class list"</extracomment>
        <translation>l'importation d'une liste de classe</translation>
    </message>
    <message>
        <source>Import Class List</source>
        <translation>Importer une liste de classe</translation>
    </message>
    <message>
        <source>The class has no assignment to import scores for. Add one first, with Assignments &gt; Add Assignment.</source>
        <translation>La classe n'a aucun devoir pour lequel importer des résultats. Ajoutez-en d'abord un, avec Devoirs &gt; Ajouter un devoir.</translation>
    </message>
    <message>
        <source>The scores of %1 were not imported. </source>
        <translation>Les résultats de %1 n'ont pas été importés. </translation>
    </message>
    <message>
        <source>At %1 MB the file is too large to be a list of scores (at most %2 MB).</source>
        <translation>Avec %1 Mo, le fichier est trop volumineux pour être une liste de résultats (%2 Mo au plus).</translation>
    </message>
    <message>
        <source>importing scores</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as "before importing scores"</extracomment>
        <translation>l'importation de résultats</translation>
    </message>
    <message>
        <source>Import Scores</source>
        <translation>Importer des résultats</translation>
    </message>
    <message>
        <source>Grades</source>
        <extracomment>The grade sheet: a class's scores, averages and grades</extracomment>
        <translation>Notes</translation>
    </message>
    <message>
        <source>No class shown</source>
        <translation>Aucune classe affichée</translation>
    </message>
    <message>
        <source>No class is shown. Choose one of the grade book's classes, or add a new class.</source>
        <translation>Aucune classe n'est affichée. Choisissez l'une des classes du carnet de notes ou ajoutez une nouvelle classe.</translation>
    </message>
    <message>
        <source>Select Class...</source>
        <translation>Choisir une classe...</translation>
    </message>
    <message>
        <source>Add Class...</source>
        <translation>Ajouter une classe...</translation>
    </message>
    <message>
        <source>Class Information</source>
        <translation>Informations sur la classe</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The class's name</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Term</source>
        <extracomment>Term = school term: the part of the year the class runs</extracomment>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Use Weights</source>
        <translation>Utiliser les coefficients</translation>
    </message>
    <message>
        <source>Assignment Information</source>
        <translation>Informations sur le devoir</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Max Points:</source>
        <translation>Points max. :</translation>
    </message>
    <message>
        <source>Weight:</source>
        <extracomment>Weight = how much the assignment counts in the average</extracomment>
        <translation>Coefficient :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>How the class did</source>
        <translation>Résultats de la classe</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Never drop</source>
        <extracomment>Drop = leave the lowest scores out of the average; this assignment's score never is</extracomment>
        <translation>Ne jamais écarter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>E&amp;ncrypt Grade Book...</source>
        <translation>&amp;Chiffrer le carnet de notes...</translation>
    </message>
    <message>
        <source>&amp;Decrypt Grade Book...</source>
        <translation>&amp;Déchiffrer le carnet de notes...</translation>
    </message>
    <message>
        <source>Close </source>
        <extracomment>File menu: closes the grade book</extracomment>
        <translation>Fermer </translation>
    </message>
    <message>
        <source>&amp;Export Grade Sheet to CSV...</source>
        <translation>&amp;Exporter le tableau de notes en CSV...</translation>
    </message>
    <message>
        <source>Export Grade Sheet to &amp;Spreadsheet (.xlsx)...</source>
        <translation>Exporter le tableau de notes vers un &amp;tableur (.xlsx)...</translation>
    </message>
    <message>
        <source>Dates and &amp;Points Rows in CSV</source>
        <translation>Lignes des dates et des &amp;points dans le CSV</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>Effacer l'&amp;historique...</translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation>&amp;Sauvegardes...</translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>&amp;Restaurer une sauvegarde...</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>Largeur des colonnes</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Rapports</translation>
    </message>
    <message>
        <source>Student Reports</source>
        <translation>Rapports sur les élèves</translation>
    </message>
    <message>
        <source>Assignment Reports</source>
        <translation>Rapports sur les devoirs</translation>
    </message>
    <message>
        <source>Class Reports</source>
        <translation>Rapports sur les classes</translation>
    </message>
    <message>
        <source>Add Custom Report</source>
        <translation>Ajouter un rapport personnalisé</translation>
    </message>
    <message>
        <source>&amp;Classes</source>
        <translation>&amp;Classes</translation>
    </message>
    <message>
        <source>Add Class</source>
        <translation>Ajouter une classe</translation>
    </message>
    <message>
        <source>New Term from This Class...</source>
        <extracomment>Term = school term: the part of the year a class runs</extracomment>
        <translation>Nouveau trimestre à partir de cette classe...</translation>
    </message>
    <message>
        <source>Select Class</source>
        <translation>Choisir une classe</translation>
    </message>
    <message>
        <source>Change Class Roster</source>
        <translation>Modifier la liste de la classe</translation>
    </message>
    <message>
        <source>Delete Class</source>
        <translation>Supprimer la classe</translation>
    </message>
    <message>
        <source>Categories...</source>
        <translation>Catégories...</translation>
    </message>
    <message>
        <source>Grading Scale...</source>
        <translation>Échelle de notation...</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>É&amp;lèves</translation>
    </message>
    <message>
        <source>Delete Student</source>
        <translation>Supprimer l'élève</translation>
    </message>
    <message>
        <source>View Information</source>
        <translation>Afficher les informations</translation>
    </message>
    <message>
        <source>&amp;Import Class List from CSV...</source>
        <translation>&amp;Importer une liste de classe depuis un CSV...</translation>
    </message>
    <message>
        <source>&amp;Assignments</source>
        <translation>&amp;Devoirs</translation>
    </message>
    <message>
        <source>Add Assignment</source>
        <translation>Ajouter un devoir</translation>
    </message>
    <message>
        <source>Delete Assigment</source>
        <translation>Supprimer le devoir</translation>
    </message>
    <message>
        <source>Import &amp;Scores from CSV...</source>
        <translation>&amp;Importer des résultats depuis un CSV...</translation>
    </message>
    <message>
        <source>E&amp;xcused (not counted)</source>
        <translation>&amp;Dispensé (non compté)</translation>
    </message>
    <message>
        <source>&amp;Late</source>
        <extracomment>Late = the work was handed in late: a mark on the score</extracomment>
        <translation>En &amp;retard</translation>
    </message>
    <message>
        <source>Co&amp;mment...</source>
        <translation>Co&amp;mmentaire...</translation>
    </message>
    <message>
        <source>&amp;Give Zero to Missing Scores...</source>
        <translation>&amp;Attribuer zéro aux résultats manquants...</translation>
    </message>
    <message>
        <source>Give &amp;Zero to All Missing Scores...</source>
        <translation>Attribuer &amp;zéro à tous les résultats manquants...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistiques...</translation>
    </message>
    <message>
        <source>Hide Class Information</source>
        <translation>Masquer le panneau de la classe</translation>
    </message>
    <message>
        <source>Show Class Information</source>
        <translation>Afficher le panneau de la classe</translation>
    </message>
    <message>
        <source>Hide Assignment Information</source>
        <translation>Masquer le panneau du devoir</translation>
    </message>
    <message>
        <source>Show Assignment Information</source>
        <translation>Afficher le panneau du devoir</translation>
    </message>
    <message>
        <source>Average</source>
        <extracomment>Column heading: the student's average, a percentage</extracomment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Grade</source>
        <extracomment>Column heading: the grade the teacher gives, typed in by hand</extracomment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>Column heading: the letter grade the class's grading scale gives the average</extracomment>
        <translation>Mention</translation>
    </message>
    <message>
        <source>Excused (not counted)</source>
        <translation>Dispensé (non compté)</translation>
    </message>
    <message>
        <source>%1 points</source>
        <extracomment>The points an excused score holds, which do not count</extracomment>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>late</source>
        <extracomment>A mark on the score: the work was handed in late</extracomment>
        <translation>en retard</translation>
    </message>
    <message>
        <source>dropped</source>
        <extracomment>A mark on the score: the class's categories leave it out of the average</extracomment>
        <translation>écarté</translation>
    </message>
    <message>
        <source>comment: %1</source>
        <translation>commentaire : %1</translation>
    </message>
    <message>
        <source>private note: %1</source>
        <translation>remarque privée : %1</translation>
    </message>
    <message>
        <source>Choose the cell of a student's score first.</source>
        <translation>Choisissez d'abord la cellule du résultat d'un élève.</translation>
    </message>
    <message>
        <source>Comment on %1 — %2</source>
        <extracomment>A step to undo: %1 is the student, %2 the assignment</extracomment>
        <translation>Commentaire sur %1 — %2</translation>
    </message>
    <message>
        <source>The comment was not stored: </source>
        <translation>Le commentaire n'a pas été enregistré : </translation>
    </message>
    <message>
        <source>excused</source>
        <translation>dispensé</translation>
    </message>
    <message>
        <source>%1, typed over the scale's %2</source>
        <extracomment>%1 is the grade typed, %2 the letter the grading scale gives the average</extracomment>
        <translation>%1, tapé à la place du %2 de l'échelle</translation>
    </message>
    <message>
        <source>Choose a score cell of a student and an assignment first.</source>
        <translation>Choisissez d'abord une cellule de résultat d'un élève et d'un devoir.</translation>
    </message>
    <message>
        <source>Mark Excused</source>
        <extracomment>Steps to undo: a mark put on scores or taken off (Late = handed in late)</extracomment>
        <translation>Marquer dispensé</translation>
    </message>
    <message>
        <source>Remove Excused</source>
        <translation>Retirer dispensé</translation>
    </message>
    <message>
        <source>Mark Late</source>
        <translation>Marquer en retard</translation>
    </message>
    <message>
        <source>Remove Late</source>
        <translation>Retirer en retard</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n scores)</source>
        <extracomment>%1 is a step such as "Mark Late", done to several scores at once</extracomment>
        <translation>
            <numerusform>%1 (%n résultat)</numerusform>
            <numerusform>%1 (%n résultats)</numerusform>
        </translation>
    </message>
    <message>
        <source>The mark could not be stored: </source>
        <extracomment>The mark = excused or late, on a score</extracomment>
        <translation>La marque n'a pas pu être enregistrée : </translation>
    </message>
    <message>
        <source>Choose a cell in the assignment's column first.</source>
        <translation>Choisissez d'abord une cellule dans la colonne du devoir.</translation>
    </message>
    <message>
        <source>The scores could not be read: </source>
        <translation>Les résultats n'ont pas pu être lus : </translation>
    </message>
    <message>
        <source>Every student on the roster has a score for %1, or is excused.</source>
        <translation>Chaque élève de la liste de la classe a un résultat pour %1, ou en est dispensé.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <extracomment>The names of the students left out of the list shown</extracomment>
        <translation>
            <numerusform>… et %n autre</numerusform>
            <numerusform>… et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n students are without a score for %1:

%2

Give each of them 0 points? Excused students are left alone.</source>
        <extracomment>%1 is the assignment, %2 the list of students</extracomment>
        <translation>
            <numerusform>%n élève n'a pas de résultat pour %1 :

%2

Lui donner 0 point ? Les élèves dispensés ne sont pas concernés.</numerusform>
            <numerusform>%n élèves n'ont pas de résultat pour %1 :

%2

Donner 0 point à chacun d'eux ? Les élèves dispensés ne sont pas concernés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Give Zero to Missing Scores for %1</source>
        <translation>Attribuer zéro aux résultats manquants de %1</translation>
    </message>
    <message>
        <source>Every student on the roster has a score for every assignment, or is excused.</source>
        <translation>Chaque élève de la liste de la classe a un résultat pour chaque devoir, ou en est dispensé.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more students</source>
        <translation>
            <numerusform>… et %n autre élève</numerusform>
            <numerusform>… et %n autres élèves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n scores are missing in %1:

%2

Give each of them 0 points? Excused scores are left alone.</source>
        <extracomment>%1 is the class, %2 the list of students with the assignments they have no score for</extracomment>
        <translation>
            <numerusform>%n résultat manque dans %1 :

%2

Lui donner 0 point ? Les résultats dispensés ne sont pas concernés.</numerusform>
            <numerusform>%n résultats manquent dans %1 :

%2

Donner 0 point à chacun d'eux ? Les résultats dispensés ne sont pas concernés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Give Zero to All Missing Scores for %1</source>
        <translation>Attribuer zéro à tous les résultats manquants de %1</translation>
    </message>
    <message>
        <source>The zeros could not be stored: </source>
        <translation>Les zéros n'ont pas pu être enregistrés : </translation>
    </message>
    <message>
        <source>Scored %1 of %2, %3 excused</source>
        <extracomment>How many students of the roster have a score for the assignment (and how many are excused)</extracomment>
        <translation>Notés : %1 sur %2, dispensés : %3</translation>
    </message>
    <message>
        <source>Scored %1 of %2</source>
        <translation>Notés : %1 sur %2</translation>
    </message>
    <message>
        <source>Mean %1    Median %2    Lowest %3    Highest %4</source>
        <translation>Moyenne %1    Médiane %2    Plus bas %3    Plus haut %4</translation>
    </message>
    <message>
        <source>Enter new column width</source>
        <translation>Saisissez la nouvelle largeur des colonnes</translation>
    </message>
    <message>
        <source>The term of the new class %1. It starts with the students of this class and without assignments:</source>
        <extracomment>Term = school term: the part of the year a class runs</extracomment>
        <translation>Le trimestre de la nouvelle classe %1. Elle commence avec les élèves de cette classe et sans devoirs :</translation>
    </message>
    <message>
        <source>New Term from This Class</source>
        <translation>Nouveau trimestre à partir de cette classe</translation>
    </message>
    <message>
        <source>Please enter the term of the new class.</source>
        <translation>Veuillez saisir le trimestre de la nouvelle classe.</translation>
    </message>
    <message>
        <source>New Term %1 of %2</source>
        <extracomment>A step to undo: the class for a new term (%1) made from the class %2</extracomment>
        <translation>Nouveau trimestre %1 de %2</translation>
    </message>
    <message>
        <source>The class was not added: </source>
        <translation>La classe n'a pas été ajoutée : </translation>
    </message>
    <message>
        <source>Are you sure you want to delete the class %1</source>
        <translation>Voulez-vous vraiment supprimer la classe %1 ?</translation>
    </message>
    <message>
        <source>deleting class %1</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as "before deleting class Chemistry"</extracomment>
        <translation>la suppression de la classe %1</translation>
    </message>
    <message>
        <source>Delete Class %1</source>
        <translation>Supprimer la classe %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the student %1 %2</source>
        <extracomment>%1 is the student's first name, %2 the last name</extracomment>
        <translation>Voulez-vous vraiment supprimer l'élève %1 %2 ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the assignment %1</source>
        <translation>Voulez-vous vraiment supprimer le devoir %1 ?</translation>
    </message>
    <message>
        <source>deleting assignment %1</source>
        <extracomment>Why a backup copy was made, noted beside it and listed as "before deleting assignment Quiz 1"</extracomment>
        <translation>la suppression du devoir %1</translation>
    </message>
    <message>
        <source>Delete Assignment %1</source>
        <translation>Supprimer le devoir %1</translation>
    </message>
    <message>
        <source>The assignment could not be deleted: </source>
        <translation>Le devoir n'a pas pu être supprimé : </translation>
    </message>
    <message>
        <source>Not stored</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>Not stored yet</source>
        <translation>Pas encore enregistré</translation>
    </message>
    <message>
        <source>Store Them</source>
        <extracomment>Them = the values typed while the file took no changes</extracomment>
        <translation>Les enregistrer</translation>
    </message>
    <message>
        <source>Forget Them</source>
        <extracomment>Them = the values typed while the file took no changes</extracomment>
        <translation>Les oublier</translation>
    </message>
    <message>
        <source>another program is using %1</source>
        <extracomment>Follows "The file takes no changes: "; %1 is the file's name</extracomment>
        <translation>un autre programme utilise %1</translation>
    </message>
    <message>
        <source>the disk that holds %1 is full</source>
        <extracomment>Follows "The file takes no changes: "; %1 is the file's name</extracomment>
        <translation>le disque qui contient %1 est plein</translation>
    </message>
    <message>
        <source>%1 was moved or deleted while it was open</source>
        <extracomment>Follows "The file takes no changes: "; %1 is the file's name</extracomment>
        <translation>%1 a été déplacé ou supprimé pendant qu'il était ouvert</translation>
    </message>
    <message>
        <source>the folder that holds %1 cannot be written in</source>
        <extracomment>Follows "The file takes no changes: "; %1 is the file's name</extracomment>
        <translation>le dossier qui contient %1 n'est pas accessible en écriture</translation>
    </message>
    <message>
        <source>The file takes no changes: %1.</source>
        <extracomment>%1 says why, as "another program is using Biology.TLR"</extracomment>
        <translation>Le fichier n'accepte pas de modifications : %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n values typed are not stored, marked in the grid.</source>
        <translation>
            <numerusform>%n valeur tapée n'est pas enregistrée, signalée dans la grille.</numerusform>
            <numerusform>%n valeurs tapées ne sont pas enregistrées, signalées dans la grille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file takes changes again. %n values typed while it did not are not stored, marked in the grid.</source>
        <translation>
            <numerusform>Le fichier accepte de nouveau les modifications. %n valeur tapée pendant qu'il les refusait n'est pas enregistrée, signalée dans la grille.</numerusform>
            <numerusform>Le fichier accepte de nouveau les modifications. %n valeurs tapées pendant qu'il les refusait ne sont pas enregistrées, signalées dans la grille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Store %n Values</source>
        <translation>
            <numerusform>Enregistrer %n valeur</numerusform>
            <numerusform>Enregistrer %n valeurs</numerusform>
        </translation>
    </message>
    <message>
        <source>The values could not be stored: </source>
        <translation>Les valeurs n'ont pas pu être enregistrées : </translation>
    </message>
    <message>
        <source>Change the class name of %1</source>
        <translation>Modifier le nom de la classe %1</translation>
    </message>
    <message>
        <source>The class name could not be stored: </source>
        <translation>Le nom de la classe n'a pas pu être enregistré : </translation>
    </message>
    <message>
        <source>Class name must be at least 1 character.</source>
        <translation>Le nom de la classe doit avoir au moins 1 caractère.</translation>
    </message>
    <message>
        <source>Change the term of %1</source>
        <extracomment>Term = school term: the part of the year the class runs; %1 is the class</extracomment>
        <translation>Modifier le trimestre de %1</translation>
    </message>
    <message>
        <source>The term could not be stored: </source>
        <extracomment>Term = school term: the part of the year the class runs</extracomment>
        <translation>Le trimestre n'a pas pu être enregistré : </translation>
    </message>
    <message>
        <source>Change the notes of %1</source>
        <translation>Modifier les remarques de %1</translation>
    </message>
    <message>
        <source>The notes could not be stored: </source>
        <translation>Les remarques n'ont pas pu être enregistrées : </translation>
    </message>
    <message>
        <source>Stop Using Weights</source>
        <translation>Ne plus utiliser les coefficients</translation>
    </message>
    <message>
        <source>The choice of weights could not be stored: </source>
        <translation>Le choix des coefficients n'a pas pu être enregistré : </translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The assignment is in no category</extracomment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Change the Category of %1</source>
        <translation>Modifier la catégorie de %1</translation>
    </message>
    <message>
        <source>The category could not be stored: </source>
        <translation>La catégorie n'a pas pu être enregistrée : </translation>
    </message>
    <message>
        <source>Change the description of %1</source>
        <translation>Modifier la description de %1</translation>
    </message>
    <message>
        <source>Change the maximum points of %1</source>
        <translation>Modifier les points maximum de %1</translation>
    </message>
    <message>
        <source>Change the weight of %1</source>
        <translation>Modifier le coefficient de %1</translation>
    </message>
    <message>
        <source>Change the date of %1</source>
        <translation>Modifier la date de %1</translation>
    </message>
    <message>
        <source>The assignment could not be stored: </source>
        <translation>Le devoir n'a pas pu être enregistré : </translation>
    </message>
    <message>
        <source>Please enter a valid number for the maximum number of points.</source>
        <translation>Veuillez saisir un nombre valide pour les points maximum.</translation>
    </message>
    <message>
        <source>Please enter a valid number for the weight.</source>
        <translation>Veuillez saisir un nombre valide pour le coefficient.</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Veuillez saisir une date valide.</translation>
    </message>
    <message>
        <source>The grade could not be stored: </source>
        <translation>La note n'a pas pu être enregistrée : </translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Veuillez saisir un nombre.</translation>
    </message>
    <message>
        <source>The score could not be stored: </source>
        <translation>Le résultat n'a pas pu être enregistré : </translation>
    </message>
    <message>
        <source>Not stored: another program is using the file</source>
        <translation>Non enregistré : un autre programme utilise le fichier</translation>
    </message>
    <message>
        <source>Not stored: the disk is full</source>
        <translation>Non enregistré : le disque est plein</translation>
    </message>
    <message>
        <source>Not stored: the file was moved or deleted while it was open</source>
        <translation>Non enregistré : le fichier a été déplacé ou supprimé pendant qu'il était ouvert</translation>
    </message>
    <message>
        <source>Not stored: the file's folder cannot be written in</source>
        <translation>Non enregistré : le dossier du fichier n'est pas accessible en écriture</translation>
    </message>
    <message>
        <source>Not stored: the student or the assignment is no longer in the file</source>
        <translation>Non enregistré : l'élève ou le devoir n'est plus dans le fichier</translation>
    </message>
    <message>
        <source>another program is using %1 at the moment. Type it again once that program is done with the file.</source>
        <extracomment>Follows "The grade could not be stored: " (or the score, the term...); %1 is the file's name</extracomment>
        <translation>un autre programme utilise %1 en ce moment. Tapez de nouveau la valeur quand ce programme en aura fini avec le fichier.</translation>
    </message>
    <message>
        <source>the disk that holds %1 is full. Make room on it and type it again.</source>
        <extracomment>Follows "The grade could not be stored: " (or the score, the term...); %1 is the file's name</extracomment>
        <translation>le disque qui contient %1 est plein. Libérez de la place et tapez de nouveau la valeur.</translation>
    </message>
    <message>
        <source>the folder that holds %1 cannot be written in: its disk may only be read, or the folder is not yours. What you type is marked until the file takes changes again.</source>
        <extracomment>Follows "The grade could not be stored: " (or the score, the term...); %1 is the file's name</extracomment>
        <translation>le dossier qui contient %1 n'est pas accessible en écriture : son disque est peut-être en lecture seule, ou le dossier ne vous appartient pas. Ce que vous tapez est signalé jusqu'à ce que le fichier accepte de nouveau les modifications.</translation>
    </message>
    <message>
        <source>the student or the assignment is no longer in the file (another window may have deleted it).</source>
        <extracomment>Follows "The grade could not be stored: " (or the score, the term...)</extracomment>
        <translation>l'élève ou le devoir n'est plus dans le fichier (une autre fenêtre l'a peut-être supprimé).</translation>
    </message>
    <message>
        <source>%1 was moved or deleted while it was open, so nothing more can be stored in it. Tallyroll still holds everything stored until now.

Save it to a new file and go on working there?</source>
        <extracomment>Follows "The grade could not be stored: " (or the score, the term...); %1 is the file's name</extracomment>
        <translation>%1 a été déplacé ou supprimé pendant qu'il était ouvert : plus rien ne peut y être enregistré. Tallyroll contient encore tout ce qui a été enregistré jusqu'ici.

L'enregistrer dans un nouveau fichier et continuer à travailler dedans ?</translation>
    </message>
    <message>
        <source>Below zero points</source>
        <translation>Moins de zéro point</translation>
    </message>
    <message>
        <source>Above the maximum of %1</source>
        <translation>Au-dessus du maximum de %1</translation>
    </message>
    <message>
        <source>%1 is more than twice the maximum of %2 points for %3 (%4). Keep it?</source>
        <extracomment>%1 is the score typed, %2 the maximum, %3 the assignment, %4 the student</extracomment>
        <translation>%1 fait plus du double du maximum de %2 points pour %3 (%4). Le conserver ?</translation>
    </message>
    <message>
        <source>The averages could not be stored: </source>
        <translation>Les moyennes n'ont pas pu être enregistrées : </translation>
    </message>
</context>
<context>
    <name>GradingScale</name>
    <message>
        <source>Row %1: give the grade a label.</source>
        <extracomment>A row of the grading scale: a grade's label ("B+") and the lowest percentage that earns it</extracomment>
        <translation>Ligne %1 : donnez un libellé à la note.</translation>
    </message>
    <message>
        <source>Row %1: a label can have at most %2 characters.</source>
        <translation>Ligne %1 : un libellé peut contenir au plus %2 caractères.</translation>
    </message>
    <message>
        <source>Row %1: "%2" is not a percentage.</source>
        <translation>Ligne %1 : « %2 » n'est pas un pourcentage.</translation>
    </message>
    <message>
        <source>Row %1: a lowest percentage is a number from 0 to 1000.</source>
        <translation>Ligne %1 : le pourcentage le plus bas doit être un nombre de 0 à 1000.</translation>
    </message>
    <message>
        <source>Row %1: a lowest percentage has at most two decimals.</source>
        <translation>Ligne %1 : le pourcentage le plus bas a au plus deux décimales.</translation>
    </message>
    <message>
        <source>Row %1: the label %2 is already used in row %3.</source>
        <translation>Ligne %1 : le libellé %2 est déjà utilisé à la ligne %3.</translation>
    </message>
    <message>
        <source>Row %1: its lowest percentage must be below row %2's (%3 %).</source>
        <translation>Ligne %1 : son pourcentage le plus bas doit être inférieur à celui de la ligne %2 (%3 %).</translation>
    </message>
    <message>
        <source>The scale needs a last row at 0 %, so that every result gets a grade.</source>
        <translation>L'échelle a besoin d'une dernière ligne à 0 %, pour que chaque résultat obtienne une note.</translation>
    </message>
</context>
<context>
    <name>GradingScaleForm</name>
    <message>
        <source>Grading Scale</source>
        <translation>Échelle de notation</translation>
    </message>
    <message>
        <source>Grade</source>
        <extracomment>Column heading: the letter grade (A, B+, ...) a result earns</extracomment>
        <translation>Note</translation>
    </message>
    <message>
        <source>From %</source>
        <extracomment>Column heading: the lowest percentage that earns the grade</extracomment>
        <translation>Seuil (%)</translation>
    </message>
    <message>
        <source>Grading scale</source>
        <translation>Échelle de notation</translation>
    </message>
    <message>
        <source>&amp;Start from:</source>
        <extracomment>Which scale to fill the rows from</extracomment>
        <translation>&amp;Partir de :</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
    </message>
    <message>
        <source>New &amp;classes start with this scale</source>
        <translation>Les nouvelles &amp;classes commencent avec cette échelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The grade each result in the class earns: a row for each grade, with the lowest percentage that earns it, highest first, down to 0 %.</source>
        <translation>La note que vaut chaque résultat dans la classe : une ligne par note, avec le pourcentage le plus bas qui la donne, de la plus haute à 0 %.</translation>
    </message>
    <message>
        <source>The grade each result in %1 earns: a row for each grade, with the lowest percentage that earns it, highest first, down to 0 %.</source>
        <translation>La note que vaut chaque résultat dans %1 : une ligne par note, avec le pourcentage le plus bas qui la donne, de la plus haute à 0 %.</translation>
    </message>
    <message>
        <source>The grade sheet shows it in the Letter column; a grade typed in the Grade column stands instead. Leave every row empty for no scale.</source>
        <extracomment>Letter and Grade are the grade sheet's columns: the grade the scale gives, and one typed by the teacher</extracomment>
        <translation>Le tableau de notes l'affiche dans la colonne Mention ; une note tapée dans la colonne Note prévaut. Laissez toutes les lignes vides pour ne pas avoir d'échelle.</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Start from no scale: every row empty</extracomment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>A common US scale: %1</source>
        <extracomment>%1 lists the scale's grades with their lowest percentages: "A 93, A- 90, B+ 87, ..."</extracomment>
        <translation>Une échelle américaine courante : %1</translation>
    </message>
    <message>
        <source>The scale of %1</source>
        <translation>L'échelle de %1</translation>
    </message>
    <message>
        <source>Change the Grading Scale of %1</source>
        <extracomment>Undo step: %1 is the class's name</extracomment>
        <translation>Modifier l'échelle de notation de %1</translation>
    </message>
    <message>
        <source>The grading scale was not stored: %1</source>
        <translation>L'échelle de notation n'a pas été enregistrée : %1</translation>
    </message>
</context>
<context>
    <name>HelpItems</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Index de l'aide</translation>
    </message>
    <message>
        <source>Index</source>
        <comment>the help file's index of keywords</comment>
        <translation>Index</translation>
    </message>
    <message>
        <source>Free Custom Reports</source>
        <translation>Rapports personnalisés libres</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <source>Language...</source>
        <translation>Langue...</translation>
    </message>
    <message>
        <source>About Tallyroll</source>
        <translation>À propos de Tallyroll</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tallyroll Help</source>
        <translation>Aide de Tallyroll</translation>
    </message>
    <message>
        <source>Type a word to look for:</source>
        <translation>Tapez un mot à rechercher :</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Change</source>
        <extracomment>A change that can be undone, as the Edit menu names it: "Undo Change"</extracomment>
        <translation>Modification</translation>
    </message>
    <message>
        <source>its field %1 is missing</source>
        <extracomment>Why the file's history cannot be kept; %1 names a field of its History table</extracomment>
        <translation>son champ %1 est absent</translation>
    </message>
    <message>
        <source>the file has no history table</source>
        <translation>le fichier n'a pas de table d'historique</translation>
    </message>
</context>
<context>
    <name>HistoryForm</name>
    <message>
        <source>History</source>
        <extracomment>The recorded changes of the grade book</extracomment>
        <translation>Historique</translation>
    </message>
    <message>
        <source>&amp;Show the changes of:</source>
        <translation>&amp;Afficher les modifications de :</translation>
    </message>
    <message>
        <source>Show the changes of</source>
        <translation>Afficher les modifications de</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>Column headings: when a change was made, what it changed, the value before and after it</extracomment>
        <translation>Quand</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Changes, newest first</source>
        <translation>Modifications, les plus récentes d'abord</translation>
    </message>
    <message>
        <source>&amp;Restore this value</source>
        <translation>&amp;Restaurer cette valeur</translation>
    </message>
    <message>
        <source>Puts back the value shown under Before: what the chosen change replaced</source>
        <translation>Remet la valeur affichée sous Avant : ce que la modification choisie a remplacé.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The score of %1 for %2</source>
        <extracomment>Follows "Show the changes of:"; %1 is the student, %2 the assignment</extracomment>
        <translation>Le résultat de %1 pour %2</translation>
    </message>
    <message>
        <source>The student %1</source>
        <translation>L'élève %1</translation>
    </message>
    <message>
        <source>The assignment %1</source>
        <translation>Le devoir %1</translation>
    </message>
    <message>
        <source>The whole file</source>
        <translation>Tout le fichier</translation>
    </message>
    <message>
        <source>This file keeps no history (%1): only the changes made since it was opened are listed, and they are forgotten when it is closed. File &gt; Clear History... makes a new, empty history.</source>
        <extracomment>%1 says why the file keeps no history</extracomment>
        <translation>Ce fichier ne conserve pas d'historique (%1) : seules les modifications faites depuis son ouverture sont listées, et elles sont oubliées à sa fermeture. Fichier &gt; Effacer l'historique... crée un nouvel historique vide.</translation>
    </message>
    <message>
        <source>The history could not be read: </source>
        <translation>L'historique n'a pas pu être lu : </translation>
    </message>
    <message numerus="yes">
        <source>the newest %n changes</source>
        <translation>
            <numerusform>la modification la plus récente</numerusform>
            <numerusform>les %n modifications les plus récentes</numerusform>
        </translation>
    </message>
    <message>
        <source>no changes recorded</source>
        <translation>aucune modification consignée</translation>
    </message>
    <message numerus="yes">
        <source>%n changes, newest first</source>
        <translation>
            <numerusform>%n modification</numerusform>
            <numerusform>%n modifications, les plus récentes d'abord</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2. Choose a change and Restore this value to put back what it replaced.</source>
        <extracomment>%1 is what the changes are of, as "The whole file"; %2 how many, as "12 changes, newest first"</extracomment>
        <translation>%1 : %2. Choisissez une modification puis Restaurer cette valeur pour remettre ce qu'elle a remplacé.</translation>
    </message>
    <message>
        <source>Restore %1 to %2</source>
        <extracomment>A step to undo: %1 is what the change changed, %2 the value put back</extracomment>
        <translation>Remettre %1 à %2</translation>
    </message>
    <message>
        <source>The value could not be restored: </source>
        <translation>La valeur n'a pas pu être restaurée : </translation>
    </message>
</context>
<context>
    <name>HistoryText</name>
    <message>
        <source>excused</source>
        <extracomment>A mark on the score: left out of the average</extracomment>
        <translation>dispensé</translation>
    </message>
    <message>
        <source>late</source>
        <extracomment>A mark on the score: the work was handed in late</extracomment>
        <translation>en retard</translation>
    </message>
    <message>
        <source>student %1 (deleted)</source>
        <extracomment>%1 is the number the file knew the student by</extracomment>
        <translation>élève %1 (supprimé)</translation>
    </message>
    <message>
        <source>assignment %1 (deleted)</source>
        <translation>devoir %1 (supprimé)</translation>
    </message>
    <message>
        <source>class %1 (deleted)</source>
        <translation>classe %1 (supprimée)</translation>
    </message>
    <message>
        <source>category %1 (deleted)</source>
        <translation>catégorie %1 (supprimée)</translation>
    </message>
    <message>
        <source>not on the roster</source>
        <translation>hors de la liste de la classe</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>No such row: before it was added, or after it was deleted</extracomment>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>no points</source>
        <translation>sans points</translation>
    </message>
    <message>
        <source>on the roster</source>
        <translation>dans la liste de la classe</translation>
    </message>
    <message>
        <source>grade %1</source>
        <extracomment>The grade the teacher typed for the student in the class</extracomment>
        <translation>note %1</translation>
    </message>
    <message>
        <source>ID %1</source>
        <extracomment>The student's ID</extracomment>
        <translation>identifiant %1</translation>
    </message>
    <message>
        <source>%1 points</source>
        <extracomment>The assignment's maximum points</extracomment>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>weight %1</source>
        <extracomment>Weight = how much the assignment counts in the average</extracomment>
        <translation>coefficient %1</translation>
    </message>
    <message numerus="yes">
        <source>drop lowest %n</source>
        <extracomment>A category's rule: its lowest scores are left out of the average</extracomment>
        <translation>
            <numerusform>écarter le moins bon</numerusform>
            <numerusform>écarter les %n moins bons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>keep highest %n</source>
        <extracomment>A category's rule: only its highest scores count</extracomment>
        <translation>
            <numerusform>garder le meilleur</numerusform>
            <numerusform>garder les %n meilleurs</numerusform>
        </translation>
    </message>
    <message>
        <source>each assignment equal</source>
        <extracomment>How a category adds up: each assignment counts the same, or by its points</extracomment>
        <translation>chaque devoir compte autant</translation>
    </message>
    <message>
        <source>by points</source>
        <translation>par points</translation>
    </message>
    <message>
        <source>place %1</source>
        <extracomment>The category's place in the class's list of categories</extracomment>
        <translation>place %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The assignment is in no category</extracomment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>never dropped</source>
        <extracomment>Drop = leave the lowest scores out of the average; this assignment's never is</extracomment>
        <translation>jamais écarté</translation>
    </message>
    <message>
        <source>shown to the student</source>
        <translation>visible par l'élève</translation>
    </message>
    <message>
        <source>private</source>
        <extracomment>A comment kept as a private note, not shown to the student</extracomment>
        <translation>remarque privée</translation>
    </message>
    <message>
        <source>weighted</source>
        <extracomment>Whether the class uses weights for its assignments</extracomment>
        <translation>avec coefficients</translation>
    </message>
    <message>
        <source>not weighted</source>
        <translation>sans coefficients</translation>
    </message>
    <message>
        <source>Score of %1 for %2</source>
        <extracomment>%1 is the student, %2 the assignment</extracomment>
        <translation>Résultat de %1 pour %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>The student %1 on the roster of the class %2</extracomment>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>Student %1, %2</source>
        <extracomment>%1 is the last name, %2 the first name</extracomment>
        <translation>Élève %1, %2</translation>
    </message>
    <message>
        <source>Assignment %1 of %2</source>
        <extracomment>%1 is the assignment, %2 the class</extracomment>
        <translation>Devoir %1 de %2</translation>
    </message>
    <message>
        <source>Category %1 of %2</source>
        <extracomment>%1 is the category, %2 the class</extracomment>
        <translation>Catégorie %1 de %2</translation>
    </message>
    <message>
        <source>Category of %1</source>
        <translation>Catégorie de %1</translation>
    </message>
    <message>
        <source>Other of %1</source>
        <extracomment>Other = the class's category of the assignments in none of its categories; %1 is the class</extracomment>
        <translation>Autre de %1</translation>
    </message>
    <message>
        <source>E-mail address of %1</source>
        <translation>Adresse e-mail de %1</translation>
    </message>
    <message>
        <source>Comment on %1 for %2</source>
        <extracomment>A teacher's comment on a score: %1 is the student, %2 the assignment</extracomment>
        <translation>Commentaire de %1 pour %2</translation>
    </message>
    <message>
        <source>Grading scale of %1</source>
        <translation>Échelle de notation de %1</translation>
    </message>
    <message>
        <source>Grading scale of new classes</source>
        <translation>Échelle de notation des nouvelles classes</translation>
    </message>
    <message>
        <source>Class %1</source>
        <extracomment>%1 is the class's name</extracomment>
        <translation>Classe %1</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ImportScoresForm</name>
    <message>
        <source>stored: excused</source>
        <extracomment>What happens to the row's score: it is stored, marked excused</extracomment>
        <translation>enregistré : dispensé</translation>
    </message>
    <message>
        <source>stored: above the maximum of %1</source>
        <translation>enregistré : au-dessus du maximum de %1</translation>
    </message>
    <message>
        <source>stored</source>
        <translation>enregistré</translation>
    </message>
    <message>
        <source>not stored: no student of the class</source>
        <translation>non enregistré : aucun élève de la classe</translation>
    </message>
    <message>
        <source>not stored: %1</source>
        <extracomment>%1 says why, as "two students of the class have this name"</extracomment>
        <translation>non enregistré : %1</translation>
    </message>
    <message>
        <source>not stored: not a number</source>
        <translation>non enregistré : pas un nombre</translation>
    </message>
    <message>
        <source>no score: left as it is</source>
        <extracomment>The row has no score: the student's score in the grade book stays as it is</extracomment>
        <translation>pas de résultat : laissé tel quel</translation>
    </message>
    <message>
        <source>Import Scores</source>
        <translation>Importer des résultats</translation>
    </message>
    <message>
        <source>Row</source>
        <extracomment>Column headings: the row of the file, and the name and ID it gives</extracomment>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading: the score the row of the file gives</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Student</source>
        <extracomment>Column headings: the student of the class the row is, and what becomes of its score</extracomment>
        <translation>Élève</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Ce qui se passe</translation>
    </message>
    <message>
        <source>Rows of the file</source>
        <translation>Lignes du fichier</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Devoir</translation>
    </message>
    <message>
        <source>Scores from column</source>
        <translation>Résultats de la colonne</translation>
    </message>
    <message>
        <source>&amp;Assignment:</source>
        <translation>&amp;Devoir :</translation>
    </message>
    <message>
        <source>Scores from &amp;column:</source>
        <translation>Résultats de la &amp;colonne :</translation>
    </message>
    <message numerus="yes">
        <source>%n scores for %1 from the column "%2"</source>
        <extracomment>%1 is the assignment, %2 the heading of the file's column</extracomment>
        <translation>
            <numerusform>%n résultat pour %1 de la colonne « %2 »</numerusform>
            <numerusform>%n résultats pour %1 de la colonne « %2 »</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 above the maximum)</source>
        <extracomment>%1 is "3 scores for Quiz 1 from the column "Points"", %2 how many of them are above the maximum</extracomment>
        <translation>%1 (%2 au-dessus du maximum)</translation>
    </message>
    <message>
        <source>%1; not stored: %2 not in the class, %3, %4 not a number; %5 without a score.</source>
        <extracomment>%1 is "3 scores for Quiz 1 from the column "Points"" (what is stored); %3 is "2 conflicts"</extracomment>
        <translation>%1 ; non enregistrés : %2 hors de la classe, %3, %4 qui ne sont pas des nombres ; %5 sans résultat.</translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n conflit</numerusform>
            <numerusform>%n conflits</numerusform>
        </translation>
    </message>
    <message>
        <source>Read as a table separated by %1, in %2.</source>
        <extracomment>%1 is what separates the fields, as "commas"; %2 the file's encoding</extracomment>
        <translation>Lu comme un tableau aux champs séparés par des %1, en %2.</translation>
    </message>
    <message numerus="yes">
        <source>Passed over: %n rows that are not students.</source>
        <translation>
            <numerusform>Ignorée : %n ligne qui n'est pas un élève.</numerusform>
            <numerusform>Ignorées : %n lignes qui ne sont pas des élèves.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStudentsForm</name>
    <message>
        <source>Import Students</source>
        <translation>Importer des élèves</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Column heading: a tick box for each student, ticked to import the student</extracomment>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>ID</source>
        <extracomment>Column heading: the student's ID</extracomment>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>In this file</source>
        <extracomment>Column heading: what this grade book file already knows of the student</extracomment>
        <translation>Dans ce fichier</translation>
    </message>
    <message>
        <source>Students to import</source>
        <translation>Élèves à importer</translation>
    </message>
    <message>
        <source>ID %1 is %2 in this file: not the same name</source>
        <extracomment>%1 is the student's ID, %2 the name of the student with that ID in this file</extracomment>
        <translation>L'identifiant %1 est celui de %2 dans ce fichier : pas le même nom</translation>
    </message>
    <message>
        <source>already in the class</source>
        <translation>déjà dans la classe</translation>
    </message>
    <message>
        <source>already in the file</source>
        <translation>déjà dans le fichier</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A student new to this file</extracomment>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>Import %1 %2</source>
        <extracomment>%1 is the first name, %2 the last name</extracomment>
        <translation>Importer %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n students for %1: %2 new to this file, %3 already in it, %4 already in the class.</source>
        <extracomment>%1 is the class</extracomment>
        <translation>
            <numerusform>%n élève pour %1 : %2 nouveaux dans ce fichier, %3 déjà présents, %4 déjà dans la classe.</numerusform>
            <numerusform>%n élèves pour %1 : %2 nouveaux dans ce fichier, %3 déjà présents, %4 déjà dans la classe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows give an ID that belongs to a student of another name in this file: shown unticked.</source>
        <translation>
            <numerusform>%n ligne donne un identifiant qui appartient à un élève d'un autre nom dans ce fichier : affichée décochée.</numerusform>
            <numerusform>%n lignes donnent un identifiant qui appartient à un élève d'un autre nom dans ce fichier : affichées décochées.</numerusform>
        </translation>
    </message>
    <message>
        <source>You will be asked about each student already in the file.</source>
        <translation>Une question vous sera posée pour chaque élève déjà présent dans le fichier.</translation>
    </message>
    <message>
        <source>Read as a class list, separated by %1, in %2.</source>
        <extracomment>%1 is what separates the fields, as "commas"; %2 the file's encoding</extracomment>
        <translation>Lu comme une liste de classe, champs séparés par des %1, en %2.</translation>
    </message>
    <message>
        <source>Read as a %1 export, separated by %2, in %3.</source>
        <extracomment>%1 is the program the list comes from, as "Moodle"; %2 what separates the fields, as "commas"; %3 the file's encoding</extracomment>
        <translation>Lu comme une exportation %1, champs séparés par des %2, en %3.</translation>
    </message>
    <message>
        <source>The file is not UTF-8: check that names with accents look right.</source>
        <translation>Le fichier n'est pas en UTF-8 : vérifiez que les noms accentués s'affichent correctement.</translation>
    </message>
    <message numerus="yes">
        <source>%n empty rows</source>
        <translation>
            <numerusform>%n ligne vide</numerusform>
            <numerusform>%n lignes vides</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed over, not students: %1.</source>
        <extracomment>%1 lists the rows passed over</extracomment>
        <translation>Lignes ignorées, qui ne sont pas des élèves : %1.</translation>
    </message>
    <message>
        <source>Not e-mail addresses, so left out (the students come without one): %1.</source>
        <translation>Pas des adresses e-mail, donc laissées de côté (les élèves arrivent sans adresse) : %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows named a student listed before, and were taken as one.</source>
        <translation>
            <numerusform>%n ligne nommait un élève déjà listé, et a été fusionnée avec lui.</numerusform>
            <numerusform>%n lignes nommaient un élève déjà listé, et ont été fusionnées avec lui.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguageForm</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Language of Tallyroll:</source>
        <translation>&amp;Langue de Tallyroll :</translation>
    </message>
    <message>
        <source>Tallyroll speaks the language chosen from its next start. Numbers and dates keep following the system's settings, whatever the language.</source>
        <translation>Tallyroll parle la langue choisie dès son prochain démarrage. Les nombres et les dates suivent toujours les réglages du système, quelle que soit la langue.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>System default (%1)</source>
        <extracomment>The first choice of the language list: the language the desktop is set to, named in brackets</extracomment>
        <translation>Langue du système (%1)</translation>
    </message>
    <message>
        <source>The language could not be kept: the settings file %1 cannot be written.</source>
        <translation>La langue n'a pas pu être retenue : le fichier de paramètres %1 n'est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Tallyroll will speak %1 from its next start.</source>
        <translation>Tallyroll parlera %1 dès son prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>ListNames</name>
    <message>
        <source>%1 (no ID)</source>
        <extracomment>A student's name in a list, where another student has the same name but this one has no ID</extracomment>
        <translation>%1 (sans identifiant)</translation>
    </message>
    <message>
        <source>A class named %1 without a term is already in the file. Add another one of the same name and term?</source>
        <translation>Une classe nommée %1 sans trimestre se trouve déjà dans le fichier. En ajouter une autre de même nom et de même trimestre ?</translation>
    </message>
    <message>
        <source>A class named %1 for the term %2 is already in the file. Add another one of the same name and term?</source>
        <extracomment>%2 is the school term the class runs in ("Fall 2026")</extracomment>
        <translation>Une classe nommée %1 pour le trimestre %2 se trouve déjà dans le fichier. En ajouter une autre de même nom et de même trimestre ?</translation>
    </message>
</context>
<context>
    <name>MDITallyroll</name>
    <message>
        <source>%1 was not encrypted: %2</source>
        <translation>%1 n'a pas été chiffré : %2</translation>
    </message>
    <message>
        <source>%1 was not decrypted: %2</source>
        <translation>%1 n'a pas été déchiffré : %2</translation>
    </message>
    <message>
        <source>%1 was not encrypted: an encrypted grade book needs a password. Give it one with File &gt; Change Password.</source>
        <extracomment>File &gt; Change Password names the menu and its item</extracomment>
        <translation>%1 n'a pas été chiffré : un carnet de notes chiffré a besoin d'un mot de passe. Donnez-lui-en un avec Fichier &gt; Changer le mot de passe.</translation>
    </message>
    <message>
        <source>Encrypt %1 with its password?

From now on the file and its backups open only with the password. A forgotten password cannot be recovered by anyone, not even by the makers of Tallyroll: keep it where you keep your other important passwords.</source>
        <translation>Chiffrer %1 avec son mot de passe ?

Désormais, le fichier et ses sauvegardes ne s'ouvrent qu'avec le mot de passe. Un mot de passe oublié ne peut être récupéré par personne, pas même par les auteurs de Tallyroll : conservez-le là où vous conservez vos autres mots de passe importants.</translation>
    </message>
    <message>
        <source>Decrypt %1?

Anyone who has the file, or a backup made from now on, can then read every student's scores without the password.</source>
        <translation>Déchiffrer %1 ?

Quiconque possède le fichier, ou une sauvegarde faite à partir de maintenant, pourra alors lire les résultats de chaque élève sans le mot de passe.</translation>
    </message>
    <message>
        <source>%1 was not encrypted: a backup of it could not be made first.</source>
        <translation>%1 n'a pas été chiffré : une sauvegarde n'a pas pu en être faite au préalable.</translation>
    </message>
    <message>
        <source>%1 was not decrypted: a backup of it could not be made first.</source>
        <translation>%1 n'a pas été déchiffré : une sauvegarde n'a pas pu en être faite au préalable.</translation>
    </message>
    <message>
        <source>%1 is no longer encrypted. Its backups made while it was encrypted still open only with its password.</source>
        <translation>%1 n'est plus chiffré. Ses sauvegardes faites pendant qu'il était chiffré ne s'ouvrent toujours qu'avec son mot de passe.</translation>
    </message>
    <message>
        <source>%1 is encrypted: it opens only with its password, and so do its backups.</source>
        <translation>%1 est chiffré : il ne s'ouvre qu'avec son mot de passe, de même que ses sauvegardes.</translation>
    </message>
    <message numerus="yes">
        <source>%n backups made before could not be encrypted and can still be read without the password:</source>
        <translation>
            <numerusform>%n sauvegarde faite auparavant n'a pas pu être chiffrée et peut encore être lue sans le mot de passe :</numerusform>
            <numerusform>%n sauvegardes faites auparavant n'ont pas pu être chiffrées et peuvent encore être lues sans le mot de passe :</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation>&amp;Sauvegardes...</translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>&amp;Restaurer une sauvegarde...</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>Effacer l'&amp;historique...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>%1 is open in another Tallyroll window: %2. It cannot be replaced while it is in use: close it there first, or choose another name.</source>
        <translation>%1 est ouvert dans une autre fenêtre de Tallyroll : %2. Il ne peut pas être remplacé tant qu'il est utilisé : fermez-le d'abord dans cette fenêtre, ou choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to overwrite it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The file %1 could not be deleted, so it was not overwritten.</source>
        <translation>Le fichier %1 n'a pas pu être supprimé ; il n'a donc pas été remplacé.</translation>
    </message>
    <message numerus="yes">
        <source>Tallyroll keeps %n backups of %1, the newest made %2. Look at them to restore one?</source>
        <translation>
            <numerusform>Tallyroll conserve %n sauvegarde de %1, faite le %2. La consulter pour la restaurer ?</numerusform>
            <numerusform>Tallyroll conserve %n sauvegardes de %1, la plus récente faite le %2. Les consulter pour en restaurer une ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the history of %1? Every change recorded in the file is removed, and what was done until now can no longer be undone. Scores and classes stay as they are.</source>
        <translation>Effacer l'historique de %1 ? Chaque modification consignée dans le fichier est supprimée, et ce qui a été fait jusqu'ici ne pourra plus être annulé. Les résultats et les classes restent tels quels.</translation>
    </message>
    <message>
        <source>The history could not be cleared:</source>
        <translation>L'historique n'a pas pu être effacé :</translation>
    </message>
    <message>
        <source>The history was cleared, but it cannot be kept: %1</source>
        <translation>L'historique a été effacé, mais il ne peut pas être conservé : %1</translation>
    </message>
    <message>
        <source>The backup was not restored: %1 as it is now could not be copied first.</source>
        <translation>La sauvegarde n'a pas été restaurée : %1 dans son état actuel n'a pas pu être copié au préalable.</translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation>La sauvegarde n'a pas été restaurée : %1</translation>
    </message>
    <message>
        <source>%1 was restored, but the password was not its password. Try again?</source>
        <translation>%1 a été restauré, mais le mot de passe n'était pas le sien. Réessayer ?</translation>
    </message>
    <message>
        <source>%1 already exists. Choose a new name for the copy.</source>
        <translation>%1 existe déjà. Choisissez un nouveau nom pour la copie.</translation>
    </message>
    <message>
        <source>The backup could not be copied to %1.</source>
        <translation>La sauvegarde n'a pas pu être copiée dans %1.</translation>
    </message>
    <message>
        <source>it is open in another Tallyroll window: %1.</source>
        <extracomment>completes "The grade book could not be saved to &lt;file&gt;: "</extracomment>
        <translation>il est ouvert dans une autre fenêtre de Tallyroll : %1.</translation>
    </message>
    <message>
        <source>the file there could not be replaced.</source>
        <extracomment>completes "The grade book could not be saved to &lt;file&gt;: "</extracomment>
        <translation>le fichier qui s'y trouvait n'a pas pu être remplacé.</translation>
    </message>
    <message>
        <source>The grade book could not be saved to %1: %2</source>
        <translation>Le carnet de notes n'a pas pu être enregistré dans %1 : %2</translation>
    </message>
    <message>
        <source>%1 was moved or deleted while it was open. Tallyroll still holds everything stored in it.

Save it to a new file before it is closed?</source>
        <translation>%1 a été déplacé ou supprimé pendant qu'il était ouvert. Tallyroll contient encore tout ce qui y a été enregistré.

L'enregistrer dans un nouveau fichier avant sa fermeture ?</translation>
    </message>
    <message>
        <source>The file %1 no longer exists. It is taken off the list of recent files.</source>
        <translation>Le fichier %1 n'existe plus. Il est retiré de la liste des fichiers récents.</translation>
    </message>
    <message>
        <source>The sample grade book could not be made in %1: %2</source>
        <translation>Le carnet de notes d'exemple n'a pas pu être créé dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>The assignment is no longer in the class.</source>
        <translation>Le devoir n'est plus dans la classe.</translation>
    </message>
    <message>
        <source>The student is no longer on the class's roster.</source>
        <translation>L'élève n'est plus dans la liste de la classe.</translation>
    </message>
</context>
<context>
    <name>NewAssignment</name>
    <message>
        <source>New Assignment</source>
        <translation>Nouveau devoir</translation>
    </message>
    <message>
        <source>Enter a description of the assignment, the maximum possible points, and the date of the assignment.</source>
        <translation>Saisissez une description du devoir, les points maximum possibles et la date du devoir.</translation>
    </message>
    <message>
        <source>Description: (Required)</source>
        <translation>Description : (obligatoire)</translation>
    </message>
    <message>
        <source>Maximum Points: (Required)</source>
        <extracomment>The most points a score on the assignment can have</extracomment>
        <translation>Points maximum : (obligatoire)</translation>
    </message>
    <message>
        <source>Date: (Required)</source>
        <translation>Date : (obligatoire)</translation>
    </message>
    <message>
        <source>for example %1</source>
        <extracomment>Shown in the empty date box; %1 is today's date</extracomment>
        <translation>par exemple %1</translation>
    </message>
    <message>
        <source>Weight: (Optional)</source>
        <extracomment>The assignment's weight in the class's average</extracomment>
        <translation>Coefficient : (facultatif)</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The assignment goes in no category</extracomment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation>Veuillez saisir une description</translation>
    </message>
    <message>
        <source>Please enter a valid number for the maximum number of points.</source>
        <translation>Veuillez saisir un nombre valide pour les points maximum.</translation>
    </message>
    <message>
        <source>Please enter a valid date</source>
        <translation>Veuillez saisir une date valide</translation>
    </message>
    <message>
        <source>Please enter a valid number for the weight.</source>
        <translation>Veuillez saisir un nombre valide pour le coefficient.</translation>
    </message>
    <message>
        <source>The assignment was not added.</source>
        <translation>Le devoir n'a pas été ajouté.</translation>
    </message>
    <message>
        <source>Not used</source>
        <extracomment>In the weight box of a class that does not use weights</extracomment>
        <translation>Non utilisé</translation>
    </message>
    <message>
        <source>Not used: the class does not use weights</source>
        <translation>Non utilisé : la classe n'utilise pas les coefficients</translation>
    </message>
</context>
<context>
    <name>NewClassForm</name>
    <message>
        <source>Add a Class</source>
        <translation>Ajouter une classe</translation>
    </message>
    <message>
        <source>Enter the name of the class. </source>
        <translation>Saisissez le nom de la classe. </translation>
    </message>
    <message>
        <source>Enter the term.</source>
        <extracomment>Term = the school term or year the class runs in, such as "Fall 2026"</extracomment>
        <translation>Saisissez le trimestre.</translation>
    </message>
    <message>
        <source>Use weights</source>
        <extracomment>The class's assignments count in its average by the weights given to them</extracomment>
        <translation>Utiliser les coefficients</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Please enter the class name</source>
        <translation>Veuillez saisir le nom de la classe</translation>
    </message>
    <message>
        <source>The class was not added.</source>
        <translation>La classe n'a pas été ajoutée.</translation>
    </message>
</context>
<context>
    <name>NewTerm</name>
    <message>
        <source>The class is no longer in the file.</source>
        <translation>La classe n'est plus dans le fichier.</translation>
    </message>
</context>
<context>
    <name>PerStudent</name>
    <message>
        <source>The report of %1, %2 could not be saved to %3.</source>
        <extracomment>%1 is the student's last name, %2 the first name, %3 the file</extracomment>
        <translation>Le rapport de %1, %2 n'a pas pu être enregistré dans %3.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>%1, %2: %3 of %4, %5</source>
        <extracomment>A plotted point: the assignment, its date, the points scored of the maximum points, the percentage</extracomment>
        <translation>%1, %2 : %3 sur %4, %5</translation>
    </message>
    <message>
        <source>%1, %2: %3 of %4</source>
        <extracomment>A plotted point of extra credit (0 maximum points): the assignment, its date, the points scored</extracomment>
        <translation>%1, %2 : %3 sur %4</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No printer is set up; the report can be saved as PDF.</source>
        <translation>Aucune imprimante n'est configurée ; le rapport peut être enregistré en PDF.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>The report could not be printed: %1.</source>
        <translation>Le rapport n'a pas pu être imprimé : %1.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1: %2.</source>
        <translation>Le rapport n'a pas pu être imprimé sur %1 : %2.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>The report could not be saved to %1.</source>
        <translation>Le rapport n'a pas pu être enregistré dans %1.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Prints on %1 paper, at %2% of its size so that nothing is cut.</source>
        <extracomment>%1 is the paper's name (A4, Letter), %2 a percentage</extracomment>
        <translation>Imprime sur du papier %1, à %2 % de sa taille pour que rien ne soit coupé.</translation>
    </message>
    <message>
        <source>Prints on %1 paper.</source>
        <extracomment>%1 is the paper's name (A4, Letter)</extracomment>
        <translation>Imprime sur du papier %1.</translation>
    </message>
    <message>
        <source>there is no such page in the report</source>
        <extracomment>completes "The report could not be printed: "</extracomment>
        <translation>cette page n'existe pas dans le rapport</translation>
    </message>
    <message>
        <source>the printer did not take the job</source>
        <extracomment>completes "The report could not be printed: "</extracomment>
        <translation>l'imprimante n'a pas accepté la tâche</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <extracomment>completes "The report could not be printed: "; %1 is the file</extracomment>
        <translation>%1 n'est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the printer stopped taking pages</source>
        <extracomment>completes "The report could not be printed: "</extracomment>
        <translation>l'imprimante a cessé d'accepter des pages</translation>
    </message>
</context>
<context>
    <name>QtUi</name>
    <message>
        <source>&amp;Keep</source>
        <extracomment>Keep = leave the change just made as it is</extracomment>
        <translation>&amp;Conserver</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Undo = take the change just made back</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Résultats des devoirs par identifiant d'élève</translation>
    </message>
    <message>
        <source>{Date:date}, out of {MaximumPoints}</source>
        <translation>{Date:date}, sur {MaximumPoints}</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>En %</translation>
    </message>
    <message>
        <source>{count(CountedScore)} scores</source>
        <translation>{count(CountedScore)} résultats</translation>
    </message>
    <message>
        <source>mean {mean(CountedScore):0.0}</source>
        <translation>moyenne {mean(CountedScore):0.0}</translation>
    </message>
    <message>
        <source>EX</source>
        <translation>EX</translation>
    </message>
    <message>
        <source>late</source>
        <translation>en retard</translation>
    </message>
    <message>
        <source>{title} - printed {today}</source>
        <translation>{title} - imprimé le {today}</translation>
    </message>
    <message>
        <source>Page {page} of {pages}</source>
        <translation>Page {page} sur {pages}</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>Devoirs</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Devoir</translation>
    </message>
    <message>
        <source>Max. points</source>
        <translation>Points max.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>{count(AssignmentID)} assignments, {sum(MaximumPoints)} points in all</source>
        <translation>{count(AssignmentID)} devoirs, {sum(MaximumPoints)} points en tout</translation>
    </message>
    <message>
        <source>No assignments</source>
        <translation>Aucun devoir</translation>
    </message>
    <message>
        <source>Assignment Scores by Student Name</source>
        <translation>Résultats des devoirs par nom d'élève</translation>
    </message>
    <message>
        <source>Assignment Statistics</source>
        <translation>Statistiques des devoirs</translation>
    </message>
    <message>
        <source>Out of</source>
        <translation>Sur</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Assignment Statistics in Percent</source>
        <translation>Statistiques des devoirs en pourcentage</translation>
    </message>
    <message>
        <source>Std. dev.</source>
        <translation>Éc. type</translation>
    </message>
    <message>
        <source>Grades and Averages</source>
        <translation>Notes et moyennes</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>{count(StudentID)} students</source>
        <translation>{count(StudentID)} élèves</translation>
    </message>
    <message>
        <source>Class mean {mean(Average):percent}</source>
        <translation>Moyenne de la classe {mean(Average):percent}</translation>
    </message>
    <message>
        <source>Grades and Averages by Student ID</source>
        <translation>Notes et moyennes par identifiant d'élève</translation>
    </message>
    <message>
        <source>Data Entry Form</source>
        <translation>Feuille de saisie</translation>
    </message>
    <message>
        <source>Grades by Category</source>
        <translation>Notes par catégorie</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Élève :</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>The class has no categories: every assignment counts in one average.</source>
        <translation>La classe n'a pas de catégories : chaque devoir compte dans une seule moyenne.</translation>
    </message>
    <message>
        <source>Average {Average:percent}</source>
        <translation>Moyenne {Average:percent}</translation>
    </message>
    <message>
        <source>Grade {GradeAndLetter}</source>
        <translation>Note {GradeAndLetter}</translation>
    </message>
    <message>
        <source>Page {grouppage} of {grouppages}</source>
        <translation>Page {grouppage} sur {grouppages}</translation>
    </message>
    <message>
        <source>Student Scores</source>
        <translation>Résultats des élèves</translation>
    </message>
    <message>
        <source>Student Grade Report with Scores</source>
        <translation>Bulletin de l'élève avec les résultats</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Obs. :</translation>
    </message>
    <message>
        <source>Parent's or guardian's signature</source>
        <translation>Signature des parents ou du responsable légal</translation>
    </message>
    <message>
        <source>Average {Average:percent}   Grade {GradeAndLetter}</source>
        <translation>Moyenne {Average:percent}   Note {GradeAndLetter}</translation>
    </message>
    <message>
        <source>weight {CategoryWeight} ({CategoryShare:percent}) {CategoryRule}</source>
        <translation>coefficient {CategoryWeight} ({CategoryShare:percent}) {CategoryRule}</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquant</translation>
    </message>
    <message>
        <source>dropped</source>
        <translation>écarté</translation>
    </message>
    <message>
        <source>Student Grade Report</source>
        <translation>Bulletin de l'élève</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>out of {MaximumPoints}</source>
        <translation>sur {MaximumPoints}</translation>
    </message>
</context>
<context>
    <name>ReportCatalog</name>
    <message>
        <source>Student grade report</source>
        <translation>Bulletin de l'élève</translation>
    </message>
    <message>
        <source>Student grade report including student notes and parent's signature space</source>
        <translation>Bulletin de l'élève avec les remarques et un espace pour la signature des parents</translation>
    </message>
    <message>
        <source>Student grade report including assignment scores</source>
        <translation>Bulletin de l'élève avec les résultats des devoirs</translation>
    </message>
    <message>
        <source>Student grade report including assignment scores, student notes, and parent's signature space</source>
        <translation>Bulletin de l'élève avec les résultats des devoirs, les remarques et un espace pour la signature des parents</translation>
    </message>
    <message>
        <source>Grades by category: each category's weight, rule and result, and the average</source>
        <translation>Notes par catégorie : coefficient, règle et résultat de chaque catégorie, et la moyenne</translation>
    </message>
    <message>
        <source>List of assignment scores by student name</source>
        <translation>Résultats des devoirs par nom d'élève</translation>
    </message>
    <message>
        <source>List of assignment scores by student ID</source>
        <translation>Résultats des devoirs par identifiant d'élève</translation>
    </message>
    <message>
        <source>List of assignments for class</source>
        <translation>Liste des devoirs de la classe</translation>
    </message>
    <message>
        <source>Assignment statistics report</source>
        <translation>Statistiques des devoirs</translation>
    </message>
    <message>
        <source>Assignment statistics report including percentages</source>
        <translation>Statistiques des devoirs avec les pourcentages</translation>
    </message>
    <message>
        <source>List of student grades and averages for class</source>
        <translation>Liste des notes et moyennes des élèves de la classe</translation>
    </message>
    <message>
        <source>List of student grades and averages listed by student ID</source>
        <translation>Liste des notes et moyennes des élèves par identifiant d'élève</translation>
    </message>
    <message>
        <source>Data entry form - list of student names with a blank grid</source>
        <translation>Feuille de saisie - liste des noms des élèves avec une grille vierge</translation>
    </message>
    <message>
        <source>Tallyroll style report of student scores</source>
        <translation>Relevé des résultats des élèves, style Tallyroll</translation>
    </message>
    <message>
        <source>Assignment statistics with the median: count, mean, median, lowest and highest, excused scores left out</source>
        <translation>Statistiques des devoirs avec la médiane : nombre, moyenne, médiane, plus bas et plus haut, résultats dispensés exclus</translation>
    </message>
</context>
<context>
    <name>ReportDefinition</name>
    <message>
        <source>the file does not start with &lt;report&gt;</source>
        <extracomment>An error in a report definition file. &lt;report&gt; is the file's own word and stays as it is.</extracomment>
        <translation>le fichier ne commence pas par &lt;report&gt;</translation>
    </message>
    <message>
        <source>source must be ScoreSummary, ClassSummary or NoQuery</source>
        <extracomment>source, ScoreSummary, ClassSummary and NoQuery are the report file's own words and stay as they are.</extracomment>
        <translation>source doit être ScoreSummary, ClassSummary ou NoQuery</translation>
    </message>
    <message>
        <source>only ScoreSummary can list missing scores</source>
        <extracomment>ScoreSummary is the report file's own word and stays as it is.</extracomment>
        <translation>seul ScoreSummary peut lister les résultats manquants</translation>
    </message>
    <message>
        <source>a sort needs a field</source>
        <extracomment>An error in a report definition file: a &lt;sort&gt; element without its field="..." attribute.</extracomment>
        <translation>un élément sort a besoin d'un attribut field</translation>
    </message>
    <message>
        <source>a group needs a field</source>
        <extracomment>An error in a report definition file: a &lt;group&gt; element without its field="..." attribute.</extracomment>
        <translation>un élément group a besoin d'un attribut field</translation>
    </message>
    <message>
        <source>&lt;%1&gt; cannot stand in a group</source>
        <extracomment>%1 is an element name of the report file, such as detail.</extracomment>
        <translation>&lt;%1&gt; ne peut pas figurer dans un groupe</translation>
    </message>
    <message>
        <source>a report has at most four group levels</source>
        <translation>un rapport a au plus quatre niveaux de groupe</translation>
    </message>
    <message>
        <source>unknown part &lt;%1&gt;</source>
        <extracomment>%1 is an element name found in the report file.</extracomment>
        <translation>partie inconnue &lt;%1&gt;</translation>
    </message>
    <message>
        <source>%1="%2" is not a number</source>
        <extracomment>%1 is the report file's attribute name, %2 its value as written.</extracomment>
        <translation>%1="%2" n'est pas un nombre</translation>
    </message>
    <message>
        <source>%1="%2" must be a number from %3 to %4</source>
        <extracomment>%1 is the report file's attribute name, %2 its value as written.</extracomment>
        <translation>%1="%2" doit être un nombre de %3 à %4</translation>
    </message>
    <message>
        <source>a text of %1 characters is longer than any page can show (at most %2)</source>
        <translation>un texte de %1 caractères est plus long que ce qu'une page peut afficher (%2 au plus)</translation>
    </message>
    <message>
        <source>a crosstab needs rows, columns and value</source>
        <extracomment>crosstab, rows, columns and value are the report file's own words and stay as they are.</extracomment>
        <translation>un crosstab a besoin de rows, columns et value</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt;</source>
        <extracomment>%1 is an element name found in the report file.</extracomment>
        <translation>élément inconnu &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the report file is %1 bytes long, more than any report definition needs (at most %2)</source>
        <translation>le fichier de rapport fait %1 octets, plus que ce dont une définition de rapport a besoin (%2 au plus)</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <extracomment>Where an error stands in a report definition file, then the error (%3).</extracomment>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>the report file %1 cannot be read</source>
        <translation>le fichier de rapport %1 ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>Other</source>
        <extracomment>Printed in a report as the category of assignments that belong to no category of their class</extracomment>
        <translation>Autre</translation>
    </message>
    <message numerus="yes">
        <source>Drop lowest %n</source>
        <extracomment>A category's rule printed in a report: its %n lowest scores are left out of its result</extracomment>
        <translation>
            <numerusform>Écarter le moins bon</numerusform>
            <numerusform>Écarter les %n moins bons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Keep highest %n</source>
        <extracomment>A category's rule printed in a report: only its %n highest scores count in its result</extracomment>
        <translation>
            <numerusform>Garder le meilleur</numerusform>
            <numerusform>Garder les %n meilleurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The value of a yes/no field printed in a report</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>The value of a yes/no field printed in a report</extracomment>
        <translation>Non</translation>
    </message>
    <message>
        <source>(continued)</source>
        <extracomment>After a heading printed again at the top of a page its group runs onto</extracomment>
        <translation>(suite)</translation>
    </message>
    <message>
        <source>EX</source>
        <extracomment>EX = excused: printed in a score's cell in place of its points, which do not count</extracomment>
        <translation>EX</translation>
    </message>
    <message>
        <source>late</source>
        <extracomment>Printed in a score's cell that has no points: the score was handed in late</extracomment>
        <translation>en retard</translation>
    </message>
    <message>
        <source>%1 late</source>
        <extracomment>Printed in a score's cell after its points (%1): the score was handed in late</extracomment>
        <translation>%1 en retard</translation>
    </message>
    <message>
        <source>There is no room for the report's pages: %1.</source>
        <extracomment>%1 is the system's reason why the file the pages are kept in could not be made</extracomment>
        <translation>Il n'y a pas de place pour les pages du rapport : %1.</translation>
    </message>
    <message>
        <source>The selection formula cannot be read: %1.</source>
        <extracomment>%1 says what is wrong in the formula and where</extracomment>
        <translation>La formule de sélection ne peut pas être lue : %1.</translation>
    </message>
    <message>
        <source>The report %1 cannot be used: %2.</source>
        <extracomment>%1 is the report file, %2 says where in it the error is and what it is</extracomment>
        <translation>Le rapport %1 ne peut pas être utilisé : %2.</translation>
    </message>
    <message>
        <source>The report %1 cannot be used: line %2, column %3: %4 has no field %5.</source>
        <extracomment>%4 is the report's source (ScoreSummary, ClassSummary or NoQuery), %5 the field the report file names</extracomment>
        <translation>Le rapport %1 ne peut pas être utilisé : ligne %2, colonne %3 : %4 n'a pas de champ %5.</translation>
    </message>
</context>
<context>
    <name>ReportInfo</name>
    <message>
        <source>Report Information</source>
        <translation>Informations sur le rapport</translation>
    </message>
    <message>
        <source>Select Students</source>
        <translation>Sélectionner les élèves</translation>
    </message>
    <message>
        <source>All Students</source>
        <translation>Tous les élèves</translation>
    </message>
    <message>
        <source>Students with class averages between</source>
        <extracomment>Followed by two boxes for percentages: "between [0] % and [60] %"</extracomment>
        <translation>Élèves dont la moyenne de classe est comprise entre</translation>
    </message>
    <message>
        <source>Lowest class average, in percent</source>
        <translation>Moyenne de classe la plus basse, en pourcentage</translation>
    </message>
    <message>
        <source>% and </source>
        <extracomment>Between the two percentage boxes: "between [0] % and [60] %"</extracomment>
        <translation>% et </translation>
    </message>
    <message>
        <source>Highest class average, in percent</source>
        <translation>Moyenne de classe la plus haute, en pourcentage</translation>
    </message>
    <message>
        <source>Selected students:</source>
        <translation>Élèves sélectionnés :</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Select Classes</source>
        <translation>Sélectionner les classes</translation>
    </message>
    <message>
        <source>All classes</source>
        <translation>Toutes les classes</translation>
    </message>
    <message>
        <source>Selected classes:</source>
        <translation>Classes sélectionnées :</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Select Assignments</source>
        <translation>Sélectionner les devoirs</translation>
    </message>
    <message>
        <source>All Assignments</source>
        <translation>Tous les devoirs</translation>
    </message>
    <message>
        <source>Assignments between the dates</source>
        <extracomment>Followed by two date boxes: "between the dates [first] and [last]"</extracomment>
        <translation>Devoirs entre les dates</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Première date</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>Between the two date boxes: "between the dates [first] and [last]"</extracomment>
        <translation>et</translation>
    </message>
    <message>
        <source>Last date</source>
        <translation>Dernière date</translation>
    </message>
    <message>
        <source>View Report</source>
        <translation>Afficher le rapport</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l'imprimante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The report copy %1 could not be deleted.</source>
        <translation>La copie %1 faite pour le rapport n'a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>The data file could not be copied for the report to %1.</source>
        <translation>Le fichier de données n'a pas pu être copié dans %1 pour le rapport.</translation>
    </message>
    <message>
        <source>Please enter two valid dates for assignment selection.</source>
        <translation>Veuillez saisir deux dates valides pour la sélection des devoirs.</translation>
    </message>
    <message>
        <source>Save per &amp;Student...</source>
        <extracomment>A command of the report preview: saves one PDF file for each student</extracomment>
        <translation>Enregistrer par é&amp;lève...</translation>
    </message>
    <message>
        <source>&amp;Email to Students...</source>
        <translation>&amp;Envoyer par e-mail aux élèves...</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <extracomment>Ends a list of ten grades when there are more</extracomment>
        <translation>
            <numerusform>… et %n autre</numerusform>
            <numerusform>… et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n grades were typed before the students' averages last changed:</source>
        <extracomment>Followed by a list of the grades, one a line</extracomment>
        <translation>
            <numerusform>%n note a été tapée avant le dernier changement de la moyenne de l'élève :</numerusform>
            <numerusform>%n notes ont été tapées avant le dernier changement des moyennes des élèves :</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the report cards with the grades as they are? Choose No to look at them first: the grade sheet marks each one in the corner of its cell.</source>
        <extracomment>No = the No button of this question</extracomment>
        <translation>Afficher les bulletins avec les notes telles qu'elles sont ? Choisissez Non pour les examiner d'abord : le tableau de notes signale chacune d'elles dans le coin de sa cellule.</translation>
    </message>
    <message numerus="yes">
        <source>Saving a report for each of %n students...</source>
        <translation>
            <numerusform>Enregistrement d'un rapport pour %n élève...</numerusform>
            <numerusform>Enregistrement d'un rapport pour chacun des %n élèves...</numerusform>
        </translation>
    </message>
    <message>
        <source>No report was saved.</source>
        <extracomment>Follows the sentence that says why the saving stopped</extracomment>
        <translation>Aucun rapport n'a été enregistré.</translation>
    </message>
    <message numerus="yes">
        <source>%n reports were saved before it, each whole, in %1.</source>
        <extracomment>Follows the sentence that says why the saving stopped; each report saved before it is a whole file</extracomment>
        <translation>
            <numerusform>%n rapport avait été enregistré auparavant, complet, dans %1.</numerusform>
            <numerusform>%n rapports avaient été enregistrés auparavant, chacun complet, dans %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n reports were saved in %1, each whole.</source>
        <translation>
            <numerusform>Arrêté : %n rapport a été enregistré dans %1, complet.</numerusform>
            <numerusform>Arrêté : %n rapports ont été enregistrés dans %1, chacun complet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports were saved in %1, one for each student.</source>
        <translation>
            <numerusform>%n rapport a été enregistré dans %1, un par élève.</numerusform>
            <numerusform>%n rapports ont été enregistrés dans %1, un par élève.</numerusform>
        </translation>
    </message>
    <message>
        <source>No student of this report has an e-mail address. Give each one in the student window (Students &gt; Student Information), or import a class list with an Email column.</source>
        <extracomment>Students &gt; Student Information is the menu path, in the menus' words; Email is the column's heading</extracomment>
        <translation>Aucun élève de ce rapport n'a d'adresse e-mail. Indiquez-la dans la fenêtre de l'élève (Élèves &gt; Afficher les informations), ou importez une liste de classe avec une colonne « Email ».</translation>
    </message>
    <message numerus="yes">
        <source>%n students have no e-mail address and will be skipped:</source>
        <translation>
            <numerusform>%n élève n'a pas d'adresse e-mail et sera ignoré :</numerusform>
            <numerusform>%n élèves n'ont pas d'adresse e-mail et seront ignorés :</numerusform>
        </translation>
    </message>
    <message>
        <source>Open the mail program for the others?</source>
        <translation>Ouvrir le logiciel de messagerie pour les autres ?</translation>
    </message>
    <message>
        <source>The folder for the reports to mail, %1, could not be made.</source>
        <translation>Le dossier des rapports à envoyer, %1, n'a pas pu être créé.</translation>
    </message>
    <message>
        <source>Stopped before any mail was written.</source>
        <translation>Arrêté avant qu'aucun message ne soit écrit.</translation>
    </message>
    <message>
        <source>The mail program cannot be opened: xdg-email (from xdg-utils) is not installed. The reports are saved in %1, one for each student: attach them to your mail from there.</source>
        <extracomment>xdg-email and xdg-utils are names of programs and stay as they are</extracomment>
        <translation>Le logiciel de messagerie ne peut pas être ouvert : xdg-email (des xdg-utils) n'est pas installé. Les rapports sont enregistrés dans %1, un par élève : joignez-les à vos messages depuis ce dossier.</translation>
    </message>
    <message>
        <source>The mail program could not be opened for %1. Their reports are saved in %2: attach them to your mail from there.</source>
        <extracomment>%1 is the students' names, separated by semicolons; %2 the folder</extracomment>
        <translation>Le logiciel de messagerie n'a pas pu être ouvert pour %1. Leurs rapports sont enregistrés dans %2 : joignez-les à vos messages depuis ce dossier.</translation>
    </message>
    <message numerus="yes">
        <source>The mail program was opened for %n students, each with their report attached. Nothing is sent until you send it there.</source>
        <translation>
            <numerusform>Le logiciel de messagerie a été ouvert pour %n élève, avec son rapport en pièce jointe. Rien n'est envoyé tant que vous ne l'envoyez pas depuis la messagerie.</numerusform>
            <numerusform>Le logiciel de messagerie a été ouvert pour %n élèves, chacun avec son rapport en pièce jointe. Rien n'est envoyé tant que vous ne l'envoyez pas depuis la messagerie.</numerusform>
        </translation>
    </message>
    <message>
        <source>The data file could not be opened again, so the grade sheet has been closed. Nothing typed before was lost; open the file again with File &gt; Open.</source>
        <extracomment>File &gt; Open is the menu path, in the menus' words</extracomment>
        <translation>Le fichier de données n'a pas pu être rouvert ; le tableau de notes a donc été fermé. Rien de ce qui a été tapé auparavant n'est perdu ; rouvrez le fichier avec Fichier &gt; Ouvrir.</translation>
    </message>
</context>
<context>
    <name>ReportTypeForm</name>
    <message>
        <source>Report Type</source>
        <translation>Type de rapport</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The report folder %1 no longer holds Tallyroll's reports. The reports installed with Tallyroll, in %2, are used from now on.</source>
        <translation>Le dossier des rapports %1 ne contient plus les rapports de Tallyroll. Les rapports installés avec Tallyroll, dans %2, sont désormais utilisés.</translation>
    </message>
    <message>
        <source>Can't find %1. Please locate the report file.</source>
        <translation>Impossible de trouver %1. Veuillez indiquer l'emplacement du fichier de rapport.</translation>
    </message>
    <message>
        <source>Report Files</source>
        <translation>Fichiers de rapport</translation>
    </message>
</context>
<context>
    <name>RestoreForm</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation>&amp;Sauvegardes, de la plus récente à la plus ancienne :</translation>
    </message>
    <message>
        <source>Made</source>
        <comment>backups column: when the copy was made</comment>
        <translation>Créée</translation>
    </message>
    <message>
        <source>Where</source>
        <comment>backups column: where the copy is</comment>
        <translation>Où</translation>
    </message>
    <message>
        <source>Why</source>
        <comment>backups column: why the copy was made</comment>
        <translation>Pourquoi</translation>
    </message>
    <message>
        <source>Classes</source>
        <comment>backups column: how many</comment>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Students</source>
        <comment>backups column: how many</comment>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Scores</source>
        <comment>backups column: how many</comment>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Last score / note</source>
        <comment>backups column: the date of the latest score</comment>
        <translation>Dernier résultat / remarque</translation>
    </message>
    <message>
        <source>Backups, newest first:</source>
        <translation>Sauvegardes, de la plus récente à la plus ancienne :</translation>
    </message>
    <message>
        <source>A backup opens with the password the file had when the copy was made.</source>
        <translation>Une sauvegarde s'ouvre avec le mot de passe qu'avait le fichier au moment de la copie.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Open as a &amp;Copy...</source>
        <translation>Ouvrir comme une &amp;copie...</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <translation>&amp;Autre fichier...</translation>
    </message>
    <message>
        <source>Open a Copy from a &amp;Folder...</source>
        <translation>Ouvrir une copie depuis un &amp;dossier...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No grade book has been opened here yet, so there are no backups of one to list. Other File lists the backups of a data file; Open a Copy from a Folder lists those in a folder, such as a memory stick.</source>
        <extracomment>Other File and Open a Copy from a Folder are the window's buttons</extracomment>
        <translation>Aucun carnet de notes n'a encore été ouvert ici : il n'y a donc aucune sauvegarde à lister. Autre fichier liste les sauvegardes d'un fichier de données ; Ouvrir une copie depuis un dossier liste celles d'un dossier, comme une clé USB.</translation>
    </message>
    <message>
        <source>There is no backup of %1 yet. Tallyroll makes one when the file is opened or closed (at most once an hour) and before a step that changes much; they are kept in %2. Copies from elsewhere (a memory stick) are opened with Open a Copy from a Folder.</source>
        <extracomment>Open a Copy from a Folder is one of the window's buttons</extracomment>
        <translation>Il n'y a pas encore de sauvegarde de %1. Tallyroll en fait une à l'ouverture ou à la fermeture du fichier (au plus une fois par heure) et avant une étape qui modifie beaucoup de choses ; elles sont conservées dans %2. Les copies venant d'ailleurs (une clé USB) s'ouvrent avec Ouvrir une copie depuis un dossier.</translation>
    </message>
    <message>
        <source>There is no backup of %1 yet. Tallyroll makes one when the file is opened or closed (at most once an hour) and before a step that changes much; they are kept in %2 and in %3. Copies from elsewhere (a memory stick) are opened with Open a Copy from a Folder.</source>
        <extracomment>Open a Copy from a Folder is one of the window's buttons</extracomment>
        <translation>Il n'y a pas encore de sauvegarde de %1. Tallyroll en fait une à l'ouverture ou à la fermeture du fichier (au plus une fois par heure) et avant une étape qui modifie beaucoup de choses ; elles sont conservées dans %2 et dans %3. Les copies venant d'ailleurs (une clé USB) s'ouvrent avec Ouvrir une copie depuis un dossier.</translation>
    </message>
    <message>
        <source>The backups of %1, kept in %2. Restore puts the chosen one in the file's place (the file as it is now is kept as a backup first); Open as a Copy opens it under a new name.</source>
        <extracomment>Restore and Open as a Copy are the window's buttons</extracomment>
        <translation>Les sauvegardes de %1, conservées dans %2. Restaurer met celle qui est choisie à la place du fichier (le fichier dans son état actuel est d'abord conservé comme sauvegarde) ; Ouvrir comme une copie l'ouvre sous un nouveau nom.</translation>
    </message>
    <message>
        <source>The backups of %1, kept in %2 and in %3. Restore puts the chosen one in the file's place (the file as it is now is kept as a backup first); Open as a Copy opens it under a new name.</source>
        <extracomment>Restore and Open as a Copy are the window's buttons</extracomment>
        <translation>Les sauvegardes de %1, conservées dans %2 et dans %3. Restaurer met celle qui est choisie à la place du fichier (le fichier dans son état actuel est d'abord conservé comme sauvegarde) ; Ouvrir comme une copie l'ouvre sous un nouveau nom.</translation>
    </message>
    <message>
        <source>There are no backups in %1.</source>
        <translation>Il n'y a aucune sauvegarde dans %1.</translation>
    </message>
    <message>
        <source>The backups in %1. Open as a Copy opens one under a new name; a backup of %2 can also be restored in its place.</source>
        <extracomment>Open as a Copy is one of the window's buttons</extracomment>
        <translation>Les sauvegardes contenues dans %1. Ouvrir comme une copie en ouvre une sous un nouveau nom ; une sauvegarde de %2 peut aussi être restaurée à sa place.</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>cet ordinateur</translation>
    </message>
    <message>
        <source>second folder: %1</source>
        <translation>second dossier : %1</translation>
    </message>
    <message>
        <source>Encrypted: opens with its password</source>
        <translation>Chiffrée : s'ouvre avec son mot de passe</translation>
    </message>
    <message>
        <source>Cannot be restored: %1</source>
        <translation>Ne peut pas être restaurée : %1</translation>
    </message>
    <message>
        <source>Put the backup of %1 in the place of %2?

The file as it is now is kept as a backup first. The backup opens with the password the file had then.</source>
        <translation>Mettre la sauvegarde de %1 à la place de %2 ?

Le fichier dans son état actuel est d'abord conservé comme sauvegarde. La sauvegarde s'ouvre avec le mot de passe qu'avait alors le fichier.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>The class name cannot be empty or only blanks.</source>
        <translation>Le nom de la classe ne peut pas être vide ni ne contenir que des espaces.</translation>
    </message>
    <message>
        <source>The class name can have at most %1 characters.</source>
        <translation>Le nom de la classe peut contenir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>The term can have at most %1 characters.</source>
        <extracomment>The school term the class runs in ("Fall 2026")</extracomment>
        <translation>Le trimestre peut contenir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>The class notes can have at most %1 characters.</source>
        <translation>Les remarques de la classe peuvent contenir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>The first name cannot be empty or only blanks.</source>
        <translation>Le prénom ne peut pas être vide ni ne contenir que des espaces.</translation>
    </message>
    <message>
        <source>The first name can have at most %1 characters.</source>
        <translation>Le prénom peut contenir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>The last name cannot be empty or only blanks.</source>
        <translation>Le nom ne peut pas être vide ni ne contenir que des espaces.</translation>
    </message>
    <message>
        <source>The last name can have at most %1 characters.</source>
        <translation>Le nom peut contenir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>The student ID can have at most %1 characters.</source>
        <translation>L'identifiant de l'élève peut contenir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>The student notes can have at most %1 characters.</source>
        <translation>Les remarques sur l'élève peuvent contenir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>The description cannot be empty or only blanks.</source>
        <translation>La description ne peut pas être vide ni ne contenir que des espaces.</translation>
    </message>
    <message>
        <source>The description can have at most %1 characters.</source>
        <translation>La description peut contenir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>The maximum number of points is too large a number to be stored.</source>
        <translation>Le nombre de points maximum est trop grand pour être enregistré.</translation>
    </message>
    <message>
        <source>The weight is too large a number to be stored.</source>
        <extracomment>The weight of an assignment: how much it counts in the average</extracomment>
        <translation>Le coefficient est un nombre trop grand pour être enregistré.</translation>
    </message>
    <message>
        <source>The grade can have at most %1 characters.</source>
        <extracomment>The grade the teacher gives a student in a class ("B+")</extracomment>
        <translation>La note peut contenir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>The score is too large a number to be stored.</source>
        <extracomment>The points a student scored on an assignment</extracomment>
        <translation>Le résultat est un nombre trop grand pour être enregistré.</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared %3, which cannot hold text</source>
        <translation>le champ « %1.%2 » est déclaré %3, un type qui ne peut pas contenir de texte</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared without a type, which cannot hold text</source>
        <translation>le champ « %1.%2 » est déclaré sans type, ce qui l'empêche de contenir du texte</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared %3, which cannot hold dates</source>
        <translation>le champ « %1.%2 » est déclaré %3, un type qui ne peut pas contenir de dates</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared without a type, which cannot hold dates</source>
        <translation>le champ « %1.%2 » est déclaré sans type, ce qui l'empêche de contenir des dates</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared %3, which cannot hold numbers</source>
        <translation>le champ « %1.%2 » est déclaré %3, un type qui ne peut pas contenir de nombres</translation>
    </message>
    <message>
        <source>the field '%1.%2' is declared without a type, which cannot hold numbers</source>
        <translation>le champ « %1.%2 » est déclaré sans type, ce qui l'empêche de contenir des nombres</translation>
    </message>
    <message>
        <source>the table '%1' is missing</source>
        <extracomment>Why a file is not a data file; %1 names a table of its database</extracomment>
        <translation>la table « %1 » est absente</translation>
    </message>
    <message>
        <source>the field '%1.%2' is missing</source>
        <translation>le champ « %1.%2 » est absent</translation>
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
        <translation>ce n'est pas un nombre qu'un résultat peut contenir.</translation>
    </message>
</context>
<context>
    <name>ScoreImport</name>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The first row must name the columns that say who each row is: "First name" and "Last name", a "Name", or an "ID".</source>
        <extracomment>The quoted words are the column headings the import reads; it knows them in English too</extracomment>
        <translation>La première ligne doit nommer les colonnes qui indiquent qui est chaque ligne : « Prénom » et « Nom » (ou « First name » et « Last name »), une colonne « Name », ou un « Identifiant ».</translation>
    </message>
    <message>
        <source>The file has no column besides the students' names and IDs to take scores from.</source>
        <translation>Le fichier n'a aucune colonne, en dehors des noms et des identifiants des élèves, d'où tirer des résultats.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 has %2 fields, far more than the %n columns the first row names.</source>
        <translation>
            <numerusform>La ligne %1 a %2 champs, bien plus que la %n colonne que nomme la première ligne.</numerusform>
            <numerusform>La ligne %1 a %2 champs, bien plus que les %n colonnes que nomme la première ligne.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file names its columns but holds no students.</source>
        <translation>Le fichier nomme ses colonnes mais ne contient aucun élève.</translation>
    </message>
    <message>
        <source>the ID is %1's, the name %2's</source>
        <extracomment>Why a row of the file is not taken: its ID is one student's (%1), its name another's (%2)</extracomment>
        <translation>l'identifiant est celui de %1, le nom celui de %2</translation>
    </message>
    <message>
        <source>two students of the class have this ID</source>
        <translation>deux élèves de la classe ont cet identifiant</translation>
    </message>
    <message>
        <source>two students of the class have this name</source>
        <translation>deux élèves de la classe portent ce nom</translation>
    </message>
    <message>
        <source>rows %1 and %2 are both %3</source>
        <extracomment>Why two rows of the file are not taken: both are the same student (%3)</extracomment>
        <translation>les lignes %1 et %2 désignent toutes deux %3</translation>
    </message>
</context>
<context>
    <name>SelClassForm</name>
    <message>
        <source>Select a Class</source>
        <translation>Choisir une classe</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
</context>
<context>
    <name>SelectClassesForm</name>
    <message>
        <source>Select Classes</source>
        <translation>Choisir des classes</translation>
    </message>
    <message>
        <source>Select up to 6 classes to plot:</source>
        <translation>Choisissez jusqu'à 6 classes à tracer :</translation>
    </message>
    <message>
        <source>Can't select more than 6 classes</source>
        <translation>Impossible de choisir plus de 6 classes</translation>
    </message>
</context>
<context>
    <name>SelectOneStudentForm</name>
    <message>
        <source>Select A Student</source>
        <translation>Choisir un élève</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Élèves</translation>
    </message>
</context>
<context>
    <name>SelectStudentForm</name>
    <message>
        <source>Select Students</source>
        <translation>Sélectionner les élèves</translation>
    </message>
    <message>
        <source>Select the students for the class from the list. If a name is not listed, add it using the box at the bottom of this form.</source>
        <translation>Sélectionnez dans la liste les élèves de la classe. Si un nom n'y figure pas, ajoutez-le avec les zones en bas de cette fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <extracomment>Which students the list shows: all of them, or those of one class</extracomment>
        <translation>&amp;Afficher :</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Add a name to the list</source>
        <translation>Ajouter un nom à la liste</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Student ID (optional)</source>
        <extracomment>The school's number for the student</extracomment>
        <translation>Identifiant de l'élève (facultatif)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Transfer students from another tallyroll file </source>
        <extracomment>tallyroll file = a grade book file of this program</extracomment>
        <translation>Transférer des élèves depuis un autre fichier Tallyroll </translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Transfer</source>
        <extracomment>Copy the other file's students into this one</extracomment>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Tous les élèves</translation>
    </message>
    <message>
        <source>Students of %1</source>
        <translation>Élèves de %1</translation>
    </message>
    <message>
        <source>Enter a first and last name. Then select 'Add'</source>
        <extracomment>'Add' is the caption of the button beside the name boxes</extracomment>
        <translation>Saisissez un prénom et un nom. Puis choisissez « Ajouter »</translation>
    </message>
    <message>
        <source>The student was not added.</source>
        <translation>L'élève n'a pas été ajouté.</translation>
    </message>
    <message>
        <source>File name is the same as currrent Tallyroll file. Transfer cancelled.</source>
        <translation>Le nom du fichier est celui du fichier Tallyroll ouvert. Transfert annulé.</translation>
    </message>
    <message>
        <source>%1 is encrypted. Enter its password to copy its students.</source>
        <translation>%1 est chiffré. Saisissez son mot de passe pour copier ses élèves.</translation>
    </message>
    <message>
        <source>Transfer Students</source>
        <translation>Transférer des élèves</translation>
    </message>
    <message>
        <source>Current tallyroll already has a student named %1 %2. Do you want to add another?</source>
        <extracomment>%1 %2 are the student's first and last name; tallyroll = the grade book file open in this program</extracomment>
        <translation>Le carnet de notes ouvert contient déjà un élève nommé %1 %2. Voulez-vous en ajouter un autre ?</translation>
    </message>
    <message>
        <source>The class roster could not be changed: </source>
        <extracomment>Followed by the reason</extracomment>
        <translation>La liste de la classe n'a pas pu être modifiée : </translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the class?</source>
        <translation>Voulez-vous vraiment retirer %1 de la classe ?</translation>
    </message>
</context>
<context>
    <name>StaleGrades</name>
    <message>
        <source>typed when the average was %1; now %2</source>
        <extracomment>Said of a grade the teacher typed: the student's average has changed since</extracomment>
        <translation>tapée quand la moyenne était de %1 ; maintenant %2</translation>
    </message>
    <message>
        <source>typed before the average last changed; now %1</source>
        <translation>tapée avant le dernier changement de la moyenne ; maintenant %1</translation>
    </message>
</context>
<context>
    <name>StartPanel</name>
    <message>
        <source>Start</source>
        <extracomment>the start panel's name, for screen readers</extracomment>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Welcome to Tallyroll</source>
        <translation>Bienvenue dans Tallyroll</translation>
    </message>
    <message>
        <source>Keep a class's students, assignments and scores in a grade book file.</source>
        <translation>Conservez les élèves, les devoirs et les résultats d'une classe dans un fichier carnet de notes.</translation>
    </message>
    <message>
        <source>&amp;New Grade Book...</source>
        <translation>&amp;Nouveau carnet de notes...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Try a &amp;Sample Grade Book</source>
        <translation>&amp;Essayer un carnet de notes d'exemple</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation>&amp;Premiers pas</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>&amp;Restaurer une sauvegarde...</translation>
    </message>
    <message>
        <source>A school year of four classes, to look around in before you make your own</source>
        <translation>Une année scolaire de quatre classes, à explorer avant de créer la vôtre</translation>
    </message>
    <message>
        <source>Open again:</source>
        <translation>Ouvrir de nouveau :</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
</context>
<context>
    <name>StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>Devoirs</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The statistics could not be read: %1</source>
        <translation>Les statistiques n'ont pas pu être lues : %1</translation>
    </message>
    <message>
        <source>Statistics - %1</source>
        <extracomment>%1 is the class's name</extracomment>
        <translation>Statistiques - %1</translation>
    </message>
    <message numerus="yes">
        <source>How %1 did on each assignment (%n students on the roster; excused scores are left out). Choose an assignment to see its percentages.</source>
        <extracomment>%1 is the class's name, %n how many students are on its roster</extracomment>
        <translation>
            <numerusform>Résultats de %1 à chaque devoir (%n élève inscrit ; les résultats dispensés sont exclus). Choisissez un devoir pour voir ses pourcentages.</numerusform>
            <numerusform>Résultats de %1 à chaque devoir (%n élèves inscrits ; les résultats dispensés sont exclus). Choisissez un devoir pour voir ses pourcentages.</numerusform>
        </translation>
    </message>
    <message>
        <source>Assignments of %1</source>
        <translation>Devoirs de %1</translation>
    </message>
    <message>
        <source>No assignments</source>
        <translation>Aucun devoir</translation>
    </message>
    <message>
        <source>Students</source>
        <extracomment>The bars of a histogram: how many students are in each bin</extracomment>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Percent, in bins of 10 from the number shown</source>
        <translation>Pourcentage, par tranches de 10 à partir du nombre affiché</translation>
    </message>
    <message>
        <source>The statistics could not be printed: %1</source>
        <translation>Les statistiques n'ont pas pu être imprimées : %1</translation>
    </message>
</context>
<context>
    <name>StatisticsReport</name>
    <message>
        <source>Printed %1</source>
        <extracomment>Page footer: %1 is the date the statistics were printed</extracomment>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>Page footer: the page's number, then how many pages there are</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Assignment Statistics - %1</source>
        <extracomment>%1 is the class's name</extracomment>
        <translation>Statistiques des devoirs - %1</translation>
    </message>
    <message>
        <source>The class has no assignments.</source>
        <translation>La classe n'a aucun devoir.</translation>
    </message>
</context>
<context>
    <name>StudentInfo</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A class's name, then one of its plotted points: "Biology: Quiz 3, 9/12/2026: 8 of 10, 80.00%"</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Student Information</source>
        <translation>Informations sur l'élève</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>ID</source>
        <extracomment>The student's ID: the school's number for the student</extracomment>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>The teacher's notes on the student</extracomment>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>name@school.org</source>
        <extracomment>An example address, shown in the empty e-mail box</extracomment>
        <translation>nom@etablissement.fr</translation>
    </message>
    <message>
        <source>Plot</source>
        <extracomment>The picture of the student's scores or averages over time</extracomment>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Closes the student window</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <extracomment>Shows another student in this window</extracomment>
        <translation>É&amp;lèves</translation>
    </message>
    <message>
        <source>&amp;Plot</source>
        <extracomment>Menu title: the plot of the student's scores or averages</extracomment>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>Add/Remove Classes</source>
        <translation>Ajouter/retirer des classes</translation>
    </message>
    <message>
        <source>Plot Scores</source>
        <translation>Tracer les résultats</translation>
    </message>
    <message>
        <source>Plot Cumulative Averages</source>
        <translation>Tracer les moyennes cumulées</translation>
    </message>
    <message>
        <source>&amp;Print Plot...</source>
        <translation>&amp;Imprimer le graphique...</translation>
    </message>
    <message>
        <source>Save Plot as P&amp;icture...</source>
        <translation>&amp;Enregistrer le graphique comme image...</translation>
    </message>
    <message>
        <source>Average</source>
        <extracomment>The plot's vertical axis, written down its side one letter under another</extracomment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <extracomment>Undo step: the box typed in ("Notes"), then the student's first and last name</extracomment>
        <translation>%1 de %2 %3</translation>
    </message>
    <message>
        <source>The student could not be changed: </source>
        <extracomment>Followed by the reason</extracomment>
        <translation>L'élève n'a pas pu être modifié : </translation>
    </message>
    <message>
        <source>"%1" is not an e-mail address (such as name@school.org), so it was not stored.</source>
        <translation>« %1 » n'est pas une adresse e-mail (comme nom@etablissement.fr) ; elle n'a donc pas été enregistrée.</translation>
    </message>
    <message>
        <source>E-mail of %1 %2</source>
        <extracomment>Undo step: %1 %2 are the student's first and last name</extracomment>
        <translation>Adresse e-mail de %1 %2</translation>
    </message>
    <message>
        <source>The e-mail address could not be stored: </source>
        <extracomment>Followed by the reason</extracomment>
        <translation>L'adresse e-mail n'a pas pu être enregistrée : </translation>
    </message>
    <message>
        <source>No scores to plot.</source>
        <translation>Aucun résultat à tracer.</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>short month</comment>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>short month</comment>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>short month</comment>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>short month</comment>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <comment>short month</comment>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>short month</comment>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>short month</comment>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>short month</comment>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>short month</comment>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>short month</comment>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>short month</comment>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>short month</comment>
        <translation>déc.</translation>
    </message>
    <message>
        <source>Grid Off</source>
        <translation>Masquer la grille</translation>
    </message>
    <message>
        <source>Grid On</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Scores of %1</source>
        <translation>Résultats de %1</translation>
    </message>
    <message>
        <source>Cumulative averages of %1</source>
        <translation>Moyennes cumulées de %1</translation>
    </message>
    <message>
        <source>PNG Pictures</source>
        <translation>Images PNG</translation>
    </message>
    <message>
        <source>The plot could not be saved to %1.</source>
        <translation>Le graphique n'a pas pu être enregistré dans %1.</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>A score was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Un résultat a été modifié entre-temps d'une autre façon (dans une autre fenêtre sur le fichier ?) : annuler cette étape écraserait cette modification.</translation>
    </message>
    <message>
        <source>A roster entry was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Une inscription sur la liste d'une classe a été modifiée entre-temps d'une autre façon (dans une autre fenêtre sur le fichier ?) : annuler cette étape écraserait cette modification.</translation>
    </message>
    <message>
        <source>A student was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Un élève a été modifié entre-temps d'une autre façon (dans une autre fenêtre sur le fichier ?) : annuler cette étape écraserait cette modification.</translation>
    </message>
    <message>
        <source>An assignment was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Un devoir a été modifié entre-temps d'une autre façon (dans une autre fenêtre sur le fichier ?) : annuler cette étape écraserait cette modification.</translation>
    </message>
    <message>
        <source>A category was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Une catégorie a été modifiée entre-temps d'une autre façon (dans une autre fenêtre sur le fichier ?) : annuler cette étape écraserait cette modification.</translation>
    </message>
    <message>
        <source>An assignment's category was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>La catégorie d'un devoir a été modifiée entre-temps d'une autre façon (dans une autre fenêtre sur le fichier ?) : annuler cette étape écraserait cette modification.</translation>
    </message>
    <message>
        <source>The weight of Other was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <extracomment>"Other" is the category of a class's uncategorised assignments</extracomment>
        <translation>Le coefficient d'Autre a été modifié entre-temps d'une autre façon (dans une autre fenêtre sur le fichier ?) : annuler cette étape écraserait cette modification.</translation>
    </message>
    <message>
        <source>A grading scale was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Une échelle de notation a été modifiée entre-temps d'une autre façon (dans une autre fenêtre sur le fichier ?) : annuler cette étape écraserait cette modification.</translation>
    </message>
    <message>
        <source>The grading scale of new classes was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>L'échelle de notation des nouvelles classes a été modifiée entre-temps d'une autre façon (dans une autre fenêtre sur le fichier ?) : annuler cette étape écraserait cette modification.</translation>
    </message>
    <message>
        <source>A comment was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Un commentaire a été modifié entre-temps d'une autre façon (dans une autre fenêtre sur le fichier ?) : annuler cette étape écraserait cette modification.</translation>
    </message>
    <message>
        <source>An e-mail address was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Une adresse e-mail a été modifiée entre-temps d'une autre façon (dans une autre fenêtre sur le fichier ?) : annuler cette étape écraserait cette modification.</translation>
    </message>
    <message>
        <source>A class was changed since in another way (in another window on the file?), so undoing this step would overwrite that change.</source>
        <translation>Une classe a été modifiée entre-temps d'une autre façon (dans une autre fenêtre sur le fichier ?) : annuler cette étape écraserait cette modification.</translation>
    </message>
</context>
<context>
    <name>Xlsx</name>
    <message>
        <source>Grades</source>
        <extracomment>The name of the spreadsheet's sheet of grades, when the class's name gives none</extracomment>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Assignments</source>
        <extracomment>The name of the spreadsheet's sheet that lists the assignments</extracomment>
        <translation>Devoirs</translation>
    </message>
    <message>
        <source>Assignment</source>
        <extracomment>Column headings of the sheet that lists the assignments: its name, date and maximum points</extracomment>
        <translation>Devoir</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Maximum points</source>
        <translation>Points maximum</translation>
    </message>
    <message>
        <source>late</source>
        <extracomment>A note on a score's cell: the work was handed in late</extracomment>
        <translation>en retard</translation>
    </message>
</context>
<context>
    <name>backups::Keeper</name>
    <message>
        <source>on opening</source>
        <extracomment>Why a backup was made: when the file was opened (shown in the list of backups)</extracomment>
        <translation>à l'ouverture</translation>
    </message>
    <message>
        <source>on closing</source>
        <translation>à la fermeture</translation>
    </message>
    <message>
        <source>before %1</source>
        <extracomment>Why a backup was made; %1 is the step it was made before ("deleting class Chemistry")</extracomment>
        <translation>avant %1</translation>
    </message>
    <message>
        <source>before a change</source>
        <translation>avant une modification</translation>
    </message>
    <message>
        <source>when the second folder was chosen</source>
        <translation>au choix du second dossier</translation>
    </message>
    <message>
        <source>another program kept the file busy</source>
        <translation>un autre programme a gardé le fichier occupé</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>the copy could not be written to the disk</source>
        <translation>la copie n'a pas pu être écrite sur le disque</translation>
    </message>
    <message>
        <source>the copy could not be named %1</source>
        <translation>la copie n'a pas pu être nommée %1</translation>
    </message>
    <message>
        <source>Tallyroll could not put its copy of %1 in the second backup folder: %2.

The copy is kept in %3 as always, and your work goes on; this is said once.</source>
        <translation>Tallyroll n'a pas pu placer sa copie de %1 dans le second dossier de sauvegarde : %2.

La copie est conservée dans %3 comme toujours, et votre travail continue ; ce message ne s'affiche qu'une fois.</translation>
    </message>
    <message>
        <source>Tallyroll could not make its automatic copy of %1 in %2: %3

Your work goes on as before; this is said once.</source>
        <translation>Tallyroll n'a pas pu faire sa copie automatique de %1 dans %2 : %3

Votre travail continue comme avant ; ce message ne s'affiche qu'une fois.</translation>
    </message>
</context>
</TS>