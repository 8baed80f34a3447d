<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>PropertyStrings</name>
    <message>
        <source>%1 bytes (%2 bytes)</source>
        <translation>%1 octets (%2 octets)</translation>
    </message>
    <message>
        <source>%1 KB (%2 bytes)</source>
        <translation>%1 Ko (%2 octets)</translation>
    </message>
    <message>
        <source>%1 MB (%2 bytes)</source>
        <translation>%1 Mo (%2 octets)</translation>
    </message>
    <message>
        <source>%1 GB (%2 bytes)</source>
        <translation>%1 Go (%2 octets)</translation>
    </message>
    <message>
        <source>1/%1 sec</source>
        <translation>1/%1 s</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Regular size</source>
        <translation>Taille normale</translation>
    </message>
    <message>
        <source>Enlargement size (A4)</source>
        <translation>Agrandissement (A4)</translation>
    </message>
    <message>
        <source>Enlargement size (A3)</source>
        <translation>Agrandissement (A3)</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nuageux</translation>
    </message>
    <message>
        <source>Halogen</source>
        <translation>Halogène</translation>
    </message>
    <message>
        <source>White set</source>
        <translation>Blanc mémorisé</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Scène de nuit</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Fluorescent</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Marine</source>
        <translation>Marine</translation>
    </message>
    <message>
        <source>BITMAP Format</source>
        <translation>Format BITMAP</translation>
    </message>
    <message>
        <source>JPEG Format</source>
        <translation>Format JPEG</translation>
    </message>
    <message>
        <source>(Exif)</source>
        <translation>(Exif)</translation>
    </message>
    <message>
        <source>PNG Format</source>
        <translation>Format PNG</translation>
    </message>
    <message>
        <source>TIFF Format</source>
        <translation>Format TIFF</translation>
    </message>
    <message>
        <source>DVF Format</source>
        <translation>Format DVF</translation>
    </message>
    <message>
        <source>TTL Format</source>
        <translation>Format TTL</translation>
    </message>
    <message>
        <source>QRT Format</source>
        <translation>Format QRT</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>W: %1 x H: %2</source>
        <translation>L : %1 x H : %2</translation>
    </message>
    <message>
        <source>Gain priority</source>
        <translation>Priorité au gain</translation>
    </message>
    <message>
        <source>Shutter speed priority</source>
        <translation>Priorité à la vitesse</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Priorité à l&apos;ouverture</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Indoor (candle) mode</source>
        <translation>Intérieur (bougie)</translation>
    </message>
    <message>
        <source>Indoor (incandescent lamp) mode</source>
        <translation>Intérieur (lampe à incandescence)</translation>
    </message>
    <message>
        <source>Fluorescent lamp (mercury lamp ) mode</source>
        <translation>Lampe fluorescente (lampe à mercure)</translation>
    </message>
    <message>
        <source>Fluorescent lamp mode</source>
        <translation>Lampe fluorescente</translation>
    </message>
    <message>
        <source>Outdoor (fine weather) mode</source>
        <translation>Extérieur (beau temps)</translation>
    </message>
    <message>
        <source>Outdoor (cloudy weather) mode</source>
        <translation>Extérieur (temps nuageux)</translation>
    </message>
</context>
<context>
    <name>property::AddEntryDialog</name>
    <message>
        <source>Enter a person&apos;s name.</source>
        <translation>Saisissez le nom d&apos;une personne.</translation>
    </message>
    <message>
        <source>Enter a keyword.</source>
        <translation>Saisissez un mot-clé.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Add Person Name</source>
        <translation>Ajouter un nom de personne</translation>
    </message>
    <message>
        <source>Add keyword</source>
        <translation>Ajouter un mot-clé</translation>
    </message>
    <message>
        <source>Registered Person Name</source>
        <translation>Noms de personnes enregistrés</translation>
    </message>
    <message>
        <source>Registered Keyword</source>
        <translation>Mots-clés enregistrés</translation>
    </message>
    <message>
        <source>Specify New Person Name.</source>
        <translation>Indiquer un nouveau nom de personne</translation>
    </message>
    <message>
        <source>Specify a new keyword.</source>
        <translation>Indiquer un nouveau mot-clé</translation>
    </message>
    <message>
        <source>[%1] is already registered.</source>
        <translation>[%1] est déjà enregistré.</translation>
    </message>
