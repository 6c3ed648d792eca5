<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>rouge %1, vert %2, bleu %3</source>
        <translation>red %1, green %2, blue %3</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Le cadre et ses plis sont ceux d&apos;une jaquette (260 × 197 mm).</source>
        <translation>The frame and its folds are those of a cover (260 × 197 mm).</translation>
    </message>
    <message>
        <source>Page de calibration de l&apos;imprimante</source>
        <translation>Printer Calibration Page</translation>
    </message>
    <message>
        <source>Une imprimante se calibre sur le papier qu&apos;elle imprime : choisissez une imprimante plutôt qu&apos;un fichier.</source>
        <translation>A printer is calibrated on the paper it prints: choose a printer rather than a file.</translation>
    </message>
    <message>
        <source>Page de calibration</source>
        <translation>Calibration Page</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer la calibration dans %1.
%2</source>
        <translation>Cannot save the calibration in %1.
%2</translation>
    </message>
    <message>
        <source>Imprimante : %1. Cette page est imprimée sans correction.</source>
        <translation>Printer: %1. This page is printed without any correction.</translation>
    </message>
    <message>
        <source>Trouvez le milieu de la feuille en la pliant en deux dans la largeur, puis dans la hauteur. Lisez sur la règle horizontale la valeur où passe le pli vertical, et sur la règle verticale celle où passe le pli horizontal : ce sont les décalages horizontal et vertical à saisir, en millimètres.</source>
        <translation>Find the middle of the sheet by folding it in half across its width, then across its height. Read on the horizontal ruler the value where the vertical fold crosses it, and on the vertical ruler the value where the horizontal fold crosses it: these are the horizontal and vertical shifts to enter, in millimeters.</translation>
    </message>
    <message>
        <source>Échelle : mesurez la distance entre les repères -%1 et %1 de la règle horizontale ; pour L mm, saisissez %2 / L %.</source>
        <translation>Scale: measure the distance between the marks -%1 and %1 of the horizontal ruler; for L mm, enter %2 / L %.</translation>
    </message>
</context>
<context>
    <name>CollectionImport</name>
    <message>
        <source>%1 dans %2 (%3, %4)</source>
        <translation>%1 into %2 (%3, %4)</translation>
    </message>
    <message numerus="yes">
        <source>%n film importé</source>
        <translation>
            <numerusform>%n film imported</numerusform>
            <numerusform>%n films imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n films importés</source>
        <translation>
            <numerusform>%n film imported</numerusform>
            <numerusform>%n films imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n affiche</source>
        <translation>
            <numerusform>%n poster</numerusform>
            <numerusform>%n posters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n affiches</source>
        <translation>
            <numerusform>%n poster</numerusform>
            <numerusform>%n posters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ignoré</source>
        <translation>
            <numerusform>%n skipped</numerusform>
            <numerusform>%n skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ignorés</source>
        <translation>
            <numerusform>%n skipped</numerusform>
            <numerusform>%n skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n film y est déjà</source>
        <translation>
            <numerusform>%n film is there already</numerusform>
            <numerusform>%n films are there already</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n films y sont déjà</source>
        <translation>
            <numerusform>%n film is there already</numerusform>
            <numerusform>%n films are there already</numerusform>
        </translation>
    </message>
    <message>
        <source>Aucun film importé dans %1 : %2.</source>
        <translation>No film imported into %1: %2.</translation>
    </message>
    <message>
        <source>… et %1 autres</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Impossible de lire la collection « %1 ».
%2</source>
        <translation>Cannot read the collection “%1”.
%2</translation>
    </message>
    <message>
        <source>La collection « %1 » ne contient aucun film.</source>
        <translation>The collection “%1” holds no film.</translation>
    </message>
    <message>
        <source>Impossible d&apos;importer dans le dossier « %1 ».
%2</source>
        <translation>Cannot import into the folder “%1”.
%2</translation>
    </message>
    <message>
        <source>Importation...</source>
        <translation>Importing…</translation>
    </message>
    <message>
        <source>dans</source>
        <translation>into</translation>
    </message>
    <message>
        <source>Film %1 sur %2</source>
        <translation>Film %1 of %2</translation>
    </message>
    <message numerus="yes">
        <source>%n non importé</source>
        <translation>
            <numerusform>%n not imported</numerusform>
            <numerusform>%n not imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n non importés</source>
        <translation>
            <numerusform>%n not imported</numerusform>
            <numerusform>%n not imported</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 dans les détails.</source>
        <translation>%1 in the details.</translation>
    </message>
    <message numerus="yes">
        <source>%n remarque</source>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n remarques</source>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 : non importée : %2</source>
        <translation>%1: not imported: %2</translation>
    </message>
    <message>
        <source>%1 : « %2 » est pris, écrit sous « %3 »</source>
        <translation>%1: “%2” is taken, written as “%3”</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire « %1 ».
%2</source>
        <translation>Cannot write “%1”.
%2</translation>
    </message>
    <message numerus="yes">
        <source>%n entrée refusée</source>
        <translation>
            <numerusform>%n entry refused</numerusform>
            <numerusform>%n entries refused</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entrées refusées</source>
        <translation>
            <numerusform>%n entry refused</numerusform>
            <numerusform>%n entries refused</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entrée sans titre</source>
        <translation>
            <numerusform>%n entry without a title</numerusform>
            <numerusform>%n entries without a title</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entrées sans titre</source>
        <translation>
            <numerusform>%n entry without a title</numerusform>
            <numerusform>%n entries without a title</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entrée sans titre ignorée</source>
        <translation>
            <numerusform>%n entry without a title skipped</numerusform>
            <numerusform>%n entries without a title skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entrées sans titre ignorées</source>
        <translation>
            <numerusform>%n entry without a title skipped</numerusform>
            <numerusform>%n entries without a title skipped</numerusform>
        </translation>
    </message>
    <message>
        <source>Importation arrêtée. %1
%2, %3.</source>
        <translation>Import stopped. %1
%2, %3.</translation>
    </message>
    <message>
        <source>Importation annulée : aucun film importé dans %1.</source>
        <translation>Import canceled: no film imported into %1.</translation>
    </message>
    <message>
        <source>Importation annulée : %1, %2.</source>
        <translation>Import canceled: %1, %2.</translation>
    </message>
    <message>
        <source>Impossible d&apos;importer %1.
%2</source>
        <translation>Could not import %1.
