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
</context>
</TS>
