#!/usr/bin/env python3
"""Draws the flat SVG art of the dentist's office and the teeth-brushing room:
the pet's open mouth and teeth, the four tools, caries, plaque, water drops, foam,
stars, the brushing clock and the big brush, in the house style (soft dark
outlines, flat fills, the warm palette of tools/draw_art.py).

    python3 tools/draw_dentist_art.py       # writes into resources/Dentist/
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Dentist")

INK = "#5b3a29"
PET = "#f6a04d"
PET_LINE = "#c9732a"
BELLY = "#ffd9a8"
MOUTH = "#8e2f3a"
TONGUE = "#e8735a"
GUM = "#f2a0a8"
CREAM = "#fff4e0"
MINT = "#bfe3d6"
MINT_DARK = "#7cc2b6"
TEAL = "#5fa79b"
BLUE = "#8ab6e0"
BLUE_DARK = "#5b8fc4"
STEEL = "#d8dde3"
STEEL_DARK = "#9aa4ae"
MUSTARD = "#f2c14e"
GREEN = "#86c06c"
PLAQUE = "#c7cf5a"
BROWN = "#7a4a2a"
WHITE = "#ffffff"
WOOD = "#c38b5f"
ROSE = "#f2a0a8"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body.strip() + "\n</svg>\n")


def st(sw=5, stroke=INK):
    return f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"' if sw else ""


def rect(x, y, w, h, fill, rx=0, sw=5, stroke=INK):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{st(sw, stroke)}/>\n'


def circle(cx, cy, r, fill, sw=5, stroke=INK):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{st(sw, stroke)}/>\n'


def ellipse(cx, cy, rx, ry, fill, sw=5, stroke=INK):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{st(sw, stroke)}/>\n'


def path(d, fill, sw=5, stroke=INK):
    return f'<path d="{d}" fill="{fill}"{st(sw, stroke)}/>\n'


def write(name, text):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(text)


def office():
    # 540 x 960: a mint surgery with a lamp overhead and the chair's headrest.
    b = rect(0, 0, 540, 960, MINT, sw=0)
    b += rect(0, 640, 540, 320, "#e7d2b0", sw=0)
    b += path("M0 640 L540 640", "none", 6)
    for x in range(0, 540, 90):
        b += path(f"M{x} 640 L{x - 40} 960", "none", 3, "#c9b08a")
    b += rect(30, 60, 130, 170, "#dff1fb", rx=14)
    b += path("M95 60 L95 230 M30 145 L160 145", "none", 5)
    b += path("M270 0 L270 70", "none", 8)
    b += path("M200 70 L340 70 L310 110 L230 110 Z", STEEL)
    b += ellipse(270, 112, 40, 10, "#fff7c2", 4)
    b += path("M150 120 C150 90 390 90 390 120 L410 600 C410 640 130 640 130 600 Z", TEAL)
    b += path("M175 140 C175 118 365 118 365 140 L380 590 L160 590 Z", MINT_DARK, 0)
    return svg(540, 960, b)


def face():
    # The pet's head, close: the mouth is a separate picture drawn over it.
    b = path("M230 10 C380 10 450 110 450 230 C450 350 360 420 230 420 C100 420 10 350 10 230 C10 110 80 10 230 10 Z",
             PET, 6, PET_LINE)
    b += ellipse(230, 300, 150, 100, BELLY, 0)
    b += ellipse(70, 250, 28, 18, ROSE, 0)
    b += ellipse(390, 250, 28, 18, ROSE, 0)
    return svg(460, 430, b)


def mouth():
    b = path("M20 60 C20 20 340 20 340 60 C340 200 260 250 180 250 C100 250 20 200 20 60 Z", MOUTH, 6)
    b += path("M25 62 C25 40 335 40 335 62 L335 92 C230 80 130 80 25 92 Z", GUM, 0)
    b += path("M60 206 C60 170 300 170 300 206 C260 244 100 244 60 206 Z", GUM, 0)
    b += path("M110 215 C110 180 250 180 250 215 C230 236 130 236 110 215 Z", TONGUE, 4)
    return svg(360, 260, b)


def tooth():
    b = path("M8 10 C8 4 52 4 52 10 L50 44 C48 58 36 60 30 50 C24 60 12 58 10 44 Z", WHITE, 4)
    b += path("M16 16 L18 30", "none", 3, "#e7e2d8")
    return svg(60, 64, b)


def caries():
    b = path("M20 6 C32 2 42 12 38 22 C42 34 26 42 18 36 C6 38 2 26 8 18 C4 10 12 4 20 6 Z", BROWN, 3)
    b += circle(16, 18, 4, "#4d2b16", 0)
    b += circle(27, 26, 3, "#4d2b16", 0)
    return svg(44, 44, b)


def plaque():
    b = path("M6 22 C6 8 22 4 32 10 C42 2 58 8 58 20 C62 30 50 38 40 34 C30 40 14 38 10 32 C4 30 4 26 6 22 Z",
             PLAQUE, 3, "#7d7a2c")
    b += circle(22, 20, 4, "#e2e58a", 0)
    b += circle(42, 22, 3, "#e2e58a", 0)
    return svg(64, 42, b)


def waterdrop():
    b = path("M30 4 C40 22 54 34 54 48 C54 62 43 72 30 72 C17 72 6 62 6 48 C6 34 20 22 30 4 Z", BLUE, 4, BLUE_DARK)
    b += path("M20 46 C20 38 24 32 28 28", "none", 4, WHITE)
    return svg(60, 76, b)


def drill():
    # Tip at the bottom centre, handle up (the tools hang from the unit above).
    b = path("M38 16 L62 16 L60 150 L40 150 Z", STEEL, 5)
    b += rect(36, 150, 28, 40, BLUE, rx=6)
    b += path("M46 190 L54 190 L52 214 L48 214 Z", STEEL_DARK, 4)
    b += path("M50 214 L50 226", "none", 4)
    b += path("M50 0 L50 16", "none", 8, "#4d4d4d")
    b += path("M42 40 L58 40 M42 60 L58 60", "none", 3, STEEL_DARK)
    return svg(100, 230, b)


def scaler():
    b = rect(38, 10, 24, 160, GREEN, rx=10)
    b += path("M42 40 L58 40 M42 56 L58 56 M42 72 L58 72", "none", 3, "#5f9a4f")
    b += path("M50 170 L50 200 C50 214 38 216 34 226", "none", 6, STEEL_DARK)
    return svg(100, 230, b)


def brush_tool():
    b = rect(40, 10, 20, 150, "#f08a4b", rx=9)
    b += path("M44 160 L56 160 L56 196 L44 196 Z", "#f08a4b", 4)
    b += rect(34, 192, 32, 34, WHITE, rx=6)
    b += path("M40 198 L40 222 M50 198 L50 222 M60 198 L60 222", "none", 3, BLUE)
    return svg(100, 230, b)


def suction():
    b = path("M40 0 C40 40 62 40 60 80", "none", 10, "#4d4d4d")
    b += rect(36, 80, 28, 110, STEEL, rx=8)
    b += path("M40 190 L60 190 L56 222 L44 222 Z", BLUE, 5)
    b += ellipse(50, 222, 8, 4, "#2b2d42", 0)
    return svg(100, 230, b)


def tray():
    b = rect(6, 30, 508, 120, "#e3e7ea", rx=26, sw=6)
    b += rect(26, 46, 468, 88, "#cfd6db", rx=18, sw=0)
    for x in (80, 200, 320, 440):
        b += ellipse(x, 60, 34, 12, STEEL_DARK, 4)
    return svg(520, 160, b)


def foam():
    b = circle(30, 34, 18, WHITE, 3, "#b9d7e8")
    b += circle(52, 30, 14, WHITE, 3, "#b9d7e8")
    b += circle(44, 48, 12, WHITE, 3, "#b9d7e8")
    b += circle(26, 28, 4, "#e6f4ff", 0)
    return svg(72, 66, b)


def spark():
    b = circle(12, 12, 9, WHITE, 3, "#b9d7e8")
    return svg(24, 24, b)


def glow():
    b = circle(30, 30, 26, "#fff7c2", 0)
    b += circle(30, 30, 16, WHITE, 0)
    return svg(60, 60, b)


def star():
    pts = []
    import math
    for i in range(10):
        r = 46 if i % 2 == 0 else 20
        a = math.pi / 2 + i * math.pi / 5
        pts.append(f"{50 + r * math.cos(a):.1f} {52 - r * math.sin(a):.1f}")
    b = path("M" + " L".join(pts) + " Z", MUSTARD, 5)
    return svg(100, 100, b)


def clock_face():
    b = circle(80, 86, 70, CREAM, 7)
    b += rect(62, 2, 36, 16, "#e8735a", rx=6, sw=5)
    for i in range(12):
        import math
        a = i * math.pi / 6
        x1, y1 = 80 + 58 * math.sin(a), 86 - 58 * math.cos(a)
        x2, y2 = 80 + 64 * math.sin(a), 86 - 64 * math.cos(a)
        b += path(f"M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}", "none", 4)
    return svg(160, 162, b)


def clock_hand():
    b = path("M10 100 L14 10 L18 100 Z", "#e8735a", 3)
    b += circle(14, 100, 8, INK, 0)
    return svg(28, 110, b)


def bathroom():
    b = rect(0, 0, 540, 960, "#d7ecf7", sw=0)
    for y in range(0, 700, 60):
        b += path(f"M0 {y} L540 {y}", "none", 2, "#b8d7ea")
    for x in range(0, 540, 60):
        b += path(f"M{x} 0 L{x} 700", "none", 2, "#b8d7ea")
    b += rect(0, 700, 540, 260, "#9fcbe0", sw=0)
    b += path("M0 700 L540 700", "none", 6)
    b += rect(150, 40, 240, 150, "#eef8ff", rx=30, sw=6)
    b += path("M200 70 L240 110 M260 60 L320 130", "none", 5, WHITE)
    return svg(540, 960, b)


def big_brush():
    # Handle along x; the head (bristles up) at the right end.
    b = rect(6, 30, 250, 30, "#f08a4b", rx=14)
    b += rect(236, 22, 90, 42, "#f08a4b", rx=12)
    b += rect(246, 0, 74, 28, WHITE, rx=6)
    for x in range(254, 318, 12):
        b += path(f"M{x} 4 L{x} 24", "none", 3, BLUE)
    return svg(332, 70, b)


def banner():
    b = path("M10 20 L380 20 L360 60 L380 100 L10 100 L30 60 Z", MUSTARD, 6)
    return svg(390, 120, b)


def tools_picture():
    # The welcome's second page: the four tools side by side.
    return svg(400, 240, '<g transform="translate(0 5)">' + "".join(
        f'<g transform="translate({x} 0)">{inner}</g>' for x, inner in (
            (0, _inner(drill())), (100, _inner(scaler())), (200, _inner(brush_tool())), (300, _inner(suction())))) + "</g>")


def _inner(doc):
    return doc.split(">", 1)[1].rsplit("</svg>", 1)[0]


ART = {
    "office": office, "face": face, "mouth": mouth, "tooth": tooth, "caries": caries, "plaque": plaque,
    "waterdrop": waterdrop, "drill": drill, "scaler": scaler, "brush": brush_tool, "suction": suction,
    "tray": tray, "foam": foam, "spark": spark, "glow": glow, "star": star, "clock_face": clock_face,
    "clock_hand": clock_hand, "bathroom": bathroom, "big_brush": big_brush, "banner": banner,
    "tools": tools_picture,
}

if __name__ == "__main__":
    for name, draw in ART.items():
        write(name, draw())
    print(f"wrote {len(ART)} drawings into {os.path.normpath(OUT)}")