%2</translation>
    </message>
    <message>
        <source>La collection « %1 » ne contient aucun film : %2.</source>
        <translation>The collection “%1” holds no film: %2.</translation>
    </message>
    <message>
        <source>La collection n&apos;a pas pu être lue jusqu&apos;au bout : %1.</source>
        <translation>The collection could not be read to its end: %1.</translation>
    </message>
</context>
<context>
    <name>CollectionReasons</name>
    <message>
        <source>une collection de livres</source>
        <translation>a book collection</translation>
    </message>
    <message>
        <source>une collection musicale</source>
        <translation>a music collection</translation>
    </message>
    <message>
        <source>une bibliographie</source>
        <translation>a bibliography</translation>
    </message>
    <message>
        <source>une collection de vins</source>
        <translation>a wine collection</translation>
    </message>
    <message>
        <source>une collection de timbres</source>
        <translation>a stamp collection</translation>
    </message>
    <message>
        <source>une collection de cartes à collectionner</source>
        <translation>a trading card collection</translation>
    </message>
    <message>
        <source>une collection de jeux vidéo</source>
        <translation>a video game collection</translation>
    </message>
    <message>
        <source>un catalogue de fichiers</source>
        <translation>a file catalog</translation>
    </message>
    <message>
        <source>une collection de jeux de société</source>
        <translation>a board game collection</translation>
    </message>
    <message>
        <source>une collection</source>
        <translation>a collection</translation>
    </message>
    <message>
        <source>XML mal formé</source>
        <translation>malformed XML</translation>
    </message>
    <message>
        <source>le document s&apos;arrête avant sa fin</source>
        <translation>the document stops before its end</translation>
    </message>
    <message>
        <source>élément inattendu</source>
        <translation>unexpected element</translation>
    </message>
    <message>
        <source>erreur XML</source>
        <translation>XML error</translation>
    </message>
    <message>
        <source>%1 (une collection XML ou CSV fait au plus 64 Mio)</source>
        <translation>%1 (a collection of XML or CSV has at most 64 MiB)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier de collection (.tc, .gcs, .xml ou .csv)</source>
        <translation>not a collection file (.tc, .gcs, .xml or .csv)</translation>
    </message>
    <message>
        <source>plus de 64 Mio de %1</source>
        <translation>over 64 MiB of %1</translation>
    </message>
    <message>
        <source>plus de %1 colonnes</source>
        <translation>more than %1 columns</translation>
    </message>
    <message>
        <source>aucune colonne de titre (titre ou title) dans la ligne d&apos;en-tête</source>
        <translation>no title column (titre or title) in the header line</translation>
    </message>
    <message>
        <source>ligne %1 : plus de champs que les %2 de la ligne d&apos;en-tête</source>
        <translation>line %1: more fields than the %2 of the header line</translation>
    </message>
    <message>
        <source>ligne %1 : un champ entre guillemets n&apos;est pas fermé</source>
        <translation>line %1: a quoted field is not closed</translation>
    </message>
    <message>
        <source>ligne %1, colonne %2 : %3</source>
        <translation>line %1, column %2: %3</translation>
    </message>
    <message>
        <source>ni une collection Tellico ni une collection GCstar : élément racine &lt;%1&gt;</source>
        <translation>neither a Tellico nor a GCstar collection: root element &lt;%1&gt;</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un document Tellico : espace de noms %1</source>
        <translation>not a Tellico document: namespace %1</translation>
    </message>
    <message>
        <source>une collection Tellico sans type, et non une collection vidéo</source>
        <translation>a Tellico collection of no type, not a video collection</translation>
    </message>
    <message>
        <source>%1 Tellico (type %2), et non une collection vidéo</source>
        <translation>%1 from Tellico (type %2), not a video collection</translation>
    </message>
    <message>
        <source>aucune collection dans le document Tellico</source>
        <translation>no collection in the Tellico document</translation>
    </message>
    <message>
        <source>une collection GCstar sans type, et non une collection de films (GCfilms)</source>
        <translation>a GCstar collection of no type, not a film collection (GCfilms)</translation>
    </message>
    <message>
        <source>une collection GCstar %1, et non une collection de films (GCfilms)</source>
        <translation>a GCstar %1 collection, not a film collection (GCfilms)</translation>
    </message>
    <message>
        <source>plus de %1 fichiers dans l&apos;archive</source>
        <translation>more than %1 files in the archive</translation>
    </message>
    <message>
        <source>nom de fichier refusé dans l&apos;archive : %1</source>
        <translation>file name refused in the archive: %1</translation>
    </message>
    <message>
        <source>absent de l&apos;archive</source>
        <translation>not in the archive</translation>
    </message>
    <message>
        <source>compressé plus de %1 pour 1</source>
        <translation>compressed more than %1 to 1</translation>
    </message>
    <message>
        <source>aucune archive</source>
        <translation>no archive</translation>
    </message>
    <message>
        <source>aucune image</source>
        <translation>no picture</translation>
    </message>
    <message>
        <source>%1 (une image fait au plus 64 Mio)</source>
        <translation>%1 (a picture has at most 64 MiB)</translation>
    </message>
    <message>
        <source>identifiant d&apos;image refusé : %1</source>
        <translation>picture id refused: %1</translation>
    </message>
    <message>
        <source>nom « %1 » coupé au « ; », qui sépare les acteurs</source>
        <translation>name “%1” cut at “;”, which separates the actors</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>ligne %1 « %2 »</source>
        <translation>line %1 “%2”</translation>
    </message>
    <message>
        <source>une collection personnalisée</source>
        <translation>a custom collection</translation>
    </message>
    <message>
        <source>une collection de bandes dessinées</source>
        <translation>a comic book collection</translation>
    </message>
    <message>
        <source>une collection de pièces</source>
        <translation>a coin collection</translation>
    </message>
    <message>
        <source>une déclaration de type de document qui déclare ses propres entités n&apos;est pas lue</source>
        <translation>a document type declaration that declares entities of its own is not read</translation>
    </message>
    <message>
        <source>archive tronquée à la fin</source>
        <translation>archive cut short at its end</translation>
    </message>
    <message>
        <source>plus de %1 Mio une fois décompressé</source>
        <translation>over %1 MiB uncompressed</translation>
    </message>
    <message>
        <source>une URL, jamais téléchargée</source>
        <translation>a URL, never downloaded</translation>
    </message>
    <message>
        <source>colonnes ignorées : %1</source>
        <translation>columns ignored: %1</translation>
    </message>
    <message>
        <source>affiche %1 non affichée</source>
        <translation>poster %1 not shown</translation>
    </message>
    <message>
        <source>entrée %1 « %2 »</source>
        <translation>entry %1 “%2”</translation>
    </message>
    <message>
        <source>pas assez de mémoire pour lire au-delà de la ligne %1</source>
        <translation>not enough memory to read past line %1</translation>
    </message>
    <message>
        <source>pas assez de mémoire pour lire au-delà de l&apos;entrée %1</source>
        <translation>not enough memory to read past entry %1</translation>
    </message>
    <message>
        <source>deux fichiers nommés %1 dans l&apos;archive</source>
        <translation>two files named %1 in the archive</translation>
    </message>
    <message>
        <source>les images de la collection demanderaient de décoder plus de %1 millions de pixels</source>
        <translation>the collection&apos;s own pictures would take more than %1 million pixels to decode</translation>
    </message>
    <message>
        <source>les affiches des images de la collection prendraient plus de %1 Mio</source>
        <translation>the posters of the collection&apos;s own pictures would take more than %1 MiB</translation>
    </message>
    <message>
        <source>un lien symbolique vers %1, qui n&apos;existe pas</source>
        <translation>a symbolic link to %1, which does not exist</translation>
    </message>
    <message>
        <source>la ligne %1 est en UTF-8 et la ligne %2 en Windows-1252 : tout le fichier est lu en Windows-1252</source>
        <translation>line %1 is in UTF-8 and line %2 in Windows-1252: the whole file is read as Windows-1252</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Nouveau film</source>
        <translation>&amp;New Film</translation>
    </message>
    <message>
        <source>Nouveau film</source>
        <translation>New Film</translation>
    </message>
    <message>
        <source>&amp;Ouvrir...</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Ouvre un document existant</source>
        <translation>Open an existing document</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>I&amp;mporter une collection...</source>
        <translation>I&amp;mport Collection…</translation>
    </message>
    <message>
        <source>Écrit les films d&apos;une collection dans un dossier et ouvre le premier</source>
        <translation>Write the films of a collection into a folder and open the first</translation>
    </message>
    <message>
        <source>Importer une collection</source>
        <translation>Import Collection</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Ferme le document actif</source>
        <translation>Close the active document</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Enregistre le document actif</source>
        <translation>Save the active document</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Enregistrer &amp;sous...</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>Enregistre le document actif sous un nouveau nom</source>
        <translation>Save the active document under a new name</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>&amp;Propriétés du film...</source>
        <translation>Film Propert&amp;ies…</translation>
    </message>
    <message>
        <source>Modifie les textes et l&apos;affiche du film actif</source>
        <translation>Edit the texts and the poster of the active film</translation>
    </message>
    <message>
        <source>Propriétés du film</source>
        <translation>Film Properties</translation>
    </message>
    <message>
        <source>&amp;Imprimer...</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Imprime le document actif</source>
        <translation>Print the active document</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Imprimer to&amp;us les films ouverts...</source>
        <translation>Print A&amp;ll Open Films…</translation>
    </message>
    <message>
        <source>Imprime les jaquettes de tous les films ouverts, une par page</source>
        <translation>Print the covers of all open films, one per page</translation>
    </message>
    <message>
        <source>Imprimer tous les films</source>
        <translation>Print All Films</translation>
    </message>
    <message>
        <source>Aperçu a&amp;vant impression</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>Affiche des pages entières</source>
        <translation>Display full pages</translation>
    </message>
    <message>
        <source>Aperçu avant impression</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>C&amp;onfiguration de l&apos;impression...</source>
        <translation>P&amp;rint Setup…</translation>
    </message>
    <message>
        <source>Change les options d&apos;imprimante et d&apos;impression</source>
        <translation>Change the printer and printing options</translation>
    </message>
    <message>
        <source>Configuration de l&apos;impression</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>&amp;Calibrer l&apos;imprimante...</source>
        <translation>Cali&amp;brate Printer…</translation>
    </message>
    <message>
        <source>Calibrer l&apos;imprimante</source>
        <translation>Calibrate Printer</translation>
    </message>
    <message>
        <source>E&amp;xporter...</source>
        <translation>E&amp;xport…</translation>
    </message>
    <message>
        <source>Enregistre la jaquette du document actif en PDF, PNG ou SVG</source>
        <translation>Save the cover of the active document as PDF, PNG or SVG</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Exporter &amp;tous les films ouverts...</source>
        <translation>Expor&amp;t All Open Films…</translation>
    </message>
    <message>
        <source>Enregistre les jaquettes de tous les films ouverts dans un PDF, une par page</source>
        <translation>Save the covers of all open films in one PDF, one per page</translation>
    </message>
    <message>
        <source>Exporter tous les films</source>
        <translation>Export All Films</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Ferme l&apos;application ; propose d&apos;enregistrer les documents</source>
        <translation>Quit the application; prompts to save documents</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Noir</source>
        <translation>&amp;Black</translation>
    </message>
    <message>
        <source>&amp;Blanc</source>
        <translation>&amp;White</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options…</translation>
    </message>
    <message>
        <source>&amp;Barre d&apos;outils</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>Affiche ou masque la barre d&apos;outils</source>
        <translation>Show or hide the toolbar</translation>
    </message>
    <message>
        <source>Barre d&apos;outils</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Barre d&apos;é&amp;tat</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>Affiche ou masque la barre d&apos;état</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>Barre d&apos;état</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <source>&amp;Ajuster à la fenêtre</source>
        <translation>&amp;Fit to Window</translation>
    </message>
    <message>
        <source>Affiche chaque jaquette entière dans sa fenêtre</source>
        <translation>Show each whole cover in its window</translation>
    </message>
    <message>
        <source>Ajuster à la fenêtre</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>Zoom a&amp;vant</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>Agrandit l&apos;affichage des jaquettes</source>
        <translation>Enlarge the covers on the screen</translation>
    </message>
    <message>
        <source>Zoom avant</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom a&amp;rrière</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>Zoom arrière</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>&amp;Nouvelle fenêtre</source>
        <translation>&amp;New Window</translation>
    </message>
    <message>
        <source>Ouvre une nouvelle fenêtre pour le document actif</source>
        <translation>Open another window for the active document</translation>
    </message>
    <message>
        <source>Nouvelle fenêtre</source>
        <translation>New Window</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Réorganise les fenêtres en cascade</source>
        <translation>Arrange windows so they overlap</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascade Windows</translation>
    </message>
    <message>
        <source>&amp;Mosaïque</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>Réorganise les fenêtres en une mosaïque</source>
        <translation>Arrange windows as non-overlapping tiles</translation>
    </message>
    <message>
        <source>Mosaïque</source>
        <translation>Tile Windows</translation>
    </message>
    <message>
        <source>&amp;Réorganiser les icônes</source>
        <translation>&amp;Arrange Icons</translation>
    </message>
    <message>
        <source>Réorganise les icônes en bas de la fenêtre</source>
        <translation>Arrange icons at the bottom of the window</translation>
    </message>
    <message>
        <source>Réorganise les icônes</source>
        <translation>Arrange Icons</translation>
    </message>
    <message>
        <source>&amp;A propos de Velorine...</source>
        <translation>&amp;About Velorine…</translation>
    </message>
    <message>
        <source>Affiche des informations sur le programme, le numéro de version et le copyright</source>
        <translation>Display program information, version number and copyright</translation>
    </message>
    <message>
        <source>A propos de</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Couleurs</source>
        <translation>&amp;Colors</translation>
    </message>
    <message>
        <source>&amp;Affichage</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Fe&amp;nêtre</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>A&amp;ide de Velorine</source>
        <translation>Velorine &amp;Help</translation>
    </message>
    <message>
        <source>Affiche le guide de l&apos;utilisateur</source>
        <translation>Show the user&apos;s guide</translation>
    </message>
    <message>
        <source>Aide de Velorine</source>
        <translation>Velorine Help</translation>
    </message>
    <message>
        <source>Crée une nouvelle jaquette</source>
        <translation>Create a new cover</translation>
    </message>
    <message>
        <source>Imprime une page de calibration et corrige la position des jaquettes imprimées</source>
        <translation>Print a calibration page and correct where printed covers land</translation>
    </message>
    <message>
        <source>Fichier récent</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>Ta&amp;ille réelle</source>
        <translation>&amp;Actual Size</translation>
    </message>
    <message>
        <source>Affiche les jaquettes à leur taille réelle</source>
        <translation>Show the covers at their actual size</translation>
    </message>
    <message>
        <source>Taille réelle</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>Réduit l&apos;affichage des jaquettes</source>
        <translation>Reduce the covers on the screen</translation>
    </message>
    <message>
        <source>Entrée</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>CoverExport</name>
    <message>
        <source>Document PDF (*.pdf)</source>
        <translation>PDF Document (*.pdf)</translation>
    </message>
    <message>
        <source>Image PNG (*.png)</source>
        <translation>PNG Image (*.png)</translation>
    </message>
    <message>
        <source>Image SVG (*.svg)</source>
        <translation>SVG Image (*.svg)</translation>
    </message>
    <message>
        <source>Impossible d&apos;exporter dans « %1 ».
