<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>pagorna::CAdvancedSettingsDlg</name>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Reduce size</source>
        <translation>Réduire la taille</translation>
    </message>
    <message>
        <source>CGI Settings</source>
        <translation>Paramètres CGI</translation>
    </message>
    <message>
        <source>Access Counter (Indication of number of accesses to the Home Page)</source>
        <translation>Compteur d&apos;accès (nombre de visites de la page d&apos;accueil)</translation>
    </message>
    <message>
        <source>Obtain number of accesses for each image</source>
        <translation>Compter les visites de chaque image</translation>
    </message>
    <message>
        <source>Get comments to each image</source>
        <translation>Recevoir des commentaires sur chaque image</translation>
    </message>
    <message>
        <source>Link the image directly</source>
        <translation>Lier directement l&apos;image</translation>
    </message>
    <message>
        <source>Advanced Settings for Home Page</source>
        <translation>Paramètres avancés de la page d&apos;accueil</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Sub-title</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Nom de l&apos;image</translation>
    </message>
    <message>
        <source>Image comment</source>
        <translation>Commentaire de l&apos;image</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>By month</source>
        <translation>Par mois</translation>
    </message>
    <message>
        <source>By year</source>
        <translation>Par année</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Map display</source>
        <translation>Affichage de la carte</translation>
    </message>
    <message>
        <source>Only prefecture</source>
        <translation>Préfecture seule</translation>
    </message>
    <message>
        <source>To city</source>
        <translation>Jusqu&apos;à la ville</translation>
    </message>
    <message>
        <source>Full address</source>
        <translation>Adresse complète</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Adjust image size to 1600x1200 pixels.</source>
        <translation>Ajuster la taille de l&apos;image à 1600x1200 pixels.</translation>
    </message>
    <message>
        <source>Adjust image size to 1280x1024 pixels.</source>
        <translation>Ajuster la taille de l&apos;image à 1280x1024 pixels.</translation>
    </message>
    <message>
        <source>Adjust image size to 1024x768 pixels.</source>
        <translation>Ajuster la taille de l&apos;image à 1024x768 pixels.</translation>
    </message>
    <message>
        <source>Adjust image size to 800x600 pixels.</source>
        <translation>Ajuster la taille de l&apos;image à 800x600 pixels.</translation>
    </message>
    <message>
        <source>Original image size</source>
        <translation>Taille d&apos;origine de l&apos;image</translation>
    </message>
    <message>
        <source>Size for HighMAT (image size 2560x1920 pixels)</source>
        <translation>Taille pour HighMAT (image de 2560x1920 pixels)</translation>
    </message>
    <message>
        <source>Compression Ratio :</source>
        <translation>Taux de compression :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>(100%: Low compression = High quality - 1%: High compression = Low quality)</source>
        <translation>(100 % : faible compression = haute qualité - 1 % : forte compression = faible qualité)</translation>
    </message>
    <message>
        <source>Perl command path :</source>
        <translation>Chemin de la commande Perl :</translation>
    </message>
    <message>
        <source>Caution: the scripts run on the web server. Ask its administrator whether scripts may run there and where Perl is.</source>
        <translation>Attention : les scripts s&apos;exécutent sur le serveur web. Demandez à son administrateur s&apos;ils y sont permis et où se trouve Perl.</translation>
    </message>
    <message>
        <source>No sort keywords have been selected. Select at least one.</source>
        <translation>Aucun critère de tri n&apos;est sélectionné. Sélectionnez-en au moins un.</translation>
    </message>
</context>
<context>
    <name>pagorna::CCdNameDlg</name>
    <message>
        <source>Set CD name</source>
        <translation>Nom du CD</translation>
    </message>
    <message>
        <source>Start Writing</source>
        <translation>Lancer la gravure</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter a name for the CD.</source>
        <translation>Saisissez un nom pour le CD.</translation>
    </message>
    <message>
        <source>The following characters cannot be used as title:  
         \ / : * ? &quot; &lt; &gt; | ;</source>
        <translation>Les caractères suivants ne peuvent pas être utilisés dans le titre :  
         \ / : * ? &quot; &lt; &gt; | ;</translation>
    </message>
