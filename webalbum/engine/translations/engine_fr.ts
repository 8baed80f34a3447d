<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>pagorna::CPageGenerator</name>
    <message>
        <source>MMMM yyyy</source>
        <extracomment>The format of a month with its year, as in the menu&apos;s links to the calendar pages</extracomment>
        <translation>MMMM yyyy</translation>
    </message>
    <message>
        <source>Home Page Creation</source>
        <translation>Création de page d&apos;accueil</translation>
    </message>
    <message>
        <source>Could not create a Home Page due to the insufficient memory. 
If any other applications are active, exit from them and try again.</source>
        <translation>Impossible de créer la page d&apos;accueil : mémoire insuffisante. 
Fermez les autres applications ouvertes, puis réessayez.</translation>
    </message>
    <message>
        <source>The save destination drive is write-protected. 
In order to save onto the disk, remove write protection.</source>
        <translation>Le lecteur de destination est protégé en écriture. 
Pour enregistrer sur ce disque, retirez la protection en écriture.</translation>
    </message>
    <message>
        <source>The target drive space is insufficient.  
Change the target drive or increase the capacity of the drive, then try again.</source>
        <translation>L&apos;espace libre du lecteur de destination est insuffisant.  
Choisissez une autre destination ou libérez de l&apos;espace sur le lecteur, puis réessayez.</translation>
    </message>
    <message>
        <source>The template is damaged and cannot be used. 
Choose another template.</source>
        <translation>Le modèle est endommagé et ne peut pas être utilisé. 
Choisissez un autre modèle.</translation>
    </message>
    <message>
        <source>A picture could not be read. 
Operation is aborted.</source>
        <translation>Une image n&apos;a pas pu être lue. 
L&apos;opération est annulée.</translation>
    </message>
    <message>
        <source>A picture of the home page would replace its own original. 
