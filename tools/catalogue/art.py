"""SVG art of the catalogue items, drawn from a few parametric families.

House style: soft dark outlines, flat fills, a warm palette. Pieces that the game
recolours (wardrobe pieces, rugs) are drawn in white and light greys, so that the
tint the game gives each layer becomes the piece's colour while the outline stays
dark."""
import math

INK = "#4a2f27"
SW = 4


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + "\n</svg>\n")


def p(d, fill="#ffffff", sw=SW, extra=""):
    return f'  <path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"{extra}/>'


def e(cx, cy, rx, ry, fill="#ffffff", sw=SW, extra=""):
    return f'  <ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}" stroke="{INK}" stroke-width="{sw}"{extra}/>'


def r(x, y, w, h, rx=0, fill="#ffffff", sw=SW, extra=""):
    return f'  <rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx:.1f}" fill="{fill}" stroke="{INK}" stroke-width="{sw}"{extra}/>'


def flat(shape_fn, *a, **k):
    k["sw"] = 0
    return shape_fn(*a, **k)


def star(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        rad = ro if i % 2 == 0 else ri
        ang = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + rad * math.cos(ang):.1f} {cy + rad * math.sin(ang):.1f}")
    return "M" + " L".join(pts) + " Z"


def heart(cx, cy, s):
    return (f"M{cx} {cy + s * 0.9} C{cx - s * 1.3} {cy + s * 0.1} {cx - s * 0.9} {cy - s * 0.9} {cx} {cy - s * 0.35} "
            f"C{cx + s * 0.9} {cy - s * 0.9} {cx + s * 1.3} {cy + s * 0.1} {cx} {cy + s * 0.9} Z")


# ---------------------------------------------------------------- wardrobe
# Hats: 150 x 100, the brim near the bottom. Two layers: the hat and its band.
def hat(kind, v):
    w, h = 150, 100
    lift = v * 3
    if kind == 0:  # cap
        a = p(f"M30 {78 - lift} C30 30 120 30 120 {78 - lift} Z") + p(f"M100 {70 - lift} Q140 {72 - lift} 146 {84 - lift} L104 {84 - lift} Z")
        b = p(f"M32 {72 - lift} H118 V{80 - lift} H32 Z", sw=3) + flat(e, 75, 34, 6, 4, fill="#ffffff")
    elif kind == 1:  # top hat
        a = p(f"M14 88 Q75 74 136 88 Q75 100 14 88 Z") + r(40, 10 + lift, 70, 76 - lift, 6)
        b = r(40, 62, 70, 14, 0, sw=3)
    elif kind == 2:  # beanie
        a = p(f"M24 84 C24 24 126 24 126 84 Z") + e(75, 22 - lift / 2, 12, 11)
        b = r(20, 74, 110, 18, 8, sw=3)
    elif kind == 3:  # crown
        a = p(f"M22 88 L28 30 L52 58 L75 {18 + lift} L98 58 L122 30 L128 88 Z")
        b = "".join(e(x, 74, 7, 7, sw=3) for x in (48, 75, 102))
    elif kind == 4:  # party cone
        a = p(f"M40 88 L75 {6 + lift} L110 88 Z")
        b = p("M48 72 L102 72 L106 82 L44 82 Z", sw=3) + e(75, 8 + lift, 9, 9, sw=3)
    elif kind == 5:  # cowboy
        a = p("M6 76 Q30 92 75 88 Q120 92 144 76 Q120 84 104 80 C104 40 98 24 75 34 C52 24 46 40 46 80 Q30 84 6 76 Z")
        b = p("M47 66 Q75 72 103 66 L104 76 Q75 82 46 76 Z", sw=3)
    elif kind == 6:  # beret
        a = p(f"M20 70 C10 40 60 {24 + lift} 110 34 C146 44 140 70 120 76 Q75 86 20 70 Z") + p("M72 30 L76 16 L80 30 Z", sw=3)
        b = p("M34 74 Q75 88 116 76 L118 84 Q75 96 32 82 Z", sw=3)
    elif kind == 7:  # sun hat
        a = p("M4 80 Q75 56 146 80 Q75 100 4 80 Z") + p(f"M42 74 C42 {30 + lift} 108 {30 + lift} 108 74 Z")
        b = p("M43 62 Q75 54 107 62 L108 72 Q75 64 42 72 Z", sw=3) + e(112, 62, 9, 9, sw=3)
    elif kind == 8:  # bow
        a = p("M75 62 C50 30 18 36 24 62 C18 88 50 94 75 62 Z") + p("M75 62 C100 30 132 36 126 62 C132 88 100 94 75 62 Z")
        b = e(75, 62, 11, 13, sw=3)
    elif kind == 9:  # flower
        petals = "".join(e(75 + 24 * math.cos(math.radians(a_)), 56 + 24 * math.sin(math.radians(a_)), 15, 15)
                         for a_ in range(0, 360, 60))
        a = petals
        b = e(75, 56, 15, 15, sw=3)
    elif kind == 10:  # helmet
        a = p("M20 88 C16 20 134 20 130 88 Z")
        b = p("M20 88 H130 V78 H20 Z", sw=3) + p("M70 22 Q75 14 80 22 V60 H70 Z", sw=3)
    else:  # chef's hat
        a = e(52, 38 - lift / 2, 24, 22) + e(98, 38 - lift / 2, 24, 22) + e(75, 28 - lift / 2, 26, 24) + r(44, 44, 62, 42, 6)
        b = r(42, 70, 66, 16, 4, sw=3)
    return svg(w, h, a), svg(w, h, b)