</context>
<context>
    <name>pagorna::CFtpAccountDlg</name>
    <message>
        <source>Home Page Information Display</source>
        <translation>Affichage des informations de la page d&apos;accueil</translation>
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
        <source>Select an FTP server name and FTP user name to be displayed.</source>
        <translation>Sélectionnez le serveur FTP et le nom d&apos;utilisateur FTP à afficher.</translation>
    </message>
</context>
<context>
    <name>pagorna::CHomePageInfoDlg</name>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>List display of number of views</source>
        <translation>Liste du nombre de consultations</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>File Output</source>
        <translation>Sortie fichier</translation>
    </message>
    <message>
        <source>Home Page Information</source>
        <translation>Informations de la page d&apos;accueil</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Page d&apos;accueil :</translation>
    </message>
    <message>
        <source>Number of accesses:</source>
        <translation>Nombre d&apos;accès :</translation>
    </message>
    <message>
        <source>Image No.:</source>
        <translation>Image n° :</translation>
    </message>
    <message>
        <source>Image name:</source>
        <translation>Nom de l&apos;image :</translation>
    </message>
    <message>
        <source>Number of views:</source>
        <translation>Nombre de consultations :</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Commentaires :</translation>
    </message>
    <message>
        <source>The Home Page information is not available.</source>
        <translation>Les informations de la page d&apos;accueil ne sont pas disponibles.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>Impossible de se connecter au serveur.</translation>
    </message>
    <message>
        <source>Enter the password of %1 on %2.</source>
        <translation>Saisissez le mot de passe de %1 sur %2.</translation>
    </message>
    <message>
        <source>Could not connect to the Internet. 
Are you in connection to the Internet?</source>
        <translation>Impossible de se connecter à Internet. 
Êtes-vous connecté à Internet ?</translation>
    </message>
    <message>
        <source>/ %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Some of the counts and comments could not be fetched from the server. 
They are not shown.</source>
        <translation>Certains compteurs et commentaires n&apos;ont pas pu être récupérés sur le serveur. 
Ils ne sont pas affichés.</translation>
    </message>
    <message>
        <source>Search has been made to the last of the data.</source>
        <translation>La recherche a atteint la fin des données.</translation>
    </message>
    <message>
        <source>Search has been made to the beginning of the data.</source>
        <translation>La recherche a atteint le début des données.</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Nom de l&apos;image</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>pagorna::CImageInfoDlg</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Change image information</source>
        <translation>Modifier les informations de l&apos;image</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Move the image earlier</source>
        <translation>Avancer l&apos;image</translation>
    </message>
    <message>
        <source>Move the image later</source>
        <translation>Reculer l&apos;image</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Comment :</source>
        <translation>Commentaire :</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>The following characters cannot be used for this character string:  
                   &lt;  &gt;</source>
        <translation>Les caractères suivants ne peuvent pas être utilisés dans ce texte :  
                   &lt;  &gt;</translation>
    </message>
    <message>
        <source>The comment could not be stored in the media database. 
It is kept for the home page only.</source>
        <translation>Le commentaire n&apos;a pas pu être enregistré dans la base de données des médias. 
Il n&apos;est conservé que pour la page d&apos;accueil.</translation>
    </message>
    <message>
        <source>The information being edited has not been saved. Do you wish to save it?</source>
        <translation>Les informations modifiées n&apos;ont pas été enregistrées. Voulez-vous les enregistrer ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the image information currently displayed?</source>
        <translation>Voulez-vous vraiment supprimer les informations de l&apos;image affichée ?</translation>
    </message>
    <message>
        <source>Information being edited has not been saved. 
Are you sure you want to close this application?</source>
        <translation>Les informations modifiées n&apos;ont pas été enregistrées. 
Voulez-vous vraiment fermer ?</translation>
    </message>
</context>
<context>
    <name>pagorna::CPageGenerator</name>
    <message>
        <source>Photo Album</source>
        <translation>Album photo</translation>
    </message>
