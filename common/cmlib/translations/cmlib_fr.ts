<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CommonStrings</name>
    <message>
        <source>Uncompressed BMP</source>
        <translation>BMP non comprimé</translation>
    </message>
    <message>
        <source>Mpeg4(ASF) compression</source>
        <translation>Compression Mpeg4(ASF)</translation>
    </message>
    <message>
        <source>Length %1, Frequency %2Hz</source>
        <translation>Durée %1, fréquence %2Hz</translation>
    </message>
    <message>
        <source>%1x%2 , %3bit (%4)</source>
        <translation>%1x%2 , %3 bits (%4)</translation>
    </message>
    <message>
        <source>Monaural</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>%1 bits</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>%1 Seconds, %2 Hz , %3, %4</source>
        <translation>%1 secondes, %2 Hz , %3, %4</translation>
    </message>
    <message>
        <source>Refer to folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>No filename found.</source>
        <translation>Aucun nom de fichier trouvé.</translation>
    </message>
    <message>
        <source>\:,;*?&lt;&gt;|/&quot;&quot;
These characters are not permitted.</source>
        <translation>\:,;*?&lt;&gt;|/&quot;&quot;
Ces caractères ne sont pas autorisés.</translation>
    </message>
    <message>
        <source>/\:,;*?&lt;&gt;|&quot;
These characters are not permitted.</source>
        <translation>/\:,;*?&lt;&gt;|&quot;
Ces caractères ne sont pas autorisés.</translation>
    </message>
    <message>
        <source>\:,;*?&lt;&gt;|/&quot;
These characters are not permitted.</source>
        <translation>\:,;*?&lt;&gt;|/&quot;
Ces caractères ne sont pas autorisés.</translation>
    </message>
    <message>
        <source>Not set to absolute path.</source>
        <translation>Le chemin n&apos;est pas absolu.</translation>
    </message>
    <message>
        <source>The name specified is a directory name.</source>
        <translation>Le nom indiqué est celui d&apos;un dossier.</translation>
    </message>
    <message>
        <source>The folder specified does not exist. 
Create a new one?</source>
        <translation>Le dossier indiqué n&apos;existe pas. 
En créer un nouveau ?</translation>
    </message>
    <message>
        <source>The filename is incorrect.</source>
        <translation>Le nom de fichier est incorrect.</translation>
    </message>
    <message>
        <source>The foldername is incorrect.</source>
        <translation>Le nom de dossier est incorrect.</translation>
    </message>
    <message>
        <source>Please ensure the path length is 256 characters or less.</source>
        <translation>Le chemin ne doit pas dépasser 256 caractères.</translation>
    </message>
    <message>
        <source>The file extension is incorrect.</source>
        <translation>L&apos;extension du fichier est incorrecte.</translation>
    </message>
    <message>
        <source>The drive specified is incorrect.</source>
        <translation>Le lecteur indiqué est incorrect.</translation>
    </message>
</context>
<context>
    <name>DamagedQuestion</name>
    <message>
        <source>The file &apos;%1&apos; ends before its picture does: the picture is damaged, and what is missing would come out grey. It is skipped, so that the file stays as it is.</source>
        <translation>Le fichier &apos;%1&apos; s&apos;arrête avant la fin de son image : l&apos;image est endommagée, et ce qui manque apparaîtrait en gris. Elle est ignorée, afin que le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; ends before its picture does: the picture is damaged, and what is missing would come out grey. Do you wish to process it all the same?
	&lt;Yes&gt; Process it.
	&lt;No&gt; Skip it.
	&lt;Yes to All&gt; Process all damaged pictures.
	&lt;No to All&gt; Skip all damaged pictures.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>Le fichier &apos;%1&apos; s&apos;arrête avant la fin de son image : l&apos;image est endommagée, et ce qui manque apparaîtrait en gris. Voulez-vous la traiter quand même ?
	&lt;Oui&gt; La traiter.
	&lt;Non&gt; L&apos;ignorer.
	&lt;Oui pour tout&gt; Traiter toutes les images endommagées.
	&lt;Non pour tout&gt; Ignorer toutes les images endommagées.
	&lt;Annuler&gt; Interrompre le traitement.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; ends before its picture does: the picture is damaged, and what is missing would come out grey. Do you wish to use it all the same?</source>
        <translation>Le fichier &apos;%1&apos; s&apos;arrête avant la fin de son image : l&apos;image est endommagée, et ce qui manque apparaîtrait en gris. Voulez-vous l&apos;utiliser malgré tout ?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 cannot be used, because its part %2 is missing or damaged.
Install Pictavo again.</source>
        <translation>%1 ne peut pas être utilisé, car son composant %2 est manquant ou endommagé.
Réinstallez Pictavo.</translation>
    </message>
</context>
<context>
    <name>SystemErrors</name>
    <message>
        <source>The file could not be found.</source>
        <translation>Le fichier est introuvable.</translation>
    </message>
    <message>
        <source>The folder could not be found.</source>
        <translation>Le dossier est introuvable.</translation>
    </message>
    <message>
        <source>Access is denied.</source>
        <translation>L&apos;accès est refusé.</translation>
    </message>
    <message>
        <source>A file of that name already exists.</source>
        <translation>Un fichier de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>There is not enough space on the disk.</source>
        <translation>L&apos;espace disque est insuffisant.</translation>
    </message>
    <message>
        <source>The disk is write-protected.</source>
        <translation>Le disque est protégé en écriture.</translation>
    </message>
    <message>
        <source>There is not enough memory to complete this operation.</source>
        <translation>La mémoire est insuffisante pour terminer cette opération.</translation>
    </message>
    <message>
        <source>The request is not supported.</source>
        <translation>Cette demande n&apos;est pas prise en charge.</translation>
    </message>
    <message>
        <source>The parameter is incorrect.</source>
        <translation>Le paramètre est incorrect.</translation>
    </message>
    <message>
        <source>Unspecified error.</source>
        <translation>Erreur non précisée.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
</TS>