%2</source>
        <translation>Cannot export to “%1”.
%2</translation>
    </message>
    <message>
        <source>Exporter la jaquette</source>
        <translation>Export Cover</translation>
    </message>
    <message>
        <source>Exporter tous les films ouverts</source>
        <translation>Export All Open Films</translation>
    </message>
    <message>
        <source>jaquettes</source>
        <translation>covers</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exportation de « %1 » (%2 sur %3)</source>
        <translation>Exporting “%1” (%2 of %3)</translation>
    </message>
</context>
<context>
    <name>CoverPrinting</name>
    <message>
        <source>Tous les films ouverts</source>
        <translation>All Open Films</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>document texte brut</source>
        <translation>plain text document</translation>
    </message>
</context>
<context>
    <name>FilmFields</name>
    <message>
        <source>&amp;Titre</source>
        <translation>&amp;Title</translation>
    </message>
    <message>
        <source>&amp;Pays</source>
        <translation>&amp;Country</translation>
    </message>
    <message>
        <source>&amp;Genre</source>
        <translation>&amp;Genre</translation>
    </message>
    <message>
        <source>A&amp;cteurs</source>
        <translation>C&amp;ast</translation>
    </message>
    <message>
        <source>Ré&amp;sumé</source>
        <translation>&amp;Summary</translation>
    </message>
    <message>
        <source>Ce texte contient des octets qui ne forment pas de caractères.</source>
        <translation>This text holds bytes that make no characters.</translation>
    </message>
    <message>
        <source>Ce texte ne peut pas contenir le caractère nul.</source>
        <translation>This text cannot hold the null character.</translation>
    </message>
    <message>
        <source>Un nom ne peut pas contenir de retour à la ligne.</source>
        <translation>A name cannot hold a line break.</translation>
    </message>
    <message>
        <source>Ce texte tient sur une ligne : il ne peut pas contenir de retour à la ligne.</source>
        <translation>This text fits on one line: it cannot hold a line break.</translation>
    </message>
    <message>
        <source>Un nom ne peut pas contenir « ; », qui sépare les acteurs dans le fichier.</source>
        <translation>A name cannot hold “;”, which separates the actors in the file.</translation>
    </message>
    <message>
        <source>Le film dépasserait de %1 octets la taille maximale d&apos;un fichier Velorine (1 Mio) : raccourcissez ce texte.</source>
        <translation>The film would be %1 bytes over the largest size of a Velorine file (1 MiB): shorten this text.</translation>
    </message>
    <message>
        <source>Ce texte ne peut pas être enregistré tel quel.</source>
        <translation>This text cannot be saved as it is.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Réalisateur</source>
        <translation>&amp;Director</translation>
    </message>
    <message>
        <source>A&amp;nnée</source>
        <translation>&amp;Year</translation>
    </message>
    <message>
        <source>&amp;Durée</source>
        <translation>&amp;Running Time</translation>
    </message>
