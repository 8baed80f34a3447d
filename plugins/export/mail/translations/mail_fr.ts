<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CMailDlg</name>
    <message>
        <source>Picture size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Expansion/
reduction ratio</source>
        <translation>Agrandissement/
réduction</translation>
    </message>
    <message>
        <source>Length-to-width ratio fixed</source>
        <translation>Proportions fixes</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>File Size :</source>
        <translation>Taille du fichier :</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Carry out mail output.</source>
        <translation>Effectuer l&apos;envoi par e-mail.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close the mail transmission dialogue.</source>
        <translation>Fermer la fenêtre d&apos;envoi d&apos;e-mail.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Show Preview.</source>
        <translation>Afficher l&apos;aperçu.</translation>
    </message>
    <message>
        <source>Orig Image Prop</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Show Properties.</source>
        <translation>Afficher les propriétés.</translation>
    </message>
    <message>
        <source>Applies to all files</source>
        <translation>Appliquer à tous</translation>
    </message>
    <message>
        <source>Applies these information to all files.</source>
        <translation>Appliquer ces réglages à tous les fichiers.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Display the previous image.</source>
        <translation>Afficher l&apos;image précédente.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Display the next image.</source>
        <translation>Afficher l&apos;image suivante.</translation>
    </message>
    <message>
        <source>If you set the expansion ratio exceeding this ratio, the image size after change will exceed the maximum allowable size.
Therefore, you cannot set any value exceeding this.</source>
        <translation>Un taux d&apos;agrandissement supérieur donnerait une image plus grande que la taille maximale autorisée.
Vous ne pouvez donc pas choisir une valeur plus élevée.</translation>
    </message>
    <message>
        <source>Do not specify.</source>
        <translation>Non spécifié</translation>
    </message>
    <message>
        <source>About 10 KB</source>
        <translation>Environ 10 Ko</translation>
    </message>
    <message>
        <source>About 50 KB</source>
        <translation>Environ 50 Ko</translation>
    </message>
    <message>
        <source>About 100 KB</source>
        <translation>Environ 100 Ko</translation>
    </message>
    <message>
        <source>About 300 KB</source>
        <translation>Environ 300 Ko</translation>
    </message>
    <message>
        <source>Mail Transmission Dialogue</source>
        <translation>Envoi par e-mail</translation>
    </message>
    <message>
        <source>About 5 KB</source>
        <translation>Environ 5 Ko</translation>
    </message>
    <message>
        <source>Mobile Phone Mail Transmission Dialogue</source>
        <translation>Envoi par e-mail vers un téléphone mobile</translation>
    </message>
    <message>
        <source>The image size after change exceeds the maximum allowable size.
The expansion ratio to reduce the image size within the maximum allowable size is used.</source>
        <translation>La taille de l&apos;image après modification dépasse la taille maximale autorisée.
Le taux qui ramène l&apos;image dans la taille maximale est utilisé.</translation>
    </message>
    <message>
        <source>Could not display the properties.</source>
        <translation>Impossible d&apos;afficher les propriétés.</translation>
    </message>
    <message>
        <source>Cannot show the preview screen.</source>
        <translation>Impossible d&apos;afficher l&apos;aperçu.</translation>
    </message>
    <message>
        <source>Image Conversion</source>
        <translation>Conversion de l&apos;image</translation>
    </message>
    <message>
        <source>File Conversion</source>
        <translation>Conversion du fichier</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>Téléphone mobile</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Disk space is insufficient.</source>
        <translation>L&apos;espace disque est insuffisant.</translation>
    </message>
    <message>
        <source>Could not send.</source>
        <translation>Envoi impossible.</translation>
    </message>
    <message>
        <source>The standard mail software has not been set. Set the standard mail software.</source>
        <translation>Aucun logiciel de messagerie par défaut n&apos;est défini. Définissez un logiciel de messagerie par défaut.</translation>
    </message>
    <message>
        <source>The standard mail software does not support the automatic attachment function. Set standard mail software that supports the automatic attachment function.</source>
        <translation>Le logiciel de messagerie par défaut ne prend pas en charge l&apos;ajout automatique de pièces jointes. Définissez un logiciel qui le prend en charge.</translation>
    </message>
    <message>
        <source>The standard mail software does not support the automatic attachment function or cannot run. 
