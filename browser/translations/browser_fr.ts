<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>FolderTexts</name>
    <message>
        <source>Memory Card</source>
        <translation>Carte mémoire</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>No city name</source>
        <translation>Sans nom de ville</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The application has already been activated.</source>
        <translation>L&apos;application est déjà lancée.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>In order to use this application, OpenGL %1 must be available, in hardware or in software. 
Install the graphics drivers of this computer. Then, start this application.</source>
        <translation>Cette application nécessite OpenGL %1, matériel ou logiciel. 
Installez les pilotes graphiques de cet ordinateur, puis lancez cette application.</translation>
    </message>
    <message>
        <source>
 Application start has been aborted.</source>
        <translation>
 Le lancement de l&apos;application a été interrompu.</translation>
    </message>
    <message>
        <source>The system clock is set to year 2036 or later. 
This application cannot run with dates of year 2036 or later. 
Please set the clock to a year earlier than 2036.</source>
        <translation>L&apos;horloge du système est réglée sur l&apos;année 2036 ou plus tard. 
Cette application ne peut pas fonctionner avec des dates à partir de 2036. 
Veuillez régler l&apos;horloge sur une année antérieure à 2036.</translation>
    </message>
    <message>
        <source>This software requires a minimum of 300 MB of free space on the %1 destination drive. 
Delete unnecessary files, then reactivate it.</source>
        <translation>Ce logiciel nécessite au moins 300 Mo d&apos;espace libre sur le lecteur de destination %1. 
Supprimez les fichiers inutiles, puis relancez-le.</translation>
    </message>
    <message>
        <source>Use a display environment of 800*600, 16 bits or more.</source>
        <translation>Utilisez un affichage d&apos;au moins 800*600 en 16 bits.</translation>
    </message>
    <message>
        <source>The media database was damaged. It has been set aside as %1, and Pictavo starts with a new one.</source>
        <translation>La base de données des médias était endommagée. Elle a été mise de côté sous le nom %1, et Pictavo démarre avec une nouvelle base.</translation>
    </message>
</context>
<context>
    <name>ovidra::ExportPane</name>
    <message>
        <source>There are no supported files in the selected folder. 
Select a folder containing a supported file, then run the program.</source>
        <translation>Le dossier sélectionné ne contient aucun fichier pris en charge. 
Sélectionnez un dossier contenant un fichier pris en charge, puis relancez le programme.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>DVF files or TTL files cannot be used.
If you want to use them, convert them to another format by format conversion and save them. 
Then, use the files saved.</source>
        <translation>Les fichiers DVF et TTL ne peuvent pas être utilisés.
Pour les utiliser, convertissez-les dans un autre format avec la conversion de format et enregistrez-les. 
Utilisez ensuite les fichiers enregistrés.</translation>
    </message>
    <message>
        <source>No &apos;%1&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;%1&apos; function supports files with the following extensions.
        ( %2 )</source>
        <translation>Aucun fichier pris en charge par « %1 » n’est sélectionné. Sélectionnez un fichier pris en charge, puis relancez le programme. 
La fonction « %1 » prend en charge les fichiers ayant les extensions suivantes :
        ( %2 )</translation>
    </message>
    <message>
        <source>Files not supported by the &apos;%1&apos; function are selected. Unsupported files will not be processed.</source>
        <translation>Des fichiers non pris en charge par la fonction « %1 » sont sélectionnés. Ils ne seront pas traités.</translation>
    </message>
    <message>
        <source>Select an image, 
then click the button.</source>
        <translation>Sélectionnez une image, 
puis cliquez sur le bouton.</translation>
    </message>
    <message>
        <source>%1 lacks the entry %2.</source>
        <translation>%1 ne contient pas le point d’entrée %2.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Could not obtain the printer information and could not activate printing.
Check that the printer has been set correctly.</source>
        <translation>Impossible d’obtenir les informations de l’imprimante et de lancer l’impression.
Vérifiez que l’imprimante est correctement configurée.</translation>
    </message>
