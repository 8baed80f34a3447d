<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>dvstillo::CConvertSettingsDlg</name>
    <message>
        <source>Settings for copying to memory card</source>
        <translation>Paramètres de copie sur la carte mémoire</translation>
    </message>
    <message>
        <source>Copies images after converting them to JPEG format so that they can be played on digital video cameras.</source>
        <translation>Copie les images après les avoir converties au format JPEG afin qu&apos;elles puissent être lues sur les caméras vidéo numériques.</translation>
    </message>
    <message>
        <source>Convert to Exif JPEG and copy</source>
        <translation>Convertir en JPEG Exif et copier</translation>
    </message>
    <message>
        <source>Convert to JPEG format so that it can be played on old digital video</source>
        <translation>Convertir au format JPEG lisible par les anciennes caméras vidéo</translation>
    </message>
    <message>
        <source>cameras and copy
(Some old digital video cameras can play 640x480 images only.
 Set the size as follows.)</source>
        <translation>numériques et copier
(Certaines anciennes caméras vidéo numériques ne lisent que des images de 640x480.
 Réglez la taille comme suit.)</translation>
    </message>
    <message>
        <source>Size Settings</source>
        <translation>Réglages de taille</translation>
    </message>
    <message>
        <source>640x480</source>
        <translation>640x480</translation>
    </message>
    <message>
        <source>No resizing</source>
        <translation>Ne pas redimensionner</translation>
    </message>
    <message>
        <source>Align to 640x480</source>
        <translation>Ajuster à 640x480</translation>
    </message>
    <message>
        <source>Length-to-width ratio fixed</source>
        <translation>Rapport hauteur/largeur fixe</translation>
    </message>
    <message>
        <source>Cut in 640x480</source>
        <translation>Recadrer en 640x480</translation>
    </message>
    <message>
        <source>The size of playable image depends on the video camera. 
For details, please refer to the video camera manual.</source>
        <translation>La taille d&apos;image lisible dépend de la caméra vidéo. 
Pour plus de détails, consultez le manuel de la caméra vidéo.</translation>
    </message>
    <message>
        <source>Colour setting for outside margin</source>
        <translation>Couleur de la marge extérieure</translation>
    </message>
    <message>
        <source>Run 1 image</source>
        <translation>Exécuter 1 image</translation>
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
<context>
    <name>dvstillo::CMarginColorPanel</name>
    <message>
        <source>Change of colour</source>
        <translation>Changer la couleur</translation>
    </message>
</context>
</TS>
