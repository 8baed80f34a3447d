<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Cardvane</name>
    <message>
        <source>Memory Card (%1)</source>
        <translation>Carte mémoire (%1)</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>Dossier d&apos;images</translation>
    </message>
    <message>
        <source>Video Folder</source>
        <translation>Dossier de vidéos</translation>
    </message>
    <message>
        <source>Audio Folder</source>
        <translation>Dossier audio</translation>
    </message>
    <message>
        <source>Title Folder</source>
        <translation>Dossier de titres</translation>
    </message>
    <message>
        <source>From Memory Card</source>
        <translation>Depuis la carte mémoire</translation>
    </message>
    <message>
        <source>Memory Card</source>
        <translation>Carte mémoire</translation>
    </message>
    <message>
        <source>Acquire from a Memory Card.</source>
        <translation>Importer depuis une carte mémoire.</translation>
    </message>
    <message>
        <source>Displays a Memory Card.</source>
        <translation>Affiche une carte mémoire.</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Dossier</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Reno&amp;mmer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cou&amp;per</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Copie en cours...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>vers</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>Le fichier n&apos;a pas pu être copié.</translation>
    </message>
    <message>
        <source>Getting folder or file to be processed. 
Please wait.</source>
        <translation>Recherche des dossiers ou fichiers à traiter.
Veuillez patienter.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Automatic sorting by month of taking</source>
        <translation>Trier automatiquement par mois de prise de vue</translation>
    </message>
    <message>
        <source>Automatic sorting by date of taking</source>
        <translation>Trier automatiquement par date de prise de vue</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Operation when the
same file name exists:</source>
        <translation>Action si le même
nom de fichier existe :</translation>
    </message>
    <message>
        <source>Overwrite /</source>
        <translation>Remplacer /</translation>
    </message>
    <message>
        <source>Skip /</source>
        <translation>Ignorer /</translation>
    </message>
    <message>
        <source>Add number to the end of the file name</source>
        <translation>Ajouter un numéro à la fin du nom de fichier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Acquire from Memory Card</source>
        <translation>Importer depuis la carte mémoire</translation>
    </message>
    <message>
        <source>Imports all files in the image and movie folders on the Memory Card(</source>
        <translation>Importe tous les fichiers des dossiers d&apos;images et de vidéos de la carte mémoire (</translation>
    </message>
    <message>
        <source> drive ) into the specified folder.</source>
        <translation> lecteur ) dans le dossier indiqué.</translation>
    </message>
    <message>
        <source>Acquire Format</source>
        <translation>Format d&apos;importation</translation>
    </message>
    <message>
        <source>Folder to be acquired to:</source>
        <translation>Dossier de destination :</translation>
    </message>
    <message>
        <source>Keyword :</source>
        <translation>Mot-clé :</translation>
    </message>
    <message>
        <source>List of pictures to be acquired</source>
        <translation>Liste des images à importer</translation>
    </message>
    <message>
        <source>Select folder to be acquired from:</source>
        <translation>Sélectionnez le dossier de destination :</translation>
    </message>
    <message>
        <source>The following characters cannot be used.</source>
        <translation>Les caractères suivants ne peuvent pas être utilisés.</translation>
    </message>
    <message>
        <source>Enter a keyword</source>
        <translation>Saisissez un mot-clé</translation>
    </message>
    <message>
        <source>[Enter a keyword] cannot be used as a keyword.</source>
        <translation>[Saisissez un mot-clé] ne peut pas être utilisé comme mot-clé.</translation>
    </message>
    <message>
        <source>The following characters cannot be used as folder names:</source>
        <translation>Les caractères suivants ne peuvent pas être utilisés dans un nom de dossier :</translation>
    </message>
    <message>
        <source>The specified folder name is invalid or too long. 
Specify another name.</source>
        <translation>Le nom de dossier indiqué n&apos;est pas valide ou est trop long.
Indiquez un autre nom.</translation>
    </message>
    <message>
        <source>The specified folder does not exist. 
Do you want to create a new folder?</source>
        <translation>Le dossier indiqué n&apos;existe pas.
Voulez-vous créer un nouveau dossier ?</translation>
    </message>
    <message>
        <source>Acquiring to the selected acquire destination drive is not possible. 
Select the built-in hard disk drive and try again.</source>
        <translation>Impossible d&apos;importer vers le lecteur de destination choisi.
Choisissez le disque dur interne et réessayez.</translation>
    </message>
    <message>
        <source>There is insufficient disk space. 
The operation cannot continue.</source>
        <translation>L&apos;espace disque est insuffisant.
L&apos;opération ne peut pas continuer.</translation>
    </message>
    <message>
        <source>Now searching for file...</source>
        <translation>Recherche des fichiers...</translation>
    </message>
    <message>
        <source>These folders of the memory card could not be read, and their files were not acquired:</source>
        <translation>Ces dossiers de la carte mémoire n&apos;ont pas pu être lus, et leurs fichiers n&apos;ont pas été importés :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Acquire is complete.</source>
        <translation>L&apos;importation est terminée.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>No files that can be exported to a memory card were found.</source>
        <translation>Aucun fichier pouvant être exporté vers une carte mémoire n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Acquiring...</source>
        <translation>Importation en cours...</translation>
    </message>
    <message>
        <source>Check that a memory card is connected.</source>
        <translation>Vérifiez qu&apos;une carte mémoire est connectée.</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>Enregistrement en cours...</translation>
    </message>
    <message>
        <source>%1% registration is complete.</source>
        <translation>Enregistrement terminé à %1 %.</translation>
    </message>
    <message>
        <source>Copied, but not registered in the media database: %1 files.</source>
        <translation>Copiés, mais non enregistrés dans la base de médias : %1 fichiers.</translation>
    </message>
</context>
</TS>