# Clothes: 220 x 60, wrapping the lower body. Two layers: the garment and its detail.
BAND = "M8 4 Q110 -6 212 4 C214 30 196 52 150 56 H70 C24 52 6 30 8 4 Z"


def clothes(kind, v):
    w, h = 220, 60
    base = p(BAND)
    if kind == 0:  # t-shirt: a round neckline
        a = base
        b = p("M80 2 Q110 26 140 2", fill="none", sw=5)
    elif kind == 1:  # sweater: ribbing
        a = base
        b = "".join(p(f"M{x} 40 V54", fill="none", sw=3) for x in range(60, 170, 12)) + p("M10 8 Q110 -2 210 8", fill="none", sw=6)
    elif kind == 2:  # dress: flared
        a = p("M20 2 Q110 -6 200 2 L216 56 H4 Z")
        b = p("M4 56 Q30 44 56 56 Q82 44 110 56 Q138 44 164 56 Q190 44 216 56", fill="none", sw=4)
    elif kind == 3:  # overalls: bib and straps
        a = base
        b = r(80, 2, 60, 34, 6, sw=3) + r(94, 12, 32, 14, 4, sw=3) + e(86, 8, 4, 4, sw=2) + e(134, 8, 4, 4, sw=2)
    elif kind == 4:  # hoodie: pocket and strings
        a = base
        b = p("M70 32 H150 L160 54 H60 Z", sw=3) + p("M96 4 V22 M124 4 V22", fill="none", sw=3)
    elif kind == 5:  # vest: open front and buttons
        a = base
        b = p("M110 4 L96 56 M110 4 L124 56", fill="none", sw=4) + "".join(e(110, y, 4, 4, sw=2) for y in (22, 36, 50))
    elif kind == 6:  # tank top: stripes
        a = base
        b = "".join(p(f"M{14 + i} {14 + 10 * k} Q110 {6 + 10 * k} {206 - i} {14 + 10 * k}", fill="none", sw=5)
                    for k, i in enumerate((2, 6, 14, 30)))
    elif kind == 7:  # scarf
        a = p("M20 2 Q110 -6 200 2 L200 16 Q110 6 20 16 Z")
        b = p("M150 10 L168 10 L176 56 L154 56 Z", sw=3)
    elif kind == 8:  # bow tie
        a = base
        b = p("M110 14 L84 2 L84 28 Z") + p("M110 14 L136 2 L136 28 Z") + e(110, 14, 7, 7, sw=3)
    else:  # tuxedo: lapels and buttons
        a = base
        b = p("M110 40 L76 2 L100 2 Z M110 40 L144 2 L120 2 Z", sw=3) + e(110, 48, 4, 4, sw=2)
    if v == 1:
        b += "".join(e(x, 46, 3, 3, sw=2) for x in (40, 180))
    elif v == 2:
        b += p("M30 30 Q110 40 190 30", fill="none", sw=3)
    return svg(w, h, a), svg(w, h, b)