</context>
<context>
    <name>ovidra::MainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Create &amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>Creates a new folder in the selected folder.</source>
        <translation>Crée un nouveau dossier dans le dossier sélectionné.</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Re&amp;nommer</translation>
    </message>
    <message>
        <source>Renames the selected folder or file.</source>
        <translation>Renomme le dossier ou le fichier sélectionné.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Deletes the selected folders or files.</source>
        <translation>Supprime les dossiers ou fichiers sélectionnés.</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;ropriétés</translation>
    </message>
    <message>
        <source>Shows the properties of the selection.</source>
        <translation>Affiche les propriétés de la sélection.</translation>
    </message>
    <message>
        <source>&amp;Print Image...</source>
        <translation>&amp;Imprimer l&apos;image...</translation>
    </message>
    <message>
        <source>Prints the selected pictures.</source>
        <translation>Imprime les images sélectionnées.</translation>
    </message>
    <message>
        <source>Print In&amp;dex...</source>
        <translation>Imprimer l&apos;in&amp;dex...</translation>
    </message>
    <message>
        <source>Prints an index of the selected pictures.</source>
        <translation>Imprime un index des images sélectionnées.</translation>
    </message>
    <message>
        <source>&amp;Easy Print...</source>
        <translation>Impression &amp;rapide...</translation>
    </message>
    <message>
        <source>Prints the selected pictures in one step.</source>
        <translation>Imprime les images sélectionnées en une étape.</translation>
    </message>
    <message>
        <source>Printer Se&amp;ttings...</source>
        <translation>Paramètres de l&apos;impriman&amp;te...</translation>
    </message>
    <message>
        <source>Chooses the printer and its settings.</source>
        <translation>Choisit l&apos;imprimante et ses paramètres.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Closes Pictavo.</source>
        <translation>Ferme Pictavo.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cuts the selection to the clipboard.</source>
        <translation>Coupe la sélection dans le presse-papiers.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copies the selection to the clipboard.</source>
        <translation>Copie la sélection dans le presse-papiers.</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Pastes the files of the clipboard.</source>
        <translation>Colle les fichiers du presse-papiers.</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Selects every file of the folder.</source>
        <translation>Sélectionne tous les fichiers du dossier.</translation>
    </message>
    <message>
        <source>D&amp;eselect All</source>
        <translation>&amp;Désélectionner tout</translation>
    </message>
    <message>
        <source>Clears the selection.</source>
        <translation>Annule la sélection.</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>&amp;Inverser la sélection</translation>
    </message>
    <message>
        <source>Selects the files that are not selected.</source>
        <translation>Sélectionne les fichiers qui ne le sont pas.</translation>
    </message>
    <message>
        <source>Rotate C&amp;lockwise</source>
        <translation>Rotation &amp;horaire</translation>
    </message>
    <message>
        <source>Turns the selected pictures a quarter clockwise.</source>
        <translation>Fait pivoter les images sélectionnées d&apos;un quart de tour dans le sens horaire.</translation>
    </message>
    <message>
        <source>Rotate A&amp;nticlockwise</source>
        <translation>Rotation &amp;antihoraire</translation>
    </message>
    <message>
        <source>Turns the selected pictures a quarter anticlockwise.</source>
        <translation>Fait pivoter les images sélectionnées d&apos;un quart de tour dans le sens antihoraire.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>F&amp;olders</source>
        <translation>D&amp;ossiers</translation>
    </message>
    <message>
        <source>Shows or hides the sections of the folder pane.</source>
        <translation>Affiche ou masque les sections du volet des dossiers.</translation>
    </message>
    <message>
        <source>&amp;Folder View</source>
        <translation>Volet des &amp;dossiers</translation>
    </message>
    <message>
        <source>Shows or hides the folder pane.</source>
        <translation>Affiche ou masque le volet des dossiers.</translation>
    </message>
    <message>
        <source>O&amp;utput View</source>
        <translation>Volet de &amp;sortie</translation>
    </message>
    <message>
        <source>Shows or hides the output pane.</source>
        <translation>Affiche ou masque le volet de sortie.</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Shows or hides the status bar.</source>
        <translation>Affiche ou masque la barre d&apos;état.</translation>
    </message>
    <message>
        <source>View F&amp;ormat</source>
        <translation>&amp;Format d&apos;affichage</translation>
    </message>
    <message>
        <source>&amp;Camera Information</source>
        <translation>Informations de l&apos;&amp;appareil</translation>
    </message>
    <message>
        <source>Lists the files with their camera data.</source>
        <translation>Liste les fichiers avec les données de l&apos;appareil photo.</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>Shows the pictures as sheets of thumbnails.</source>
        <translation>Affiche les images sous forme de planches de vignettes.</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>F&amp;ocus</translation>
    </message>
    <message>
        <source>Shows the selected pictures large.</source>
        <translation>Affiche les images sélectionnées en grand.</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>Plein é&amp;cran</translation>
    </message>
    <message>
        <source>Shows one picture across the whole screen.</source>
        <translation>Affiche une image sur tout l&apos;écran.</translation>
    </message>
    <message>
        <source>&amp;File Information</source>
        <translation>Informations du &amp;fichier</translation>
    </message>
    <message>
        <source>Lists the files with their file data.</source>
        <translation>Liste les fichiers avec leurs données de fichier.</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation>Par &amp;nom</translation>
    </message>
    <message>
        <source>Sorts the files by name, A to Z.</source>
        <translation>Trie les fichiers par nom, de A à Z.</translation>
    </message>
    <message>
        <source>By Name, &amp;Reversed</source>
        <translation>Par nom, &amp;inversé</translation>
    </message>
    <message>
        <source>Sorts the files by name, Z to A.</source>
        <translation>Trie les fichiers par nom, de Z à A.</translation>
    </message>
    <message>
        <source>By &amp;Date</source>
        <translation>Par &amp;date</translation>
    </message>
    <message>
        <source>Sorts the files by date, oldest first.</source>
        <translation>Trie les fichiers par date, les plus anciens d&apos;abord.</translation>
    </message>
    <message>
        <source>By Date, R&amp;eversed</source>
        <translation>Par date, in&amp;versé</translation>
    </message>
    <message>
        <source>Sorts the files by date, newest first.</source>
        <translation>Trie les fichiers par date, les plus récents d&apos;abord.</translation>
    </message>
    <message>
        <source>By &amp;Size</source>
        <translation>Par &amp;taille</translation>
    </message>
    <message>
        <source>Sorts the files by size, smallest first.</source>
        <translation>Trie les fichiers par taille, les plus petits d&apos;abord.</translation>
    </message>
    <message>
        <source>By Size, Re&amp;versed</source>
        <translation>Par taille, inv&amp;ersé</translation>
    </message>
    <message>
        <source>Sorts the files by size, largest first.</source>
        <translation>Trie les fichiers par taille, les plus grands d&apos;abord.</translation>
    </message>
    <message>
        <source>By &amp;Type</source>
        <translation>Par t&amp;ype</translation>
    </message>
    <message>
        <source>Sorts the files by type.</source>
        <translation>Trie les fichiers par type.</translation>
    </message>
    <message>
        <source>By Type, Rever&amp;sed</source>
        <translation>Par type, invers&amp;é</translation>
    </message>
    <message>
        <source>Sorts the files by type, in reverse.</source>
        <translation>Trie les fichiers par type, dans l&apos;ordre inverse.</translation>
    </message>
    <message>
        <source>Sheet Si&amp;ze</source>
        <translation>Taille de la &amp;planche</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Grande</translation>
    </message>
    <message>
        <source>Shows the centre sheet large.</source>
        <translation>Affiche la planche centrale en grand.</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyenne</translation>
    </message>
    <message>
        <source>Shows the centre sheet at medium size.</source>
        <translation>Affiche la planche centrale en taille moyenne.</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Petite</translation>
    </message>
    <message>
        <source>Shows the centre sheet small.</source>
        <translation>Affiche la planche centrale en petit.</translation>
    </message>
    <message>
        <source>View &amp;Type</source>
        <translation>&amp;Fichiers affichés</translation>
    </message>
    <message>
        <source>&amp;JPEG</source>
        <translation>&amp;JPEG</translation>
    </message>
    <message>
        <source>Shows only JPEG pictures.</source>
        <translation>N&apos;affiche que les images JPEG.</translation>
    </message>
    <message>
        <source>&amp;Still Images</source>
        <translation>Images &amp;fixes</translation>
    </message>
    <message>
        <source>Shows only still pictures.</source>
        <translation>N&apos;affiche que les images fixes.</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Vidéo</translation>
    </message>
    <message>
        <source>Shows only movies.</source>
        <translation>N&apos;affiche que les vidéos.</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>Shows every file.</source>
        <translation>Affiche tous les fichiers.</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>Reads the folders and the files again.</source>
        <translation>Relit les dossiers et les fichiers.</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>A&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Haut</translation>
    </message>
    <message>
        <source>Goes to the parent folder.</source>
        <translation>Va au dossier parent.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Goes back to the folder shown before.</source>
        <translation>Revient au dossier affiché auparavant.</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Goes forward again.</source>
        <translation>Avance de nouveau.</translation>
    </message>
    <message>
        <source>&amp;Left Sheet</source>
        <translation>Planche de &amp;gauche</translation>
    </message>
    <message>
        <source>Turns to the sheet on the left.</source>
        <translation>Passe à la planche de gauche.</translation>
    </message>
    <message>
        <source>&amp;Right Sheet</source>
        <translation>Planche de &amp;droite</translation>
    </message>
    <message>
        <source>Turns to the sheet on the right.</source>
        <translation>Passe à la planche de droite.</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Changes the settings of Pictavo.</source>
        <translation>Modifie les paramètres de Pictavo.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Opens the guide to Pictavo.</source>
        <translation>Ouvre le guide de Pictavo.</translation>
    </message>
    <message>
        <source>Customer &amp;Support</source>
        <translation>&amp;Assistance</translation>
    </message>
    <message>
        <source>Opens the web page of the customer support.</source>
        <translation>Ouvre la page web de l&apos;assistance.</translation>
    </message>
    <message>
        <source>&amp;Guidance</source>
        <translation>&amp;Visite guidée</translation>
    </message>
    <message>
        <source>Starts the guided tour.</source>
        <translation>Lance la visite guidée.</translation>
    </message>
    <message>
        <source>About Slide Show &amp;Music</source>
        <translation>À propos de la &amp;musique des diaporamas</translation>
    </message>
    <message>
        <source>Tells how to add music to slide shows.</source>
        <translation>Explique comment ajouter de la musique aux diaporamas.</translation>
    </message>
    <message>
        <source>&amp;About Pictavo</source>
        <translation>À &amp;propos de Pictavo</translation>
    </message>
    <message>
        <source>Shows the version of Pictavo.</source>
        <translation>Affiche la version de Pictavo.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>Infos fichier</translation>
    </message>
    <message>
        <source>Cam Info</source>
        <translation>Infos photo</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Tessavo - Pictavo for DV</source>
        <translation>Tessavo - Pictavo for DV</translation>
    </message>
    <message>
        <source>Pictavo cannot start, because it cannot write its lock file %1.