</context>
<context>
    <name>FilmSaving</name>
    <message>
        <source>UTF-8 avec marque d&apos;ordre des octets</source>
        <translation>UTF-8 with a byte order mark</translation>
    </message>
    <message>
        <source>UTF-16 LE avec marque d&apos;ordre des octets</source>
        <translation>UTF-16 LE with a byte order mark</translation>
    </message>
    <message>
        <source>UTF-16 BE avec marque d&apos;ordre des octets</source>
        <translation>UTF-16 BE with a byte order mark</translation>
    </message>
    <message>
        <source>« %1 » enregistré en %2</source>
        <translation>“%1” saved in %2</translation>
    </message>
    <message>
        <source> (il était en %1 : un caractère n&apos;y a pas sa place)</source>
        <translation> (it was in %1, which has no room for one of its characters)</translation>
    </message>
    <message>
        <source> : Windows-1252 ne peut pas tout écrire</source>
        <translation>: Windows-1252 cannot hold every character</translation>
    </message>
    <message numerus="yes">
        <source> %n caractère(s) absent(s) de Windows-1252 imprimé(s) « ? ».</source>
        <translation>
            <numerusform> %n character that Windows-1252 lacks printed as “?”.</numerusform>
            <numerusform> %n characters that Windows-1252 lacks printed as “?”.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enregistrer les modifications de « %1 » ?</source>
        <translation>Save changes to “%1”?</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Fichier Velorine (*.Film)</source>
        <translation>Velorine File (*.Film)</translation>
    </message>
    <message>
        <source>Le fichier « %1 » existe déjà.
