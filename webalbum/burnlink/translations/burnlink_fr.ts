<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Burnlink</name>
    <message>
        <source>Cannot find ASPI.</source>
        <translation>ASPI est introuvable.</translation>
    </message>
    <message>
        <source>Cannot find MESSAGES.DB.</source>
        <translation>MESSAGES.DB est introuvable.</translation>
    </message>
    <message>
        <source>Could not initialise ASPI.</source>
        <translation>Impossible d&apos;initialiser ASPI.</translation>
    </message>
    <message>
        <source>An error has been encountered in BRNENGN.</source>
        <translation>Une erreur s&apos;est produite dans BRNENGN.</translation>
    </message>
    <message>
        <source>Cannot find the ISO9660.DEF file.</source>
        <translation>Le fichier ISO9660.DEF est introuvable.</translation>
    </message>
    <message>
        <source>The packet writing software is processing the disc.</source>
        <translation>Le logiciel d&apos;écriture par paquets traite le disque.</translation>
    </message>
    <message>
        <source>The registered file does not exist.</source>
        <translation>Le fichier enregistré n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The limit of the number of hierarchies has been exceeded.</source>
        <translation>Le nombre maximal de niveaux de dossiers a été dépassé.</translation>
    </message>
    <message>
        <source>Selection of a temporary folder is wrong.&quot; 
 Select again.</source>
        <translation>Le choix du dossier temporaire est incorrect.&quot; 
 Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Could not find a drive that can write onto a CD.</source>
        <translation>Aucun lecteur capable de graver un CD n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Could not acquire the recorder information.</source>
        <translation>Impossible d&apos;obtenir les informations du graveur.</translation>
    </message>
    <message>
        <source>The selected recorder cannot be used.</source>
        <translation>Le graveur choisi ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>Could not acquire the disc information.</source>
        <translation>Impossible d&apos;obtenir les informations du disque.</translation>
    </message>
    <message>
        <source>Could not initialise the track list.</source>
        <translation>Impossible d&apos;initialiser la liste des pistes.</translation>
    </message>
    <message>
        <source>Could not read the track list.</source>
        <translation>Impossible de lire la liste des pistes.</translation>
    </message>
    <message>
        <source>A failure has occurred during setting writing.</source>
        <translation>Une erreur s&apos;est produite lors du réglage de la gravure.</translation>
    </message>
    <message>
        <source>Could not add tracks.</source>
        <translation>Impossible d&apos;ajouter des pistes.</translation>
    </message>
    <message>
        <source>Could not set the volume name.</source>
        <translation>Impossible de définir le nom du volume.</translation>
    </message>
    <message>
        <source>Could not initialise the ISO9660/UDF tree.</source>
        <translation>Impossible d&apos;initialiser l&apos;arborescence ISO9660/UDF.</translation>
    </message>
    <message>
        <source>Could not add a folder to the ISO9660/UDF tree.</source>
        <translation>Impossible d&apos;ajouter un dossier à l&apos;arborescence ISO9660/UDF.</translation>
    </message>
    <message>
        <source>Could not add a file to the ISO9660/UDF tree.</source>
        <translation>Impossible d&apos;ajouter un fichier à l&apos;arborescence ISO9660/UDF.</translation>
    </message>
    <message>
        <source>Could not set the writing information.</source>
        <translation>Impossible de définir les informations de gravure.</translation>
    </message>
    <message>
        <source>Could not write on the disc.</source>
        <translation>Impossible de graver le disque.</translation>
    </message>
    <message>
        <source>Cannot eject.</source>
        <translation>Éjection impossible.</translation>
    </message>
    <message>
        <source>Could not complete successfully.</source>
        <translation>L&apos;opération n&apos;a pas pu se terminer correctement.</translation>
    </message>
    <message>
        <source>The selected recorder does not support writing onto a %s media.</source>
        <translation>Le graveur choisi ne permet pas de graver un support %s.</translation>
    </message>
    <message>
        <source>The selected recorder does not allow the data to be written onto the media currently inserted at the writing speed set for the media. 
 Change the writing speed.</source>
        <translation>Le graveur choisi ne peut pas graver le support inséré à la vitesse réglée pour celui-ci. 
 Modifiez la vitesse de gravure.</translation>
    </message>
    <message>
        <source>No media is inserted into the recorder.</source>
        <translation>Aucun support n&apos;est inséré dans le graveur.</translation>
    </message>
    <message>
        <source>The disc currently inserted into the recorder has defects itself. It cannot be used.</source>
        <translation>Le disque inséré dans le graveur est défectueux. Il ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>The disc currently inserted is not recordable. 
 Insert another disc.</source>
        <translation>Le disque inséré n&apos;est pas inscriptible. 
 Insérez un autre disque.</translation>
    </message>
    <message>
        <source>The free space on the disc is insufficient. Insert a disc whose free space is at least 
%d kbytes.</source>
        <translation>L&apos;espace libre du disque est insuffisant. Insérez un disque ayant au moins 
%d Ko d&apos;espace libre.</translation>
    </message>
    <message>
        <source>Preparing for writing...</source>
        <translation>Préparation de la gravure...</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Gravure...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Finalisation...</translation>
    </message>
    <message>
        <source>Progress status</source>
        <translation>État d&apos;avancement</translation>
    </message>
    <message>
        <source>Progress status ? test writing...</source>
        <translation>État d&apos;avancement ? gravure d&apos;essai...</translation>
    </message>
    <message>
        <source>Progress status ? writing...</source>
        <translation>État d&apos;avancement ? gravure...</translation>
    </message>
    <message>
        <source>Progress status ? verifying...</source>
        <translation>État d&apos;avancement ? vérification...</translation>
    </message>
    <message>
        <source>Select the folder to be used.</source>
        <translation>Choisissez le dossier à utiliser.</translation>
    </message>
    <message>
        <source>The disc currently inserted is a packet writing disc. It does not allow itself to be written.</source>
        <translation>Le disque inséré est un disque d&apos;écriture par paquets. Il ne peut pas être gravé.</translation>
    </message>
    <message>
        <source>Session has not been closed.</source>
        <translation>La session n&apos;a pas été fermée.</translation>
    </message>
</context>
<context>
    <name>burnlink::SettingsWindow</name>
    <message>
        <source>Settings for Writing on CD-R</source>
        <translation>Réglages de la gravure sur CD-R</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximale</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Recorder:</source>
        <translation>Graveur :</translation>
    </message>
    <message>
        <source>Writing speed:</source>
        <translation>Vitesse de gravure :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