# Glasses: 140 x 60, lenses centred at x 30 and 110. Layers: frame, lenses.
def glasses(kind, v):
    w, h = 140, 60
    lens = 'fill-opacity="0.45"'
    if kind == 0:
        fr = e(30, 30, 22, 22, fill="none", sw=7) + e(110, 30, 22, 22, fill="none", sw=7)
        le = e(30, 30, 19, 19, sw=0, extra=f' {lens}') + e(110, 30, 19, 19, sw=0, extra=f' {lens}')
    elif kind == 1:
        fr = r(6, 12, 48, 36, 6, fill="none", sw=7) + r(86, 12, 48, 36, 6, fill="none", sw=7)
        le = r(9, 15, 42, 30, 4, sw=0, extra=f' {lens}') + r(89, 15, 42, 30, 4, sw=0, extra=f' {lens}')
    elif kind == 2:
        fr = p(heart(30, 30, 22), fill="none", sw=6) + p(heart(110, 30, 22), fill="none", sw=6)
        le = p(heart(30, 30, 19), sw=0, extra=f' {lens}') + p(heart(110, 30, 19), sw=0, extra=f' {lens}')
    elif kind == 3:
        fr = p(star(30, 30, 28, 13), fill="none", sw=5) + p(star(110, 30, 28, 13), fill="none", sw=5)
        le = p(star(30, 30, 24, 11), sw=0, extra=f' {lens}') + p(star(110, 30, 24, 11), sw=0, extra=f' {lens}')
    elif kind == 4:  # sunglasses: dark lenses
        fr = p("M4 14 H60 Q62 50 32 50 Q4 50 4 14 Z M80 14 H136 Q136 50 108 50 Q78 50 80 14 Z", fill="none", sw=6)
        le = p("M6 16 H58 Q58 47 32 47 Q6 47 6 16 Z M82 16 H134 Q134 47 108 47 Q82 47 82 16 Z", fill="#cfcfcf", sw=0)
    elif kind == 5:  # cat-eye
        fr = p("M2 14 Q30 4 58 18 Q56 48 30 48 Q6 46 2 14 Z M138 14 Q110 4 82 18 Q84 48 110 48 Q134 46 138 14 Z", fill="none", sw=6)
        le = p("M6 17 Q30 9 54 20 Q52 44 30 44 Q9 43 6 17 Z M134 17 Q110 9 86 20 Q88 44 110 44 Q131 43 134 17 Z", sw=0, extra=f' {lens}')
    elif kind == 6:  # monocle
        fr = e(110, 30, 22, 22, fill="none", sw=7) + p("M110 52 Q120 58 136 58", fill="none", sw=3)
        le = e(110, 30, 19, 19, sw=0, extra=f' {lens}')
    else:  # goggles
        fr = r(2, 10, 136, 40, 18, fill="none", sw=7) + p("M60 30 H80", fill="none", sw=7)
        le = e(32, 30, 24, 16, sw=0, extra=f' {lens}') + e(108, 30, 24, 16, sw=0, extra=f' {lens}')
    bridge = p("M52 28 Q70 18 88 28", fill="none", sw=5) if kind not in (6, 7) else ""
    if v == 1:
        fr += p("M2 22 L-4 20 M138 22 L144 20", fill="none", sw=4)
    return svg(w, h, fr + bridge), svg(w, h, le)


# Beards: 120 x 70 around the mouth (the mouth's middle at 60 40 stays free).
def beard(kind, v):
    w, h = 120, 70
    if kind == 0:
        d = "M60 26 C50 16 28 16 18 30 C34 28 46 30 60 32 C74 30 86 28 102 30 C92 16 70 16 60 26 Z"
    elif kind == 1:
        d = "M8 10 C4 50 30 68 60 68 C90 68 116 50 112 10 C100 30 86 30 78 28 Q60 56 42 28 C34 30 20 30 8 10 Z"
    elif kind == 2:
        d = "M44 52 Q60 46 76 52 Q74 68 60 69 Q46 68 44 52 Z"
    elif kind == 3:
        d = ("M60 26 C48 14 30 18 26 28 C20 36 8 30 12 22 C6 30 14 40 26 36 C38 32 50 32 60 32 "
             "C70 32 82 32 94 36 C106 40 114 30 108 22 C112 30 100 36 94 28 C90 18 72 14 60 26 Z")
    elif kind == 4:
        d = "M60 26 C46 18 24 22 14 34 C6 42 4 52 10 58 C12 46 24 36 60 32 C96 36 108 46 110 58 C116 52 114 42 106 34 C96 22 74 18 60 26 Z"
    elif kind == 5:
        d = "M4 2 H20 V40 Q20 50 30 54 L26 60 Q6 54 4 40 Z M116 2 H100 V40 Q100 50 90 54 L94 60 Q114 54 116 40 Z"
    else:
        d = "M10 14 C6 60 40 70 60 70 C80 70 114 60 110 14 C96 32 84 30 78 28 Q60 58 42 28 C36 30 24 32 10 14 Z"
    body = p(d)
    if v == 1:
        body += p("M40 46 Q60 52 80 46", fill="none", sw=3) if kind in (1, 6) else ""
    return svg(w, h, body)


# Costumes: a suit over the lower body and a headpiece above it, drawn in colour.
COSTUME_COLOURS = [
    ("#f4eee6", "#f7b7c5"), ("#c8895a", "#8a5a3a"), ("#7cc46a", "#f2c14e"), ("#f6f0ff", "#c9a0f0"),
    ("#3d3d5c", "#d9534f"), ("#e9eef2", "#f2a33a"), ("#b9c2cc", "#8f99a6"), ("#5b4aa8", "#f2d15c"),
    ("#f2c230", "#3a2a1a"),
]
ALT = [("#ffd6a8", "#ff9f80"), ("#bfe3f2", "#4f8fc0"), ("#f7d7e6", "#d46a9a")]


