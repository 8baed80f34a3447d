<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ClassifyTree</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>%1 Year</source>
        <translation>%1 Année</translation>
    </message>
    <message>
        <source>%1 Days</source>
        <translation>%1 Jours</translation>
    </message>
    <message>
        <source>January,February,March,April,May,June,July,August,September,October,November,December</source>
        <translation>Janvier,février,mars,avril,mai,juin,juillet,août,septembre,octobre,novembre,décembre</translation>
    </message>
    <message>
        <source>Person or Scene</source>
        <translation>Personne ou scène</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Latitude and longitude information only</source>
        <translation>Informations sur latitude et longitude uniquement</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Person</source>
        <comment>the category of files by the names of the persons on them</comment>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Nom de modèle</translation>
    </message>
    <message>
        <source>No city name</source>
        <translation>Pas de nom de ville</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Près</translation>
    </message>
</context>
<context>
    <name>DiskFull</name>
    <message>
        <source>The disk that holds the media database is full, so the pictures shown now are not enrolled. Everything that the database held before is kept. Make room on the disk, and they are enrolled when they are shown again.</source>
        <translation>Le disque qui contient la base de données des médias est plein : les images affichées maintenant ne sont pas enregistrées. Tout ce que la base contenait auparavant est conservé. Libérez de la place sur le disque, et elles seront enregistrées lorsqu’elles seront affichées de nouveau.</translation>
    </message>
</context>
</TS>
