<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Slidrova</name>
    <message>
        <source>Slidora</source>
        <translation>Slidora</translation>
    </message>
    <message>
        <source>Carry out the slide show.</source>
        <translation>Lancer le diaporama.</translation>
    </message>
    <message>
        <source>Select an image, 
then click the Slide Show button.</source>
        <translation>Sélectionnez une image, 
puis cliquez sur le bouton Diaporama.</translation>
    </message>
    <message>
        <source>Select an image, 
then click Slide Show.</source>
        <translation>Sélectionnez une image, 
puis cliquez sur Diaporama.</translation>
    </message>
    <message>
        <source>No &apos;Slidora&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Slidora&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>Aucun fichier pris en charge par « Slidora » n&apos;est sélectionné. Sélectionnez un fichier pris en charge, puis relancez le programme. 
La fonction « Slidora » prend en charge les fichiers portant les extensions suivantes.
        ( %1 )</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
</context>
</TS>