Voulez-vous le remplacer ?</source>
        <translation>The file “%1” already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Le film « %1 » est ouvert dans une autre fenêtre : fermez-le avant d&apos;enregistrer sous ce nom.</source>
        <translation>The film “%1” is open in another window: close it before saving under this name.</translation>
    </message>
    <message>
        <source>Le film « %1 » ne peut pas être enregistré.
%2</source>
        <translation>The film “%1” cannot be saved.
%2</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le film « %1 ».
%2</source>
        <translation>Cannot save the film “%1”.
%2</translation>
    </message>
    <message>
        <source>Le film est enregistré, mais pas son affiche « %1 ».
%2</source>
        <translation>The film is saved, but not its poster “%1”.
%2</translation>
    </message>
    <message>
        <source> Affiche écrite : « %1 ».</source>
        <translation> Poster written: “%1”.</translation>
    </message>
    <message>
        <source>L&apos;affiche « %1 » n&apos;est pas un fichier : elle est laissée telle quelle.</source>
        <translation>The poster “%1” is not a file: it is left as it is.</translation>
    </message>
    <message>
        <source>Supprimer l&apos;affiche « %1 » ?
Velorine ne l&apos;a pas écrite pendant cette session.</source>
        <translation>Delete the poster “%1”?
Velorine did not write it during this session.</translation>
    </message>
    <message>
        <source> Affiche « %1 » gardée.</source>
        <translation> Poster “%1” kept.</translation>
    </message>
    <message>
        <source>Impossible de supprimer l&apos;affiche « %1 ».
%2</source>
        <translation>Cannot delete the poster “%1”.
%2</translation>
    </message>
    <message>
        <source> Affiche « %1 » supprimée.</source>
        <translation> Poster “%1” deleted.</translation>
    </message>
    <message>
        <source> Affiche copiée : « %1 ».</source>
        <translation> Poster copied: “%1”.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le document « %1 ».
%2</source>
        <translation>Cannot open the document “%1”.
%2</translation>
    </message>
    <message>
        <source>L&apos;affiche « %1 » est un lien symbolique vers « %2 ».
Le remplacer par la nouvelle affiche ? Ce vers quoi il mène reste tel quel.</source>
        <translation>The poster “%1” is a symbolic link to “%2”.
Replace it with the new poster? What it leads to stays as it is.</translation>
    </message>
</context>
<context>
    <name>FilmTextHints</name>
    <message numerus="yes">
        <source>seule(s) %n ligne(s) entière(s) y sont imprimées</source>
        <translation>
            <numerusform>only %n whole line is printed there</numerusform>
            <numerusform>only %n whole lines are printed there</numerusform>
        </translation>
    </message>
    <message>
        <source>moins d&apos;une ligne y est imprimée</source>
        <translation>less than a line is printed there</translation>
    </message>
    <message>
        <source>un mot plus large que lui y est coupé</source>
        <translation>a word wider than the box is cut there</translation>
    </message>
    <message>
        <source>Au dos, ce texte dépasse son cadre : %1.</source>
        <translation>On the back, this text runs past its box: %1.</translation>
    </message>
    <message>
        <source> ; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 : les polices de la jaquette (Windows-1252) n&apos;en ont pas, elle imprime « ? » à la place ; le fichier les garde.</source>
        <translation>%1: the fonts of the cover (Windows-1252) lack them, so it prints “?” in their place; the file keeps them.</translation>
    </message>
    <message>
        <source>Trop long pour la tranche (100 caractères au plus, un « &amp; » en compte deux) : il n&apos;y sera pas imprimé.</source>
        <translation>Too long for the spine (100 characters at most, an “&amp;” counting as two): it will not be printed there.</translation>
    </message>
    <message>
        <source>Sans espace où le couper, ce titre est trop long pour la tranche : il n&apos;y sera pas imprimé.</source>
        <translation>With no space to split it at, this title is too long for the spine: it will not be printed there.</translation>
    </message>
    <message>
        <source>Sur la tranche, ce titre déborde sur la petite affiche et sort de la jaquette.</source>
        <translation>On the spine, this title runs over the small poster and off the cover.</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Importer une collection</source>
        <translation>Import Collection</translation>
    </message>
    <message>
        <source>Collections (*.tc *.gcs *.xml *.csv);;Tous les fichiers (*)</source>
        <translation>Collections (*.tc *.gcs *.xml *.csv);;All Files (*)</translation>
    </message>
    <message>
        <source>Dossier des films importés</source>
        <translation>Folder for the Imported Films</translation>
    </message>
</context>
<context>
    <name>PosterChoice</name>
    <message>
        <source>%1 de %2 pixels, gardée telle quelle</source>
        <translation>%1 of %2 pixels, kept as it is</translation>
    </message>
    <message>
        <source>%1 de %2 pixels, réduite à %3 pour l&apos;affiche (JPEG, qualité %4)</source>
        <translation>%1 of %2 pixels, reduced to %3 for the poster (JPEG, quality %4)</translation>
    </message>
    <message>
        <source>%1 de %2 pixels, convertie en JPEG (qualité %3)</source>
        <translation>%1 of %2 pixels, converted to JPEG (quality %3)</translation>
    </message>
    <message>
        <source>« %1 » : %2. Elle sera écrite à côté du film à l&apos;enregistrement.</source>
        <translation>“%1”: %2. It will be written beside the film when the film is saved.</translation>
    </message>
    <message>
        <source>Impossible d&apos;utiliser l&apos;image « %1 » comme affiche.