</context>
<context>
    <name>pagorna::CPagornaDlg</name>
    <message>
        <source>Not individually activated.</source>
        <translation>Ne peut pas être lancé seul.</translation>
    </message>
    <message>
        <source>The application has already been activated.</source>
        <translation>L&apos;application est déjà lancée.</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Background Colour Setting</source>
        <translation>Réglage de la couleur de fond</translation>
    </message>
    <message>
        <source>Rest std clrs</source>
        <translation>Couleurs standard</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>File Output</source>
        <translation>Sortie fichier</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Sub-title</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Press the BackSpace key to return to the previous page.</source>
        <translation>Appuyez sur Retour arrière pour revenir à la page précédente.</translation>
    </message>
    <message>
        <source>The number of images read exceeds %1, and the selected template cannot be used. 
Select another template supporting %1 images or more.</source>
        <translation>Plus de %1 images ont été lues : le modèle choisi ne peut pas être utilisé. 
Choisissez un modèle acceptant au moins %1 images.</translation>
    </message>
    <message>
        <source>The following characters cannot be used in a title:
%1</source>
        <translation>Ces caractères ne peuvent pas figurer dans un titre :
%1</translation>
    </message>
    <message>
        <source>The following characters cannot be used in a sub-title:
&lt; &gt;</source>
        <translation>Ces caractères ne peuvent pas figurer dans un sous-titre :
&lt; &gt;</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg *.jpe)</source>
        <translation>Images (*.bmp *.jpg *.jpeg *.jpe)</translation>
    </message>
    <message>
        <source>DVF files or TTL files cannot be used.
If you want to use them, convert them to another format by format conversion and save them. 
Then, use the files saved.</source>
        <translation>Les fichiers DVF et TTL ne peuvent pas être utilisés.
Pour les utiliser, convertissez-les dans un autre format et enregistrez-les. 
Utilisez ensuite les fichiers enregistrés.</translation>
    </message>
    <message>
        <source>If the image read is outputted with the original size, the volume would be approx. %1 MB. 
If it is outputted to a CD-R as it is, it will fail. In order to output it to a CD-R, first reduce its size.</source>
        <translation>Sorties à leur taille d&apos;origine, les images occuperaient environ %1 Mo. 
Une sortie sur CD-R échouerait. Pour sortir sur CD-R, réduisez d&apos;abord leur taille.</translation>
    </message>
    <message>
        <source>Files not supported by the &apos;Home Page Creation&apos; function are selected. Unsupported files will not be processed.</source>
        <translation>Des fichiers non pris en charge par la création de page d&apos;accueil sont sélectionnés. Ils ne seront pas traités.</translation>
    </message>
    <message>
        <source>An album holds at most %1 pictures: only the first %1 are read.</source>
        <translation>Un album contient au plus %1 images : seules les %1 premières sont lues.</translation>
    </message>
    <message>
        <source>Read Image</source>
        <translation>Lire des images</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg *.jpe *.tif *.tiff *.png)</source>
        <translation>Images (*.bmp *.jpg *.jpeg *.jpe *.tif *.tiff *.png)</translation>
    </message>
    <message>
        <source>Reading image...( %1 / %2 )</source>
        <translation>Lecture des images... ( %1 / %2 )</translation>
    </message>
    <message>
        <source>The free disk space is insufficient. 
&apos;Home Page Creation&apos; is aborted.</source>
        <translation>L&apos;espace disque libre est insuffisant. 
La création de page d&apos;accueil est annulée.</translation>
    </message>
    <message>
        <source>Could not read the image file. The file attempted to be read 
 may not be used for &apos;Home Page Creation&apos; or may be damaged.</source>
        <translation>Impossible de lire le fichier image. Le fichier 
 ne convient peut-être pas à la création de page d&apos;accueil ou est endommagé.</translation>
    </message>
    <message>
        <source>Could not read some images. The images that could not be read 
 may be those which could not be used 
for &apos;Home Page Creation&apos; or damaged.</source>
        <translation>Certaines images n&apos;ont pas pu être lues. Elles ne conviennent 
 peut-être pas à la création de page d&apos;accueil 
ou sont endommagées.</translation>
    </message>
    <message>
        <source>Do you wish to abort reading the image? If reading images is aborted, 
only those read can be used for &apos;Homepage Creation&apos;.</source>
        <translation>Voulez-vous interrompre la lecture des images ? Dans ce cas, 
seules les images déjà lues seront utilisées.</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>The file name is too long. Unable to save the file. 
Shorten the file name to be saved or save it in a folder with a short name.</source>
        <translation>Le nom de fichier est trop long ; impossible d&apos;enregistrer. 