def costume(kind, v):
    main, accent = COSTUME_COLOURS[kind]
    if v > 0:
        main = ALT[(kind + v) % 3][0] if kind in (0, 3, 5) else main
        accent = ALT[(kind + v) % 3][1]
    suit = p(BAND, fill=main)
    if kind == 8:  # bee stripes
        suit += "".join(p(f"M{x} 6 Q{x + 8} 30 {x - 4} 54", fill="none", sw=10, extra=f' stroke="{accent}"')
                        .replace(f'stroke="{INK}" ', "") for x in (70, 110, 150))
    else:
        suit += e(110, 34, 40, 14, fill=accent, sw=3)
    w, h = 180, 100
    if kind == 0:  # bunny ears
        head = p("M56 96 C40 40 50 4 66 4 C82 4 80 50 76 96 Z", fill=main) + p("M124 96 C140 40 130 4 114 4 C98 4 100 50 104 96 Z", fill=main)
        head += p("M62 88 C54 50 58 16 66 16 C74 16 72 50 70 88 Z", fill=accent, sw=0) + p("M118 88 C126 50 122 16 114 16 C106 16 108 50 110 88 Z", fill=accent, sw=0)
    elif kind == 1:  # bear ears
        head = e(40, 62, 28, 28, fill=main) + e(140, 62, 28, 28, fill=main) + e(40, 64, 14, 14, fill=accent, sw=0) + e(140, 64, 14, 14, fill=accent, sw=0)
    elif kind == 2:  # dinosaur spikes
        head = "".join(p(f"M{x - 20} 96 L{x} {40 - (10 if x == 90 else 0)} L{x + 20} 96 Z", fill=accent) for x in (50, 90, 130))
    elif kind == 3:  # unicorn horn and mane
        head = p("M78 96 L90 10 L102 96 Z", fill="#f2d15c") + p("M84 70 L96 64 M82 50 L98 44", fill="none", sw=3)
        head += p("M120 96 C150 80 150 50 132 40 C150 60 130 80 112 96 Z", fill=accent)
    elif kind == 4:  # pirate hat
        head = p("M10 88 Q90 20 170 88 Q90 70 10 88 Z", fill=main) + p(star(90, 66, 12, 5), fill="#ffffff", sw=2)
        head += p("M20 86 Q90 64 160 86", fill="none", sw=4, extra=f' stroke="{accent}"').replace(f'stroke="{INK}" ', "")
    elif kind == 5:  # astronaut antenna and ring
        head = p("M20 96 Q90 60 160 96", fill="none", sw=10, extra=f' stroke="{main}"').replace(f'stroke="{INK}" ', "")
        head += p("M90 80 V26", fill="none", sw=5) + e(90, 20, 10, 10, fill=accent)
    elif kind == 6:  # knight plume and helm crest
        head = p("M40 96 Q90 40 140 96 Z", fill=main) + p("M90 50 C80 20 100 6 120 8 C104 16 100 30 96 50 Z", fill=accent)
    elif kind == 7:  # wizard hat
        head = p("M30 92 Q90 76 150 92 L96 4 Q90 0 84 4 Z", fill=main) + p(star(84, 60, 12, 5), fill=accent, sw=2) + p(star(108, 36, 8, 3), fill=accent, sw=2)
    else:  # bee antennae
        head = p("M70 96 Q60 40 40 20", fill="none", sw=5) + p("M110 96 Q120 40 140 20", fill="none", sw=5)
        head += e(40, 20, 11, 11, fill=accent) + e(140, 20, 11, 11, fill=accent)
    return svg(220, 60, suit), svg(w, h, head)


def iris():
    iris_ = svg(42, 50, flat(e, 22, 28, 11, 14, fill="#ffffff"))
    pupil = svg(42, 50, flat(e, 22, 29, 5.5, 7, fill="#1d1a24"))
    shine = svg(42, 50, flat(e, 26, 22, 4.5, 4.5, fill="#ffffff"))
    return pupil, shine, iris_


# ---------------------------------------------------------------- rooms
WOOD = ["#c98f5a", "#b07444", "#e0b27a", "#8f5b36", "#d9a066"]
WARM = ["#f6d9a8", "#f2c0a0", "#e8d2b0", "#f7e3c4", "#f0b98e", "#e9c7d1", "#cfe3c8", "#f4d06f", "#f2a97f", "#d7c3e8"]


