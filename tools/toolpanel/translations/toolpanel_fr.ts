<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ReadOnlyQuestion</name>
    <message>
        <source>File &apos;%1&apos; is read only. Do you wish to overwrite it?
	&lt;Yes&gt; Overwrite it.
	&lt;No&gt; Skip it.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>Le fichier &apos;%1&apos; est en lecture seule. Voulez-vous le remplacer ?
	&lt;Oui&gt; Le remplacer.
	&lt;Non&gt; L&apos;ignorer.
	&lt;Annuler&gt; Interrompre le traitement.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is read only. Do you wish to delete it once it is converted?
	&lt;Yes&gt; Delete it.
	&lt;No&gt; Keep it.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>Le fichier &apos;%1&apos; est en lecture seule. Voulez-vous le supprimer une fois converti ?
	&lt;Oui&gt; Le supprimer.
	&lt;Non&gt; Le conserver.
	&lt;Annuler&gt; Interrompre le traitement.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is read only. Do you wish to overwrite it?
	&lt;Yes&gt; Overwrite it.
	&lt;No&gt; Skip it.
	&lt;Yes to All&gt; Overwrite all.
	&lt;No to All&gt; Skip all read-only images.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>Le fichier &apos;%1&apos; est en lecture seule. Voulez-vous le remplacer ?
	&lt;Oui&gt; Le remplacer.
	&lt;Non&gt; L&apos;ignorer.
	&lt;Oui pour tout&gt; Tout remplacer.
	&lt;Non pour tout&gt; Ignorer toutes les images en lecture seule.
	&lt;Annuler&gt; Interrompre le traitement.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is read only. Do you wish to delete it once it is converted?
	&lt;Yes&gt; Delete it.
	&lt;No&gt; Keep it.
	&lt;Yes to All&gt; Delete all.
	&lt;No to All&gt; Keep all read-only images.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>Le fichier &apos;%1&apos; est en lecture seule. Voulez-vous le supprimer une fois converti ?
	&lt;Oui&gt; Le supprimer.
	&lt;Non&gt; Le conserver.
	&lt;Oui pour tout&gt; Tout supprimer.
	&lt;Non pour tout&gt; Conserver toutes les images en lecture seule.
	&lt;Annuler&gt; Interrompre le traitement.</translation>
    </message>
</context>
<context>
    <name>SaveDestinationBox</name>
    <message>
        <source>Overwrite original picture.</source>
        <translation>Remplacer l&apos;image d&apos;origine.</translation>
    </message>
    <message>
        <source>Save as a new file in the same folder, numbered as &quot;name(1)&quot;.</source>
        <translation>Enregistrer comme nouveau fichier dans le même dossier, numéroté « nom(1) ».</translation>
    </message>
    <message>
        <source>Save as a new file in the same folder, with a camera name (&quot;IMGA0001&quot;).</source>
        <translation>Enregistrer comme nouveau fichier dans le même dossier, avec un nom d&apos;appareil photo (« IMGA0001 »).</translation>
    </message>
    <message>
        <source>Save in the folder below, under the same name.</source>
        <translation>Enregistrer dans le dossier ci-dessous, sous le même nom.</translation>
    </message>
    <message>
        <source>Save in the folder below, with a camera name (&quot;IMGA0001&quot;).</source>
        <translation>Enregistrer dans le dossier ci-dessous, avec un nom d&apos;appareil photo (« IMGA0001 »).</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Specify save destination folder.</source>
        <translation>Indiquez le dossier de destination.</translation>
    </message>
    <message>
        <source>The specified folder does not exist. 
 Change the save destination folder.</source>
        <translation>Le dossier indiqué n&apos;existe pas. 
 Changez le dossier de destination.</translation>
    </message>
</context>
<context>
    <name>ToolErrors</name>
    <message>
        <source>There is insufficient free memory. 
The operation cannot continue.</source>
        <translation>La mémoire disponible est insuffisante. 
L&apos;opération ne peut pas continuer.</translation>
    </message>
    <message>
        <source>This disc is write-protected.</source>
        <translation>Ce disque est protégé en écriture.</translation>
    </message>
    <message>
        <source>Disk space is insufficient. 
The operation cannot continue.</source>
        <translation>L&apos;espace disque est insuffisant. 
L&apos;opération ne peut pas continuer.</translation>
    </message>
</context>
</TS>
