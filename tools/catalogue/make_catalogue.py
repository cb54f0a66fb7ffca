#!/usr/bin/env python3
"""Writes the five catalogues' content and art:

  resources/Catalogues/<Catalogue>.xml   categories, items, layers, colours, palettes
  resources/Dress/...                    wardrobe pieces (hats, glasses, clothes, beards, costumes, eyes)
  resources/Rooms/<Object folder>/...    room objects (rugs, consoles, fridges, beds, ...)
  resources/Rooms/{Floors,Ceramics,Wallpapers,KitchenTables,Sheets}/<n>.svg
                                         surface textures, named by item position
  resources/Lokalizacija/ImenaItema/<Language>.xml
                                         the item names, from tools/texts/items/words.txt

Items are laid out here in the order the game shows them; categories whose shown
order the game rebuilds at start are written in their authored order, so that the
rebuild gives back this order. Unlock levels: levels 2 to 61 bring three and two
new items in turn, 62 to 66 two each; every other item after the default choice
costs coins and can be bought at once.

Run from anywhere:  python3 tools/catalogue/make_catalogue.py
"""
import os
import random
import sys
import tempfile
from xml.sax.saxutils import escape, quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RES = os.path.join(ROOT, "resources")
sys.path.insert(0, HERE)
import art  # noqa: E402

written = []


def write(rel, data):
    path = os.path.join(RES, rel)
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
    written.append(rel)


# The orders the game rebuilds (shown position i = authored position perm[i]).
REORDERS = {
    ("DressCharacter", 1): [0, 5, 9, 13, 18, 25, 1, 2, 3, 4, 20, 22, 23, 27, 30, 6, 7, 24, 16, 19, 17, 14, 8, 10, 29, 28,
                            26, 15, 11, 12, 21],
    ("DressCharacter", 0): [0, 1, 2, 3, 7, 6, 8, 4, 9, 10, 11, 12, 13, 14, 15, 5, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                            26, 27],
    ("DressCharacter", 3): [0, 30, 28, 34, 40, 44, 48, 1, 2, 3, 32, 37, 27, 4, 5, 31, 35, 29, 6, 8, 33, 36, 7, 9, 10, 38,
                            39, 41, 43, 11, 13, 12, 42, 14, 45, 21, 16, 17, 18, 19, 15, 46, 20, 22, 23, 24, 25, 26, 47],
    ("DressKitchen", 0): [6, 1, 2, 3, 9, 5, 4, 0, 8, 7],
    ("DressKitchen", 1): [7, 1, 2, 3, 4, 5, 6, 0, 8, 9],
    ("DressKitchen", 5): [9, 2, 3, 6, 7, 8, 4, 5, 1, 0],
    ("DressBedRoom", 0): [8, 7, 2, 3, 5, 6, 9, 4, 1, 0],
}

HAIR = ["#6b3f1f", "#2b2320", "#c98f5a", "#f2d15c", "#d9534f", "#e8e8e8"]
BRIGHT = ["#e05a47", "#4f8fc0", "#5aa55a", "#f2a33a", "#c0609a", "#8a6ad0", "#3a9a9a", "#f4d06f"]
SOFT = ["#ffffff", "#f7d7e6", "#fff1c2", "#bfe3f2", "#d6efc8", "#2b2d42", "#f2c0a0", "#e4dcf0"]
EYES = ["#2b2d42", "#6b3f1f", "#2f7d4f", "#2a6fb0", "#7a4bb0", "#b04a6a", "#c28a1e", "#3a9a9a"]


class Item:
    def __init__(self, word, layers=(), combos=None, tiling=(1, 1), price=0):
        self.word = word
        self.layers = list(layers)  # (art, x, y, w, h, order)
        self.combos = combos or []
        self.tiling = tiling
        self.level = 0
        self.price = price
        self.active = False
        self.name_index = -1
        self.label = ""


