#!/usr/bin/env python3
"""Writes the interface text resources under resources/Lokalizacija/ from the
translations in tools/texts/lang/<Language>.txt.

Each language file holds one "key|text" line per entry (an optional third field
"|scale" sets the entry's display scale, written with '.'). The key order and the
entry numbers come from the English file: entry i of a folder is the i-th key of
that folder in English.txt. Every language must give every key a non-empty text;
the script stops with the missing ones listed otherwise.

Keys are grouped by prefix: "ui." for Interfejs, "nt." for Notifikacije and
"mg." for MiniGamesExternal, "sb." for Subscription.

Run from anywhere:  python3 tools/texts/make_texts.py
"""
import os
import sys
import tempfile
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "resources", "Lokalizacija")

LANGUAGES = [
    "Engleski", "Francuski", "Spanski", "Nemacki", "Portugalski", "Ruski", "Holandski",
    "Italijanski", "Arapski", "Danski", "Poljski", "Tajlandski", "Indonezanski", "Malezijski",
    "Vijetnamski", "Turski", "Srpski", "Hrvatski", "Japanski", "Kineski", "Koreanski",
    "Madjarski", "Norveski", "Svedski", "Rumunski", "Ceski", "Slovacki",
]

# prefix -> (folder, root element, entry element)
FOLDERS = {
    "ui": ("Interfejs", "Interfejs", "text"),
    "nt": ("Notifikacije", "Notifikacije", "notif"),
    "mg": ("MiniGamesExternal", "MiniGamesExternal", "text"),
    "sb": ("Subscription", "Subscription", "text"),
}

# The cross-promoted games keep their names in every language.
GAME_TITLES = {"mg.oskil": "Oskil", "mg.lunabel": "Lunabel", "mg.vinsy": "Vinsy",
               "mg.pirra": "Pirra", "mg.dablo": "Dablo"}

MIN_INTERFACE_ENTRIES = 233


def read_language(name):
    path = os.path.join(HERE, "lang", name + ".txt")
    entries = {}
    order = []
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split("|")
            if len(parts) not in (2, 3):
                sys.exit(f"{path}:{n}: expected key|text or key|text|scale")
            key, text = parts[0].strip(), parts[1].strip()
            scale = parts[2].strip() if len(parts) == 3 else "1"
            float(scale)
            if key in entries:
                sys.exit(f"{path}:{n}: key {key} given twice")
            entries[key] = (text.replace("\\n", "\n"), scale)
            order.append(key)
    for key, title in GAME_TITLES.items():
        if key not in entries:
            entries[key] = (title, "1")
            order.append(key)
    return entries, order


def write_atomically(path, data):
    folder = os.path.dirname(path)
    os.makedirs(folder, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".tmp-")
    try:
        with os.fdopen(fd, "w", encoding="utf-8", newline="\n") as f:
            f.write(data)
            f.flush()
            os.fsync(f.fileno())
        os.replace(tmp, path)
    except BaseException:
        os.unlink(tmp)
        raise
    dfd = os.open(folder, os.O_RDONLY)
    try:
        os.fsync(dfd)
    finally:
        os.close(dfd)


def render(root, element, texts):
    lines = [f"<{root}>"]
    for text, scale in texts:
        lines.append(f'  <{element} size="{scale}">{escape(text)}</{element}>')
    lines.append(f"</{root}>")
    return "\n".join(lines) + "\n"


def main():
    english, english_order = read_language("Engleski")
    keys = {p: [k for k in english_order if k.split(".")[0] == p] for p in FOLDERS}
    stray = [k for k in english_order if k.split(".")[0] not in FOLDERS]
    if stray:
        sys.exit(f"Engleski.txt: keys outside every folder: {stray}")
    if len(keys["ui"]) < MIN_INTERFACE_ENTRIES:
        sys.exit(f"Engleski.txt: {len(keys['ui'])} interface entries, fewer than {MIN_INTERFACE_ENTRIES}")
    problems = []
    for lang in LANGUAGES:
        try:
            entries, _ = read_language(lang)
        except FileNotFoundError:
            problems.append(f"{lang}: no translation file")
            continue
        extra = sorted(set(entries) - set(english))
        if extra:
            problems.append(f"{lang}: unknown keys {extra}")
        for prefix, (folder, root, element) in FOLDERS.items():
            missing = [k for k in keys[prefix] if not entries.get(k, ("", ""))[0]]
            if missing:
                problems.append(f"{lang}: missing or empty {missing}")
                continue
            texts = [entries[k] for k in keys[prefix]]
            write_atomically(os.path.join(OUT, folder, lang + ".xml"), render(root, element, texts))
    if problems:
        sys.exit("\n".join(problems))
    for prefix, (folder, _, _) in FOLDERS.items():
        print(f"{folder}: {len(keys[prefix])} entries x {len(LANGUAGES)} languages")


if __name__ == "__main__":
    main()
