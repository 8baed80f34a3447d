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
</TS>