</context>
<context>
    <name>property::CameraPage</name>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Use shot date for organization</source>
        <translation>Classer par date de prise de vue</translation>
    </message>
    <message>
        <source>Camera Information</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>property::EntryPage</name>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Person Name</source>
        <translation>Nom de la personne</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Keyword and Comment</source>
        <translation>Mots-clés et commentaire</translation>
    </message>
    <message>
        <source>You can register up to 1000 keywords per file.</source>
        <translation>Vous pouvez enregistrer jusqu&apos;à 1000 mots-clés par fichier.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>[%1] is already registered.</source>
        <translation>[%1] est déjà enregistré.</translation>
    </message>
    <message>
        <source>Deletes [%1]. Are you sure you want to do this?</source>
        <translation>[%1] va être supprimé. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Saisissez au plus %1 caractères.</translation>
    </message>
</context>
<context>
    <name>property::FilePage</name>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Créé le :</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modifié le :</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informations sur le fichier</translation>
    </message>
</context>
<context>
    <name>property::FolderPage</name>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenu :</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Créé le :</translation>
    </message>
    <message>
        <source>%1 Files, %2 Folders</source>
        <translation>%1 fichiers, %2 dossiers</translation>
    </message>
    <message>
        <source>Folder Information</source>
        <translation>Informations sur le dossier</translation>
    </message>
</context>
<context>
    <name>property::LocationPage</name>
    <message>
        <source>N%1:%2:%3</source>
        <translation>N%1:%2:%3</translation>
    </message>
    <message>
        <source>E%1:%2:%3</source>
        <translation>E%1:%2:%3</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Location Information</source>
        <translation>Informations de lieu</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitude :</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitude :</translation>
    </message>
    <message>
        <source>Delete location information</source>
        <translation>Supprimer les informations de lieu</translation>
    </message>
    <message>
        <source>No city name</source>
        <translation>Pas de nom de ville</translation>
    </message>
    <message>
        <source>Deletes the position information. Are you sure you want to do this?</source>
        <translation>Les informations de position vont être supprimées. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
</context>
<context>
    <name>property::MetaPage</name>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Meta-Information</source>
        <translation>Métadonnées</translation>
    </message>
</context>
<context>
    <name>property::NewEntryDialog</name>
    <message>
        <source>Add New Person Name</source>
        <translation>Ajouter un nouveau nom de personne</translation>
    </message>
    <message>
        <source>Add new keyword.</source>
        <translation>Ajouter un nouveau mot-clé</translation>
    </message>
    <message>
        <source>&apos;Enter Person Name&apos; can&apos;t be used as a person name.</source>
        <translation>« Saisissez le nom d&apos;une personne. » ne peut pas servir de nom de personne.</translation>
    </message>
    <message>
        <source>&apos;Enter Keyword&apos; can&apos;t be used as a keyword.</source>
        <translation>« Saisissez un mot-clé. » ne peut pas servir de mot-clé.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be used as a person name.</source>
        <translation>« %1 » ne peut pas servir de nom de personne.</translation>
    </message>
    <message>
        <source>The following characters can&apos;t be used.</source>
        <translation>Les caractères suivants ne sont pas autorisés.</translation>
    </message>
    <message>
        <source>Enter 64 bytes or less.</source>
        <translation>Saisissez 64 octets au maximum.</translation>
    </message>
</context>
<context>
    <name>property::PicturePage</name>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Image Type:</source>
        <translation>Type d&apos;image :</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Taille de l&apos;image :</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Informations sur l&apos;image</translation>
    </message>
</context>
<context>
    <name>property::PropertyPage</name>
    <message>
        <source>Manufacturer Name:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Model Name:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Shot Date:</source>
        <translation>Date de prise de vue :</translation>
    </message>
    <message>
        <source>Shutter speed:</source>
        <translation>Vitesse d&apos;obturation :</translation>
    </message>
    <message>
        <source>Aperture Value:</source>
        <translation>Valeur d&apos;ouverture :</translation>
    </message>
    <message>
        <source>ISO sensitivity:</source>
        <translation>Sensibilité ISO :</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>Correction d&apos;exposition :</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Balance des blancs :</translation>
    </message>
    <message>
        <source>Flash:</source>
        <translation>Flash :</translation>
    </message>
    <message>
        <source>AE mode:</source>
        <translation>Mode AE :</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>Ouverture :</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Gain :</translation>
    </message>
    <message>
        <source>WB mode:</source>
        <translation>Mode BdB :</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Caché</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>The media database could not be changed.</source>
        <translation>La base de données des médias n&apos;a pas pu être modifiée.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
</context>
<context>
    <name>property::PropertySheet</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
</context>
<context>
    <name>property::ScenePage</name>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>Type de scène</translation>
    </message>
    <message>
        <source>Shot Information</source>
        <translation>Informations de prise de vue</translation>
    </message>
    <message>
        <source>Personal Image</source>
        <translation>Image de personnes</translation>
    </message>
    <message>
        <source>Scenery Image</source>
        <translation>Image de paysage</translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation>Informations de scène</translation>
    </message>
</context>
</TS>
