#!/usr/bin/env python3
"""Draws the art of the level-up screens and the level map into resources/.

Run from the repository root: python3 tools/make_level_art.py
Flat fills, soft dark outlines, the warm palette of the HUD and panels.
"""
import math
import os

INK = "#4a2e2a"
ROOT = os.path.join(os.path.dirname(__file__), "..", "resources")


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'{body}</svg>\n')


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def s(fill, width=4):
    return f'fill="{fill}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


# ---- category symbols, drawn in a 96 box around (48, 48) ----
def floor(c1, c2):
    return (f'<rect x="22" y="30" width="52" height="38" rx="6" {s(c1)}/>'
            f'<path d="M22 43 H74 M22 56 H74 M40 30 V43 M58 43 V56 M36 56 V68" fill="none" stroke="{c2}" stroke-width="4"/>')


def wall(c1, c2):
    return (f'<rect x="24" y="22" width="48" height="52" rx="6" {s(c1)}/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{c2}"/>' for x in (36, 60) for y in (34, 50, 64))
            + f'<circle cx="48" cy="42" r="4" fill="{c2}"/><circle cx="48" cy="58" r="4" fill="{c2}"/>')


def rug(c1, c2):
    return (f'<rect x="20" y="34" width="56" height="30" rx="10" {s(c1)}/>'
            f'<path d="M30 44 H66 M30 54 H66" fill="none" stroke="{c2}" stroke-width="4"/>'
            f'<path d="M20 40 H14 M20 49 H14 M20 58 H14 M76 40 H82 M76 49 H82 M76 58 H82" stroke="{INK}" stroke-width="3"/>')