def texture_floor(i):
    kind, v = i // 5, i % 5
    base = WOOD[v]
    if kind == 0:  # planks
        body = flat(r, 0, 0, 100, 100, fill=base)
        for k in range(4):
            body += f'  <path d="M0 {k * 25 + 25} H100" stroke="{INK}" stroke-width="2" opacity="0.55"/>'
            x = 30 + (k * 37) % 60
            body += f'  <path d="M{x} {k * 25} V{k * 25 + 25}" stroke="{INK}" stroke-width="2" opacity="0.4"/>'
    elif kind == 1:  # checker tiles
        a, b = WARM[v], WARM[(v + 5) % 10]
        body = flat(r, 0, 0, 100, 100, fill=a) + flat(r, 0, 0, 50, 50, fill=b) + flat(r, 50, 50, 50, 50, fill=b)
        body += f'  <path d="M0 50 H100 M50 0 V100" stroke="{INK}" stroke-width="2" opacity="0.35"/>'
    elif kind == 2:  # carpet
        body = flat(r, 0, 0, 100, 100, fill=WARM[(v * 3) % 10])
        body += "".join(f'  <circle cx="{x}" cy="{y}" r="3" fill="#ffffff" opacity="0.35"/>'
                        for x in range(10, 100, 20) for y in range(10, 100, 20))
    else:  # stone
        body = flat(r, 0, 0, 100, 100, fill=["#cdbfae", "#b8aa98", "#d8cbb8", "#a99a88", "#e0d4c2"][v])
        for (x, y, rx, ry) in ((25, 25, 20, 16), (72, 30, 22, 18), (30, 74, 22, 18), (76, 76, 18, 16)):
            body += f'  <ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#ffffff" opacity="0.25" stroke="{INK}" stroke-width="2" stroke-opacity="0.4"/>'
    return svg(100, 100, body)


def texture_wall(i):
    kind, v = i // 5, i % 5
    a = WARM[(v * 2) % 10]
    b = WARM[(v * 2 + 3) % 10]
    body = flat(r, 0, 0, 100, 100, fill=a)
    if kind == 0:
        body += "".join(flat(r, x, 0, 14, 100, fill=b) for x in (8, 58))
    elif kind == 1:
        body += "".join(f'  <circle cx="{x}" cy="{y}" r="7" fill="{b}"/>' for x in (25, 75) for y in (25, 75))
        body += f'  <circle cx="50" cy="50" r="7" fill="{b}"/>'
    elif kind == 2:
        for (x, y) in ((28, 30), (74, 72)):
            body += "".join(f'  <circle cx="{x + 9 * math.cos(math.radians(t)):.1f}" cy="{y + 9 * math.sin(math.radians(t)):.1f}" r="6" fill="{b}"/>'
                            for t in range(0, 360, 72))
            body += f'  <circle cx="{x}" cy="{y}" r="5" fill="#ffffff" opacity="0.8"/>'
    else:
        body += f'  <path d="M0 85 H100" stroke="{b}" stroke-width="8"/>'
    return svg(100, 100, body)


def texture_ceramic(i):
    kind, v = i // 10, i % 10
    a, b = ["#cfe8ef", "#e8f4f8", "#d6e6d0", "#f3e1d4", "#e4dcf0"][v % 5], ["#9fd0de", "#bcd9e6", "#a9c9a0", "#e6bfa6", "#c3b3df"][v % 5]
    if v >= 5:
        a, b = b, a
    body = flat(r, 0, 0, 100, 100, fill=a)
    if kind == 0:
        body += f'  <path d="M0 50 H100 M50 0 V100" stroke="#ffffff" stroke-width="4"/>'
        body += f'  <path d="M0 0 H100 V100 H0 Z" fill="none" stroke="{INK}" stroke-width="2" opacity="0.3"/>'
    else:
        for x in range(0, 100, 20):
            for y in range(0, 100, 20):
                if (x + y + v * 20) % 40 == 0:
                    body += flat(r, x + 2, y + 2, 16, 16, 3, fill=b)
    return svg(100, 100, body)


def texture_table(i):
    kind, v = i // 10, i % 10
    if kind == 0:
        base = (WOOD + ["#a8683c", "#caa070", "#7b4a2a", "#e6c08e", "#b8855a"])[v]
        body = flat(r, 0, 0, 100, 100, fill=base)
        body += "".join(f'  <path d="M0 {y} Q50 {y + 6} 100 {y}" stroke="{INK}" stroke-width="2" fill="none" opacity="0.3"/>' for y in (20, 48, 76))
    else:
        c = ["#e05a47", "#4f8fc0", "#5aa55a", "#f2a33a", "#c0609a", "#8a6ad0", "#d9534f", "#3a9a9a", "#e6b800", "#a0522d"][v]
        body = flat(r, 0, 0, 100, 100, fill="#fff8ee")
        body += flat(r, 0, 0, 50, 50, fill=c, extra=' opacity="0.75"') + flat(r, 50, 50, 50, 50, fill=c, extra=' opacity="0.75"')
        body += flat(r, 50, 0, 50, 50, fill=c, extra=' opacity="0.3"') + flat(r, 0, 50, 50, 50, fill=c, extra=' opacity="0.3"')
    return svg(100, 100, body)