def pieces(n, kinds, folder, make, layout, combos_for):
    """Wardrobe single pieces: item 0 is none, then kinds in turn with variants."""
    items = [Item("none")]
    items[0].active = True
    for i in range(1, n):
        kind, v = (i - 1) % len(kinds), (i - 1) // len(kinds)
        files = make(kind, v)
        if isinstance(files, str):
            files = (files,)
        layers = []
        for k, text in enumerate(files):
            rel = f"Dress/{folder}/{i}_{k}"
            write(rel + ".svg", text)
            x, y, w, h, order = layout
            layers.append((rel, x, y, w, h, order + k))
        items.append(Item(kinds[kind], layers, combos_for(i, len(files))))
    return items


def combos(palettes, i, layers, count=6):
    out = []
    for c in range(count):
        out.append([palettes[k % len(palettes)][(i + c * (k + 1)) % len(palettes[k % len(palettes)])] for k in range(layers)])
    return out


def wardrobe():
    costumes = [Item("none")]
    costumes[0].active = True
    names = ["bunny", "bear", "dino", "unicorn", "pirate", "astronaut", "knight", "wizard", "bee"]
    for i in range(1, 28):
        kind, v = (i - 1) % 9, (i - 1) // 9
        suit, head = art.costume(kind, v)
        write(f"Dress/Costumes/{i}_0.svg", suit)
        write(f"Dress/Costumes/{i}_1.svg", head)
        costumes.append(Item(names[kind], [(f"Dress/Costumes/{i}_0", 0, 0.31, 2.2, 0.6, 15),
                                           (f"Dress/Costumes/{i}_1", 0, 2.3, 1.8, 1.0, 18)]))
    clothes = pieces(31, ["tshirt", "sweater", "dress", "overalls", "hoodie", "vest", "tank", "scarf", "bowtie", "tuxedo"],
                     "Clothes", art.clothes, (0, 0.31, 2.2, 0.6, 14), lambda i, n: combos([BRIGHT, SOFT], i, n))
    glasses = pieces(17, ["roundglasses", "squareglasses", "heartglasses", "starglasses", "sunglasses", "cateye",
                          "monocle", "goggles"],
                     "Glasses", art.glasses, (0, 1.27, 1.4, 0.6, 17), lambda i, n: combos([BRIGHT, SOFT], i, n))
    hats = pieces(49, ["cap", "tophat", "beanie", "crown", "partyhat", "cowboy", "beret", "sunhat", "bow", "flower",
                       "helmet", "chefhat"],
                  "Hats", art.hat, (0, 2.4, 1.5, 1.0, 19), lambda i, n: combos([BRIGHT, SOFT], i, n))
    beards = pieces(15, ["moustache", "beard", "goatee", "curly", "handlebar", "sideburns", "longbeard"],
                    "Beards", art.beard, (0, 0.68, 1.2, 0.7, 16), lambda i, n: combos([HAIR], i, n))
    pupil, shine, iris = art.iris()
    write("Dress/EyeColor/pupil.svg", pupil)
    write("Dress/EyeColor/shine.svg", shine)
    write("Dress/EyeColor/iris.svg", iris)
    eye = Item("eyes", [], [[c] for c in EYES])
    eye.active = True
    return [("Costumes", 0, costumes), ("Clothes", 1, clothes), ("Glasses", 2, glasses), ("Hats", 5, hats),
            ("Beards", 4, beards), ("EyeColor", 6, [eye])]


def objects(n, folder, words, make, layout, first_active=True):
    items = []
    for i in range(n):
        rel = f"Rooms/{folder}/{i}"
        write(rel + ".svg", make(i))
        x, y, w, h, order = layout
        items.append(Item(words[i % len(words)], [(rel, x, y, w, h, order)]))
    items[0].active = first_active
    return items


def textures(n, folder, words_of, make, tiling):
    items = []
    for i in range(n):
        write(f"Rooms/{folder}/{i}.svg", make(i))
        items.append(Item(words_of(i), [], tiling=tiling))
    items[0].active = True
    return items


