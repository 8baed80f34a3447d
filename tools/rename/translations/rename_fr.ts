<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CRenameDlg</name>
    <message>
        <source>&apos;%1&apos; is a read-only file. Are you sure you want to change the name to &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; est un fichier en lecture seule. Voulez-vous vraiment le renommer en &apos;%2&apos; ?</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Renommage par lot</translation>
    </message>
    <message>
        <source>Files to be renamed</source>
        <translation>Fichiers à renommer</translation>
    </message>
    <message>
        <source>Name Settings</source>
        <translation>Paramètres du nom</translation>
    </message>
    <message>
        <source>New Character String</source>
        <translation>Nouvelle chaîne</translation>
    </message>
    <message>
        <source>Original Character String</source>
        <translation>Chaîne d&apos;origine</translation>
    </message>
    <message>
        <source>More... &gt;&gt;</source>
        <translation>Plus... &gt;&gt;</translation>
    </message>
    <message>
        <source>Character String - Value</source>
        <translation>Chaîne - Valeur</translation>
    </message>
    <message>
        <source>Value - Character String</source>
        <translation>Valeur - Chaîne</translation>
    </message>
    <message>
        <source>Before the change</source>
        <translation>Avant la modification</translation>
    </message>
    <message>
        <source>After the change</source>
        <translation>Après la modification</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Numeric Value:</source>
        <translation>Valeur numérique :</translation>
    </message>
    <message>
        <source>Acquire Position</source>
        <translation>Valeur de départ</translation>
    </message>
    <message>
        <source>Number of digits</source>
        <translation>Nombre de chiffres</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incrément</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Order :</source>
        <translation>Ordre :</translation>
    </message>
    <message>
        <source>Could not start. 
 The operation cannot be guaranteed because the folder path is too long. 
 Change the folder.</source>
        <translation>Impossible de démarrer. 
 L&apos;opération ne peut pas être garantie car le chemin du dossier est trop long. 
 Changez de dossier.</translation>
    </message>
    <message>
        <source>No files to renamed have been selected. &quot;Select files that can be renamed and try again.</source>
        <translation>Aucun fichier à renommer n&apos;a été sélectionné. &quot;Sélectionnez des fichiers qui peuvent être renommés et réessayez.</translation>
    </message>
    <message>
        <source>The following characters cannot be used as file names:</source>
        <translation>Les caractères suivants ne peuvent pas être utilisés dans les noms de fichiers :</translation>
    </message>
    <message>
        <source>&lt;&lt; More</source>
        <translation>&lt;&lt; Plus</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Some renamed files already exist. 
 Numbers will be assigned by skipping the existing numbers suffixed to files.</source>
        <translation>Certains des nouveaux noms de fichiers existent déjà. 
 Les numéros seront attribués en sautant les numéros déjà utilisés.</translation>
    </message>
    <message>
        <source>The file name entered cannot be used. 
 Change the file name.</source>
        <translation>Le nom de fichier saisi ne peut pas être utilisé. 
 Changez le nom du fichier.</translation>
    </message>
    <message>
        <source>Batch Renaming. Please wait.</source>
        <translation>Renommage par lot en cours. Veuillez patienter.</translation>
    </message>
    <message>
        <source>Some files could not be renamed.</source>
        <translation>Certains fichiers n&apos;ont pas pu être renommés.</translation>
    </message>
    <message>
        <source>These files keep a temporary name:</source>
        <translation>Ces fichiers gardent un nom temporaire :</translation>
    </message>
    <message>
        <source>The last batch rename was interrupted. It has now been completed: the files have their new names.</source>
        <translation>Le dernier renommage par lot a été interrompu. Il est maintenant terminé : les fichiers portent leurs nouveaux noms.</translation>
    </message>
    <message>
        <source>The last batch rename was interrupted before the files took their new names. They have their earlier names again.</source>
        <translation>Le dernier renommage par lot a été interrompu avant que les fichiers ne prennent leurs nouveaux noms. Ils ont retrouvé leurs noms d&apos;origine.</translation>
    </message>
    <message>
        <source>No file was renamed: the record that keeps the names safe during the rename could not be written to %1.</source>
        <translation>Aucun fichier n&apos;a été renommé : l&apos;enregistrement qui protège les noms pendant le renommage n&apos;a pas pu être écrit dans %1.</translation>
    </message>
</context>
<context>
    <name>CRenameProgressDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>File Operation</source>
        <translation>Opération sur les fichiers</translation>
    </message>
</context>
</TS>