%2</source>
        <translation>The picture “%1” cannot be used as a poster.
%2</translation>
    </message>
    <message>
        <source>Retirée : « %1 » sera supprimée à l&apos;enregistrement.</source>
        <translation>Removed: “%1” will be deleted when the film is saved.</translation>
    </message>
    <message>
        <source>« %1 », %2 pixels.</source>
        <translation>“%1”, %2 pixels.</translation>
    </message>
    <message>
        <source>« %1 », incomplète : %2.</source>
        <translation>“%1”, incomplete: %2.</translation>
    </message>
    <message>
        <source>« %1 » ne donne pas d&apos;image : %2.</source>
        <translation>“%1” gives no picture: %2.</translation>
    </message>
    <message>
        <source>Aucune affiche.</source>
        <translation>No poster.</translation>
    </message>
    <message>
        <source>Images (%1)|%1|Tous les fichiers (*.*)|*.*||</source>
        <translation>Pictures (%1)|%1|All Files (*.*)|*.*||</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Impossible de lancer l&apos;impression.</source>
        <translation>Cannot start printing.</translation>
    </message>
    <message>
        <source>L&apos;impression était déjà partie vers l&apos;imprimante : elle n&apos;a pas pu être annulée.</source>
        <translation>The print job had already gone to the printer: it could not be canceled.</translation>
    </message>
</context>
<context>
    <name>QtWords</name>
    <message>
        <source>&amp;Afficher les détails...</source>
        <translation>&amp;Show Details…</translation>
    </message>
    <message>
        <source>&amp;Masquer les détails...</source>
        <translation>&amp;Hide Details…</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source> (un film fait au plus 1 Mio)</source>
        <translation> (a film has at most 1 MiB)</translation>
    </message>
    <message>
        <source> (un profil fait au plus 1 Mio)</source>
        <translation> (a profile has at most 1 MiB)</translation>
    </message>
    <message>
        <source> (une image fait au plus 2 Gio)</source>
        <translation> (a picture has at most 2 GiB)</translation>
    </message>
    <message>
        <source> (une image fait au plus 256 Mio)</source>
        <translation> (a picture has at most 256 MiB)</translation>
    </message>
    <message>
        <source>dans l&apos;en-tête</source>
        <translation>in the header</translation>
    </message>
    <message>
        <source>dans l&apos;en-tête d&apos;information</source>
        <translation>in the info header</translation>
    </message>
    <message>
        <source>dans les masques de bits</source>
        <translation>in the bit-field masks</translation>
    </message>
    <message>
        <source>dans la table des couleurs</source>
        <translation>in the color table</translation>
    </message>
    <message>
        <source>avant les pixels</source>
        <translation>before the pixel data</translation>
    </message>
    <message>
        <source>taille d&apos;en-tête d&apos;information non prise en charge</source>
        <translation>unsupported info header size</translation>
    </message>
    <message>
        <source>nombre de plans non pris en charge</source>
        <translation>unsupported plane count</translation>
    </message>
    <message>
        <source>compression non prise en charge</source>
        <translation>unsupported compression</translation>
    </message>
    <message>
        <source>type d&apos;image non pris en charge</source>
        <translation>unsupported picture type</translation>
    </message>
    <message>
        <source>nombre de composantes de couleur non pris en charge</source>
        <translation>unsupported number of color components</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>Opération non permise</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Aucun fichier ou dossier de ce nom</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Appel système interrompu</source>
        <translation>Interrupted system call</translation>
    </message>
    <message>
        <source>Aucun périphérique ou adresse de ce nom</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>Mauvais descripteur de fichier</source>
        <translation>Bad file descriptor</translation>
    </message>
    <message>
        <source>Ressource temporairement indisponible</source>
        <translation>Resource temporarily unavailable</translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <translation>Cannot allocate memory</translation>
    </message>
    <message>
        <source>Périphérique ou ressource occupé</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>Le fichier existe déjà</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Lien entre périphériques différents</source>
        <translation>Invalid cross-device link</translation>
    </message>
    <message>
        <source>Aucun périphérique de ce nom</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un dossier</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>C&apos;est un dossier</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Argument invalide</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts dans le système</source>
        <translation>Too many open files in system</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Fichier texte occupé</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>Fichier trop volumineux</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Plus de place sur le périphérique</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Recherche impossible dans ce fichier</source>
        <translation>Illegal seek</translation>
    </message>
    <message>
        <source>Système de fichiers en lecture seule</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Trop de liens</source>
        <translation>Too many links</translation>
    </message>
    <message>
        <source>Nom de fichier trop long</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Le dossier n&apos;est pas vide</source>
        <translation>Directory not empty</translation>
    </message>
    <message>
        <source>Trop de niveaux de liens symboliques</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Descripteur de fichier NFS périmé</source>
        <translation>Stale file handle</translation>
    </message>
    <message>
        <source>Quota de disque dépassé</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>erreur système inconnue</source>
        <translation>unknown system error</translation>
    </message>
    <message>
        <source>erreur système %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier %1</source>
        <translation>not a %1 file</translation>
    </message>
    <message>
        <source>fichier tronqué %1</source>
        <translation>truncated %1</translation>
    </message>
    <message>
        <source>profondeur non prise en charge : %1 bits par pixel</source>
        <translation>unsupported depth: %1 bits per pixel</translation>
    </message>
    <message>
        <source>profondeur non prise en charge : %1 bits par pixel sans palette</source>
        <translation>unsupported depth: %1 bits per pixel without a palette</translation>
    </message>
    <message>
        <source>taille incorrecte : %1 x %2 pixels</source>
        <translation>bad size: %1 x %2 pixels</translation>
    </message>
    <message>
        <source>au-delà de la limite de pixels : %1 x %2 pixels (au plus %3)</source>
        <translation>over the pixel limit: %1 x %2 pixels (at most %3)</translation>
    </message>
    <message>
        <source>aucun lecteur pour ce genre d&apos;image</source>
        <translation>no reader for this kind of picture</translation>
    </message>
    <message>
        <source>aucun enregistreur pour ce genre d&apos;image</source>
        <translation>no writer for this kind of picture</translation>
    </message>
    <message>
        <source>aucune image à copier</source>
        <translation>no picture to copy</translation>
    </message>
    <message>
        <source>aucune image dans le fichier</source>
        <translation>no picture in the file</translation>
    </message>
    <message>
        <source>les images XPM ne peuvent pas être lues</source>
        <translation>XPM pictures cannot be read</translation>
    </message>
    <message>
        <source>type d&apos;image inconnu « .%1 »</source>
        <translation>unknown picture type “.%1”</translation>
    </message>
    <message>
        <source>aucune extension pour dire le type de l&apos;image</source>
        <translation>no extension to tell the picture type</translation>
    </message>
    <message>
        <source>les lignes de l&apos;image ne tiennent pas dans son bloc</source>
        <translation>the rows of the picture do not fit its block</translation>
    </message>
    <message>
        <source>fichier vide</source>
        <translation>empty file</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une image d&apos;un genre que ce programme lit (%1)</source>
        <translation>not a picture of a kind this program reads (%1)</translation>
    </message>
    <message>
        <source>Erreur d&apos;entrée-sortie</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Permission refusée</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Valeur trop grande pour le type de données</source>
        <translation>Value too large for defined data type</translation>
    </message>
    <message>
        <source>pas de table des couleurs pour une image indexée</source>
        <translation>no color table for an indexed picture</translation>
    </message>
    <message>
        <source>aucune image à écrire</source>
        <translation>no picture to write</translation>
    </message>
    <message>
        <source>les images GIF ne peuvent pas être écrites</source>
        <translation>GIF pictures cannot be written</translation>
    </message>
    <message>
        <source>l&apos;en-tête de l&apos;image décrit plus d&apos;octets qu&apos;elle n&apos;en contient</source>
        <translation>the header of the picture describes more bytes than it holds</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>Vous avez modifié les options des velorine. Voulez-vous les sauver ?</source>
        <translation>You have changed the Velorine options. Do you want to save them?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer les options dans %1.
