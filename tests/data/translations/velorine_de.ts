<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A third language, tiny, made for the tests: one .ts file and one line of a list make it. -->
<TS version="2.1" language="de" sourcelanguage="fr">
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Nouveau film</source>
        <translation>&amp;Neuer Film</translation>
    </message>
</context>
<context>
    <name>velorine::FilmPropertiesDialog</name>
    <message>
        <source>Propriétés du film</source>
        <translation>Filmeigenschaften</translation>
    </message>
</context>
</TS>
