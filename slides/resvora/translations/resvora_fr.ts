<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Resvora</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Slidora</source>
        <translation>Slidora</translation>
    </message>
    <message>
        <source>Pictures to show</source>
        <translation>Photos à montrer</translation>
    </message>
    <message>
        <source>&amp;All pictures of the folder</source>
        <translation>&amp;Toutes les photos du dossier</translation>
    </message>
    <message>
        <source>&amp;Selected pictures</source>
        <translation>Photos &amp;sélectionnées</translation>
    </message>
    <message>
        <source>Pictures in the &amp;focus windows</source>
        <translation>Photos des fenêtres de &amp;focus</translation>
    </message>
    <message>
        <source>The memory card&apos;s show in AUTPLAY&amp;0.MRK</source>
        <translation>Diaporama de la carte mémoire dans AUTPLAY&amp;0.MRK</translation>
    </message>
    <message>
        <source>The memory card&apos;s show in AUTPLAY&amp;1.MRK</source>
        <translation>Diaporama de la carte mémoire dans AUTPLAY&amp;1.MRK</translation>
    </message>
    <message>
        <source>Kind of show</source>
        <translation>Type de diaporama</translation>
    </message>
    <message>
        <source>&amp;Plain slide show</source>
        <translation>Diaporama &amp;simple</translation>
    </message>
    <message>
        <source>&amp;Effect slide show with music</source>
        <translation>Diaporama avec &amp;effets et musique</translation>
    </message>
    <message>
        <source>About Slidora</source>
        <translation>À propos de Slidora</translation>
    </message>
    <message>
        <source>Slidora, the slide show of Pictavo</source>
        <translation>Slidora, le diaporama de Pictavo</translation>
    </message>
    <message>
        <source>Display Time</source>
        <translation>Durée d&apos;affichage</translation>
    </message>
    <message>
        <source>Show this slide for</source>
        <translation>Montrer cette diapositive pendant</translation>
    </message>
    <message>
        <source>seconds (0 skips it)</source>
        <translation>secondes (0 la saute)</translation>
    </message>
    <message>
        <source>For &amp;All Slides</source>
        <translation>Pour &amp;toutes les diapositives</translation>
    </message>
    <message>
        <source>Slide Show Settings</source>
        <translation>Réglages du diaporama</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Taille des photos</translation>
    </message>
    <message>
        <source>As &amp;large as the picture, cut to the screen</source>
        <translation>À la &amp;taille de la photo, coupée à l&apos;écran</translation>
    </message>
    <message>
        <source>Fitted into &amp;640 × 480</source>
        <translation>Ajustée à &amp;640 × 480</translation>
    </message>
    <message>
        <source>Fitted to the &amp;screen</source>
        <translation>Ajustée à l&apos;é&amp;cran</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Go on &amp;automatically after each slide&apos;s time</source>
        <translation>Passer &amp;automatiquement à la suivante après sa durée</translation>
    </message>
    <message>
        <source>Left &amp;click for the next slide, right click for the previous one</source>
        <translation>&amp;Clic gauche pour la suivante, clic droit pour la précédente</translation>
    </message>
    <message>
        <source>&amp;Repeat the show</source>
        <translation>&amp;Répéter le diaporama</translation>
    </message>
    <message>
        <source>Show &amp;every slide for</source>
        <translation>Montrer &amp;chaque diapositive pendant</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Fond :</translation>
    </message>
    <message>
        <source>Br&amp;owse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>&amp;Son :</translation>
    </message>
    <message>
        <source>There is not enough memory to read the picture.</source>
        <translation>La mémoire ne suffit pas pour lire la photo.</translation>
    </message>
    <message>
        <source>The file could not be written. It was left as it was.</source>
        <translation>Le fichier n&apos;a pas pu être écrit. Il est resté tel quel.</translation>
    </message>
    <message>
        <source>Choose JPEG, TIFF, PNG or BMP pictures and start the slide show again.</source>
        <translation>Choisissez des photos JPEG, TIFF, PNG ou BMP et relancez le diaporama.</translation>
    </message>
    <message>
        <source>A DCF file cannot be shown in a slide show.</source>
        <translation>Un fichier DCF ne peut pas être montré dans un diaporama.</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>La photo n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The path is too long. Choose a file whose path has fewer than 256 characters.</source>
        <translation>Le chemin est trop long. Choisissez un fichier dont le chemin a moins de 256 caractères.</translation>
    </message>
    <message>
        <source>The disk is write-protected. The file was left as it was.</source>
        <translation>Le disque est protégé en écriture. Le fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>The disk is full. The file was left as it was.</source>
        <translation>Le disque est plein. Le fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>Do you want to remove the selected slide from the slide show?</source>
        <translation>Voulez-vous retirer la diapositive sélectionnée du diaporama ?</translation>
    </message>
    <message>
        <source>The sound file does not exist.</source>
        <translation>Le fichier son n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Reading the pictures...</source>
        <translation>Lecture des photos...</translation>
    </message>
    <message>
        <source>Shows for memory cards are written as AUTPLAY0.MRK.</source>
        <translation>Les diaporamas pour cartes mémoire sont écrits dans AUTPLAY0.MRK.</translation>
    </message>
    <message>
        <source>None of the chosen files can be shown in a slide show.</source>
        <translation>Aucun des fichiers choisis ne peut être montré dans un diaporama.</translation>
    </message>
    <message>
        <source>Slidora is started from the Pictavo browser. Choose pictures there and start the slide show.</source>
        <translation>Slidora se lance depuis le navigateur de Pictavo. Choisissez-y des photos et lancez le diaporama.</translation>
    </message>
    <message>
        <source>Movies cannot be shown in a slide show. They were left out.</source>
        <translation>Les films ne peuvent pas être montrés dans un diaporama. Ils ont été laissés de côté.</translation>
    </message>
    <message>
        <source>The library %1 could not be loaded.</source>
        <translation>La bibliothèque %1 n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>The library %1 lacks a function that the slide show needs.</source>
        <translation>Il manque à la bibliothèque %1 une fonction dont le diaporama a besoin.</translation>
    </message>
    <message>
        <source>WAVE sounds (*.wav)</source>
        <translation>Sons WAVE (*.wav)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>The sound file is not a WAVE file in PCM format.</source>
        <translation>Le fichier son n&apos;est pas un fichier WAVE au format PCM.</translation>
    </message>
    <message>
        <source>There is no slide to show. Give at least one slide a display time of one second or more.</source>
        <translation>Il n’y a aucune diapositive à montrer. Donnez à au moins une diapositive une durée d’affichage d’une seconde ou plus.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Add a Picture...</source>
        <translation>&amp;Ajouter une photo...</translation>
    </message>
    <message>
        <source>&amp;Choose the Pictures...</source>
        <translation>&amp;Choisir les photos...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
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
        <source>Cu&amp;t</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Rotate the Picture</source>
        <translation>&amp;Faire pivoter la photo</translation>
    </message>
    <message>
        <source>90° &amp;Clockwise</source>
        <translation>90° dans le sens &amp;horaire</translation>
    </message>
    <message>
        <source>&amp;180°</source>
        <translation>&amp;180°</translation>
    </message>
    <message>
        <source>90° C&amp;ounterclockwise</source>
        <translation>90° dans le sens &amp;antihoraire</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Diaporama</translation>
    </message>
    <message>
        <source>&amp;Plain Slide Show</source>
        <translation>Diaporama &amp;simple</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Réglages...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Slidora</source>
        <translation>À &amp;propos de Slidora</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.tif *.tiff *.png *.bmp)</source>
        <translation>Photos (*.jpg *.jpeg *.tif *.tiff *.png *.bmp)</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Effect Slide Show</source>
        <translation>Diaporama à &amp;effets</translation>
    </message>
    <message>
        <source>Memory Cards</source>
        <translation>Cartes mémoire</translation>
    </message>
    <message>
        <source>Several memory cards are inserted. Choose one:</source>
        <translation>Plusieurs cartes mémoire sont insérées. Choisissez-en une :</translation>
    </message>
    <message>
        <source>Write the Slide Show</source>
        <translation>Enregistrer le diaporama</translation>
    </message>
    <message>
        <source>Write the slide show as</source>
        <translation>Enregistrer le diaporama comme</translation>
    </message>
    <message>
        <source>A slide show on a &amp;memory card, with copies of the pictures</source>
        <translation>Diaporama sur une carte &amp;mémoire, avec des copies des photos</translation>
    </message>
    <message>
        <source>An &amp;auto-play file for the pictures on a memory card</source>
        <translation>Fichier de lecture &amp;automatique pour les photos d&apos;une carte mémoire</translation>
    </message>
    <message>
        <source>A &amp;self-running slide show program</source>
        <translation>Programme de diaporama &amp;autonome</translation>
    </message>
    <message>
        <source>The desktop&apos;s s&amp;creen saver</source>
        <translation>É&amp;conomiseur d&apos;écran du bureau</translation>
    </message>
    <message>
        <source>S&amp;tart after</source>
        <translation>&amp;Démarrer après</translation>
    </message>
    <message>
        <source>minutes without use</source>
        <translation>minutes sans utilisation</translation>
    </message>
    <message>
        <source>&amp;Write the Slide Show...</source>
        <translation>&amp;Enregistrer le diaporama...</translation>
    </message>
    <message>
        <source>&amp;Open a Memory Card&apos;s Slide Show...</source>
        <translation>&amp;Ouvrir le diaporama d&apos;une carte mémoire...</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk.</source>
        <translation>Il n&apos;y a pas assez d&apos;espace libre sur le disque.</translation>
    </message>
    <message>
        <source>The slide show has more than %1 slides. Only the first %2 can be put into the file. Do you want to go on?</source>
        <translation>Le diaporama compte plus de %1 diapositives. Seules les %2 premières peuvent entrer dans le fichier. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>The file has reached its largest size after %1 pictures. Do you want to keep it as it is?</source>
        <translation>Le fichier a atteint sa taille maximale après %1 photos. Voulez-vous le garder tel quel ?</translation>
    </message>
    <message>
        <source>Memory Card</source>
        <translation>Carte mémoire</translation>
    </message>
    <message>
        <source>The memory card is write-protected, or it may not be written to.</source>
        <translation>La carte mémoire est protégée en écriture, ou l&apos;écriture n&apos;y est pas permise.</translation>
    </message>
    <message>
        <source>The memory card is full.</source>
        <translation>La carte mémoire est pleine.</translation>
    </message>
    <message>
        <source>An auto-play file lists at most 999 slides. Only the first 999 slides will be played. Do you want to go on?</source>
        <translation>Un fichier de lecture automatique contient au plus 999 diapositives. Seules les 999 premières seront lues. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>There is not enough space to keep the card&apos;s earlier slide show aside. Nothing was written.</source>
        <translation>Il n&apos;y a pas assez de place pour mettre de côté l&apos;ancien diaporama de la carte. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>A picture could not be written to the memory card.</source>
        <translation>Une photo n&apos;a pas pu être écrite sur la carte mémoire.</translation>
    </message>
    <message>
        <source> is not a name that a camera gives its pictures or folders.</source>
        <translation> n&apos;est pas un nom qu&apos;un appareil photo donne à ses photos ou dossiers.</translation>
    </message>
    <message>
        <source>The pictures are not all on one memory card.</source>
        <translation>Les photos ne sont pas toutes sur la même carte mémoire.</translation>
    </message>
    <message>
        <source> is not a camera&apos;s picture folder.</source>
        <translation> n&apos;est pas un dossier de photos d&apos;appareil.</translation>
    </message>
    <message>
        <source> is too long, or holds characters that a camera cannot read.</source>
        <translation> est trop long ou contient des caractères qu&apos;un appareil ne peut pas lire.</translation>
    </message>
    <message>
        <source> is not a JPEG picture.</source>
        <translation> n&apos;est pas une photo JPEG.</translation>
    </message>
    <message>
        <source> cannot be written to a memory card.</source>
        <translation> ne peut pas être écrit sur une carte mémoire.</translation>
    </message>
    <message>
        <source> does not exist. It was left out.</source>
        <translation> n&apos;existe pas. Il a été omis.</translation>
    </message>
    <message>
        <source> has a name of more than 8 characters.</source>
        <translation> a un nom de plus de 8 caractères.</translation>
    </message>
    <message>
        <source>No memory card was found. Insert a card and try again.</source>
        <translation>Aucune carte mémoire n&apos;a été trouvée. Insérez une carte et réessayez.</translation>
    </message>
    <message>
        <source>There is no slide to write.</source>
        <translation>Il n&apos;y a aucune diapositive à enregistrer.</translation>
    </message>
    <message>
        <source>Slide Show of the Memory Card</source>
        <translation>Diaporama de la carte mémoire</translation>
    </message>
    <message>
        <source> could not be written to the memory card. Nothing was written.</source>
        <translation> n&apos;a pas pu être écrit sur la carte mémoire. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The slides of the memory card will take the place of the present slides. Do you want to go on?</source>
        <translation>Les diapositives de la carte mémoire remplaceront les diapositives actuelles. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>The memory card already holds a slide show. Do you want to replace it?</source>
        <translation>La carte mémoire contient déjà un diaporama. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source> has the same picture number as another picture of its folder.</source>
        <translation> a le même numéro de photo qu&apos;une autre photo de son dossier.</translation>
    </message>
    <message>
        <source>The background sound is not played from the memory card.</source>
        <translation>Le son de fond n&apos;est pas lu depuis la carte mémoire.</translation>
    </message>
    <message>
        <source>The memory card holds no slide show in AUTPLAY0.MRK.</source>
        <translation>La carte mémoire ne contient aucun diaporama dans AUTPLAY0.MRK.</translation>
    </message>
    <message>
        <source>The memory card holds no slide show in AUTPLAY1.MRK.</source>
        <translation>La carte mémoire ne contient aucun diaporama dans AUTPLAY1.MRK.</translation>
    </message>
    <message>
        <source>The card&apos;s earlier slide show could not be kept aside. Nothing was written.</source>
        <translation>L&apos;ancien diaporama de la carte n&apos;a pas pu être mis de côté. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The card&apos;s earlier pictures could not all be put back. They are kept in %1.</source>
        <translation>Les anciennes photos de la carte n&apos;ont pas toutes pu être remises. Elles sont conservées dans %1.</translation>
    </message>
    <message>
        <source>Writing the auto-play file...</source>
        <translation>Écriture du fichier de lecture automatique...</translation>
    </message>
    <message>
        <source>Writing the pictures to the memory card...</source>
        <translation>Écriture des photos sur la carte mémoire...</translation>
    </message>
    <message>
        <source>Choose a Memory Card</source>
        <translation>Choisir une carte mémoire</translation>
    </message>
    <message>
        <source>Write the slide show to this memory card:</source>
        <translation>Écrire le diaporama sur cette carte mémoire :</translation>
    </message>
    <message>
        <source>Enter a number from %1 to %2.</source>
        <translation>Saisissez un nombre de %1 à %2.</translation>
    </message>
    <message>
        <source>Self-running slide shows (*.run)</source>
        <translation>Diaporamas autonomes (*.run)</translation>
    </message>
    <message>
        <source>The screen saver was made, but it was not installed: the desktop takes no outside screen savers. It is kept in %1.</source>
        <translation>L&apos;économiseur d&apos;écran a été créé mais pas installé : le bureau n&apos;accepte pas d&apos;économiseurs d&apos;écran extérieurs. Il est conservé dans %1.</translation>
    </message>
    <message>
        <source>Effect Slide Show</source>
        <translation>Diaporama à effets</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>&amp;Frame each picture on its region</source>
        <translation>&amp;Cadrer chaque image sur sa zone</translation>
    </message>
    <message>
        <source>Show each picture &amp;whole</source>
        <translation>Montrer chaque image &amp;entière</translation>
    </message>
    <message>
        <source>Length of the show</source>
        <translation>Durée du diaporama</translation>
    </message>
    <message>
        <source>To &amp;suit the pictures and the music</source>
        <translation>&amp;Selon les images et la musique</translation>
    </message>
    <message>
        <source>&amp;Exactly</source>
        <translation>E&amp;xactement</translation>
    </message>
    <message>
        <source>seconds (5 to 999)</source>
        <translation>secondes (5 à 999)</translation>
    </message>
    <message>
        <source>Region of the Picture</source>
        <translation>Zone de l&apos;image</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>&amp;Frame the picture on this region</source>
        <translation>&amp;Cadrer l&apos;image sur cette zone</translation>
    </message>
    <message>
        <source>&amp;Detect</source>
        <translation>&amp;Détecter</translation>
    </message>
    <message>
        <source>&lt; &amp;Previous</source>
        <translation>&lt; &amp;Précédente</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivante &gt;</translation>
    </message>
    <message>
        <source>Effect Slide Show Preview</source>
        <translation>Aperçu du diaporama à effets</translation>
    </message>
    <message>
        <source>Save as Video</source>
        <translation>Enregistrer en vidéo</translation>
    </message>
    <message>
        <source>Format of the video file</source>
        <translation>Format du fichier vidéo</translation>
    </message>
    <message>
        <source>&amp;AVI: DV video with PCM sound, for editing</source>
        <translation>&amp;AVI : vidéo DV avec son PCM, pour le montage</translation>
    </message>
    <message>
        <source>&amp;MPEG-1: small files for any player</source>
        <translation>&amp;MPEG-1 : petits fichiers pour tout lecteur</translation>
    </message>
    <message>
        <source>The picture could not be examined.</source>
        <translation>L&apos;image n&apos;a pas pu être examinée.</translation>
    </message>
    <message>
        <source>Music chosen for the effect</source>
        <translation>Musique choisie pour l&apos;effet</translation>
    </message>
    <message>
        <source>Looking at the pictures...</source>
        <translation>Examen des images...</translation>
    </message>
    <message>
        <source>Step %1: looking at the pictures</source>
        <translation>Étape %1 : examen des images</translation>
    </message>
    <message>
        <source>Each picture fades gently into the next.</source>
        <translation>Chaque image se fond doucement dans la suivante.</translation>
    </message>
    <message>
        <source>Each picture slides in from the right and pushes the one before out.</source>
        <translation>Chaque image glisse depuis la droite et pousse la précédente.</translation>
    </message>
    <message>
        <source>A bright edge sweeps across from the left and uncovers the next picture.</source>
        <translation>Un bord lumineux balaie depuis la gauche et découvre l&apos;image suivante.</translation>
    </message>
    <message>
        <source>The camera glides over each picture and closes in on its region, or on its middle.</source>
        <translation>La caméra glisse sur chaque image et se rapproche de sa zone ou de son centre.</translation>
    </message>
    <message>
        <source>The pictures fall onto a table as prints, one on top of another.</source>
        <translation>Les images tombent sur une table comme des tirages, l&apos;une sur l&apos;autre.</translation>
    </message>
    <message>
        <source>Cross-fade</source>
        <translation>Fondu enchaîné</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Glissement</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>Volet</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Panoramique et zoom</translation>
    </message>
    <message>
        <source>Stacked prints</source>
        <translation>Tirages empilés</translation>
    </message>
    <message>
        <source>Choose a WAVE file (.wav).</source>
        <translation>Choisissez un fichier WAVE (.wav).</translation>
    </message>
    <message>
        <source>The effect slide show could not be made.</source>
        <translation>Le diaporama à effets n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>This sound file cannot be played.</source>
        <translation>Ce fichier son ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The music needs a show of at least %1 seconds (at most %2). Make the show %3 seconds long?</source>
        <translation>La musique demande un diaporama d&apos;au moins %1 secondes (au plus %2). Faut-il lui donner %3 secondes ?</translation>
    </message>
    <message>
        <source>Not all pictures fit into a show of this length: the last ones are left out.</source>
        <translation>Toutes les images n&apos;entrent pas dans un diaporama de cette durée : les dernières sont omises.</translation>
    </message>
    <message>
        <source>The video could not be written. A file of that name was left as it was.</source>
        <translation>La vidéo n&apos;a pas pu être écrite. Un fichier de ce nom est resté tel quel.</translation>
    </message>
    <message>
        <source>An effect slide show takes at most %2 pictures: of %1 or more, only the first %2 are shown.</source>
        <translation>Un diaporama à effets prend au plus %2 images : sur %1 ou plus, seules les %2 premières sont montrées.</translation>
    </message>
    <message>
        <source>No face was found in this picture, so it has no region.</source>
        <translation>Aucun visage n&apos;a été trouvé dans cette image : elle n&apos;a donc pas de zone.</translation>
    </message>
    <message>
        <source>AVI videos (*.avi)</source>
        <translation>Vidéos AVI (*.avi)</translation>
    </message>
    <message>
        <source>MPEG videos (*.mpg)</source>
        <translation>Vidéos MPEG (*.mpg)</translation>
    </message>
    <message>
        <source>&amp;Region of the Picture...</source>
        <translation>&amp;Zone de l&apos;image...</translation>
    </message>
    <message>
        <source>Writing the slide show...</source>
        <translation>Écriture du diaporama...</translation>
    </message>
</context>
</TS>