%2</source>
        <translation>Cannot save the options in %1.
%2</translation>
    </message>
</context>
<context>
    <name>WriterFailure</name>
    <message>
        <source>Ce n&apos;est pas un fichier ordinaire : il n&apos;est pas remplacé</source>
        <translation>Not a regular file, so it is not replaced</translation>
    </message>
    <message>
        <source>La page est trop grande pour la mémoire à cette résolution</source>
        <translation>The page is too large for memory at this resolution</translation>
    </message>
    <message>
        <source>Le document PDF ne peut pas être commencé</source>
        <translation>The PDF document cannot be started</translation>
    </message>
    <message>
        <source>Le document SVG ne peut pas être commencé</source>
        <translation>The SVG document cannot be started</translation>
    </message>
    <message>
        <source>Le document SVG ne peut pas être écrit</source>
        <translation>The SVG document cannot be written</translation>
    </message>
</context>
<context>
    <name>velorine::CAboutDialog</name>
    <message>
        <source>A propos de Velorine</source>
        <translation>About Velorine</translation>
    </message>
    <message>
        <source>Velorine version 1.2</source>
        <translation>Velorine Version 1.2</translation>
    </message>
    <message>
        <source>Jaquettes de cassettes vidéo</source>
        <translation>Video cassette covers</translation>
    </message>
    <message>
        <source>imprimées à leur taille réelle</source>
        <translation>printed at their actual size</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Icône de Velorine</source>
        <translation>Velorine icon</translation>
    </message>
</context>
<context>
    <name>velorine::CMainFrame</name>
    <message>
        <source>Prêt</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>DEF</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Barre d&apos;outils</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Verrouillage des majuscules</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Verrouillage du pavé numérique</source>
        <translation>Num Lock</translation>
    </message>
    <message>
        <source>Arrêt du défilement</source>
        <translation>Scroll Lock</translation>
    </message>
    <message>
        <source>Autres boutons de la barre d&apos;outils</source>
        <translation>More toolbar buttons</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>activé</source>
        <translation>on</translation>
    </message>
    <message>
        <source>désactivé</source>
        <translation>off</translation>
    </message>
