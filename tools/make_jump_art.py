#!/usr/bin/env python3
"""Writes the jump game's pictures into resources/Jump/ (run from the repository root).

The jumper is the pet itself, drawn facing left; the platforms share one rounded
slab shape and tell their kind by colour and marks; pick-ups and monsters are
small flat drawings with the house's soft dark outline."""
import os

OUT = "resources/Jump"
INK = "#4a2e2a"
PET = "#f6a04d"
PET_LINE = "#c9732a"
BELLY = "#ffd9a8"
PINK = "#ff9fae"
CREAM = "#fff6e6"
GRASS = "#86c06c"
GRASS_DARK = "#5f9a4f"
WOOD = "#c38b5f"
WOOD_DARK = "#9a6a45"
BLUE = "#8ab6e0"
BLUE_DARK = "#5f8fc0"
PURPLE = "#a98fd6"
PURPLE_DARK = "#7f66b0"
ORANGE = "#f08a4b"
MUSTARD = "#f2c14e"
CORAL = "#e8735a"
TEAL = "#7cc2b6"
ROSE = "#f2a0a8"
WHITE = "#ffffff"


def svg(name, w, h, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">{body}</svg>\n')


def slab(top, bottom, marks="", line=INK):
    """The platform: a rounded slab, a lighter top band and its marks (180 x 44)."""
    return (f'<rect x="4" y="6" width="172" height="34" rx="16" fill="{bottom}" stroke="{line}" stroke-width="5"/>'
            f'<path d="M8 20 Q8 8 22 8 L158 8 Q172 8 172 20 Z" fill="{top}"/>'
            f'<rect x="4" y="6" width="172" height="34" rx="16" fill="none" stroke="{line}" stroke-width="5"/>'
            + marks)


def platforms():
    svg("platform", 180, 44, slab(GRASS, WOOD,
        f'<circle cx="40" cy="28" r="3" fill="{WOOD_DARK}"/><circle cx="120" cy="30" r="3" fill="{WOOD_DARK}"/>'))
    arrows = (f'<path d="M60 24 L44 24 M50 18 L44 24 L50 30" fill="none" stroke="{WHITE}" stroke-width="4" '
              f'stroke-linecap="round" stroke-linejoin="round"/>'
              f'<path d="M120 24 L136 24 M130 18 L136 24 L130 30" fill="none" stroke="{WHITE}" stroke-width="4" '
              f'stroke-linecap="round" stroke-linejoin="round"/>')
    svg("platform_leftright", 180, 44, slab("#b3d3f0", BLUE, arrows))
    svg("platform_leftright2", 180, 44, slab("#f7d7a0", ORANGE, arrows))
    updown = (f'<path d="M90 14 L90 34 M84 19 L90 13 L96 19 M84 29 L90 35 L96 29" fill="none" stroke="{WHITE}" '
              f'stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')
    svg("platform_updown", 180, 44, slab("#cbb9ea", PURPLE, updown))
    crack = (f'<path d="M70 8 L80 22 L72 30 L84 40" fill="none" stroke="{INK}" stroke-width="4" '
             f'stroke-linejoin="round" stroke-linecap="round"/>'
             f'<path d="M122 8 L114 20 L124 28" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')
    svg("platform_fake", 180, 44, slab("#d9b48f", WOOD_DARK, crack))
    svg("platform_fake2", 180, 44, slab("#e9c6a0", CORAL, crack))
    dots = "".join(f'<circle cx="{x}" cy="25" r="4" fill="{WHITE}"/>' for x in (40, 70, 100, 130))
    svg("platform_vanish", 180, 44, slab("#fdf3dc", "#f3dfb5", dots))
    switch = (f'<circle cx="90" cy="24" r="10" fill="{MUSTARD}" stroke="{INK}" stroke-width="4"/>'
              f'<circle cx="90" cy="24" r="3" fill="{INK}"/>')
    svg("platform_switch", 180, 44, slab("#f9c9a0", "#e89a5c", switch))


def jumper():
    """The pet facing left, in a jump."""
    body = (f'<ellipse cx="34" cy="30" rx="12" ry="20" fill="{PET}" stroke="{PET_LINE}" stroke-width="4" '
            f'transform="rotate(-25 34 30)"/>'
            f'<ellipse cx="86" cy="30" rx="12" ry="20" fill="{PET}" stroke="{PET_LINE}" stroke-width="4" '
            f'transform="rotate(25 86 30)"/>'
            f'<ellipse cx="34" cy="32" rx="5" ry="11" fill="{PINK}" transform="rotate(-25 34 32)"/>'
            f'<ellipse cx="86" cy="32" rx="5" ry="11" fill="{PINK}" transform="rotate(25 86 32)"/>'
            f'<path d="M60 22 C96 22 112 52 112 80 C112 106 92 122 60 122 C28 122 8 106 8 80 C8 52 24 22 60 22 Z" '
            f'fill="{PET}" stroke="{PET_LINE}" stroke-width="5"/>'
            f'<ellipse cx="58" cy="96" rx="30" ry="20" fill="{BELLY}"/>'
            f'<ellipse cx="30" cy="124" rx="14" ry="7" fill="{PET_LINE}"/>'
            f'<ellipse cx="86" cy="124" rx="14" ry="7" fill="{PET_LINE}"/>'
            f'<circle cx="40" cy="64" r="11" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="74" cy="64" r="11" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="36" cy="65" r="5" fill="{INK}"/><circle cx="70" cy="65" r="5" fill="{INK}"/>'
            f'<ellipse cx="28" cy="80" rx="7" ry="4" fill="{ROSE}"/><ellipse cx="84" cy="80" rx="7" ry="4" fill="{ROSE}"/>'
            f'<path d="M46 80 Q54 90 62 80" fill="{CORAL}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    svg("jumper", 120, 132, body)


def pickups():
    coil = "".join(f'<path d="M10 {44 - 8 * i} L50 {40 - 8 * i}" stroke="{INK}" stroke-width="5" '
                   f'stroke-linecap="round"/>' for i in range(4))
    svg("spring", 60, 60, f'<rect x="6" y="44" width="48" height="10" rx="4" fill="{TEAL}" stroke="{INK}" stroke-width="4"/>'
        + coil + f'<rect x="4" y="6" width="52" height="10" rx="5" fill="{CORAL}" stroke="{INK}" stroke-width="4"/>')
    svg("trampoline", 120, 50,
        f'<path d="M18 22 L10 46 M102 22 L110 46" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M6 18 Q60 34 114 18 L114 10 Q60 26 6 10 Z" fill="{PURPLE}" stroke="{INK}" stroke-width="4" '
        f'stroke-linejoin="round"/>'
        f'<path d="M20 15 Q60 27 100 15" fill="none" stroke="{WHITE}" stroke-width="3" stroke-dasharray="6 6"/>')
    svg("rocket", 60, 90,
        f'<path d="M30 4 C46 18 48 44 44 66 L16 66 C12 44 14 18 30 4 Z" fill="{CREAM}" stroke="{INK}" stroke-width="4" '
        f'stroke-linejoin="round"/>'
        f'<circle cx="30" cy="32" r="8" fill="{BLUE}" stroke="{INK}" stroke-width="3"/>'
        f'<path d="M16 50 L4 70 L16 66 Z M44 50 L56 70 L44 66 Z" fill="{CORAL}" stroke="{INK}" stroke-width="3" '
        f'stroke-linejoin="round"/>'
        f'<path d="M20 68 Q30 92 40 68 Z" fill="{MUSTARD}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    svg("propeller", 90, 60,
        f'<path d="M45 26 L45 44" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M20 56 Q20 38 45 38 Q70 38 70 56 Z" fill="{MUSTARD}" stroke="{INK}" stroke-width="4" '
        f'stroke-linejoin="round"/>'
        f'<ellipse cx="24" cy="20" rx="22" ry="7" fill="{CORAL}" stroke="{INK}" stroke-width="4"/>'
        f'<ellipse cx="66" cy="20" rx="22" ry="7" fill="{TEAL}" stroke="{INK}" stroke-width="4"/>'
        f'<circle cx="45" cy="22" r="6" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>')
    svg("shield", 60, 70,
        f'<path d="M30 4 L54 14 C54 40 46 56 30 66 C14 56 6 40 6 14 Z" fill="{TEAL}" stroke="{INK}" stroke-width="4" '
        f'stroke-linejoin="round"/>'
        f'<path d="M30 14 L44 20 C44 36 40 46 30 54 Z" fill="{WHITE}" opacity="0.55"/>')
    svg("magnet", 64, 64,
        f'<path d="M8 8 L24 8 L24 34 Q24 44 32 44 Q40 44 40 34 L40 8 L56 8 L56 34 Q56 60 32 60 Q8 60 8 34 Z" '
        f'fill="{CORAL}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        f'<rect x="8" y="8" width="16" height="10" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>'
        f'<rect x="40" y="8" width="16" height="10" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>')
    svg("double", 64, 64,
        f'<circle cx="32" cy="32" r="27" fill="{MUSTARD}" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M18 24 L30 40 M30 24 L18 40" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M36 26 Q36 20 42 20 Q48 20 48 26 Q48 30 36 40 L49 40" fill="none" stroke="{INK}" '
        f'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
    svg("mega", 64, 64,
        f'<circle cx="32" cy="32" r="27" fill="{GRASS}" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M32 14 L32 50 M14 32 L50 32" stroke="{WHITE}" stroke-width="7" stroke-linecap="round"/>'
        f'<path d="M32 14 L32 50 M14 32 L50 32" stroke="{INK}" stroke-width="2.5" stroke-linecap="round" opacity="0.4"/>')
    svg("bone", 80, 40,
        f'<path d="M20 14 L60 14 A9 9 0 1 1 66 24 A9 9 0 1 1 60 30 L20 30 A9 9 0 1 1 14 24 A9 9 0 1 1 20 14 Z" '
        f'fill="{CREAM}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    svg("monster", 100, 90,
        f'<path d="M14 84 L14 40 Q14 8 50 8 Q86 8 86 40 L86 84 L74 74 L62 84 L50 74 L38 84 L26 74 Z" fill="{PURPLE}" '
        f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
        f'<path d="M24 16 L16 2 L34 10 M76 16 L84 2 L66 10" fill="{PURPLE_DARK}" stroke="{INK}" stroke-width="4" '
        f'stroke-linejoin="round"/>'
        f'<circle cx="50" cy="36" r="15" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>'
        f'<circle cx="50" cy="38" r="7" fill="{INK}"/>'
        f'<path d="M32 58 Q50 70 68 58" fill="{WHITE}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="M40 61 L43 67 L46 62 M54 62 L57 67 L60 61" fill="none" stroke="{INK}" stroke-width="2"/>')
    svg("coin", 60, 60,
        f'<circle cx="30" cy="30" r="25" fill="{MUSTARD}" stroke="{INK}" stroke-width="4"/>'
        f'<circle cx="30" cy="30" r="16" fill="none" stroke="#d9a23a" stroke-width="4"/>'
        f'<path d="M24 20 Q30 16 34 20" stroke="{WHITE}" stroke-width="3" fill="none" stroke-linecap="round"/>')


def wearables():
    """What the jumper wears while a power-up runs."""
    svg("shield_on", 160, 160,
        f'<circle cx="80" cy="80" r="72" fill="{TEAL}" fill-opacity="0.28" stroke="{TEAL}" stroke-width="6"/>'
        f'<path d="M36 52 Q48 30 72 24" fill="none" stroke="{WHITE}" stroke-width="7" stroke-linecap="round" '
        f'opacity="0.8"/>')
    svg("magnet_on", 200, 200,
        "".join(f'<circle cx="100" cy="100" r="{r}" fill="none" stroke="{CORAL}" stroke-width="4" '
                f'stroke-dasharray="10 12" opacity="{o}"/>' for r, o in ((92, 0.5), (70, 0.7))))
    svg("rocket_on", 80, 120,
        f'<path d="M40 4 C60 22 62 56 56 86 L24 86 C18 56 20 22 40 4 Z" fill="{CREAM}" stroke="{INK}" stroke-width="5" '
        f'stroke-linejoin="round"/>'
        f'<circle cx="40" cy="40" r="10" fill="{BLUE}" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M24 64 L8 92 L24 86 Z M56 64 L72 92 L56 86 Z" fill="{CORAL}" stroke="{INK}" stroke-width="4" '
        f'stroke-linejoin="round"/>'
        f'<path d="M26 88 Q40 122 54 88 Z" fill="{MUSTARD}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="M33 90 Q40 108 47 90 Z" fill="{CORAL}"/>')
    svg("propeller_on", 120, 50,
        f'<path d="M60 22 L60 40" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M36 48 Q36 34 60 34 Q84 34 84 48 Z" fill="{MUSTARD}" stroke="{INK}" stroke-width="4" '
        f'stroke-linejoin="round"/>'
        f'<ellipse cx="32" cy="16" rx="28" ry="8" fill="{CORAL}" stroke="{INK}" stroke-width="4"/>'
        f'<ellipse cx="88" cy="16" rx="28" ry="8" fill="{TEAL}" stroke="{INK}" stroke-width="4"/>'
        f'<circle cx="60" cy="18" r="7" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>')
    svg("halo", 120, 40,
        f'<ellipse cx="60" cy="20" rx="50" ry="13" fill="none" stroke="{MUSTARD}" stroke-width="9"/>'
        f'<ellipse cx="60" cy="20" rx="50" ry="13" fill="none" stroke="{INK}" stroke-width="2" opacity="0.5"/>')
    svg("double_on", 70, 44,
        f'<rect x="4" y="4" width="62" height="36" rx="14" fill="{MUSTARD}" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M14 14 L26 30 M26 14 L14 30" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>'
        f'<path d="M34 17 Q34 12 41 12 Q48 12 48 18 Q48 22 34 31 L49 31" fill="none" stroke="{INK}" '
        f'stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>')


def scenery():
    bands = "".join(f'<rect x="0" y="{y}" width="540" height="{h}" fill="{c}"/>' for y, h, c in (
        (0, 260, "#bfe3f2"), (260, 260, "#cfeaf3"), (520, 240, "#def0f1"), (760, 200, "#fdf0dc")))
    svg("sky", 540, 960, bands +
        f'<circle cx="440" cy="120" r="46" fill="#fff3c4" stroke="{MUSTARD}" stroke-width="5"/>')
    svg("cloud", 200, 90,
        f'<path d="M36 76 Q8 76 10 54 Q12 34 38 38 Q44 12 76 14 Q102 2 122 26 Q150 14 164 40 Q194 42 190 62 '
        f'Q188 78 162 76 Z" fill="{WHITE}" stroke="#9fc4d6" stroke-width="5" stroke-linejoin="round"/>')
    svg("hills", 540, 200,
        f'<path d="M0 120 Q120 40 260 110 Q380 50 540 100 L540 200 L0 200 Z" fill="{GRASS}" stroke="{GRASS_DARK}" '
        f'stroke-width="5" stroke-linejoin="round"/>'
        f'<path d="M0 160 Q160 110 300 160 Q420 130 540 150 L540 200 L0 200 Z" fill="{GRASS_DARK}"/>')
    svg("hint_panel", 440, 320,
        f'<rect x="6" y="6" width="428" height="308" rx="36" fill="#fff6e6" fill-opacity="0.94" stroke="{INK}" '
        f'stroke-width="6"/>')
    svg("tilt", 160, 120,
        f'<g transform="rotate(-18 80 64)"><rect x="52" y="18" width="56" height="92" rx="12" fill="{CREAM}" '
        f'stroke="{INK}" stroke-width="5"/><circle cx="80" cy="98" r="5" fill="{INK}"/></g>'
        f'<path d="M26 48 Q12 64 26 80 M134 48 Q148 64 134 80" fill="none" stroke="{CORAL}" stroke-width="6" '
        f'stroke-linecap="round"/>'
        f'<path d="M18 72 L26 82 L34 72 M126 72 L134 82 L142 72" fill="none" stroke="{CORAL}" stroke-width="5" '
        f'stroke-linecap="round" stroke-linejoin="round"/>')


def main():
    os.makedirs(OUT, exist_ok=True)
    platforms()
    jumper()
    pickups()
    wearables()
    scenery()


if __name__ == "__main__":
    main()
