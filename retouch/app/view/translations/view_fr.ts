<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>retouch::CPhotoView</name>
    <message>
        <source>File &apos;%1&apos; not found.</source>
        <translation>Le fichier &apos;%1&apos; est introuvable.</translation>
    </message>
    <message>
        <source>Unsupported image file format or error in reading image file.</source>
        <translation>Format d&apos;image non pris en charge ou erreur de lecture du fichier image.</translation>
    </message>
    <message>
        <source>Photo too big !</source>
        <translation>La photo est trop grande !</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>Erreur générale.</translation>
    </message>
    <message>
        <source>Can&apos;t find layout with %1 frames, %2 photo(s) opened, %3 photo(s) ignored.</source>
        <translation>Aucune mise en page à %1 cadres : %2 photo(s) ouverte(s), %3 photo(s) ignorée(s).</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>Retouche</translation>
    </message>
</context>
</TS>