%2</source>
        <translation>Pictavo ne peut pas démarrer, car il ne peut pas écrire son fichier de verrou %1.
%2</translation>
    </message>
    <message>
        <source>No program for PDF files was found. Help cannot be displayed.</source>
        <translation>Aucun programme pour les fichiers PDF n&apos;a été trouvé. L&apos;aide ne peut pas être affichée.</translation>
    </message>
    <message>
        <source>No program for web pages was found. Help cannot be displayed.</source>
        <translation>Aucun programme pour les pages web n&apos;a été trouvé. L&apos;aide ne peut pas être affichée.</translation>
    </message>
</context>
<context>
    <name>ovidra::ProcessManager</name>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Exiting because unsupported colours or resolution has been selected. 
Use a display environment of 800*600, 16 bits or more.</source>
        <translation>L&apos;application se ferme, car une résolution ou un nombre de couleurs non pris en charge a été choisi. 
Utilisez un affichage d&apos;au moins 800*600 en 16 bits.</translation>
    </message>
    <message>
        <source>%1 could not be started.
%2</source>
        <translation>%1 n&apos;a pas pu être lancé.
%2</translation>
    </message>
    <message>
        <source>Closing.
Please wait...</source>
        <translation>Fermeture en cours.
Veuillez patienter...</translation>
    </message>
    <message>
        <source>it was ended by signal %1 (%2).</source>
        <translation>il a été arrêté par le signal %1 (%2).</translation>
    </message>
    <message>
        <source>it ended with exit status %1.</source>
        <translation>il s&apos;est terminé avec le code de sortie %1.</translation>
    </message>
    <message>
        <source>%1 ended before it opened its window: %2</source>
        <translation>%1 s&apos;est terminé avant d&apos;ouvrir sa fenêtre : %2</translation>
    </message>