Raccourcissez le nom ou enregistrez dans un dossier au nom court.</translation>
    </message>
    <message>
        <source>The folder holds pictures of the album, which the home page could write over. 
Choose another folder.</source>
        <translation>Le dossier contient des images de l&apos;album, que la page d&apos;accueil pourrait écraser. 
Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The folder already holds other files. They are kept, and files of the home page with the same names are replaced. 
Do you wish to write the home page into it?</source>
        <translation>Le dossier contient déjà d&apos;autres fichiers. Ils sont conservés ; les fichiers de la page d&apos;accueil de même nom sont remplacés. 
Voulez-vous écrire la page d&apos;accueil dans ce dossier ?</translation>
    </message>
    <message>
        <source>The drive space is insufficient for a temporary file to be created. 
Increase the capacity of the drive that holds the temporary folder, then try again.</source>
        <translation>L&apos;espace est insuffisant pour créer un fichier temporaire. 
Libérez de l&apos;espace sur le lecteur du dossier temporaire, puis réessayez.</translation>
    </message>
    <message>
        <source>Creating HTML file...</source>
        <translation>Création des fichiers HTML...</translation>
    </message>
    <message>
        <source>%1%Outputting HTML</source>
        <translation>%1% Sortie HTML</translation>
    </message>
    <message>
        <source>Do you wish to exit homepage creation?</source>
        <translation>Voulez-vous quitter la création de page d&apos;accueil ?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Read Image</source>
        <translation>&amp;Lire des images</translation>
    </message>
    <message>
        <source>&amp;File Output</source>
        <translation>&amp;Sortie fichier</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Sortie</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Aide...</translation>
    </message>
    <message>
        <source>No PDF viewer has been installed. Help cannot be displayed.</source>
        <translation>Aucune visionneuse PDF n&apos;est installée. L&apos;aide ne peut pas être affichée.</translation>
    </message>
    <message>
        <source>&amp;About Pagorna...</source>
        <translation>À &amp;propos de Pagorna...</translation>
    </message>
    <message>
        <source>The currently selected template only allows up to %1 images to be read. Do you wish to read up to %1 images?
If you select &apos;No&apos;, then the image reading process will be aborted. 
If you wish to read %1 images or more, select another template supporting at least %1 images.</source>
        <translation>Le modèle sélectionné n&apos;accepte que %1 images au plus. Voulez-vous lire jusqu&apos;à %1 images ?
Si vous choisissez « Non », la lecture des images sera annulée. 
Pour lire %1 images ou plus, choisissez un autre modèle qui en accepte au moins %1.</translation>
    </message>
    <message>
        <source>No &apos;Home Page Creation&apos; -supported files are selected. 
&apos;Home Page Creation&apos; is aborted.</source>
        <translation>Aucun fichier pris en charge par la création de page d&apos;accueil n&apos;est sélectionné. 
La création de page d&apos;accueil est annulée.</translation>
    </message>
    <message>
        <source>The file you attempted to read is not supported by the &apos;Home Page Creation&apos; function. 
&apos;Home Page Creation&apos; is aborted.</source>
        <translation>Le fichier que vous avez voulu lire n&apos;est pas pris en charge par la création de page d&apos;accueil. 
La création de page d&apos;accueil est annulée.</translation>
    </message>
    <message>
        <source>No &apos;Home Page Creation &apos; -supported files are selected. Select a supported file, 
