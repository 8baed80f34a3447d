<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CPhotoDoc</name>
    <message>
        <source>Too many objects. Maximum number of objects is %1.</source>
        <translation>Trop d&apos;objets. Le nombre maximal d&apos;objets est de %1.</translation>
    </message>
    <message>
        <source>You have selected a new layout with less frames than current layout.  This will cause excess photos and objects discarded.  Do you want to continue?</source>
        <translation>La nouvelle mise en page choisie comporte moins de cadres que l&apos;actuelle. Les photos et objets en trop seront supprimés. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>Edit information can not be entirely recovered after layout change. 
For later editing of the current content, saving it in *.qrt format 
is recommended. Save it now ?</source>
        <translation>Après le changement de mise en page, les informations de retouche ne pourront pas être entièrement récupérées.
Pour retoucher plus tard le contenu actuel, il est conseillé de l&apos;enregistrer
au format *.qrt. L&apos;enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>Erreur générale.</translation>
    </message>
</context>
</TS>