</context>
<context>
    <name>ovidra::ProgressPane</name>
    <message>
        <source>Refreshing</source>
        <translation>Actualisation</translation>
    </message>
</context>
<context>
    <name>ovidra::SourceTreeCtrl</name>
    <message>
        <source>Refreshing folder display. 
Please wait.</source>
        <translation>Actualisation de l&apos;affichage des dossiers. 
Veuillez patienter.</translation>
    </message>
    <message>
        <source>There will be no more selectable folders.</source>
        <translation>Il ne resterait plus aucun dossier sélectionnable.</translation>
    </message>
    <message>
        <source>%1 cannot be found. 
The selected folder may have been moved to another location, deleted, or renamed.</source>
        <translation>%1 est introuvable. 
Le dossier sélectionné a peut-être été déplacé, supprimé ou renommé.</translation>
    </message>
    <message>
        <source>The maximum number of folders displayable at the same time is 128. 
The maximum number of folders has been exceeded and the operation has been aborted.</source>
        <translation>Au plus 128 dossiers peuvent être affichés à la fois. 
Ce nombre a été dépassé et l&apos;opération a été annulée.</translation>
    </message>
    <message>
        <source>This folder is a system folder or a drive root folder. 
Folder renaming is not allowed.</source>
        <translation>Ce dossier est un dossier système ou la racine d&apos;un lecteur. 