SYMBOLS = [
    # wardrobe: costumes, clothes, glasses, hats, beards, eye colour
    f'<path d="M26 30 Q48 18 70 30 L66 66 Q48 76 30 66 Z" {s("#c0609a")}/><circle cx="39" cy="44" r="5" fill="{INK}"/><circle cx="57" cy="44" r="5" fill="{INK}"/><path d="M38 58 Q48 64 58 58" fill="none" stroke="{INK}" stroke-width="4"/>',
    f'<path d="M34 24 L24 32 L18 46 L28 50 L32 44 V74 H64 V44 L68 50 L78 46 L72 32 L62 24 Q48 34 34 24 Z" {s("#4f8fc0")}/>',
    f'<circle cx="33" cy="50" r="12" {s("#bfe3f5")}/><circle cx="63" cy="50" r="12" {s("#bfe3f5")}/><path d="M45 48 Q48 44 51 48 M21 46 L14 40 M75 46 L82 40" fill="none" stroke="{INK}" stroke-width="4"/>',
    f'<rect x="34" y="22" width="28" height="34" rx="4" {s("#5b4a8a")}/><rect x="20" y="54" width="56" height="10" rx="5" {s("#5b4a8a")}/><rect x="34" y="46" width="28" height="7" fill="#e05a47"/>',
    f'<path d="M24 38 Q26 72 48 76 Q70 72 72 38 Q60 50 48 46 Q36 50 24 38 Z" {s("#a8663a")}/><path d="M38 56 Q48 52 58 56" fill="none" stroke="{INK}" stroke-width="4"/>',
    f'<ellipse cx="48" cy="48" rx="28" ry="20" {s("#ffffff")}/><circle cx="48" cy="48" r="12" {s("#3a9a9a")}/><circle cx="48" cy="48" r="5" fill="{INK}"/><circle cx="52" cy="44" r="2.5" fill="#ffffff"/>',
    # living room: game console, dentist console, rug, floor, wall
    f'<path d="M22 42 Q22 32 34 32 H62 Q74 32 74 42 L78 60 Q80 70 70 68 L62 60 H34 L26 68 Q16 70 18 60 Z" {s("#8a6ad0")}/><path d="M32 46 H42 M37 41 V51" stroke="{INK}" stroke-width="4"/><circle cx="58" cy="44" r="3.5" fill="#f4d06f"/><circle cx="64" cy="50" r="3.5" fill="#e05a47"/>',
    f'<path d="M30 28 Q48 20 66 28 Q74 40 66 56 L62 74 Q56 78 54 70 L50 58 Q48 54 46 58 L42 70 Q40 78 34 74 L30 56 Q22 40 30 28 Z" {s("#ffffff")}/><path d="M38 34 Q44 30 50 33" fill="none" stroke="#bfe3f5" stroke-width="4"/>',
    rug("#e05a47", "#f4d06f"),
    floor("#d9a066", "#a8663a"),
    wall("#f6b27a", "#fff0c8"),
    # kitchen: fridge, window, floor, wall, table, kitchen things
    f'<rect x="30" y="18" width="36" height="60" rx="6" {s("#e8f4f8")}/><path d="M30 42 H66 M36 30 V36 M36 50 V60" stroke="{INK}" stroke-width="4"/>',
    f'<rect x="24" y="24" width="48" height="48" rx="4" {s("#bfe3f5")}/><path d="M48 24 V72 M24 48 H72" stroke="{INK}" stroke-width="4"/><path d="M20 24 Q30 40 24 56 M76 24 Q66 40 72 56" fill="#f4a3a3" stroke="{INK}" stroke-width="3"/>',
    f'<rect x="22" y="28" width="52" height="40" rx="6" {s("#ffffff")}/><path d="M22 41 H74 M22 54 H74 M35 28 V68 M48 28 V68 M61 28 V68" stroke="#5aa55a" stroke-width="3"/>',
    wall("#f4d06f", "#ffffff"),
    f'<rect x="18" y="36" width="60" height="10" rx="4" {s("#c98a4a")}/><path d="M26 46 V72 M70 46 V72" stroke="{INK}" stroke-width="6"/><path d="M26 46 V72 M70 46 V72" stroke="#c98a4a" stroke-width="2"/><circle cx="48" cy="30" r="6" {s("#e05a47")}/>',
    f'<path d="M24 40 H72 L68 68 Q66 74 60 74 H36 Q30 74 28 68 Z" {s("#e05a47")}/><path d="M18 44 H24 M72 44 H78" stroke="{INK}" stroke-width="5"/><rect x="40" y="30" width="16" height="8" rx="3" {s("#e05a47")}/>',
    # bathroom: toilet, towel, rug, floor, wall
    f'<rect x="26" y="18" width="24" height="30" rx="4" {s("#ffffff")}/><path d="M24 48 H72 Q72 66 56 68 L58 78 H38 L40 68 Q24 66 24 48 Z" {s("#ffffff")}/><path d="M32 52 H64" stroke="#bfe3f5" stroke-width="4"/>',
    f'<path d="M22 26 H74" stroke="{INK}" stroke-width="5"/><path d="M30 26 H66 V70 Q48 76 30 70 Z" {s("#3a9a9a")}/><path d="M30 58 H66" stroke="#ffffff" stroke-width="4"/>',
    rug("#8cc8e8", "#ffffff"),
    f'<rect x="22" y="28" width="52" height="40" rx="6" {s("#bfe3f5")}/><path d="M22 41 H74 M22 54 H74 M35 28 V68 M48 28 V68 M61 28 V68" stroke="#ffffff" stroke-width="3"/>',
    wall("#8cc8e8", "#ffffff"),
    # bedroom: bed, lamp, decoration, floor, wall, sheets and pillow
    f'<rect x="18" y="30" width="12" height="40" rx="4" {s("#a8663a")}/><rect x="28" y="44" width="50" height="18" rx="6" {s("#c9b3e8")}/><rect x="30" y="38" width="16" height="10" rx="5" {s("#ffffff")}/><path d="M76 56 V70" stroke="{INK}" stroke-width="5"/>',
    f'<path d="M34 24 H62 L70 48 H26 Z" {s("#f4d06f")}/><path d="M48 48 V70" stroke="{INK}" stroke-width="5"/><rect x="36" y="68" width="24" height="7" rx="3" {s("#a8663a")}/>',
    f'<rect x="24" y="24" width="48" height="48" rx="4" {s("#f6b27a")}/><rect x="32" y="32" width="32" height="32" fill="#bfe3f5"/><path d="M32 62 L44 48 L52 56 L58 50 L64 58 V64 H32 Z" fill="#5aa55a"/><circle cx="56" cy="40" r="4" fill="#ffd23f"/>',
    floor("#b98bd0", "#8a6ad0"),
    wall("#c9b3e8", "#ffffff"),
    f'<rect x="18" y="44" width="60" height="26" rx="8" {s("#e8a0c0")}/><path d="M26 54 H70 M26 62 H70" stroke="#ffffff" stroke-width="3"/><rect x="24" y="30" width="28" height="16" rx="8" {s("#ffffff")}/>',
]
assert len(SYMBOLS) == 28
GROUP_COLOURS = ["#fde2c4"] * 6 + ["#d8efd6"] * 5 + ["#fdf0c0"] * 6 + ["#d6ecf8"] * 5 + ["#eadff7"] * 6