def floors(tiling):
    return textures(20, "Floors", lambda i: ["woodfloor", "tilefloor", "carpet", "stonefloor"][i // 5], art.texture_floor, tiling)


def walls(tiling):
    return textures(20, "Wallpapers", lambda i: ["stripes", "dots", "flowers", "plainwall"][i // 5], art.texture_wall, tiling)


def living():
    rugs = objects(20, "Rugs", ["rug"], art.rug, (0, -3.0, 3.6, 0.9, 3))
    return [("GameConsole", 3, objects(5, "Consoles", ["console"], art.game_console, (0, 0, 1.2, 0.8, 4))),
            ("DentistConsole", 4, objects(5, "DentistConsoles", ["toothkit"], art.dentist_console, (0, 0, 1.2, 0.8, 4))),
            ("Rug", 0, rugs), ("Floor", 1, floors((4, 2))), ("Wall", 2, walls((4, 5)))]


def kitchen():
    return [("Fridge", 0, objects(10, "Fridges", ["fridge"], art.fridge, (-2.0, 0.4, 1.2, 3.0, 4))),
            ("Window", 1, objects(10, "Windows", ["window"], art.window, (0.9, 2.35, 1.5, 1.2, 3))),
            ("Floor", 2, floors((4, 2))), ("Wall", 3, walls((4, 5))),
            ("Table", 4, textures(20, "KitchenTables", lambda i: ["woodtable", "tablecloth"][i // 10], art.texture_table, (3, 1))),
            ("KElements", 5, objects(10, "KitchenElements", ["cupboard", "stove", "shelf"], art.kitchen_element,
                                     (1.2, 1.2, 2.4, 1.0, 3)))]


def bathroom():
    return [("Toilets", 0, objects(10, "Toilets", ["toilet"], art.toilet, (0, 0, 1.2, 1.5, 3))),
            ("Towels", 1, objects(10, "Towels", ["towel"], art.towel, (0, 0, 0.9, 1.3, 17))),
            ("Rugs", 2, objects(4, "BathRugs", ["bathmat"], lambda i: art.rug(i, 240, 70), (0.2, -3.15, 2.4, 0.7, 3))),
            ("Floor", 3, textures(20, "Ceramics", lambda i: ["ceramic", "mosaic"][i // 10], art.texture_ceramic, (4, 2))),
            ("Wall", 4, walls((4, 5)))]


def bedroom():
    return [("Bed", 0, objects(10, "Beds", ["bed"], art.bed, (0, 0, 4.2, 1.8, 3))),
            ("Lamp", 1, objects(10, "Lamps", ["lamp"], art.lamp, (0, 0, 0.8, 0.96, 7))),
            ("Decoration", 2, objects(10, "Decorations", ["picture", "plant", "clock"], art.decoration,
                                      (-1.3, 2.3, 1.4, 1.2, 3))),
            ("Floor", 3, floors((4, 2))), ("Wall", 4, walls((4, 5))),
            ("SheetsAndPillow", 5, textures(20, "Sheets", lambda i: ["sheets", "stripedsheets", "starsheets"][
                0 if i < 7 else (1 if i < 14 else 2)], art.texture_sheets, (3, 1)))]


def grey_palettes():
    # warm rug colours; each rug of the living room has its own, the bathroom one shared
    pool = ["#e05a47", "#f2a33a", "#f4d06f", "#5aa55a", "#3a9a9a", "#4f8fc0", "#8a6ad0", "#c0609a", "#d46a9a",
            "#a0522d", "#f2c0a0", "#9fd0de"]
    living_pals = []
    rnd = random.Random(11)
    for i in range(20):
        n = 4 + (i % 7)
        living_pals.append(rnd.sample(pool, n))
    return living_pals, pool[:8]


def main():
    cats = {"DressCharacter": wardrobe(), "DressLiving": living(), "DressKitchen": kitchen(),
            "DressBathRoom": bathroom(), "DressBedRoom": bedroom()}
    write("Dress/room.svg", art.dressing_room())
    for name, text in art.ui_art().items():
        write(f"Dress/ui/{name}.svg", text)

    # Unlock levels: every item but the default choices, spread over the catalogues.
    rnd = random.Random(2026)
    pool = []
    for cname, categories in cats.items():
        for c, (_, _, items) in enumerate(categories):
            for i, it in enumerate(items):
                if not it.active:
                    pool.append((cname, c, i, it))
    rnd.shuffle(pool)
    slots = []
    for level in range(2, 62):
        slots += [level] * (3 if level % 2 == 0 else 2)
    for level in range(62, 67):
        slots += [level] * 2
    for k, (cname, c, i, it) in enumerate(pool):
        if k < len(slots):
            it.level = slots[k]
            # every fourth levelled item also sells early, for coins
            it.price = 0 if k % 4 else 40 + 10 * (it.level // 2)
        else:
            it.level = 0
            it.price = 50 + 10 * rnd.randrange(0, 60)
            if cname == "DressCharacter" and c == 0:
                it.price += 400

    # Names: one entry per item; a word's repeats are numbered.
    words, languages = read_words()
    entries = []
    for cname, categories in cats.items():
        for _, _, items in categories:
            seen = {}
            for it in items:
                seen[it.word] = seen.get(it.word, 0) + 1
                it.name_index = len(entries)
                entries.append((it.word, seen[it.word]))
                it.label = words[it.word][0] + ("" if seen[it.word] == 1 else f" {seen[it.word]}")
    for li, lang in enumerate(languages):
        lines = ["<ImenaItema>"]
        for word, n in entries:
            text = words[word][li] + ("" if n == 1 else f" {n}")
            lines.append(f'  <item size="1">{escape(text)}</item>')
        lines.append("</ImenaItema>")
        write(f"Lokalizacija/ImenaItema/{lang}.xml", "\n".join(lines) + "\n")

    living_pals, bath_pal = grey_palettes()
    for cname, categories in cats.items():
        out = [f'<?xml version="1.0" encoding="utf-8"?>',
               "<!-- Written by tools/catalogue/make_catalogue.py; edit the script, not this file. -->",
               f'<catalogue name="{cname}">']
        if cname == "DressLiving":
            for k, pal in enumerate(living_pals):
                out.append(f'  <palette name="rug{k}">{" ".join(pal)}</palette>')
        if cname == "DressBathRoom":
            out.append(f'  <palette name="bath">{" ".join(bath_pal)}</palette>')
        for c, (cat_name, ctype, items) in enumerate(categories):
            perm = REORDERS.get((cname, c))
            authored = items
            if perm:
                authored = [None] * len(items)
                for shown, old in enumerate(perm):
                    authored[old] = items[shown]
            out.append(f'  <category name="{cat_name}" type="{ctype}">')
            for it in authored:
                attrs = (f'label={quoteattr(it.label)} nameIndex="{it.name_index}" level="{it.level}" price="{it.price}"'
                         + (' active="1"' if it.active else "")
                         + (f' tilingX="{it.tiling[0]}" tilingY="{it.tiling[1]}"' if it.tiling != (1, 1) else ""))
                out.append(f"    <item {attrs}>")
                for (rel, x, y, w, h, order) in it.layers:
                    out.append(f'      <layer art="{rel}" x="{x}" y="{y}" w="{w}" h="{h}" order="{order}"/>')
                for combo in it.combos:
                    out.append(f'      <combination>{" ".join(combo)}</combination>')
                out.append("    </item>")
            out.append("  </category>")
        out.append("</catalogue>")
        write(f"Catalogues/{cname}.xml", "\n".join(out) + "\n")
    print(f"{len(written)} files written; {len(entries)} item names x {len(languages)} languages; "
          f"{len(slots)} levelled items")


def read_words():
    path = os.path.join(ROOT, "tools", "texts", "items", "words.txt")
    words, languages = {}, None
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split("|")
            if parts[0] == "@languages":
                languages = parts[1:]
                continue
            if languages is None or len(parts) != len(languages) + 1 or not all(p.strip() for p in parts):
                sys.exit(f"{path}:{n}: expected a key and {len(languages or [])} words")
            words[parts[0]] = [p.strip() for p in parts[1:]]
    return words, languages


if __name__ == "__main__":
    main()
