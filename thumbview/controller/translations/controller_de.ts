<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Are you sure you want to move &quot;%1&quot; to the trash?</source>
        <translation>Möchten Sie „%1“ wirklich in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Are you sure you want to move these %1 items to the trash?</source>
        <translation>Möchten Sie diese %1 Elemente wirklich in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be moved to the trash, since its volume has none.
Do you want to delete it and the other selected items permanently?</source>
        <translation>„%1“ kann nicht in den Papierkorb verschoben werden, da sein Datenträger keinen hat.
Möchten Sie es und die anderen ausgewählten Elemente endgültig löschen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be deleted: %2</source>
        <translation>„%1“ kann nicht gelöscht werden: %2</translation>
    </message>
</context>
</TS>
