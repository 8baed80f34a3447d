<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Are you sure you want to move &quot;%1&quot; to the trash?</source>
        <translation>Voulez-vous vraiment placer « %1 » dans la corbeille ?</translation>
    </message>
    <message>
        <source>Are you sure you want to move these %1 items to the trash?</source>
        <translation>Voulez-vous vraiment placer ces %1 éléments dans la corbeille ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be moved to the trash, since its volume has none.
Do you want to delete it and the other selected items permanently?</source>
        <translation>« %1 » ne peut pas être placé dans la corbeille, car son volume n&apos;en a pas.
Voulez-vous le supprimer définitivement, ainsi que les autres éléments sélectionnés ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be deleted: %2</source>
        <translation>Impossible de supprimer « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>trevant::COvDeleteWarningDlg</name>
    <message>
        <source>The files are deleted from their folders on the disk too, not only from the arrangement.
Deleted files are moved to the trash.</source>
        <translation>Les fichiers sont supprimés de leurs dossiers sur le disque, et pas seulement de l&apos;arrangement.
Les fichiers supprimés sont placés dans la corbeille.</translation>
    </message>
    <message>
        <source>Show this message again</source>
        <translation>Afficher de nouveau ce message</translation>
    </message>
</context>
</TS>
