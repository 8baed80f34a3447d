<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>StampNameDialog</name>
    <message>
        <source>The folder &apos;%1&apos; does not exist. 
The dated pictures cannot be saved there.</source>
        <translation>Le dossier &apos;%1&apos; n&apos;existe pas. 
Les images datées ne peuvent pas y être enregistrées.</translation>
    </message>
    <message>
        <source>The pictures get their shooting date printed on them. Choose where the dated pictures are saved, beginning with &quot;%1&quot;.</source>
        <translation>Les images reçoivent leur date de prise de vue. Choisissez où les images datées sont enregistrées, en commençant par « %1 ».</translation>
    </message>
    <message>
        <source>DV stills are saved as BMP files.</source>
        <translation>Les images fixes DV sont enregistrées en fichiers BMP.</translation>
    </message>
</context>
</TS>
