<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CExpImagePrintPage</name>
    <message>
        <source>Trimming</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>Trim upward.</source>
        <translation>Déplacer vers le haut.</translation>
    </message>
    <message>
        <source>Trim leftward.</source>
        <translation>Déplacer vers la gauche.</translation>
    </message>
    <message>
        <source>Trim downward.</source>
        <translation>Déplacer vers le bas.</translation>
    </message>
    <message>
        <source>Trim rightward.</source>
        <translation>Déplacer vers la droite.</translation>
    </message>
    <message>
        <source>Centring</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Centre.</source>
        <translation>Remettre au centre.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Date pos</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Comment pos</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>text font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Printing position alignment</source>
        <translation>Ajustement de la position</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Display Position</source>
        <translation>Position d&apos;affichage</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Paramètres de police</translation>
    </message>
</context>
<context>
    <name>CExpIndexPrintPage</name>
    <message>
        <source>large</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>small</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>Fits to paper</source>
        <translation>Ajuster au papier</translation>
    </message>
    <message>
        <source>Print thumbnail info</source>
        <translation>Imprimer les miniatures</translation>
    </message>
    <message>
        <source>Print file info</source>
        <translation>Imprimer les infos du fichier</translation>
    </message>
    <message>
        <source>Print camera info</source>
        <translation>Imprimer les infos de l&apos;appareil</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>text font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Taille des miniatures</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Paramètres de police</translation>
    </message>
    <message>
        <source>Printing method</source>
        <translation>Mode d&apos;impression</translation>
    </message>
</context>
<context>
    <name>CExpPrintDialog</name>
    <message>
        <source>Print Dialogue</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Could not obtain the printer information and could not activate printing. 
Check that the printer has been set correctly.</source>
        <translation>Impossible d&apos;obtenir les informations de l&apos;imprimante ; l&apos;impression n&apos;a pas pu démarrer. 
Vérifiez que l&apos;imprimante est correctement configurée.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>No &apos;Print&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Print&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>Aucun fichier pris en charge par « Imprimer » n&apos;est sélectionné. Sélectionnez un fichier pris en charge, puis relancez le programme. 
La fonction « Imprimer » prend en charge les fichiers portant les extensions suivantes.
        ( %1 )</translation>
    </message>
    <message>
        <source>Simple Print</source>
        <translation>Impression simple</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Index Print</source>
        <translation>Planche contact</translation>
    </message>
    <message>
        <source>Start printing.</source>
        <translation>Lancer l&apos;impression.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close the print dialogue.</source>
        <translation>Fermer la fenêtre d&apos;impression.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>CExpPrintPreviewDialog</name>
    <message>
        <source>Pages %1-%2</source>
        <translation>Pages %1-%2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>Page &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Deux pages</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>On&amp;e Page</source>
        <translation>&amp;Une page</translation>
    </message>
</context>
<context>
    <name>CExpPrintingDialog</name>
    <message>
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ending printing...</source>
        <translation>Arrêt de l&apos;impression...</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>L&apos;impression a échoué.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>%1 / %2 Page</source>
        <translation>Page %1 / %2</translation>
    </message>
</context>
<context>
    <name>CExpSimplePrintPage</name>
    <message>
        <source>Print date.</source>
        <translation>Imprimer la date</translation>
    </message>
    <message>
        <source>Print all pages.</source>
        <translation>Imprimer toutes les pages</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
</context>
<context>
    <name>Printrova</name>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Could not start printing. 
 Set a file.</source>
        <translation>Impossible de lancer l&apos;impression. 
 Choisissez un fichier.</translation>
    </message>
    <message>
        <source>No &apos;Print&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Print&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>Aucun fichier pris en charge par « Imprimer » n&apos;est sélectionné. Sélectionnez un fichier pris en charge, puis relancez le programme. 
La fonction « Imprimer » prend en charge les fichiers portant les extensions suivantes.
        ( %1 )</translation>
    </message>
    <message>
        <source>The number of files exceeds 1000. 
The 1001st file or after cannot be sent. Do you want to continue anyway?</source>
        <translation>Il y a plus de 1000 fichiers. 
Les fichiers à partir du 1001e ne seront pas envoyés. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Carry out the printing output.</source>
        <translation>Imprimer les images.</translation>
    </message>
    <message>
        <source>Select an image to be printed, 
then click the Print button.</source>
        <translation>Sélectionnez une image à imprimer, 
puis cliquez sur le bouton Imprimer.</translation>
    </message>
    <message>
        <source>Select an image to be printed, 
then select Print.</source>
        <translation>Sélectionnez une image à imprimer, 
puis choisissez Imprimer.</translation>
    </message>
</context>
</TS>
