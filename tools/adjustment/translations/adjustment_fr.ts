<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AdjustRunDialog</name>
    <message>
        <source>Still Picture Filter</source>
        <translation>Filtre d&apos;image fixe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 vers %2</translation>
    </message>
    <message>
        <source>Compensating...( %1 / %2 )</source>
        <translation>Correction en cours... ( %1 / %2 )</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is read only. Do you wish to overwrite it?
	&lt;Yes&gt; Overwrite it.
	&lt;No&gt; Skip it.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>Le fichier &apos;%1&apos; est en lecture seule. Voulez-vous le remplacer ?
	&lt;Oui&gt; Le remplacer.
	&lt;Non&gt; L&apos;ignorer.
	&lt;Annuler&gt; Arrêter le traitement.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is read only. Do you wish to overwrite it?
	&lt;Yes&gt; Overwrite it.
	&lt;No&gt; Skip it.
	&lt;Yes for all&gt; Overwrite all.
	&lt;No for all&gt; Skip all read-only images.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>Le fichier &apos;%1&apos; est en lecture seule. Voulez-vous le remplacer ?
	&lt;Oui&gt; Le remplacer.
	&lt;Non&gt; L&apos;ignorer.
	&lt;Oui pour tous&gt; Tout remplacer.
	&lt;Non pour tous&gt; Ignorer toutes les images en lecture seule.
	&lt;Annuler&gt; Arrêter le traitement.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; exists. Are you sure you want to overwrite it?</source>
        <translation>Le fichier &apos;%1&apos; existe. Voulez-vous vraiment le remplacer ?</translation>
    </message>
    <message>
        <source>Encountered an error when the image in the file &apos;%1&apos; was being compensated. 
The file is either not in a supported image format 
or may be damaged.</source>
        <translation>Une erreur s&apos;est produite pendant la correction de l&apos;image du fichier &apos;%1&apos;. 
Le fichier n&apos;est pas dans un format pris en charge 
ou il est endommagé.</translation>
    </message>
    <message>
        <source>Encountered an error when the image was read. 
The file is either not in a supported image format or may be damaged.</source>
        <translation>Une erreur s&apos;est produite à la lecture de l&apos;image. 
Le fichier n&apos;est pas dans un format pris en charge ou il est endommagé.</translation>
    </message>
</context>
<context>
    <name>AdjustSettingsDialog</name>
    <message>
        <source>Still Picture Filter</source>
        <translation>Filtre d&apos;image fixe</translation>
    </message>
    <message>
        <source>Save compensated picture</source>
        <translation>Enregistrer l&apos;image corrigée</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Overwrite original picture.</source>
        <translation>Remplacer l&apos;image d&apos;origine.</translation>
    </message>
    <message>
        <source>Save in the same folder as the original picture.</source>
        <translation>Enregistrer dans le dossier de l&apos;image d&apos;origine.</translation>
    </message>
    <message>
        <source>Save in another folder.</source>
        <translation>Enregistrer dans un autre dossier.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Specify the same file name as the original image (same file format as the original image).
(If the image name is a duplicate, then a number is added to the tail of the file name.)</source>
        <translation>Garder le nom de l&apos;image d&apos;origine (dans son format d&apos;origine).
(Si le nom existe déjà, un numéro est ajouté à la fin du nom du fichier.)</translation>
    </message>
    <message>
        <source>Specify the same file name as the original image (save in BMP format).
(If the image name is a duplicate, then a number is added to the tail of the file name.)</source>
        <translation>Garder le nom de l&apos;image d&apos;origine (enregistrer au format BMP).
(Si le nom existe déjà, un numéro est ajouté à la fin du nom du fichier.)</translation>
    </message>
    <message>
        <source>Save the data in the file format which can be displayed on digital cameras or digital video cameras.
(The data will be saved in the JPEG format.)</source>
        <translation>Enregistrer dans un format que les appareils photo et caméscopes numériques affichent.
(Les données sont enregistrées au format JPEG.)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>After compensating the image in focus mode, check whether or not you have save the active file whenever you switch modes.</source>
        <translation>Après la correction d&apos;une image en mode focus, demander à chaque changement de mode si le fichier actif doit être enregistré.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Specify save destination folder.</source>
        <translation>Indiquez le dossier de destination.</translation>
    </message>
    <message>
        <source>Specified folder does not exist. 
Change the save destination folder.</source>
        <translation>Le dossier indiqué n&apos;existe pas. 
Changez le dossier de destination.</translation>
    </message>
    <message>
        <source>The file name is too long. Cannot save it.</source>
        <translation>Le nom du fichier est trop long. Impossible de l&apos;enregistrer.</translation>
    </message>
</context>
</TS>