def texture_sheets(i):
    kind = 0 if i < 7 else (1 if i < 14 else 2)
    a = ["#f7d7e6", "#bfe3f2", "#d6efc8", "#fff1c2", "#e4dcf0", "#ffd6a8", "#f2c0a0"][i % 7]
    b = ["#d46a9a", "#4f8fc0", "#5aa55a", "#e6b800", "#8a6ad0", "#f2a33a", "#d9534f"][i % 7]
    body = flat(r, 0, 0, 100, 100, fill=a)
    if kind == 1:
        body += "".join(flat(r, 0, y, 100, 10, fill=b, extra=' opacity="0.6"') for y in (10, 45, 80))
    elif kind == 2:
        body += "".join(p(star(x, y, 10, 4), fill=b, sw=0) for x, y in ((25, 25), (75, 50), (30, 80)))
    else:
        body += f'  <path d="M0 96 H100" stroke="{b}" stroke-width="6" opacity="0.6"/>'
    return svg(100, 100, body)


# Room objects, each one or two layers, in colour (rugs in greys for tinting).
def rug(i, w=360, h=90):
    kind = i % 5
    if kind == 0:
        body = e(w / 2, h / 2, w / 2 - 4, h / 2 - 4) + e(w / 2, h / 2, w / 2 - 30, h / 2 - 18, fill="#e2e2e2", sw=2)
    elif kind == 1:
        body = r(4, 4, w - 8, h - 8, 14) + "".join(flat(r, x, 14, 14, h - 28, fill="#dedede") for x in range(30, w - 30, 40))
    elif kind == 2:
        body = r(4, 4, w - 8, h - 8, h / 2 - 4) + p(f"M30 {h / 2} Q{w / 4} 10 {w / 2} {h / 2} Q{3 * w / 4} {h - 10} {w - 30} {h / 2}", fill="none", sw=6)
    elif kind == 3:
        body = r(4, 4, w - 8, h - 8, 8) + r(22, 16, w - 44, h - 32, 4, fill="#e6e6e6", sw=2) + e(w / 2, h / 2, 24, 14, fill="#cfcfcf", sw=2)
    else:
        body = e(w / 2, h / 2, w / 2 - 4, h / 2 - 4) + "".join(e(w / 2, h / 2, (w / 2 - 4) * k, (h / 2 - 4) * k, fill="none", sw=3) for k in (0.7, 0.4))
    fringe = "".join(f'  <path d="M{x} {h - 6} V{h}" stroke="{INK}" stroke-width="2"/>' for x in range(14, w - 10, 14)) if i % 2 else ""
    return svg(w, h, body + fringe)


def game_console(i):
    c = ["#5a5a7a", "#d9534f", "#4f8fc0", "#5aa55a", "#f2a33a"][i]
    body = r(10, 20, 100, 50, 12, fill=c) + r(22, 30, 44, 30, 4, fill="#bfe3f2", sw=3)
    body += e(86, 38, 6, 6, fill="#f2d15c", sw=2) + e(96, 52, 6, 6, fill="#f7b7c5", sw=2)
    body += p("M60 20 Q60 6 80 6", fill="none", sw=3) if i % 2 else ""
    return svg(120, 80, body)


def dentist_console(i):
    c = ["#f4f4ff", "#cfe8ef", "#f7d7e6", "#d6efc8", "#fff1c2"][i]
    body = r(14, 34, 92, 40, 10, fill=c) + r(30, 6, 12, 36, 5, fill="#ffffff") + r(30, 6, 12, 12, 5, fill="#4f8fc0")
    body += r(56, 14, 10, 28, 4, fill="#ffffff") + r(76, 18, 18, 24, 6, fill="#f2a33a")
    return svg(120, 80, body)


def fridge(i):
    c = ["#f4f4f8", "#bfe3f2", "#f7b7c5", "#d6efc8", "#fff1c2", "#e9c7d1", "#c8d0d8", "#f2c0a0", "#d7c3e8", "#9fd0de"][i]
    body = r(8, 6, 104, 288, 18, fill=c) + f'  <path d="M8 110 H112" stroke="{INK}" stroke-width="4"/>'
    body += r(90, 40, 8, 44, 4, fill="#c8c8c8", sw=2) + r(90, 140, 8, 60, 4, fill="#c8c8c8", sw=2)
    if i % 3 == 1:
        body += e(40, 60, 10, 10, fill="#f2d15c", sw=2) + p(heart(60, 170, 12), fill="#d9534f", sw=2)
    elif i % 3 == 2:
        body += r(24, 150, 40, 50, 4, fill="#ffffff", sw=2)
    return svg(120, 300, body)


def window(i):
    frame = ["#ffffff", "#c98f5a", "#4f8fc0", "#5aa55a", "#f2a33a", "#d46a9a", "#8f5b36", "#e0b27a", "#8a6ad0", "#3a9a9a"][i]
    body = r(6, 6, 168, 138, 10 if i % 2 else 40, fill=frame) + r(20, 20, 140, 110, 6 if i % 2 else 30, fill="#bfe3f2", sw=3)
    body += f'  <path d="M90 20 V130 M20 75 H160" stroke="{frame}" stroke-width="8"/>'
    if i % 3 == 0:
        body += p("M10 10 Q40 80 20 140 L6 140 V6 Z M170 10 Q140 80 160 140 L174 140 V6 Z", fill="#f7b7c5")
    return svg(180, 150, body)