Il ne peut pas être renommé.</translation>
    </message>
    <message>
        <source>Enter the folder name.</source>
        <translation>Entrez le nom du dossier.</translation>
    </message>
    <message>
        <source>A folder name cannot contain any of the following characters:
\ / : * ? &quot; &lt; &gt; |</source>
        <translation>Un nom de dossier ne peut contenir aucun des caractères suivants :
\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>The specified folder name is invalid or too long. 
Specify another name.</source>
        <translation>Le nom de dossier indiqué n&apos;est pas valide ou est trop long. 
Indiquez un autre nom.</translation>
    </message>
</context>
<context>
    <name>ovidra::SplashWindow</name>
    <message>
        <source>Pictavo is starting</source>
        <translation>Pictavo démarre</translation>
    </message>
</context>
<context>
    <name>ovidra::ToolBarPane</name>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Go back to the previous page.</source>
        <translation>Revenir à la page précédente.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Advance to the next page.</source>
        <translation>Passer à la page suivante.</translation>
    </message>
    <message>
        <source>Acquire</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Read files from memory cards, digital cameras, etc.</source>
        <translation>Lire les fichiers des cartes mémoire, appareils photo numériques, etc.</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Classer</translation>
    </message>
    <message>
        <source>Categorize files using various methods.</source>
        <translation>Classer les fichiers de différentes manières.</translation>
    </message>
    <message>
        <source>FileOp</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Process image file</source>
        <translation>Traiter le fichier image</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Format conversion</source>
        <translation>Conversion de format</translation>
    </message>
    <message>
        <source>Batch renaming</source>
        <translation>Renommage par lot</translation>
    </message>
    <message>
        <source>Insert date</source>
        <translation>Insérer la date</translation>
    </message>
    <message>
        <source>DPOF Setting</source>
        <translation>Réglage DPOF</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>Activate retouching</source>
        <translation>Lancer la retouche</translation>
    </message>
    <message>
        <source>ImgCom</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Automatic image file compensation</source>
        <translation>Correction automatique des images</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Rotate image file</source>
        <translation>Faire pivoter le fichier image</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh browser display.</source>
        <translation>Actualiser l’affichage du navigateur.</translation>
    </message>
    <message>
        <source>View Format</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>Infos fichier</translation>
    </message>
    <message>
        <source>Cam Info</source>
        <translation>Infos photo</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Name Fwd</source>
        <translation>Nom ↑</translation>
    </message>
    <message>
        <source>Name Rev</source>
        <translation>Nom ↓</translation>
    </message>
    <message>
        <source>Size Fwd</source>
        <translation>Taille ↑</translation>
    </message>
    <message>
        <source>Size Rev</source>
        <translation>Taille ↓</translation>
    </message>
    <message>
        <source>Type Fwd</source>
        <translation>Type ↑</translation>
    </message>
    <message>
        <source>Type Rev</source>
        <translation>Type ↓</translation>
    </message>
    <message>
        <source>Date Fwd</source>
        <translation>Date ↑</translation>
    </message>
    <message>
        <source>Date Rev</source>
        <translation>Date ↓</translation>
    </message>
    <message>
        <source>View Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Still Image</source>
        <translation>Image fixe</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>There are no supported files in the selected folder. 
