<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Diskvane</name>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Reno&amp;mmer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cou&amp;per</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;ropriétés</translation>
    </message>
    <message>
        <source>Change folder &amp;icon colour...</source>
        <translation>Changer la couleur de l&apos;&amp;icône...</translation>
    </message>
    <message>
        <source>Add &amp;Favourites</source>
        <translation>Ajouter aux &amp;favoris</translation>
    </message>
    <message>
        <source>Access rejected.</source>
        <translation>Accès refusé.</translation>
    </message>
    <message>
        <source>This disc is write-protected. 
Remove the write protection and try again.</source>
        <translation>Ce disque est protégé en écriture. 
Retirez la protection et réessayez.</translation>
    </message>
    <message>
        <source>Not enough area on disk.</source>
        <translation>Espace disque insuffisant.</translation>
    </message>
    <message>
        <source>Writing into this folder is not possible.</source>
        <translation>Impossible d&apos;écrire dans ce dossier.</translation>
    </message>
    <message>
        <source>Folder structure is displayed.</source>
        <translation>Affiche l&apos;arborescence des dossiers.</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Dossier</translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>Propriétés de %1</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Folder making error</source>
        <translation>Erreur de création du dossier</translation>
    </message>
    <message>
        <source>Do you want to move &quot;%1&quot; to the trash?</source>
        <translation>Voulez-vous mettre « %1 » à la corbeille ?</translation>
    </message>
    <message>
        <source>Do you want to move these %1 folders to the trash?</source>
        <translation>Voulez-vous mettre ces %1 dossiers à la corbeille ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be moved to the trash, since its volume has none.
Do you want to delete it for good? It cannot be restored.</source>
        <translation>« %1 » ne peut pas être mis à la corbeille, car son volume n&apos;en a pas.
Voulez-vous le supprimer définitivement ? Il ne pourra pas être restauré.</translation>
    </message>
</context>
</TS>