def item_icon(i):
    return svg(96, 96, f'<circle cx="48" cy="48" r="44" {s(GROUP_COLOURS[i], 5)}/>{SYMBOLS[i]}')


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(turn + k * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def burst():
    rays = "".join(
        f'<path d="M150 150 L{150 + 150 * math.cos(math.radians(a - 7)):.1f} {150 + 150 * math.sin(math.radians(a - 7)):.1f} '
        f'L{150 + 150 * math.cos(math.radians(a + 7)):.1f} {150 + 150 * math.sin(math.radians(a + 7)):.1f} Z" fill="#ffe7a8"/>'
        for a in range(0, 360, 30))
    return svg(300, 300, rays + '<circle cx="150" cy="150" r="80" fill="#fff3cf"/>')


def big_star():
    return svg(160, 160, f'<polygon points="{star_points(80, 84, 74, 34)}" {s("#ffd23f", 6)}/>'
                         f'<polygon points="{star_points(80, 84, 52, 24)}" fill="#ffe27a"/>')


def card():
    return svg(200, 220, f'<rect x="6" y="6" width="188" height="208" rx="26" {s("#fffaf0", 6)}/>'
                         f'<rect x="18" y="18" width="164" height="120" rx="18" fill="#fbe3bd"/>')


def ribbon():
    return svg(420, 110, f'<path d="M10 30 H60 V90 H10 L30 60 Z M410 30 H360 V90 H410 L390 60 Z" {s("#e05a47", 5)}/>'
                         f'<rect x="44" y="12" width="332" height="72" rx="16" {s("#f08a4b", 5)}/>'
                         '<path d="M60 68 Q210 82 360 68" fill="none" stroke="#c9652e" stroke-width="5" opacity="0.6"/>')


def level_up_art():
    for i in range(28):
        write(f"LevelUp/item_{i}.svg", item_icon(i))
    write("LevelUp/burst.svg", burst())
    write("LevelUp/star.svg", big_star())
    write("LevelUp/item_card.svg", card())
    write("LevelUp/ribbon.svg", ribbon())


# ---- the level map ----
def map_button(fill, ring, extra=""):
    return svg(96, 96, f'<circle cx="48" cy="52" r="38" fill="{INK}" opacity="0.18"/>'
                       f'<circle cx="48" cy="46" r="38" {s(fill, 5)}/><circle cx="48" cy="46" r="28" fill="none" '
                       f'stroke="{ring}" stroke-width="5"/>{extra}')


def meadow():
    body = '<rect x="0" y="0" width="500" height="720" rx="36" fill="#cfe8b0" stroke="#4a2e2a" stroke-width="6"/>'
    for (x, y, r) in [(70, 90, 40), (420, 200, 55), (90, 380, 50), (400, 520, 45), (120, 640, 38), (260, 300, 30)]:
        body += f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.55:.0f}" fill="#bcdc98"/>'
    return svg(500, 720, body)


def figure():
    return svg(120, 120,
               f'<path d="M30 40 L24 10 L50 30 Z M90 40 L96 10 L70 30 Z" {s("#f39a4a", 4)}/>'
               f'<ellipse cx="60" cy="68" rx="44" ry="40" {s("#f39a4a", 5)}/>'
               '<ellipse cx="60" cy="84" rx="24" ry="16" fill="#ffd8a8"/>'
               f'<circle cx="46" cy="60" r="8" fill="#ffffff" stroke="{INK}" stroke-width="3"/><circle cx="47" cy="61" r="4" fill="{INK}"/>'
               f'<circle cx="74" cy="60" r="8" fill="#ffffff" stroke="{INK}" stroke-width="3"/><circle cx="75" cy="61" r="4" fill="{INK}"/>'
               f'<path d="M52 76 Q60 82 68 76" fill="none" stroke="{INK}" stroke-width="3"/>'
               '<ellipse cx="36" cy="74" rx="6" ry="4" fill="#f4a3a3"/><ellipse cx="84" cy="74" rx="6" ry="4" fill="#f4a3a3"/>')


