<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ResizeDialog</name>
    <message>
        <source>%1pixel x %2pixel</source>
        <translation>%1 pixels x %2 pixels</translation>
    </message>
    <message>
        <source>%1KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Original :</source>
        <translation>Original :</translation>
    </message>
    <message>
        <source>After resizing :</source>
        <translation>Après redimensionnement :</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Specify Size :</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Expansion/reduction ratio :</source>
        <translation>Agrandissement/réduction :</translation>
    </message>
    <message>
        <source>Length-to-width ratio fixed</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Compression Ratio :</source>
        <translation>Taux de compression :</translation>
    </message>
    <message>
        <source>High compression
Low quality</source>
        <translation>Compression forte
Qualité basse</translation>
    </message>
    <message>
        <source>Low compression
High quality</source>
        <translation>Compression faible
Qualité haute</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calcul en cours...</translation>
    </message>
</context>
</TS>