Check the settings of the mail software.</source>
        <translation>Le logiciel de messagerie par défaut ne prend pas en charge les pièces jointes automatiques ou ne peut pas démarrer. 
Vérifiez ses réglages.</translation>
    </message>
</context>
<context>
    <name>CSendCheckDlg</name>
    <message>
        <source>Check Sending</source>
        <translation>Vérification de l&apos;envoi</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Image size (length x width)</source>
        <translation>Taille (longueur x largeur)</translation>
    </message>
    <message>
        <source>File size (KB)</source>
        <translation>Taille du fichier (Ko)</translation>
    </message>
    <message>
        <source>File size set (KB)</source>
        <translation>Taille souhaitée (Ko)</translation>
    </message>
    <message>
        <source>Total file size :</source>
        <translation>Taille totale :</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Do not specify.</source>
        <translation>Non spécifié</translation>
    </message>
    <message>
        <source>The sizes of some files after conversion exceed the file size that was set. Do you wish to transmit them as is?
(The file sizes exceeding the file size that was set are indicated in red.)</source>
        <translation>Certains fichiers dépassent après conversion la taille choisie. Voulez-vous les envoyer tels quels ?
(Les tailles qui dépassent la taille choisie sont en rouge.)</translation>
    </message>
    <message>
        <source>The conversion of the image to be transmitted was successful. The file size after the conversion is less than the file size that was set. Do you wish to transmit this file?</source>
        <translation>La conversion des images à envoyer a réussi. La taille des fichiers ne dépasse pas la taille choisie. Voulez-vous les envoyer ?</translation>
    </message>
</context>
<context>
    <name>Mailrova</name>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>No &apos;Mail&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Mail&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>Aucun fichier pris en charge par « E-mail » n&apos;est sélectionné. Sélectionnez un fichier pris en charge, puis relancez. 
« E-mail » prend en charge les fichiers ayant ces extensions :
        ( %1 )</translation>
    </message>
    <message>
        <source>No &apos;Mobile Phone&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Mobile Phone&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>Aucun fichier pris en charge par « Téléphone mobile » n&apos;est sélectionné. Sélectionnez un fichier pris en charge, puis relancez. 
« Téléphone mobile » prend en charge les fichiers ayant ces extensions :
        ( %1 )</translation>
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
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>Téléphone mobile</translation>
    </message>
    <message>
        <source>Carry out mail transmission.</source>
        <translation>Envoyer par e-mail.</translation>
    </message>
    <message>
        <source>Carry out mobile phone mail transmission.</source>
        <translation>Envoyer par e-mail vers un téléphone mobile.</translation>
    </message>
    <message>
        <source>Select an image to be sent, 
then click the Mail button.</source>
        <translation>Sélectionnez une image à envoyer, 
puis cliquez sur le bouton E-mail.</translation>
    </message>
    <message>
        <source>Select an image to be sent, 
then select Mail.</source>
        <translation>Sélectionnez une image à envoyer, 
puis choisissez E-mail.</translation>
    </message>
    <message>
        <source>Select an image to be sent, 
then click the Mobile Phone button.</source>
        <translation>Sélectionnez une image à envoyer, 
puis cliquez sur le bouton Téléphone mobile.</translation>
    </message>
    <message>
        <source>Select an image to be sent, 
then select Mobile Phone.</source>
        <translation>Sélectionnez une image à envoyer, 
puis choisissez Téléphone mobile.</translation>
    </message>
    <message>
        <source>The number of files exceeds 20. 
The 21st file or after cannot be sent. Do you want to continue anyway?</source>
        <translation>Le nombre de fichiers dépasse 20. 
À partir du 21e, les fichiers ne peuvent pas être envoyés. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>The number of files exceeds one. 
The 2nd file or after cannot be sent. Do you want to continue anyway?</source>
        <translation>Il y a plus d&apos;un fichier. 
À partir du 2e, les fichiers ne peuvent pas être envoyés. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
</context>
</TS>
