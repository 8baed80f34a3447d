<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>retouch::CEffectCommands</name>
    <message>
        <source>&amp;Brightness &amp;&amp; Contrast...</source>
        <translation>&amp;Luminosité et contraste...</translation>
    </message>
    <message>
        <source>&amp;Hue &amp;&amp; Saturation...</source>
        <translation>&amp;Teinte et saturation...</translation>
    </message>
    <message>
        <source>S&amp;harpness...</source>
        <translation>&amp;Netteté...</translation>
    </message>
    <message>
        <source>&amp;Sepia</source>
        <translation>&amp;Sépia</translation>
    </message>
    <message>
        <source>&amp;Negative</source>
        <translation>Né&amp;gatif</translation>
    </message>
    <message>
        <source>&amp;Grey Scale</source>
        <translation>Niveaux de &amp;gris</translation>
    </message>
    <message>
        <source>&amp;Auto Enhancement</source>
        <translation>&amp;Amélioration automatique</translation>
    </message>
    <message>
        <source>&amp;Red Eye Remove...</source>
        <translation>Suppression des yeux &amp;rouges...</translation>
    </message>
    <message>
        <source>&amp;Crop Image...</source>
        <translation>R&amp;ogner l&apos;image...</translation>
    </message>
</context>
<context>
    <name>retouch::CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Layout Mode</source>
        <translation>Mode &amp;mise en page</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Mode é&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Taille &amp;réelle</translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>&amp;Fit Window</source>
        <translation>A&amp;juster à la fenêtre</translation>
    </message>
    <message>
        <source>F&amp;rame Line</source>
        <translation>&amp;Lignes des cadres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Retouch...</source>
        <translation>À &amp;propos de Retouche...</translation>
    </message>
    <message>
        <source>About Retouch</source>
        <translation>À propos de Retouche</translation>
    </message>
    <message>
        <source>Retouch, version %1</source>
        <translation>Retouche, version %1</translation>
    </message>
    <message>
        <source>Lays photographs out on a page, draws and writes on them, and keeps the work as a project.</source>
        <translation>Dispose des photos sur une page, dessine et écrit dessus, et garde le travail sous forme de projet.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 - Retouch</source>
        <translation>%1 - Retouche</translation>
    </message>
    <message>
        <source>%1
This file is no retouch project, or it is damaged.</source>
        <translation>%1
Ce fichier n&apos;est pas un projet de retouche, ou il est endommagé.</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Editing Pane</source>
        <translation>Volet d&apos;édition</translation>
    </message>
    <message>
        <source>General Pane</source>
        <translation>Volet général</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;General Pane</source>
        <translation>Volet &amp;général</translation>
    </message>
    <message>
        <source>Editing &amp;Pane</source>
        <translation>Volet d&apos;é&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>Espace disque insuffisant.</translation>
    </message>
    <message>
        <source>Edit information will lose when save in format other than .qrt.
Continue save?</source>
        <translation>Les informations d&apos;édition seront perdues dans un format autre que .qrt.
Continuer l&apos;enregistrement ?</translation>
    </message>
    <message>
        <source>Failed to export data into image file format.</source>
        <translation>L&apos;exportation au format image a échoué.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Layout...</source>
        <translation>&amp;Mise en page...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Object</source>
        <translation>&amp;Objet</translation>
    </message>
    <message>
        <source>Send to &amp;Front</source>
        <translation>Mettre au &amp;premier plan</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>Mettre à l&apos;&amp;arrière-plan</translation>
    </message>
    <message>
        <source>Send F&amp;orward</source>
        <translation>A&amp;vancer</translation>
    </message>
    <message>
        <source>Send Back&amp;ward</source>
        <translation>&amp;Reculer</translation>
    </message>
    <message>
        <source>The specified file %1 cannot be identified as a supported type.</source>
        <translation>Le fichier indiqué %1 ne peut pas être identifié comme un type pris en charge.</translation>
    </message>
    <message>
        <source>&amp;Drawing Property...</source>
        <translation>Propriétés du &amp;dessin...</translation>
    </message>
    <message>
        <source>Effe&amp;ct</source>
        <translation>Effe&amp;ts</translation>
    </message>
</context>
</TS>
