<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Pagerova</name>
    <message>
        <source>Home Page</source>
        <translation>Page Web</translation>
    </message>
    <message>
        <source>Carry out home page output.</source>
        <translation>Créer une page Web.</translation>
    </message>
    <message>
        <source>Select an image, 
then click the Home Page Output button.</source>
        <translation>Sélectionnez une image, 
puis cliquez sur le bouton Sortie Page Web.</translation>
    </message>
    <message>
        <source>Select an image, 
then select Home Page Output.</source>
        <translation>Sélectionnez une image, 
puis choisissez Sortie Page Web.</translation>
    </message>
    <message>
        <source>No &apos;Home Page Creation&apos;-supported files are selected. Select a corresponding file, then re-run the program. 
The &apos;Home Page Creation&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>Aucun fichier pris en charge par « Création de page Web » n&apos;est sélectionné. Sélectionnez un fichier correspondant, puis relancez le programme. 
La fonction « Création de page Web » prend en charge les fichiers portant les extensions suivantes.
        ( %1 )</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
</context>
</TS>