</context>
<context>
    <name>velorine::COptionsDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Image de Fond</source>
        <translation>Background Picture</translation>
    </message>
    <message>
        <source>Options Fond</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Mosaique</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>Probleme titre</source>
        <translation>Flip Spine Title</translation>
    </message>
    <message>
        <source>Textes de la jaquette</source>
        <translation>Cover Texts</translation>
    </message>
    <message>
        <source>Avant les acteurs</source>
        <translation>Above the Cast</translation>
    </message>
    <message>
        <source>Tour Velorine</source>
        <translation>Cover Outline</translation>
    </message>
    <message>
        <source>Fond Petite Affiche</source>
        <translation>Small Poster Fill</translation>
    </message>
    <message>
        <source>Tour Petite Affiche</source>
        <translation>Small Poster Outline</translation>
    </message>
    <message>
        <source>Titre Tranche</source>
        <translation>Spine Title</translation>
    </message>
    <message>
        <source>Titre Dos</source>
        <translation>Back Title</translation>
    </message>
    <message>
        <source>Acteurs</source>
        <translation>Cast</translation>
    </message>
    <message>
        <source>Résuné</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Fichiers BMP (*.bmp)|*.bmp|Fichiers JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|Fichiers GIF (*.gif)|*.gif|Fichiers PNG (*.png)|*.png|Tous les Fichiers (*.*)|*.*||</source>
        <translation>BMP Files (*.bmp)|*.bmp|JPEG Files (*.jpg;*.jpeg)|*.jpg;*.jpeg|GIF Files (*.gif)|*.gif|PNG Files (*.png)|*.png|All Files (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Tapez un nombre entier.</source>
        <translation>Please enter an integer.</translation>
    </message>
    <message>
        <source>Tapez un nombre entier compris entre %1 et %2.</source>
        <translation>Please enter an integer between %1 and %2.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Impossible d&apos;utiliser l&apos;image « %1 » comme fond.
%2</source>
        <translation>The picture “%1” cannot be used as the background.
%2</translation>
    </message>
    <message>
        <source>Avant le réalisateur</source>
        <translation>Before the Director</translation>
    </message>
    <message>
        <source>Réalisateur</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Durée</source>
        <translation>Running Time</translation>
    </message>
    <message>
        <source>Changer la couleur « %1 »</source>
        <translation>Change the “%1” color</translation>
    </message>
    <message>
        <source>Couleur « %1 »</source>
        <translation>“%1” color</translation>
    </message>
    <message>
        <source>aucune image</source>
        <translation>no picture</translation>
    </message>
    <message>
        <source>Changer l&apos;image de fond</source>
        <translation>Change the background picture</translation>
    </message>
    <message>
        <source>Changer la couleur de fond</source>
        <translation>Change the background color</translation>
    </message>
    <message>
        <source>Aperçu du fond</source>
        <translation>Background preview</translation>
    </message>
    <message>
        <source>Motifs de la mosaïque dans la largeur, de %1 à %2</source>
        <translation>Tiles across, from %1 to %2</translation>
    </message>
    <message>
        <source>Motifs de la mosaïque dans la hauteur, de %1 à %2</source>
        <translation>Tiles down, from %1 to %2</translation>
    </message>
</context>
<context>
    <name>velorine::CVelorineApp</name>
    <message>
        <source>La commande /pt attend, après le film, trois arguments : l&apos;imprimante, le pilote et le port.</source>
        <translation>The /pt command expects three arguments after the film: the printer, the driver and the port.</translation>
    </message>
    <message>
        <source>L&apos;imprimante « %1 » est introuvable.</source>
        <translation>The printer “%1” cannot be found.</translation>
    </message>
    <message>
        <source>Aucune imprimante n&apos;est installée.</source>
        <translation>No printer is installed.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le document « %1 ».
%2</source>
        <translation>Cannot open the document “%1”.
%2</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Fichier Velorine (*.Film);;Tous les fichiers (*)</source>
        <translation>Velorine File (*.Film);;All Files (*)</translation>
    </message>
    <message>
        <source>Le guide de l&apos;utilisateur est introuvable : il n&apos;est ni dans %1.</source>
        <translation>The user&apos;s guide cannot be found: it is neither in %1.</translation>
    </message>
    <message>
        <source>, ni dans </source>
        <translation>, nor in </translation>
    </message>
</context>
<context>
    <name>velorine::CVelorineView</name>
    <message>
        <source>Jaquette d&apos;un film sans titre</source>
        <translation>Cover of an untitled film</translation>
    </message>
    <message>
        <source>Jaquette de « %1 »</source>
        <translation>Cover of “%1”</translation>
    </message>
</context>
<context>
    <name>velorine::CalibrationDialog</name>
    <message>
        <source>Calibrer l&apos;imprimante</source>
        <translation>Calibrate Printer</translation>
    </message>
    <message>
        <source>Positif vers la droite</source>
        <translation>Positive to the right</translation>
    </message>
    <message>
        <source>Positif vers le haut</source>
        <translation>Positive upward</translation>
    </message>
    <message>
        <source>Plus de 100 % agrandit la page imprimée</source>
        <translation>Over 100 % enlarges the printed page</translation>
    </message>
    <message>
        <source>Valeurs lues sur les règles de la page de calibration imprimée par « %1 », là où passent les plis du milieu de la feuille (les règles comptent vers la droite et vers le haut) :</source>
        <translation>Values read on the rulers of the calibration page printed by “%1”, where the middle folds of the sheet cross them (the rulers count to the right and upward):</translation>
    </message>
    <message>
        <source>Décalage &amp;horizontal :</source>
        <translation>&amp;Horizontal shift:</translation>
    </message>
    <message>
        <source>Décalage &amp;vertical :</source>
        <translation>&amp;Vertical shift:</translation>
    </message>
    <message>
        <source>É&amp;chelle :</source>
        <translation>S&amp;cale:</translation>
    </message>
    <message>
        <source>Chaque impression et l&apos;aperçu sur cette imprimante seront décalés d&apos;autant ; l&apos;affichage à l&apos;écran ne change pas.</source>
        <translation>Every print and preview on this printer will be shifted by as much; the screen does not change.</translation>
    </message>
    <message>
        <source>Remettre à &amp;zéro</source>
        <translation>Reset to &amp;Zero</translation>
    </message>
</context>
<context>
    <name>velorine::ExportResolutionDialog</name>
    <message>
        <source>Exporter en PNG</source>
        <translation>Export as PNG</translation>
    </message>
    <message>
        <source> ppp</source>
        <translation> dpi</translation>
    </message>
    <message>
        <source>&amp;Résolution :</source>
        <translation>&amp;Resolution:</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
</context>
<context>
    <name>velorine::FilmDocument</name>
    <message>
        <source>Sans titre</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>velorine::FilmPropertiesDialog</name>
    <message>
        <source>Propriétés du film</source>
        <translation>Film Properties</translation>
    </message>
    <message>
        <source>Un nom par ligne</source>
        <translation>One name per line</translation>
    </message>
    <message>
        <source>Affiche</source>
        <translation>Poster</translation>
    </message>
    <message>
        <source>C&amp;hoisir...</source>
        <translation>C&amp;hoose…</translation>
    </message>
    <message>
        <source>Ret&amp;irer</source>
        <translation>Re&amp;move</translation>
    </message>
    <message>
        <source>Ligne %1 : </source>
        <translation>Line %1: </translation>
    </message>
</context>
<context>
    <name>velorine::HelpWindow</name>
    <message>
        <source>Aide de Velorine</source>
        <translation>Velorine Help</translation>
    </message>
    <message>
        <source>&amp;Suivant</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>&amp;Sommaire</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>&amp;Précédent</source>
        <translation>&amp;Back</translation>
    </message>
</context>
<context>
    <name>velorine::PrintPreviewPane</name>
    <message>
        <source>&amp;Imprimer...</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Suivante</source>
        <translation>&amp;Next Page</translation>
    </message>
    <message>
        <source>&amp;Précédente</source>
        <translation>Pre&amp;v Page</translation>
    </message>
    <message>
        <source>&amp;Deux pages</source>
        <translation>&amp;Two Pages</translation>
    </message>
    <message>
        <source>Zoom ava&amp;nt</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>Zoom a&amp;rrière</source>
        <translation>Zoom O&amp;ut</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>&amp;Une page</source>
        <translation>&amp;One Page</translation>
    </message>
    <message>
        <source>Aperçu de la page imprimée</source>
        <translation>Preview of the printed page</translation>
    </message>
</context>
<context>
    <name>velorine::PrintProgressDialog</name>
    <message>
        <source>Impression</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>sur</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Page %1 sur %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>velorine::ProgressDialog</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>velorine::ViewZoomControls</name>
    <message>
        <source>%1&#xa0;%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
</TS>
