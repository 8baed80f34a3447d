<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CPrintPageBase</name>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Display the previous image.</source>
        <translation>Afficher l&apos;image précédente.</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Display the next image.</source>
        <translation>Afficher l&apos;image suivante.</translation>
    </message>
    <message>
        <source>Print Settings</source>
        <translation>Paramètres d&apos;impression</translation>
    </message>
    <message>
        <source>Carry out print settings.</source>
        <translation>Définir les paramètres d&apos;impression.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Display the print preview.</source>
        <translation>Afficher l&apos;aperçu avant impression.</translation>
    </message>
    <message>
        <source>More... &gt;&gt;</source>
        <translation>Plus... &gt;&gt;</translation>
    </message>
    <message>
        <source>Switch More display.</source>
        <translation>Afficher ou masquer les autres réglages.</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg *.jpe)</source>
        <translation>Images (*.bmp *.jpg *.jpeg *.jpe)</translation>
    </message>
    <message>
        <source>&lt;&lt; More</source>
        <translation>&lt;&lt; Plus</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
</context>
<context>
    <name>PrintCore</name>
    <message>
        <source>Arial</source>
        <translation>Arial</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Taille de l&apos;image :</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Camera model:</source>
        <translation>Modèle d&apos;appareil :</translation>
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
        <translation>Ouverture :</translation>
    </message>
    <message>
        <source>Exposure compensation value:</source>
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
        <source>ISO sensitivity:</source>
        <translation>Sensibilité ISO :</translation>
    </message>
    <message>
        <source>JPEG Format</source>
        <translation>Format JPEG</translation>
    </message>
    <message>
        <source>BITMAP Format</source>
        <translation>Format BITMAP</translation>
    </message>
    <message>
        <source>TIFF Format</source>
        <translation>Format TIFF</translation>
    </message>
    <message>
        <source>%1 Format</source>
        <translation>Format %1</translation>
    </message>
    <message>
        <source>(Exif)</source>
        <translation>(Exif)</translation>
    </message>
</context>
<context>
    <name>PrintQueueWatch</name>
    <message>
        <source>no reason given</source>
        <translation>aucune raison indiquée</translation>
    </message>
    <message>
        <source>The printer %1 does not accept print jobs (%2). Nothing was printed.</source>
        <translation>L&apos;imprimante %1 n&apos;accepte pas de travaux d&apos;impression (%2). Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>The print job waits in the queue of the printer %1 (%2). It is printed only when it is released.</source>
        <translation>Le travail d&apos;impression attend dans la file de l&apos;imprimante %1 (%2). Il ne sera imprimé qu&apos;une fois libéré.</translation>
    </message>
    <message>
        <source>The printer %1 did not print the job (%2).</source>
        <translation>L&apos;imprimante %1 n&apos;a pas imprimé le travail (%2).</translation>
    </message>
    <message>
        <source>The printer %1 is stopped (%2). The pictures wait in its queue and are printed only when it is started again.</source>
        <translation>L&apos;imprimante %1 est arrêtée (%2). Les images attendent dans sa file et ne seront imprimées qu&apos;à son redémarrage.</translation>
    </message>
    <message>
        <source>The printer %1 did not receive the job. Nothing was printed.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas reçu le travail. Rien n&apos;a été imprimé.</translation>
    </message>
</context>
</TS>