def kitchen_element(i):
    c = WOOD[i % 5] if i < 5 else ["#bfe3f2", "#f7d7e6", "#d6efc8", "#fff1c2", "#e4dcf0"][i % 5]
    kind = i % 3
    if kind == 0:  # cupboards
        body = r(6, 6, 228, 108, 8, fill=c) + f'  <path d="M120 6 V114" stroke="{INK}" stroke-width="4"/>'
        body += e(106, 60, 5, 5, fill="#ffffff", sw=2) + e(134, 60, 5, 5, fill="#ffffff", sw=2)
    elif kind == 1:  # stove with hood
        body = p("M70 6 H170 L200 50 H40 Z", fill=c) + r(40, 70, 160, 44, 6, fill="#e8e8e8")
        body += "".join(e(x, 80, 14, 5, fill="#5a5a7a", sw=2) for x in (80, 160))
    else:  # shelf with jars
        body = r(6, 80, 228, 12, 4, fill=c) + r(6, 30, 228, 12, 4, fill=c)
        body += "".join(r(x, 46, 26, 34, 6, fill=col, sw=3) for x, col in ((24, "#f2a33a"), (70, "#d9534f"), (120, "#5aa55a"), (170, "#f2d15c")))
        body += "".join(e(x, 16, 12, 12, fill=col, sw=3) for x, col in ((40, "#f7b7c5"), (110, "#bfe3f2"), (190, "#f4eee6")))
    return svg(240, 120, body)


def toilet(i):
    c = ["#ffffff", "#bfe3f2", "#f7d7e6", "#d6efc8", "#fff1c2", "#e4dcf0", "#f2c0a0", "#c8d0d8", "#f4d06f", "#9fd0de"][i]
    body = r(20, 6, 60, 50, 10, fill=c) + p("M10 70 H90 Q92 110 60 120 L62 136 H38 L40 120 Q8 110 10 70 Z", fill=c)
    body += e(50, 70, 40, 10, fill="#ffffff", sw=3)
    if i % 2:
        body += p(heart(50, 30, 9), fill="#d46a9a", sw=2)
    return svg(100, 140, body)


def towel(i):
    c = ["#f7b7c5", "#bfe3f2", "#d6efc8", "#fff1c2", "#e4dcf0", "#f2a97f", "#9fd0de", "#f4d06f", "#d46a9a", "#5aa55a"][i]
    body = r(10, 4, 70, 8, 4, fill="#c98f5a", sw=3) + p("M16 10 H74 V126 Q45 134 16 126 Z", fill=c)
    stripe = "#ffffff"
    body += flat(r, 16, 96 - (i % 3) * 10, 58, 10, fill=stripe, extra=' opacity="0.8"')
    return svg(90, 140, body)


def bed(i):
    c = (WOOD + ["#4f8fc0", "#d46a9a", "#5aa55a", "#8a6ad0", "#f2a33a"])[i]
    head = "M10 170 V40 Q10 10 60 10 H90 Q110 10 110 40 V170 Z" if i % 2 == 0 else "M10 170 V30 Q60 0 110 30 V170 Z"
    body = p(head, fill=c) + r(10, 90, 400, 70, 14, fill=c) + r(20, 160, 18, 18, 3, fill=c) + r(382, 160, 18, 18, 3, fill=c)
    body += e(80, 82, 46, 22, fill="#ffffff")
    return svg(420, 180, body)


def lamp(i):
    c = ["#f4d06f", "#f7b7c5", "#bfe3f2", "#d6efc8", "#f2a97f", "#e4dcf0", "#fff1c2", "#d46a9a", "#9fd0de", "#f2c0a0"][i]
    if i % 2 == 0:
        shade = p("M14 50 L30 8 H70 L86 50 Z", fill=c)
    else:
        shade = p("M10 52 Q50 -6 90 52 Z", fill=c)
    body = shade + r(44, 52, 12, 50, 4, fill="#c98f5a", sw=3) + e(50, 108, 30, 9, fill="#8f5b36", sw=3)
    return svg(100, 120, body)


