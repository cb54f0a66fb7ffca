#!/usr/bin/env python3
"""Draws the game's flat SVG art for the start screens, loaders, rooms, furniture,
the pet's dirt and flies, the HUD bars and the shared panel, dialog and button
pieces: soft dark outlines, flat fills, one warm palette.

    python3 tools/draw_art.py            # writes into resources/

Every drawing is sized in proportion to the sprite that shows it (the game
stretches art to the sprite's size), so the numbers below follow the scenes.
"""
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

INK = "#5b3a29"       # the soft dark outline
CREAM = "#fff4e0"
PAPER = "#fffaf0"
PEACH = "#f8cf9f"
ORANGE = "#f08a4b"
CORAL = "#e8735a"
MUSTARD = "#f2c14e"
WOOD = "#c38b5f"
WOOD_DARK = "#9a6a45"
GREEN = "#86c06c"
GREEN_DARK = "#5f9a4f"
TEAL = "#7cc2b6"
BLUE = "#8ab6e0"
PURPLE = "#a98fd6"
ROSE = "#f2a0a8"
WHITE = "#ffffff"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body.strip() + "\n</svg>\n")


def rect(x, y, w, h, fill, rx=0, sw=4, stroke=INK, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if sw else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{s} stroke-linejoin="round"{extra}/>\n'


def circle(cx, cy, r, fill, sw=4, stroke=INK, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if sw else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{s}{extra}/>\n'


def ellipse(cx, cy, rx, ry, fill, sw=4, stroke=INK, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if sw else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{s}{extra}/>\n'


def path(d, fill, sw=4, stroke=INK, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"' if sw else ""
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>\n'


def line(x1, y1, x2, y2, sw=4, stroke=INK, extra=""):
    return (f'<path d="M{x1} {y1} L{x2} {y2}" fill="none" stroke="{stroke}" stroke-width="{sw}" '
            f'stroke-linecap="round"{extra}/>\n')


def write(name, text):
    path_ = os.path.join(ROOT, name + ".svg")
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w", encoding="utf-8") as f:
        f.write(text)


# --------------------------------------------------------------------------- logos

# The game's name as each language writes it. Latin-script languages keep the
# Latin name; every drawing still has its own colours.
LOGO_NAMES = {
    "Engleski": "Vellop", "Francuski": "Vellop", "Spanski": "Vellop", "Nemacki": "Vellop",
    "Portugalski": "Vellop", "Ruski": "Веллоп", "Holandski": "Vellop", "Italijanski": "Vellop",
    "Arapski": "فيلوب", "Danski": "Vellop", "Poljski": "Vellop", "Tajlandski": "เวลลอป",
    "Indonezanski": "Vellop", "Malezijski": "Vellop", "Vijetnamski": "Vellop", "Turski": "Vellop",
    "Hrvatski": "Vellop", "Japanski": "ヴェロップ", "Kineski": "维洛普", "Koreanski": "벨롭",
    "Madjarski": "Vellop", "Norveski": "Vellop", "Svedski": "Vellop", "Ceski": "Vellop",
}
LOGO_COLOURS = [ORANGE, CORAL, MUSTARD, GREEN, TEAL, BLUE, PURPLE, ROSE]
FONTS = "Noto Sans, Noto Sans Arabic, Noto Sans Thai, Noto Sans CJK JP, Noto Sans CJK KR, Noto Sans CJK SC, sans-serif"


def logo(language, index):
    word = LOGO_NAMES[language]
    accent = LOGO_COLOURS[index % len(LOGO_COLOURS)]
    second = LOGO_COLOURS[(index + 3) % len(LOGO_COLOURS)]
    # Wide (CJK) characters take a full em, the others about 0.6: the word keeps
    # clear of the paw prints at either end.
    ems = sum(1.0 if ord(ch) >= 0x3000 else 0.6 for ch in word)
    size = int(min(72, 230 / ems))
    # The pet's ears peek over the badge; a paw print on either side.
    b = ""
    b += path("M96 52 L112 12 L140 44 Z", PEACH, 5)
    b += path("M220 44 L248 12 L264 52 Z", PEACH, 5)
    b += path("M108 44 L114 26 L128 42 Z", ROSE, 0)
    b += path("M232 42 L246 26 L252 44 Z", ROSE, 0)
    b += rect(10, 40, 340, 124, CREAM, 62, 6)
    b += rect(24, 52, 312, 100, accent, 50, 0, extra=' opacity="0.22"')
    for cx in (46, 314):
        b += circle(cx, 112, 10, second, 3)
        for dx, dy in ((-11, -12), (0, -17), (11, -12)):
            b += circle(cx + dx, 112 + dy, 4.5, second, 2)
    b += (f'<text x="180" y="104" text-anchor="middle" dominant-baseline="middle" font-family="{FONTS}" '
          f'font-size="{size}" font-weight="bold" fill="{accent}" stroke="{INK}" stroke-width="7" '
          f'stroke-linejoin="round" paint-order="stroke">{word}</text>\n')
    return svg(360, 180, b)


# ----------------------------------------------------------------- screens and ui

def start_backdrop():
    b = rect(0, 0, 540, 960, "#fde3a0", 0, 0)
    b += circle(270, 300, 210, "#fdd27f", 0)
    b += circle(270, 300, 140, "#fcc465", 0)
    for cx, cy, s in ((90, 130, 1.0), (440, 90, 0.8), (430, 560, 0.7)):
        b += cloud(cx, cy, s)
    b += path("M0 760 Q140 660 280 740 Q420 820 540 720 L540 960 L0 960 Z", "#f4b26a", 5)
    b += path("M0 850 Q160 780 320 840 Q440 880 540 830 L540 960 L0 960 Z", "#e8925a", 5)
    for x, y in ((70, 900), (200, 880), (360, 915), (470, 890)):
        b += circle(x, y, 7, "#f4b26a", 0)
    return svg(540, 960, b)


def cloud(cx, cy, s):
    d = (f"M{cx - 60 * s} {cy + 18 * s} Q{cx - 70 * s} {cy - 14 * s} {cx - 36 * s} {cy - 12 * s} "
         f"Q{cx - 24 * s} {cy - 44 * s} {cx + 8 * s} {cy - 30 * s} Q{cx + 40 * s} {cy - 50 * s} {cx + 52 * s} {cy - 10 * s} "
         f"Q{cx + 78 * s} {cy - 4 * s} {cx + 64 * s} {cy + 18 * s} Z")
    return path(d, PAPER, 4)


def loader_backdrop():
    b = rect(0, 0, 540, 960, "#fbd38a", 0, 0)
    for i, (x, y) in enumerate(((80, 120), (420, 200), (140, 760), (460, 820), (300, 90), (60, 520), (480, 560))):
        c = "#f6c070"
        b += circle(x, y, 16, c, 0)
        for dx, dy in ((-16, -18), (0, -26), (16, -18)):
            b += circle(x + dx, y + dy, 7, c, 0)
    # The pet peeks up from the bottom while the house loads.
    b += path("M170 960 Q170 760 270 760 Q370 760 370 960 Z", ORANGE, 6, extra='')
    b += path("M190 800 L200 720 L246 770 Z", ORANGE, 6)
    b += path("M294 770 L340 720 L350 800 Z", ORANGE, 6)
    b += ellipse(236, 840, 14, 18, WHITE, 3)
    b += ellipse(304, 840, 14, 18, WHITE, 3)
    b += circle(238, 846, 8, "#2b2d42", 0)
    b += circle(306, 846, 8, "#2b2d42", 0)
    b += path("M252 880 Q270 896 288 880", "none", 4)
    return svg(540, 960, b)


def loader_frame():
    return svg(400, 40, rect(3, 3, 394, 34, CREAM, 17, 4))


def loader_fill():
    b = rect(0, 0, 100, 40, ORANGE, 0, 0)
    b += rect(0, 6, 100, 8, "#f7b07f", 0, 0)
    return svg(100, 40, b)


def panel_backdrop():
    b = rect(0, 0, 540, 960, "#fbe3bd", 0, 0)
    b += rect(14, 14, 512, 932, PAPER, 34, 6)
    b += path("M14 48 Q14 14 48 14 L492 14 Q526 14 526 48 L526 140 L14 140 Z", "#f6b27a", 6)
    for x in range(40, 520, 40):
        b += circle(x, 930, 4, "#f3d6a9", 0)
    return svg(540, 960, b)


def panel_frame():
    b = rect(5, 5, 430, 310, PAPER, 36, 6)
    b += path("M5 41 Q5 5 41 5 L399 5 Q435 5 435 41 L435 92 L5 92 Z", "#f6b27a", 6)
    return svg(440, 320, b)


def button(fill, shade):
    b = rect(4, 4, 192, 72, fill, 30, 5)
    b += path("M20 56 Q100 70 180 56", "none", 5, stroke=shade, extra=' opacity="0.6"')
    return svg(200, 80, b)


def button_close():
    b = circle(30, 30, 26, CORAL, 4)
    b += line(20, 20, 40, 40, 6, WHITE)
    b += line(40, 20, 20, 40, 6, WHITE)
    return svg(60, 60, b)


# -------------------------------------------------------------------------- HUD

def hud():
    write("Hud/bar_track", svg(22, 120, rect(3, 3, 16, 114, CREAM, 8, 3)))
    write("Hud/bar_fill", svg(14, 100, rect(0, 0, 14, 100, WHITE, 0, 0)))
    write("Hud/bar_cap", svg(18, 24, ellipse(9, 12, 7, 10, WHITE, 0)))
    write("Hud/level_track", svg(176, 30, rect(2, 2, 172, 26, CREAM, 13, 3)))
    write("Hud/level_fill", svg(168, 22, rect(0, 0, 168, 22, "#7cc46c", 0, 0) + rect(0, 3, 168, 5, "#a8dc96", 0, 0)))
    write("Hud/level_empty", svg(168, 22, rect(0, 0, 168, 22, "#f1e2c6", 0, 0)))
    write("Hud/coins_frame", svg(180, 44, rect(3, 3, 174, 38, "#ffe39a", 19, 3)))
    # Under a room button's percentage: light, so its dark digits read on any wall.
    write("Hud/percent_plate", svg(64, 30, rect(2, 2, 60, 26, "#fff4e0", 13, 3)))
    # The ring that swells over a room button when its bar rises (tinted by the button).
    write("Hud/wave", svg(96, 96, circle(48, 48, 38, "none", 11, INK, ' stroke-opacity="0.35"')
                          + circle(48, 48, 38, "none", 7, WHITE)))


# ------------------------------------------------------------------- room walls

def floorboards(top, colour, line_colour, h=960):
    b = rect(0, top, 540, h - top, colour, 0, 0)
    y = top + 40
    while y < h:
        b += line(0, y, 540, y, 3, line_colour)
        y += 60
    return b


def skirting(y):
    return rect(-6, y - 12, 552, 20, PAPER, 0, 4)


def window(x, y, w, h, sky="#bfe3f2"):
    b = rect(x, y, w, h, sky, 12, 6)
    b += line(x + w / 2, y + 6, x + w / 2, y + h - 6, 5)
    b += line(x + 6, y + h / 2, x + w - 6, y + h / 2, 5)
    b += cloudlet(x + w * 0.3, y + h * 0.28)
    return b


def cloudlet(cx, cy):
    return ellipse(cx, cy, 16, 7, WHITE, 0)


def curtains(x, y, w, h, colour):
    b = path(f"M{x - 22} {y - 10} L{x + 20} {y - 10} Q{x + 8} {y + h / 2} {x + 22} {y + h + 14} L{x - 22} {y + h + 14} Z",
             colour, 4)
    b += path(f"M{x + w + 22} {y - 10} L{x + w - 20} {y - 10} Q{x + w - 8} {y + h / 2} {x + w - 22} {y + h + 14} "
              f"L{x + w + 22} {y + h + 14} Z", colour, 4)
    b += rect(x - 34, y - 20, w + 68, 12, WOOD_DARK, 6, 4)
    return b


def living_room():
    b = rect(0, 0, 540, 600, "#f6d9a8", 0, 0)
    for x in range(0, 540, 54):
        b += rect(x + 20, 0, 14, 600, "#f1cd96", 0, 0)
    b += window(70, 150, 150, 130) + curtains(70, 150, 150, 130, CORAL)
    b += window(320, 150, 150, 130) + curtains(320, 150, 150, 130, CORAL)
    b += rect(226, 330, 88, 70, "#9fd3c7", 6, 5)
    b += path("M236 392 L262 356 L280 376 L292 362 L306 392 Z", GREEN, 3)
    b += circle(290, 348, 7, MUSTARD, 0)
    b += floorboards(600, "#c99466", "#b07d52")
    b += skirting(600)
    return svg(540, 960, b)


def kitchen():
    b = rect(0, 0, 540, 560, "#dcefc6", 0, 0)
    for y in range(250, 450, 40):
        for x in range(0 if (y // 40) % 2 else -20, 540, 40):
            b += rect(x + 2, y + 2, 36, 36, "#f3f8ea", 4, 0)
    b += rect(0, 248, 540, 4, "#c4dcae", 0, 0)
    b += rect(0, 448, 540, 4, "#c4dcae", 0, 0)
    b += window(300, 70, 170, 140, "#c6e6f5")
    b += rect(290, 206, 190, 16, PAPER, 6, 4)
    b += rect(60, 80, 150, 110, "#fbe3bd", 10, 5)
    b += line(135, 86, 135, 184, 4)
    b += circle(125, 135, 5, INK, 0) + circle(145, 135, 5, INK, 0)
    # Tiles on the floor.
    b += rect(0, 560, 540, 400, "#efe3cf", 0, 0)
    for y in range(560, 960, 60):
        b += line(0, y, 540, y, 3, "#d8c8ad")
    for x in range(0, 540, 60):
        b += line(x, 560, x, 960, 3, "#d8c8ad")
    b += skirting(560)
    return svg(540, 960, b)


def bathroom():
    b = rect(0, 0, 540, 640, "#cfe6f5", 0, 0)
    for y in range(0, 640, 45):
        for x in range(0, 540, 45):
            b += rect(x + 2, y + 2, 41, 41, "#e3f1fa", 5, 0)
    b += rect(0, 250, 540, 14, "#9fc8e6", 0, 0)
    b += rect(196, 130, 140, 170, "#e8f6ff", 60, 6)
    b += path("M220 170 Q240 150 260 168", "none", 4, stroke=WHITE)
    b += rect(0, 640, 540, 320, "#f4f7f9", 0, 0)
    for y in range(640, 960, 54):
        for x in range(0 if (y // 54) % 2 else 27, 540, 54):
            b += rect(x + 3, y + 3, 48, 48, "#dde8ef", 4, 0)
    b += skirting(640)
    return svg(540, 960, b)


def bedroom():
    b = rect(0, 0, 540, 590, "#dcd0f2", 0, 0)
    for y in range(30, 590, 70):
        for x in range(30 if (y // 70) % 2 else 65, 540, 70):
            b += path(f"M{x} {y - 8} L{x + 3} {y - 2} L{x + 9} {y} L{x + 3} {y + 2} L{x} {y + 8} L{x - 3} {y + 2} "
                      f"L{x - 9} {y} L{x - 3} {y - 2} Z", "#f2ecfb", 0)
    b += rect(300, 90, 170, 150, "#3f4a7a", 12, 6)
    b += circle(420, 140, 26, "#fff1b8", 0) + circle(432, 132, 24, "#3f4a7a", 0)
    for x, y in ((330, 120), (360, 200), (450, 210), (340, 160)):
        b += circle(x, y, 3, "#fff1b8", 0)
    b += line(385, 96, 385, 234, 5) + line(306, 165, 464, 165, 5)
    b += curtains(300, 90, 170, 150, PURPLE)
    b += rect(0, 590, 540, 370, "#8f7bb8", 0, 0)
    b += ellipse(270, 860, 230, 70, "#b6a3dc", 5)
    b += ellipse(270, 860, 170, 46, "#c9baea", 0)
    b += skirting(590)
    return svg(540, 960, b)


# -------------------------------------------------------------------- furniture

def furniture():
    # Living room.
    write("Rooms/living/Rug", svg(360, 80, ellipse(180, 40, 174, 34, CORAL, 5) + ellipse(180, 40, 130, 22, "#f39b7f", 0)
                                  + ellipse(180, 40, 80, 12, MUSTARD, 0)))
    s = rect(14, 30, 332, 62, "#7fa9d8", 24, 5)            # back rest
    s += rect(4, 64, 50, 58, "#6c96c8", 20, 5)             # arms
    s += rect(306, 64, 50, 58, "#6c96c8", 20, 5)
    s += rect(46, 70, 134, 46, "#8ab6e0", 16, 5)           # seat cushions
    s += rect(180, 70, 134, 46, "#8ab6e0", 16, 5)
    s += rect(40, 114, 16, 14, WOOD_DARK, 3, 3) + rect(304, 114, 16, 14, WOOD_DARK, 3, 3)
    write("Rooms/living/Sofa", svg(360, 130, s))
    l = path("M8 62 L42 62 L34 10 L16 10 Z", MUSTARD, 4)
    l += rect(22, 62, 6, 140, WOOD_DARK, 2, 3)
    l += ellipse(25, 208, 18, 8, WOOD_DARK, 3)
    l += path("M16 40 L34 40", "none", 3, stroke="#fbe08f")
    write("Rooms/living/Lamp", svg(50, 220, l))
    c = rect(10, 34, 100, 40, "#59607a", 10, 4)
    c += rect(22, 6, 76, 36, "#3d4257", 8, 4)
    c += rect(30, 12, 60, 24, "#8fd3c7", 4, 0)
    c += circle(34, 54, 6, CORAL, 2) + circle(86, 54, 6, MUSTARD, 2)
    c += rect(52, 50, 16, 8, "#c9cde0", 3, 0)
    write("Rooms/living/GameConsole", svg(120, 80, c))
    d = rect(10, 30, 100, 44, "#eef6fb", 10, 4)
    d += rect(20, 6, 80, 34, "#cfe8f3", 8, 4)
    d += path("M44 16 Q52 10 60 18 Q68 10 76 16 Q80 26 70 34 L60 38 L50 34 Q40 26 44 16 Z", WHITE, 3)
    d += rect(54, 48, 12, 14, "#8ccfc0", 3, 3)
    write("Rooms/living/DentistConsole", svg(120, 80, d))
    k = rect(6, 28, 78, 38, WOOD, 6, 4)
    k += path("M6 32 Q6 6 45 6 Q84 6 84 32 Z", "#d49a68", 4)
    k += rect(38, 24, 14, 16, MUSTARD, 3, 3)
    k += line(6, 46, 84, 46, 3)
    k += circle(20, 18, 3, "#fff1b8", 0) + circle(68, 14, 2.5, "#fff1b8", 0)
    write("Rooms/living/Kovceg", svg(90, 70, k))
    p = path("M30 70 Q6 50 14 22 Q28 36 30 56 Q32 30 46 12 Q54 40 34 66 Z", GREEN, 3)
    p += path("M30 72 Q44 54 56 40 Q54 64 32 76 Z", GREEN_DARK, 3)
    p += path("M12 80 L48 80 L42 126 L18 126 Z", CORAL, 4)
    p += rect(8, 76, 44, 10, "#f39b7f", 4, 3)
    write("Rooms/living/Plant", svg(60, 130, p))

    # Kitchen.
    ct = rect(4, 4, 532, 20, "#e9d3b0", 6, 4)
    ct += rect(10, 22, 520, 82, WOOD, 4, 4)
    for x in range(10, 530, 104):
        ct += rect(x + 8, 30, 88, 66, "#d49a68", 6, 3)
        ct += rect(x + 44, 40, 16, 6, INK, 3, 0)
    write("Rooms/kitchen/Counter", svg(540, 110, ct))
    fr = rect(6, 6, 108, 288, "#f4f8fb", 14, 5)
    fr += line(8, 110, 112, 110, 4)
    fr += rect(92, 40, 8, 40, "#b7c3cc", 4, 3) + rect(92, 130, 8, 60, "#b7c3cc", 4, 3)
    fr += circle(36, 60, 8, CORAL, 3) + rect(28, 170, 24, 18, MUSTARD, 4, 3)
    write("Rooms/kitchen/Fridge", svg(120, 300, fr))
    tb = rect(6, 6, 328, 26, WOOD, 10, 5)
    tb += path("M6 18 Q170 30 334 18", "none", 3, stroke="#d49a68")
    tb += rect(30, 30, 18, 58, WOOD_DARK, 4, 4) + rect(292, 30, 18, 58, WOOD_DARK, 4, 4)
    write("Rooms/kitchen/Table", svg(340, 90, tb))
    pl = ellipse(50, 18, 46, 11, WHITE, 4) + ellipse(50, 16, 30, 6, "#f1ebe1", 0)
    write("Rooms/kitchen/FoodPlate", svg(100, 30, pl))

    # Bathroom.
    bt = path("M8 40 L272 40 Q268 120 200 124 L80 124 Q12 120 8 40 Z", WHITE, 5)
    bt += rect(2, 30, 276, 16, "#e8f2f8", 8, 5)
    bt += path("M60 124 L52 138 M220 124 L228 138", "none", 6)
    bt += ellipse(70, 22, 16, 12, "#e3f1fa", 3) + ellipse(96, 16, 12, 10, "#e3f1fa", 3) + ellipse(200, 20, 14, 11, "#e3f1fa", 3)
    write("Rooms/bathroom/Bathtub", svg(280, 140, bt))
    sh = rect(30, 2, 20, 16, "#b7c3cc", 4, 3)
    sh += path("M12 20 L68 20 L60 38 L20 38 Z", "#cfd9e1", 4)
    for x in (26, 40, 54):
        sh += circle(x, 44, 2.5, "#6fb0e0", 0)
    write("Rooms/bathroom/Shower", svg(80, 50, sh))
    tl = rect(20, 6, 60, 56, WHITE, 10, 5)
    tl += ellipse(50, 84, 44, 18, WHITE, 5)
    tl += path("M22 88 Q30 130 50 132 Q70 130 78 88 Z", WHITE, 5)
    tl += rect(30, 126, 40, 10, "#e8f2f8", 4, 4)
    tl += ellipse(50, 84, 30, 9, "#dbe9f1", 0)
    tl += rect(58, 16, 14, 6, "#b7c3cc", 3, 0)
    write("Rooms/bathroom/Toilet", svg(100, 140, tl))
    tw = rect(6, 8, 78, 10, WOOD_DARK, 5, 4)
    tw += path("M12 14 L78 14 L74 132 L16 132 Z", ROSE, 4)
    tw += line(16, 108, 74, 108, 4, WHITE) + line(16, 118, 74, 118, 3, "#f7c5ca")
    write("Rooms/bathroom/Towel", svg(90, 140, tw))

    # Bedroom.
    bd = rect(10, 10, 50, 150, WOOD, 10, 5)                # headboard
    bd += rect(360, 60, 50, 100, WOOD, 10, 5)              # footboard
    bd += rect(30, 70, 360, 70, "#efe6ff", 16, 5)          # mattress
    bd += path("M110 62 L400 62 Q410 62 410 76 L410 134 Q350 148 110 140 Z", PURPLE, 5)  # blanket
    bd += path("M150 80 Q250 96 390 80", "none", 4, stroke="#c3aee8")
    bd += rect(40, 150, 16, 24, WOOD_DARK, 4, 4) + rect(364, 150, 16, 24, WOOD_DARK, 4, 4)
    write("Rooms/bedroom/Bed", svg(420, 180, bd))
    write("Rooms/bedroom/Pillow", svg(110, 50, rect(6, 8, 98, 36, PAPER, 18, 4) + path("M20 20 Q55 30 90 20", "none", 3, stroke="#e4dcf0")))
    nl = path("M8 44 L42 44 L36 8 L14 8 Z", "#fbe08f", 4)
    nl += rect(21, 44, 8, 30, WOOD_DARK, 2, 3)
    nl += rect(4, 74, 42, 22, WOOD, 6, 4)
    write("Rooms/bedroom/NightLamp", svg(50, 100, nl))
    wd = rect(6, 6, 88, 238, WOOD, 8, 5)
    wd += line(50, 10, 50, 240, 4)
    wd += circle(42, 120, 4, MUSTARD, 2) + circle(58, 120, 4, MUSTARD, 2)
    wd += rect(14, 244, 12, 12, WOOD_DARK, 2, 3) + rect(74, 244, 12, 12, WOOD_DARK, 2, 3)
    write("Rooms/bedroom/Wardrobe", svg(100, 260, wd))


# ----------------------------------------------------------- the pet's dirt, flies

def pet_extras():
    write("Pet/dirt_spot", svg(70, 60, path("M14 30 Q8 12 26 10 Q36 2 48 10 Q64 12 60 30 Q66 48 46 50 Q34 58 22 50 Q6 46 14 30 Z",
                                             "#7a5534", 3, stroke="#5b3a29") + circle(54, 10, 5, "#7a5534", 0) + circle(10, 50, 4, "#7a5534", 0)))
    f = ""
    for cx, cy, t in ((16, 34, -20), (52, 14, 15), (84, 36, -8)):
        f += ellipse(cx - 5, cy - 7, 7, 5, "#e8f4ff", 2, extra=f' transform="rotate({t} {cx} {cy})"')
        f += ellipse(cx + 5, cy - 7, 7, 5, "#e8f4ff", 2, extra=f' transform="rotate({t} {cx} {cy})"')
        f += ellipse(cx, cy, 7, 5, "#3b3340", 2)
    f += path("M16 34 Q30 50 52 14 Q70 0 84 36", "none", 2, stroke="#8d7f70", extra=' stroke-dasharray="3 5"')
    write("Pet/flies", svg(100, 60, f))
    # Faces the need-driven moods show at rest.
    write("Pet/mouth_hungry", svg(50, 30, path("M6 12 Q25 4 44 12 Q42 26 25 27 Q8 26 6 12 Z", "#7a1f2b", 3, stroke="#2b2d42")
                                   + ellipse(25, 22, 9, 5, "#ff7f96", 0) + path("M36 18 Q40 26 37 29", "#bfe3f2", 2, stroke="#6fa8c8")))
    write("Pet/mouth_flat", svg(50, 30, line(12, 16, 38, 16, 5, "#2b2d42")))
    write("Pet/mouth_grimace", svg(50, 30, path("M6 16 L14 10 L22 18 L30 10 L38 18 L44 12", "none", 4, stroke="#2b2d42")))
    write("Pet/eye_tired", svg(42, 50, ellipse(21, 31, 18, 13, WHITE, 3, stroke="#2b2d42") + ellipse(21, 35, 9, 8, "#2b2d42", 0)
                                + path("M3 30 L39 30 L39 12 L3 12 Z", "#f6a04d", 0) + path("M3 30 Q21 36 39 30", "none", 4, stroke="#2b2d42")
                                + path("M8 40 Q21 47 34 40", "none", 2.5, stroke="#9a6a8a")))
    write("Pet/eye_bored", svg(42, 50, ellipse(21, 28, 18, 16, WHITE, 3, stroke="#2b2d42") + ellipse(21, 34, 9, 9, "#2b2d42", 0)
                                + path("M3 24 L39 24 L39 8 L3 8 Z", "#f6a04d", 0) + line(3, 24, 39, 24, 4, "#2b2d42")))


def main():
    langs = list(LOGO_NAMES)
    for i, language in enumerate(langs):
        write("Logo/" + language, logo(language, i))
    write("Ui/start_backdrop", start_backdrop())
    write("Ui/loader_backdrop", loader_backdrop())
    write("Ui/loader_frame", loader_frame())
    write("Ui/loader_fill", loader_fill())
    write("Ui/panel_backdrop", panel_backdrop())
    write("Ui/panel_frame", panel_frame())
    write("Ui/button_plain", button(CREAM, "#e9d3b0"))
    write("Ui/button_orange", button(ORANGE, "#c9652e"))
    write("Ui/button_green", button(GREEN, GREEN_DARK))
    write("Ui/button_close", button_close())
    hud()
    write("Rooms/living", living_room())
    write("Rooms/kitchen", kitchen())
    write("Rooms/bathroom", bathroom())
    write("Rooms/bedroom", bedroom())
    furniture()
    pet_extras()
    return 0


if __name__ == "__main__":
    sys.exit(main())
