#!/usr/bin/env python3
"""Writes the seeds of the cover fuzz target into fuzz/corpus/cover/: the example films with
profiles that ask for each background format, and small pictures from the readers' seeds.

One seed: a byte of drawing options (1 printing, 2 raster, 4 portrait page, the rest picks the
resolution), the film and the profile each after its length in two bytes (little-endian), then
the picture."""
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "fuzz", "corpus", "cover")


def read(*path):
    with open(os.path.join(ROOT, *path), "rb") as f:
        return f.read()


def profile(fond_type, mosaic=(10, 10), image=1, titre=0, fit=None, case=()):
    keys = [
        ("CouleurFondVelorine", 16777215), ("CouleurTourVelorine", 0),
        ("CouleurTitreTranche", 255), ("CouleurResume", 16711680),
        ("NbXMosaique", mosaic[0]), ("NbYMosaique", mosaic[1]), ("IsFondImage", image),
        ("ImageFondType", fond_type), ("ProblemeTitre", titre),
    ]
    if fit is not None:
        keys.append(("ReduireTextes", fit))
    lines = ["[Settings]"] + ["%s=%d" % kv for kv in keys] + ["ImageFondPath=fond"]
    # The case, as the desktop program keeps it.
    if case:
        lines += ["[Boitier]"] + ["%s=%s" % kv for kv in case]
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


def seed(options, film, settings, picture):
    return (bytes([options]) + struct.pack("<H", len(film)) + film +
            struct.pack("<H", len(settings)) + settings + picture)


SEEDS = {
    # The default look, a JPEG poster and no background picture.
    "voyage-jpeg-poster": seed(0x03 | 8 << 3, read("examples", "le-voyage.Film"),
                               read("examples", "velorine.INI"),
                               read("fuzz", "corpus", "jpeg", "rgb8.jpg")),
    # The same JPEG as poster and as tiled background (type from the extension), printed.
    "chat-jpeg-both": seed(0x01 | 3 << 3, read("examples", "le-chat-et-la-souris.Film"),
                           profile(-1, (3, 2)), read("fuzz", "corpus", "jpeg", "grey8.jpg")),
    # A transparent GIF background through the vector path, two-line spine title.
    "cent-ans-gif": seed(0x01 | 12 << 3, read("examples", "cent-ans-plus-tard.Film"),
                         profile(2, titre=1), read("fuzz", "corpus", "gif", "transparent.gif")),
    # A PNG with a transparent palette entry, raster, portrait page.
    "dimanche-png": seed(0x06 | 5 << 3, read("examples", "le-long-dimanche.Film"),
                         profile(4, (7, 13)), read("fuzz", "corpus", "png", "palette_trns.png")),
    # A true-colour BMP background on screen (not printing).
    "voyage-bmp": seed(0x02 | 20 << 3, read("examples", "le-voyage.Film"), profile(0, (2, 2)),
                       read("fuzz", "corpus", "bmp", "rgb24-bare.bmp")),
    # The CD's two pieces for a print shop, texts made to fit their boxes.
    "dimanche-cd-fitted": seed(0x03 | 10 << 3, read("examples", "le-long-dimanche.Film"),
                               profile(-1, image=0, fit=1, case=[("Nom", "cd")]),
                               read("fuzz", "corpus", "jpeg", "rgb8.jpg")),
    # A small custom case with a wide spine: its picture box, the title scaled down.
    "voyage-custom": seed(0x01 | 6 << 3, read("examples", "cent-ans-plus-tard.Film"),
                          profile(2, case=[("SurMesure", "100,60,40")]),
                          read("fuzz", "corpus", "gif", "transparent.gif")),
    # Prefixes and long words in the back texts, no picture at all.
    "prefixes": seed(0x03, b"Le &Chat && la &Souris\nR\n1956\nFrance\nPolicier\n87 mn\n"
                     b"A;B;&C\nUn&e nuit, &&, Anticonstitutionnellement &&&\n",
                     profile(-1, image=0), b""),
}

os.makedirs(OUT, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