def decoration(i):
    kind = i % 3
    if kind == 0:  # picture
        c = WARM[i % 10]
        body = r(6, 6, 128, 108, 6, fill="#c98f5a") + r(18, 18, 104, 84, 2, fill="#bfe3f2", sw=2)
        body += p("M18 102 L54 58 L80 86 L96 68 L122 102 Z", fill="#5aa55a", sw=2) + e(98, 40, 10, 10, fill=c, sw=2)
    elif kind == 1:  # plant on a shelf
        body = r(20, 100, 100, 10, 4, fill="#c98f5a", sw=3) + p("M50 100 L54 70 H86 L90 100 Z", fill="#f2a97f")
        body += "".join(p(f"M70 70 Q{70 + dx} 30 {70 + dx * 1.4} {14 + abs(dx) / 2}", fill="none", sw=6) for dx in (-30, 0, 30))
        body += "".join(e(70 + dx * 1.4, 14 + abs(dx) / 2, 12, 8, fill="#5aa55a", sw=3) for dx in (-30, 0, 30))
    else:  # clock
        body = e(70, 60, 50, 50, fill=WARM[(i * 3) % 10]) + e(70, 60, 38, 38, fill="#ffffff", sw=3)
        body += p("M70 60 V34 M70 60 L88 70", fill="none", sw=5)
    return svg(140, 120, body)


def dressing_room():
    body = flat(r, 0, 0, 540, 960, fill="#f7e3c4")
    body += "".join(flat(r, x, 0, 30, 700, fill="#f2d3a8") for x in range(30, 540, 90))
    body += flat(r, 0, 700, 540, 260, fill="#d9a066")
    body += flat(r, 0, 690, 540, 14, fill="#ffffff", extra=' opacity="0.55"')
    # a mirror on the wall, where the pet's reflection stands
    body += r(340, 120, 170, 260, 80, fill="#d9eef5", sw=8)
    body += p("M360 200 Q380 150 420 140", fill="none", sw=6).replace(INK, "#ffffff")
    # the rail with hangers
    body += p("M20 110 H300", fill="none", sw=8)
    for x, c in ((60, "#f7b7c5"), (130, "#bfe3f2"), (200, "#d6efc8"), (260, "#f4d06f")):
        body += p(f"M{x} 110 V122 L{x - 26} 146 H{x + 26} Z", fill="none", sw=4) + r(x - 24, 146, 48, 70, 10, fill=c)
    return svg(540, 960, body)


# ---------------------------------------------------------------- screens
def ui_art():
    """The catalogue screens' own pieces: buttons, highlight, arrows, the select
    button's looks, swatches, the wheel's band and the HUD's two buttons."""
    out = {}
    out["button"] = svg(80, 80, e(40, 40, 35, 35, fill="#fff4e0"))
    out["button_on"] = svg(90, 90, f'  <circle cx="45" cy="45" r="40" fill="none" stroke="#f2a33a" stroke-width="8"/>'
                           + f'\n  <circle cx="45" cy="45" r="44" fill="none" stroke="{INK}" stroke-width="2"/>')
    out["arrow"] = svg(80, 80, e(40, 40, 35, 35, fill="#f2a33a") + p("M32 22 L54 40 L32 58 Z", fill="#ffffff", sw=3))
    for name, fill in (("pill_green", "#5aa55a"), ("pill_orange", "#f2a33a"), ("pill_grey", "#b8aa98"),
                       ("pill_gold", "#f4d06f")):
        out[name] = svg(200, 70, r(4, 4, 192, 62, 31, fill=fill))
    out["check"] = svg(60, 60, p("M12 32 L26 46 L50 16", fill="none", sw=9).replace(INK, "#ffffff"))
    out["lock"] = svg(60, 60, p("M18 28 V20 Q30 2 42 20 V28", fill="none", sw=6) + r(12, 26, 36, 28, 6, fill="#f4d06f"))
    out["swatch"] = svg(70, 70, e(35, 35, 30, 30, fill="#ffffff", sw=5))
    out["wheel_band"] = svg(540, 110, r(6, 6, 528, 98, 49, fill="#fff4e0", extra=' fill-opacity="0.92"'))
    out["exit"] = svg(70, 70, e(35, 35, 31, 31, fill="#e05a47") + p("M24 24 L46 46 M46 24 L24 46", fill="none", sw=7)
                      .replace(INK, "#ffffff"))
    out["name_plate"] = svg(300, 60, r(4, 4, 292, 52, 26, fill="#fff4e0", extra=' fill-opacity="0.92"'))
    out["coins_plate"] = svg(220, 60, r(4, 4, 212, 52, 26, fill="#fff1c2"))
    out["hud_dress"] = svg(80, 80, e(40, 40, 36, 36, fill="#c0609a")
                           + p("M22 30 L32 20 Q40 28 48 20 L58 30 L52 38 L50 36 V60 H30 V36 L28 38 Z", fill="#ffffff", sw=3))
    out["hud_decor"] = svg(80, 80, e(40, 40, 36, 36, fill="#3a9a9a")
                           + r(18, 18, 40, 18, 5, fill="#ffffff", sw=3) + p("M58 27 H64 V44 H40 V56", fill="none", sw=4)
                           + r(35, 54, 10, 12, 3, fill="#f2a33a", sw=3))
    return out