Select a folder containing a supported file, then run the program.</source>
        <translation>Le dossier sélectionné ne contient aucun fichier pris en charge. 
Sélectionnez un dossier contenant un fichier pris en charge, puis relancez le programme.</translation>
    </message>
    <message>
        <source>Cannot open the DPOF setting.
Select the memory card from the folder view and activate the DPOF setting again.
</source>
        <translation>Impossible d’ouvrir le réglage DPOF.
Sélectionnez la carte mémoire dans la vue des dossiers, puis relancez le réglage DPOF.
</translation>
    </message>
    <message>
        <source>%1 lacks the entry %2.</source>
        <translation>%1 ne contient pas le point d’entrée %2.</translation>
    </message>
    <message>
        <source>DVF File</source>
        <translation>Fichier DVF</translation>
    </message>
    <message>
        <source>Title File</source>
        <translation>Fichier de titre</translation>
    </message>
    <message>
        <source>QRT File</source>
        <translation>Fichier QRT</translation>
    </message>
    <message>
        <source> cannot perform %1. 
In order to perform %1, convert the file to another format, 
then, perform %1 for the saved file.</source>
        <translation> : « %1 » impossible. 
Pour effectuer « %1 », convertissez le fichier dans un autre format, 
puis effectuez « %1 » sur le fichier enregistré.</translation>
    </message>
    <message>
        <source>No &apos;%1&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;%1&apos; function supports files with the following extensions.
        ( %2 )</source>
        <translation>Aucun fichier pris en charge par « %1 » n’est sélectionné. Sélectionnez un fichier pris en charge, puis relancez le programme. 
La fonction « %1 » prend en charge les fichiers ayant les extensions suivantes :
        ( %2 )</translation>
    </message>
    <message>
        <source>Files not supported by the &apos;%1&apos; function are selected. Unsupported files will not be processed.</source>
        <translation>Des fichiers non pris en charge par la fonction « %1 » sont sélectionnés. Ils ne seront pas traités.</translation>
    </message>
    <message>
        <source>&apos;No Date Insertion&apos;-supported files are selected. Select a supported file, then re-run the program. 
(JPEG files and DVF files that have shooting date information are supported.)</source>
        <translation>Aucun fichier pris en charge par « Insérer la date » n’est sélectionné. Sélectionnez un fichier pris en charge, puis relancez le programme. 
(Les fichiers JPEG et DVF qui portent une date de prise de vue sont pris en charge.)</translation>
    </message>
    <message>
        <source>You have selected an image file from which the shot date cannot be obtained. 
 Select an image file that contains the shooting information.</source>
        <translation>Vous avez sélectionné un fichier image dont la date de prise de vue est introuvable. 
 Sélectionnez un fichier image contenant les informations de prise de vue.</translation>
    </message>
    <message>
        <source>Some of the selected files are not supported or have no shooting date. 
The date is inserted only into the other files.</source>
        <translation>Certains fichiers sélectionnés ne sont pas pris en charge ou n’ont pas de date de prise de vue. 
La date n’est insérée que dans les autres fichiers.</translation>
    </message>
    <message>
        <source>DVF files are saved in BITMAP format.</source>
        <translation>Les fichiers DVF sont enregistrés au format BITMAP.</translation>
    </message>
    <message>
        <source>There is insufficient free memory. 
The operation cannot continue.</source>
        <translation>La mémoire libre est insuffisante. 
L’opération ne peut pas continuer.</translation>
    </message>
    <message>
        <source>This disc is write-protected.</source>
        <translation>Ce disque est protégé en écriture.</translation>
    </message>
    <message>
        <source>Disk space is insufficient. 
The operation cannot continue.</source>
        <translation>L’espace disque est insuffisant. 
L’opération ne peut pas continuer.</translation>
    </message>
    <message>
        <source>An error has been encountered 
when saving the file &apos;%1&apos;.The file may be in an unsupported image format or damaged.</source>
        <translation>Une erreur s’est produite 
lors de l’enregistrement du fichier « %1 ». Le fichier est peut-être dans un format d’image non pris en charge ou endommagé.</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lanceur</translation>
    </message>
    <message>
        <source>Run the Program</source>
        <translation>Lancer le programme</translation>
    </message>
    <message>
        <source>Refreshing thumbnails. 
Please wait...</source>
        <translation>Actualisation des miniatures. 
Veuillez patienter...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
</context>
</TS>
