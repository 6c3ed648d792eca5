#!/usr/bin/env python3
"""Writes the seeds of the collection fuzz targets: fuzz/corpus/csv (spreadsheet exports in both
encodings and the three separators), fuzz/corpus/tellico_xml (the Tellico and GCstar test
collections, and a document that declares entities) and fuzz/corpus/tellico_zip (.tc archives,
deflated and stored, with a cover inside)."""
import io
import os
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CORPUS = os.path.join(ROOT, "fuzz", "corpus")


def read(*path):
    with open(os.path.join(ROOT, *path), "rb") as f:
        return f.read()


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def archive(members, method):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", method) as z:
        for name, data in members:
            # A fixed date, so that the seeds are the same on every run.
            z.writestr(zipfile.ZipInfo(name, date_time=(2001, 1, 1, 0, 0, 0)), data, method)
    return out.getvalue()


SMALL_TELLICO = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<tellico xmlns="http://periapsis.org/tellico/" syntaxVersion="11">'
    '<collection title="Cassettes" type="3">'
    "<entry id=\"1\"><title>Le Voyage</title><years><year>1979</year></years>"
    "<directors><director>Anne Martin</director><director>Jean Roux</director></directors>"
    "<casts><cast><column>Paul Durand</column><column>Le p\u00e8re</column></cast></casts>"
    "<running-time>95</running-time><plot>&lt;p&gt;Un &amp;eacute;t&amp;eacute;&lt;/p&gt;</plot>"
    "<cover>a.jpeg</cover></entry>"
    "<entry id=\"2\"><title>Deux</title><cover>b.png</cover></entry>"
    '<images><image id="b.png" format="PNG">iVBORw0KGgo=</image></images>'
    "</collection></tellico>\n"
).encode("utf-8")
COVER = bytes(range(256)) * 2

write("csv", "films.csv", read("tests", "data", "collection", "films.csv"))
write("csv", "english.csv",
      b'Title,Director,Year,Running Time,Cast,Plot,Poster\n'
      b'"Le Voyage","Anne Martin",1979,102 min,"A|B","Un ""oui""\nDeux",p.jpg\n')
write("csv", "cp1252-tab.csv", "Titre\tR\u00e9sum\u00e9\tDur\u00e9e\n\u00c9t\u00e9\t\u20ac\t95\n"
      .encode("cp1252"))
write("csv", "bom.csv", "\ufeffTitre;Acteurs\r\nA;B;C\r\n".encode("utf-8"))

write("tellico_xml", "tellico.xml", read("tests", "data", "collection", "tellico.xml"))
write("tellico_xml", "films.gcs", read("tests", "data", "collection", "films.gcs"))
write("tellico_xml", "small.xml", SMALL_TELLICO)
write("tellico_xml", "entities.xml",
      b"<!DOCTYPE tellico [<!ENTITY a 'x'><!ENTITY b '&a;&a;'>]><tellico>&b;</tellico>")

write("tellico_zip", "deflated.tc",
      archive([("tellico.xml", SMALL_TELLICO), ("images/a.jpeg", COVER)], zipfile.ZIP_DEFLATED))
write("tellico_zip", "stored.tc",
      archive([("tellico.xml", SMALL_TELLICO), ("images/a.jpeg", COVER)], zipfile.ZIP_STORED))
