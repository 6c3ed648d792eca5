<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Imprimante : %1. Cette page est imprimພ sans correction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trouvez le milieu de la feuille en la pliant en deux dans la largeur, puis dans la hauteur. Lisez sur la règle horizontale la valeur où passe le pli vertical, et sur la règle verticale celle où passe le pli horizontal : ce sont les dlages horizontal et vertical à saisir, en millimètres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ಜhelle : mesurez la distance entre les repères -%1 et %1 de la règle horizontale ; pour L mm, saisissez %2 / L %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le cadre et ses plis sont ceux d&apos;une jaquette (260 × 197 mm).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page de calibration de l&apos;imprimante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une imprimante se calibre sur le papier qu&apos;elle imprime : choisissez une imprimante plutôt qu&apos;un fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page de calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer la calibration dans %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CollectionImport</name>
    <message>
        <source>%1 : non importພ : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : « %2 » est pris, ຜrit sous « %3 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;ຜrire « %1 ».
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dans %2 (%3, %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n film importé</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n films importés</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n affiche</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n affiches</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ignoré</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ignorés</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n film y est déjà</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n films y sont déjà</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entrພ refusພ</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entrພs refusພs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entrພ sans titre</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entrພs sans titre</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Aucun film importé dans %1 : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… et %1 autres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de lire la collection « %1 ».
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entrພ sans titre ignorພ</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entrພs sans titre ignorພs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>La collection « %1 » ne contient aucun film.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;importer dans le dossier « %1 ».
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Film %1 sur %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n non importé</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n non importés</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Importation arrêtພ. %1
%2, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importation annulພ : aucun film importé dans %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importation annulພ : %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dans les détails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n remarque</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n remarques</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionReasons</name>
    <message>
        <source>une collection personnalisພ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une collection de livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une collection musicale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une bibliographie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une collection de bandes dessinພs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une collection de vins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une collection de pis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une collection de timbres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une collection de cartes à collectionner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une collection de jeux vidéo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un catalogue de fichiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une collection de jeux de société</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML mal formé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le document s&apos;arrête avant sa fin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>élément inattendu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une dຜlaration de type de document qui dຜlare ses propres entités n&apos;est pas lue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (une collection XML ou CSV fait au plus 64 Mio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier de collection (.tc, .gcs, .xml ou .csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus de 64 Mio de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus de %1 colonnes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucune colonne de titre (titre ou title) dans la ligne d&apos;en-tête</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne %1 : plus de champs que les %2 de la ligne d&apos;en-tête</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne %1 : un champ entre guillemets n&apos;est pas fermé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne %1, colonne %2 : %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ni une collection Tellico ni une collection GCstar : élément racine &lt;%1&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas un document Tellico : espace de noms %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une collection Tellico sans type, et non une collection vidéo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Tellico (type %2), et non une collection vidéo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucune collection dans le document Tellico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une collection GCstar sans type, et non une collection de films (GCfilms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une collection GCstar %1, et non une collection de films (GCfilms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus de %1 fichiers dans l&apos;archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nom de fichier refusé dans l&apos;archive : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>archive tronquພ à la fin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>absent de l&apos;archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus de %1 Mio une fois dຜompressé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compressé plus de %1 pour 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une URL, jamais télຜhargພ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucune archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucune image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (une image fait au plus 64 Mio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colonnes ignorພs : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>identifiant d&apos;image refusé : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>affiche %1 non affichພ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nom « %1 » coupé au « ; », qui sépare les acteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne %1 « %2 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entrພ %1 « %2 »</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Nouveau film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crພ une nouvelle jaquette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ouvrir...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvre un document existant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;mporter une collection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écrit les films d&apos;une collection dans un dossier et ouvre le premier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer une collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferme le document actif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistre le document actif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer &amp;sous...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistre le document actif sous un nouveau nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Propriétés du film...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifie les textes et l&apos;affiche du film actif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propriétés du film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imprimer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprime le document actif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer to&amp;us les films ouverts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprime les jaquettes de tous les films ouverts, une par page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer tous les films</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperçu a&amp;vant impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affiche des pages entières</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperçu avant impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;onfiguration de l&apos;impression...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change les options d&apos;imprimante et d&apos;impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration de l&apos;impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calibrer l&apos;imprimante...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprime une page de calibration et corrige la position des jaquettes imprimພs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrer l&apos;imprimante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xporter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistre la jaquette du document actif en PDF, PNG ou SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter &amp;tous les films ouverts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistre les jaquettes de tous les films ouverts dans un PDF, une par page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter tous les films</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier rnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferme l&apos;application ; propose d&apos;enregistrer les documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Noir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blanc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Barre d&apos;outils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affiche ou masque la barre d&apos;outils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barre d&apos;outils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barre d&apos;é&amp;tat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affiche ou masque la barre d&apos;état</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barre d&apos;état</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ta&amp;ille rພlle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affiche les jaquettes à leur taille rພlle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille rພlle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ajuster à la fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affiche chaque jaquette entière dans sa fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuster à la fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom a&amp;vant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agrandit l&apos;affichage des jaquettes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom avant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom a&amp;rrière</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rຝuit l&apos;affichage des jaquettes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom arrière</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nouvelle fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvre une nouvelle fenêtre pour le document actif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouvelle fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réorganise les fenêtres en cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mosaïque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réorganise les fenêtres en une mosaïque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mosaïque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Réorganiser les icônes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réorganise les icônes en bas de la fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réorganise les icônes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;A propos de Velorine...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affiche des informations sur le programme, le numéro de version et le copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A propos de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Couleurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fe&amp;nêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrພ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverExport</name>
    <message>
        <source>Document PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image SVG (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;exporter dans « %1 ».
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter la jaquette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter tous les films ouverts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jaquettes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportation de « %1 » (%2 sur %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverPrinting</name>
    <message>
        <source>Tous les films ouverts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>document texte brut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilmFields</name>
    <message>
        <source>&amp;Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rບlisateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;nnພ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Durພ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;cteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ré&amp;sumé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce texte contient des octets qui ne forment pas de caractères.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce texte ne peut pas contenir le caractère nul.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un nom ne peut pas contenir de retour à la ligne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce texte tient sur une ligne : il ne peut pas contenir de retour à la ligne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un nom ne peut pas contenir « ; », qui sépare les acteurs dans le fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le film dépasserait de %1 octets la taille maximale d&apos;un fichier Velorine (1 Mio) : raccourcissez ce texte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce texte ne peut pas être enregistré tel quel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilmSaving</name>
    <message>
        <source>UTF-8 avec marque d&apos;ordre des octets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16 LE avec marque d&apos;ordre des octets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16 BE avec marque d&apos;ordre des octets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » enregistré en %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (il était en %1 : un caractère n&apos;y a pas sa place)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> : Windows-1252 ne peut pas tout écrire</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> %n caractère(s) absent(s) de Windows-1252 imprimé(s) « ? ».</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Enregistrer les modifications de « %1 » ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier Velorine (*.Film)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier « %1 » existe déjà.
Voulez-vous le remplacer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le film « %1 » est ouvert dans une autre fenêtre : fermez-le avant d&apos;enregistrer sous ce nom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le film « %1 » ne peut pas être enregistré.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le film « %1 ».
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le film est enregistré, mais pas son affiche « %1 ».
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Affiche écrite : « %1 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;affiche « %1 » n&apos;est pas un fichier : elle est laissée telle quelle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer l&apos;affiche « %1 » ?
Velorine ne l&apos;a pas écrite pendant cette session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Affiche « %1 » gardée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de supprimer l&apos;affiche « %1 ».
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Affiche « %1 » supprimée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Affiche copiée : « %1 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le document « %1 ».
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilmTextHints</name>
    <message numerus="yes">
        <source>seule(s) %n ligne(s) entière(s) y sont imprimées</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>moins d&apos;une ligne y est imprimée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un mot plus large que lui y est coupé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Au dos, ce texte dépasse son cadre : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : les polices de la jaquette (Windows-1252) n&apos;en ont pas, elle imprime « ? » à la place ; le fichier les garde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trop long pour la tranche (100 caractères au plus, un « &amp; » en compte deux) : il n&apos;y sera pas imprimé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans espace où le couper, ce titre est trop long pour la tranche : il n&apos;y sera pas imprimé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sur la tranche, ce titre déborde sur la petite affiche et sort de la jaquette.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Importer une collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collections (*.tc *.gcs *.xml *.csv);;Tous les fichiers (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier des films importés</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PosterChoice</name>
    <message>
        <source>%1 de %2 pixels, gardée telle quelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 de %2 pixels, réduite à %3 pour l&apos;affiche (JPEG, qualité %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 de %2 pixels, convertie en JPEG (qualité %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » : %2. Elle sera écrite à côté du film à l&apos;enregistrement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;utiliser l&apos;image « %1 » comme affiche.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retirée : « %1 » sera supprimée à l&apos;enregistrement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 », %2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 », incomplète : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » ne donne pas d&apos;image : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune affiche.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (%1)|%1|Tous les fichiers (*.*)|*.*||</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Impossible de lancer l&apos;impression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;impression était déjà partie vers l&apos;imprimante : elle n&apos;a pas pu être annulée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtWords</name>
    <message>
        <source>&amp;Afficher les détails...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Masquer les détails...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source> (un film fait au plus 1 Mio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (un profil fait au plus 1 Mio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (une image fait au plus 2 Gio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (une image fait au plus 256 Mio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dans l&apos;en-tête</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dans l&apos;en-tête d&apos;information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dans les masques de bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dans la table des couleurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avant les pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taille d&apos;en-tête d&apos;information non prise en charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nombre de plans non pris en charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compression non prise en charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type d&apos;image non pris en charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nombre de composantes de couleur non pris en charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opération non permise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun fichier ou dossier de ce nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appel système interrompu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur d&apos;entrພ-sortie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun périphérique ou adresse de ce nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mauvais descripteur de fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ressource temporairement indisponible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission refusພ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Périphérique ou ressource occupé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier existe déjà</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien entre périphériques différents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun périphérique de ce nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;est un dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argument invalide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts dans le système</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier texte occupé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier trop volumineux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus de place sur le périphérique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche impossible dans ce fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Système de fichiers en lecture seule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trop de liens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de fichier trop long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier n&apos;est pas vide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trop de niveaux de liens symboliques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur trop grande pour le type de donnພs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripteur de fichier NFS périmé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota de disque dépassé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur système inconnue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur système %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier tronqué %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>profondeur non prise en charge : %1 bits par pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>profondeur non prise en charge : %1 bits par pixel sans palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taille incorrecte : %1 x %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>au-delà de la limite de pixels : %1 x %2 pixels (au plus %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pas de table des couleurs pour une image indexພ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucun lecteur pour ce genre d&apos;image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucun enregistreur pour ce genre d&apos;image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucune image à copier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucune image à ຜrire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucune image dans le fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les images XPM ne peuvent pas être lues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type d&apos;image inconnu « .%1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucune extension pour dire le type de l&apos;image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les images GIF ne peuvent pas être ຜrites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;en-tête de l&apos;image dຜrit plus d&apos;octets qu&apos;elle n&apos;en contient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les lignes de l&apos;image ne tiennent pas dans son bloc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier vide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas une image d&apos;un genre que ce programme lit (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>Vous avez modifié les options des velorine. Voulez-vous les sauver ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer les options dans %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WriterFailure</name>
    <message>
        <source>Ce n&apos;est pas un fichier ordinaire : il n&apos;est pas remplacé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La page est trop grande pour la mémoire à cette résolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le document PDF ne peut pas être commencé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le document SVG ne peut pas être commencé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le document SVG ne peut pas être ຜrit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorine::CAboutDialog</name>
    <message>
        <source>A propos de Velorine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorine version 1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jaquettes de cassettes vidéo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imprimées à leur taille réelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorine::CMainFrame</name>
    <message>
        <source>Prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barre d&apos;outils</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorine::COptionsDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image de Fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options Fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mosaique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probleme titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textes de la jaquette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avant le rບlisateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avant les acteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tour Velorine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fond Petite Affiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tour Petite Affiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre Tranche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre Dos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rບlisateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résuné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annພ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durພ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichiers BMP (*.bmp)|*.bmp|Fichiers JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|Fichiers GIF (*.gif)|*.gif|Fichiers PNG (*.png)|*.png|Tous les Fichiers (*.*)|*.*||</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapez un nombre entier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapez un nombre entier compris entre %1 et %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;utiliser l&apos;image « %1 » comme fond.
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorine::CVelorineApp</name>
    <message>
        <source>La commande /pt attend, après le film, trois arguments : l&apos;imprimante, le pilote et le port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;imprimante « %1 » est introuvable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune imprimante n&apos;est installée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le document « %1 ».
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier Velorine (*.Film);;Tous les fichiers (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorine::CalibrationDialog</name>
    <message>
        <source>Calibrer l&apos;imprimante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positif vers la droite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positif vers le haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus de 100 % agrandit la page imprimée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeurs lues sur les règles de la page de calibration imprimée par « %1 », là où passent les plis du milieu de la feuille (les règles comptent vers la droite et vers le haut) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Décalage &amp;horizontal :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Décalage &amp;vertical :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>É&amp;chelle :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chaque impression et l&apos;aperçu sur cette imprimante seront décalés d&apos;autant ; l&apos;affichage à l&apos;écran ne change pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remettre à &amp;zéro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorine::ExportResolutionDialog</name>
    <message>
        <source>Exporter en PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ppp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Résolution :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorine::FilmDocument</name>
    <message>
        <source>Sans titre</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorine::FilmPropertiesDialog</name>
    <message>
        <source>Propriétés du film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un nom par ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hoisir...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ret&amp;irer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1 : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorine::PrintPreviewPane</name>
    <message>
        <source>&amp;Imprimer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suivante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Précédente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deux pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom ava&amp;nt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom a&amp;rrière</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Une page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorine::PrintProgressDialog</name>
    <message>
        <source>Impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 sur %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorine::ProgressDialog</name>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorine::ViewZoomControls</name>
    <message>
        <source>%1&#xa0;%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