then re-run the program. The &apos;Home Page Creation&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>Aucun fichier pris en charge par la création de page d&apos;accueil n&apos;est sélectionné. Sélectionnez un fichier pris en charge, 
puis relancez le programme. La création de page d&apos;accueil prend en charge les fichiers portant ces extensions :
        ( %1 )</translation>
    </message>
    <message>
        <source>About Pagorna</source>
        <translation>À propos de Pagorna</translation>
    </message>
    <message>
        <source>Pagorna, version %1</source>
        <translation>Pagorna, version %1</translation>
    </message>
    <message>
        <source>Change &amp;image information...</source>
        <translation>Modifier les informations de l&apos;&amp;image...</translation>
    </message>
    <message>
        <source>There are no editable files.</source>
        <translation>Aucun fichier ne peut être modifié.</translation>
    </message>
    <message>
        <source>Detailed settings</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>&amp;Advanced settings...</source>
        <translation>Paramètres &amp;avancés...</translation>
    </message>
    <message>
        <source>Output to CD-R</source>
        <translation>Sortie sur CD-R</translation>
    </message>
    <message>
        <source>&amp;Web output</source>
        <translation>Sortie &amp;Web</translation>
    </message>
    <message>
        <source>Output to &amp;CD-R</source>
        <translation>Sortie sur &amp;CD-R</translation>
    </message>
    <message>
        <source>&amp;Settings for writing on CD-R...</source>
        <translation>&amp;Paramètres de gravure sur CD-R...</translation>
    </message>
    <message>
        <source>Information of the Home Page &amp;uploaded</source>
        <translation>Informations de la page d&apos;accueil &amp;transférée</translation>
    </message>
    <message>
        <source>Web output</source>
        <translation>Sortie Web</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The home page was uploaded, but it was not recorded: the record holds %1 home pages already. 
Its counts and comments cannot be shown until a home page of the record is removed from the server.</source>
        <translation>La page d&apos;accueil a été transférée mais n&apos;a pas été enregistrée : le registre contient déjà %1 pages d&apos;accueil. 
Ses compteurs et commentaires ne pourront être affichés qu&apos;après la suppression du serveur d&apos;une page d&apos;accueil enregistrée.</translation>
    </message>
    <message>
        <source>The home page was uploaded, but it was not recorded, since the record could not be written. 
Its counts and comments cannot be shown.</source>
        <translation>La page d&apos;accueil a été transférée mais n&apos;a pas été enregistrée, car le registre n&apos;a pas pu être écrit. 
Ses compteurs et commentaires ne peuvent pas être affichés.</translation>
    </message>
    <message>
        <source>Cannot set writing on CD-R. 
Currently no recorder allowing writing onto a CD-R is not connected. &quot;Or the status does not allow writing.</source>
        <translation>Impossible de paramétrer la gravure sur CD-R. 
Aucun graveur capable d&apos;écrire sur un CD-R n&apos;est connecté, ou son état ne permet pas la gravure.</translation>
    </message>
    <message>
        <source>Photo Album</source>
        <translation>Album photo</translation>
    </message>
    <message>
        <source>CD-R space is insufficient. Outputting to the CD-R cannot continue as it is. 
A free space of %1 bytes or more is necessary for successful output.</source>
        <translation>L&apos;espace du CD-R est insuffisant. La sortie sur CD-R ne peut pas continuer ainsi. 
Un espace libre d&apos;au moins %1 octets est nécessaire.</translation>
    </message>
    <message>
        <source>The home page takes %1 bytes: more than a CD-R of 700 MB holds. 
A CD-R of 800 MB is needed. Do you wish to go on writing?</source>
        <translation>La page d&apos;accueil occupe %1 octets, plus que ne contient un CD-R de 700 Mo. 
Un CD-R de 800 Mo est nécessaire. Voulez-vous poursuivre la gravure ?</translation>
    </message>
    <message>
        <source>The home page takes %1 bytes: more than a CD-R of 650 MB holds. 
A CD-R of 700 MB or 800 MB is needed. Do you wish to go on writing?</source>
        <translation>La page d&apos;accueil occupe %1 octets, plus que ne contient un CD-R de 650 Mo. 
Un CD-R de 700 Mo ou de 800 Mo est nécessaire. Voulez-vous poursuivre la gravure ?</translation>
    </message>
    <message>
        <source>Write onto CD-R</source>
        <translation>Graver sur CD-R</translation>
    </message>
    <message>
        <source>Preparing for writing...</source>
        <translation>Préparation de la gravure...</translation>
    </message>
    <message>
        <source>Writing onto CD-R</source>
        <translation>Gravure sur CD-R</translation>
    </message>
    <message>
        <source>Could not write on CD-R.</source>
        <translation>Impossible de graver sur le CD-R.</translation>
    </message>
    <message>
        <source>Not used by this template</source>
        <translation>Sans effet dans ce modèle</translation>
    </message>
</context>
</TS>