def round_icon(fill, symbol):
    return svg(96, 96, f'<circle cx="48" cy="48" r="42" {s(fill, 5)}/>{symbol}')


def level_map_art():
    write("LevelMap/meadow.svg", meadow())
    write("LevelMap/button_passed.svg", map_button("#8cd17d", "#5aa55a"))
    write("LevelMap/button_current.svg", map_button("#ffb347", "#f08a4b",
                                                    f'<circle cx="48" cy="46" r="44" fill="none" stroke="#ffe27a" stroke-width="4"/>'))
    write("LevelMap/button_locked.svg", map_button("#d8d2cc", "#b8b0a8",
                                                   f'<rect x="60" y="58" width="24" height="20" rx="4" {s("#f4d06f", 3)}/>'
                                                   f'<path d="M65 58 V52 Q72 44 79 52 V58" fill="none" stroke="{INK}" stroke-width="3"/>'))
    write("LevelMap/button_ground.svg", svg(96, 96, '<circle cx="48" cy="48" r="40" fill="#fff3cf" stroke="#c9a36a" '
                                                  'stroke-width="5" stroke-dasharray="10 8"/>'))
    write("LevelMap/path_dot.svg", svg(32, 32, '<circle cx="16" cy="16" r="11" fill="#f3e1b8" stroke="#c9a36a" stroke-width="3"/>'))
    write("LevelMap/figure.svg", figure())
    write("LevelMap/tree.svg", svg(100, 130, f'<rect x="42" y="80" width="16" height="40" rx="4" {s("#a8663a")}/>'
                                              f'<circle cx="50" cy="56" r="40" {s("#5aa55a", 5)}/>'
                                              '<circle cx="36" cy="46" r="8" fill="#7cc46a"/>'))
    write("LevelMap/flower.svg", svg(64, 64, ''.join(
        f'<circle cx="{32 + 12 * math.cos(math.radians(a)):.1f}" cy="{30 + 12 * math.sin(math.radians(a)):.1f}" r="9" fill="#f4a3a3" stroke="{INK}" stroke-width="2.5"/>'
        for a in range(0, 360, 72)) + f'<circle cx="32" cy="30" r="7" {s("#ffd23f", 2.5)}/>'))
    write("LevelMap/lower_panel.svg", svg(500, 240, f'<rect x="6" y="6" width="488" height="240" rx="34" {s("#fffaf0", 6)}/>'))
    write("LevelMap/name_plate.svg", svg(520, 80, f'<rect x="4" y="4" width="512" height="72" rx="30" {s("#f6b27a", 5)}/>'
                                                   f'<rect x="24" y="16" width="250" height="48" rx="20" {s("#fffaf0", 4)}/>'))
    write("LevelMap/icon_edit.svg", round_icon("#4f8fc0", f'<path d="M30 66 L34 52 L60 26 L70 36 L44 62 Z" {s("#f4d06f", 4)}/>'
                                                          f'<path d="M56 30 L66 40" stroke="{INK}" stroke-width="4"/>'))
    write("LevelMap/icon_trophy.svg", round_icon("#8a6ad0", f'<path d="M32 24 H64 V40 Q64 58 48 60 Q32 58 32 40 Z" {s("#ffd23f", 4)}/>'
                                                            f'<path d="M32 30 H22 Q22 46 34 48 M64 30 H74 Q74 46 62 48" fill="none" stroke="{INK}" stroke-width="4"/>'
                                                            f'<rect x="40" y="60" width="16" height="8" fill="{INK}"/><rect x="32" y="68" width="32" height="8" rx="3" {s("#ffd23f", 3)}/>'))
    write("LevelMap/icon_map.svg", round_icon("#5aa55a", f'<path d="M22 30 L38 24 L58 30 L74 24 V66 L58 72 L38 66 L22 72 Z" {s("#fff0c8", 4)}/>'
                                                         f'<path d="M38 24 V66 M58 30 V72" stroke="{INK}" stroke-width="3"/>'))
    write("LevelMap/icon_info.svg", round_icon("#f08a4b", f'<circle cx="48" cy="30" r="6" fill="#fffaf0"/>'
                                                          f'<rect x="42" y="42" width="12" height="30" rx="5" fill="#fffaf0"/>'))


def main():
    level_up_art()
    level_map_art()


if __name__ == "__main__":
    main()