Choose another folder.</source>
        <translation>Une image de la page d&apos;accueil remplacerait son propre original. 
Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Could not create a Home Page. 
 Operation is aborted.</source>
        <translation>Impossible de créer la page d&apos;accueil. 
 L&apos;opération est annulée.</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>To previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>To the home page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>To next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Write a comment for this image.</source>
        <translation>Écrire un commentaire sur cette image.</translation>
    </message>
    <message>
        <source>Tessavo </source>
        <translation>Tessavo </translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Arial</source>
        <translation>Arial</translation>
    </message>
    <message>
        <source>Template Image</source>
        <translation>Image du modèle</translation>
    </message>
    <message>
        <source>List^^Date^^Keyword^^ ^^Person name</source>
        <extracomment>The page kinds, split at &quot;^^&quot;: the list of all pictures, dates, keywords, places and persons. The place kind is named in Japanese only; elsewhere it is a single blank.</extracomment>
        <translation>Liste^^Date^^Mot-clé^^ ^^Nom de personne</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>To Main</source>
        <translation>Vers l&apos;accueil</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Hokkaido</source>
        <translation>Hokkaido</translation>
    </message>
    <message>
        <source>Aomori Prefecture</source>
        <translation>Préfecture d&apos;Aomori</translation>
    </message>
    <message>
        <source>Iwate Prefecture</source>
        <translation>Préfecture d&apos;Iwate</translation>
    </message>
    <message>
        <source>Akita Prefecture</source>
        <translation>Préfecture d&apos;Akita</translation>
    </message>
    <message>
        <source>Miyagi Prefecture</source>
        <translation>Préfecture de Miyagi</translation>
    </message>
    <message>
        <source>Yamagata Prefecture</source>
        <translation>Préfecture de Yamagata</translation>
    </message>
    <message>
        <source>Niigata Prefecture</source>
        <translation>Préfecture de Niigata</translation>
    </message>
    <message>
        <source>Fukushima Prefecture</source>
        <translation>Préfecture de Fukushima</translation>
    </message>
    <message>
        <source>Gunma Prefecture</source>
        <translation>Préfecture de Gunma</translation>
    </message>
    <message>
        <source>Tochigi Prefecture</source>
        <translation>Préfecture de Tochigi</translation>
    </message>
    <message>
        <source>Saitama Prefecture</source>
        <translation>Préfecture de Saitama</translation>
    </message>
    <message>
        <source>Ibaragi Prefecture</source>
        <translation>Préfecture d&apos;Ibaragi</translation>
    </message>
    <message>
        <source>Tokyo-to</source>
        <translation>Tokyo</translation>
    </message>
    <message>
        <source>Chiba Prefecture</source>
        <translation>Préfecture de Chiba</translation>
    </message>
    <message>
        <source>Kanagawa Prefecture</source>
        <translation>Préfecture de Kanagawa</translation>
    </message>
    <message>
        <source>Nagano Prefecture</source>
        <translation>Préfecture de Nagano</translation>
    </message>
    <message>
        <source>Yamanashi Prefecture</source>
        <translation>Préfecture de Yamanashi</translation>
    </message>
    <message>
        <source>Shizuoka Prefecture</source>
        <translation>Préfecture de Shizuoka</translation>
    </message>
    <message>
        <source>Toyama Prefecture</source>
        <translation>Préfecture de Toyama</translation>
    </message>
    <message>
        <source>Gifu Prefecture</source>
        <translation>Préfecture de Gifu</translation>
    </message>
    <message>
        <source>Aichi Prefecture</source>
        <translation>Préfecture d&apos;Aichi</translation>
    </message>
    <message>
        <source>Ishikawa Prefecture</source>
        <translation>Préfecture d&apos;Ishikawa</translation>
    </message>
    <message>
        <source>Fukui Prefecture</source>
        <translation>Préfecture de Fukui</translation>
    </message>
    <message>
        <source>Shiga Prefecture</source>
        <translation>Préfecture de Shiga</translation>
    </message>
    <message>
        <source>Mie Prefecture</source>
        <translation>Préfecture de Mie</translation>
    </message>
    <message>
        <source>Kyoto Prefecture</source>
        <translation>Préfecture de Kyoto</translation>
    </message>
    <message>
        <source>Nara Prefecture</source>
        <translation>Préfecture de Nara</translation>
    </message>
    <message>
        <source>Wakayama Prefecture</source>
        <translation>Préfecture de Wakayama</translation>
    </message>
    <message>
        <source>Hyogo Prefecture</source>
        <translation>Préfecture de Hyogo</translation>
    </message>
    <message>
        <source>Osaka Prefecture</source>
        <translation>Préfecture d&apos;Osaka</translation>
    </message>
    <message>
        <source>Tottori Prefecture</source>
        <translation>Préfecture de Tottori</translation>
    </message>
    <message>
        <source>Okayama Prefecture</source>
        <translation>Préfecture d&apos;Okayama</translation>
    </message>
    <message>
        <source>Kagawa Prefecture</source>
        <translation>Préfecture de Kagawa</translation>
    </message>
    <message>
        <source>Tokushima Prefecture</source>
        <translation>Préfecture de Tokushima</translation>
    </message>
    <message>
        <source>Ehime Prefecture</source>
        <translation>Préfecture d&apos;Ehime</translation>
    </message>
    <message>
        <source>Kochi Prefecture</source>
        <translation>Préfecture de Kochi</translation>
    </message>
    <message>
        <source>Shimane Prefecture</source>
        <translation>Préfecture de Shimane</translation>
    </message>
    <message>
        <source>Hiroshima Prefecture</source>
        <translation>Préfecture de Hiroshima</translation>
    </message>
    <message>
        <source>Yamaguchi Prefecture</source>
        <translation>Préfecture de Yamaguchi</translation>
    </message>
    <message>
        <source>Fukuoka Prefecture</source>
        <translation>Préfecture de Fukuoka</translation>
    </message>
    <message>
        <source>Oita Prefecture</source>
        <translation>Préfecture d&apos;Oita</translation>
    </message>
    <message>
        <source>Miyazaki Prefecture</source>
        <translation>Préfecture de Miyazaki</translation>
    </message>
    <message>
        <source>Saga Prefecture</source>
        <translation>Préfecture de Saga</translation>
    </message>
    <message>
        <source>Kumamoto Prefecture</source>
        <translation>Préfecture de Kumamoto</translation>
    </message>
    <message>
        <source>Kagoshima Prefecture</source>
        <translation>Préfecture de Kagoshima</translation>
    </message>
    <message>
        <source>Nagasaki Prefecture</source>
        <translation>Préfecture de Nagasaki</translation>
    </message>
    <message>
        <source>Okinawa Prefecture</source>
        <translation>Préfecture d&apos;Okinawa</translation>
    </message>
    <message>
        <source>About Image</source>
        <translation>À propos de l&apos;image</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire :</translation>
    </message>
    <message>
        <source>Register:</source>
        <translation>Enregistrer :</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>$yearYear$monMonth$dayDay $hourHours$minMinutes$secSeconds</source>
        <translation>le $day/$mon/$year à $hour h $min min $sec s</translation>
    </message>
    <message>
        <source>Thank you for writing the comment.</source>
        <translation>Merci d&apos;avoir écrit un commentaire.</translation>
    </message>
    <message>
        <source>Registration Error</source>
        <translation>Erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>&lt;Number of accesses&gt;</source>
        <translation>&lt;Nombre d&apos;accès&gt;</translation>
    </message>
    <message>
        <source>&lt;List of past comments&gt;</source>
        <translation>&lt;Liste des commentaires précédents&gt;</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Home Page name</source>
        <translation>Nom de la page d&apos;accueil</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Nombre d&apos;images</translation>
    </message>
    <message>
        <source>Access counter</source>
        <translation>Compteur d&apos;accès</translation>
    </message>
    <message>
        <source>Access counter for each image</source>
        <translation>Compteur d&apos;accès pour chaque image</translation>
    </message>
    <message>
        <source>Image comment</source>
        <translation>Commentaire d&apos;image</translation>
    </message>
</context>
<context>
    <name>pagorna::CTemplateList</name>
    <message>
        <source>hplist-eng</source>
        <extracomment>The file that holds the templates&apos; names in this language: hplist-jpn, hplist-deu or hplist-fra</extracomment>
        <translation>hplist-fra</translation>
    </message>
</context>
</TS>
