#!/usr/bin/env python3
"""Writes the care rooms' art (food, potions, plates, bath and bed objects) as SVG
into resources/Food, resources/Bath and resources/Bed. Flat fills, soft dark
outlines, the warm palette of the pet and the HUD. Run from the repository root."""
import os

INK = "#2b2d42"
OUT = "resources"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <g stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round">\n'
            f'{body}  </g>\n</svg>\n')


def write(folder, name, w, h, body):
    os.makedirs(os.path.join(OUT, folder), exist_ok=True)
    with open(os.path.join(OUT, folder, name + ".svg"), "w") as f:
        f.write(svg(w, h, body))


def shine(x, y, rx=6, ry=4):
    return f'    <ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#ffffff" stroke="none" opacity="0.7"/>\n'


# ---------------------------------------------------------------- food (90 x 90)

def cup(c, lid):
    b = f'    <path d="M24 26 L66 26 L60 80 L30 80 Z" fill="{c}"/>\n'
    b += f'    <rect x="20" y="18" width="50" height="10" rx="4" fill="{lid}"/>\n'
    b += '    <path d="M52 18 L60 4" fill="none"/>\n' + shine(34, 44, 4, 9)
    return b


def bottle(c, cap):
    b = f'    <path d="M36 8 L54 8 L54 24 Q68 32 68 46 L68 80 Q68 86 62 86 L28 86 Q22 86 22 80 L22 46 Q22 32 36 24 Z" fill="{c}"/>\n'
    b += f'    <rect x="34" y="4" width="22" height="10" rx="3" fill="{cap}"/>\n'
    b += '    <rect x="26" y="52" width="38" height="16" rx="3" fill="#fff4e0"/>\n' + shine(32, 40, 4, 8)
    return b


def glass(c):
    return (f'    <path d="M22 14 L68 14 L62 82 L28 82 Z" fill="#eaf6fb"/>\n'
            f'    <path d="M25 38 L65 38 L62 80 L28 80 Z" fill="{c}"/>\n' + shine(34, 26, 4, 6))


DRINKS = [cup("#f4a261", "#e76f51"), bottle("#90be6d", "#43aa8b"), glass("#f9c74f"), cup("#9d4edd", "#5a189a"),
          glass("#e63946"), bottle("#4cc9f0", "#4361ee"), glass("#8d5524"), cup("#ffafcc", "#f28482")]

FAST = [
    # burger
    '    <path d="M14 44 Q14 16 45 16 Q76 16 76 44 Z" fill="#e9a23b"/>\n'
    '    <rect x="12" y="44" width="66" height="10" rx="4" fill="#6b4226"/>\n'
    '    <path d="M12 54 L78 54 L72 62 L18 62 Z" fill="#80b918"/>\n'
    '    <path d="M14 62 L76 62 Q76 76 45 76 Q14 76 14 62 Z" fill="#e9a23b"/>\n',
    # fries
    '    <path d="M26 30 L30 8 M38 30 L40 4 M50 30 L50 6 M60 30 L62 10" stroke-width="8" stroke="#f9c74f"/>\n'
    '    <path d="M20 30 L70 30 L62 84 L28 84 Z" fill="#e63946"/>\n'
    '    <circle cx="45" cy="54" r="9" fill="#ffffff"/>\n',
    # pizza slice
    '    <path d="M12 22 Q45 6 78 22 L45 86 Z" fill="#f9c74f"/>\n'
    '    <path d="M12 22 Q45 6 78 22 L74 30 Q45 16 16 30 Z" fill="#d68c45"/>\n'
    '    <circle cx="36" cy="36" r="6" fill="#e63946"/><circle cx="54" cy="42" r="6" fill="#e63946"/>'
    '<circle cx="44" cy="60" r="5" fill="#e63946"/>\n',
    # hot dog
    '    <rect x="8" y="36" width="74" height="20" rx="10" fill="#c8553d"/>\n'
    '    <path d="M12 46 Q45 80 78 46 L78 56 Q45 88 12 56 Z" fill="#e9a23b"/>\n'
    '    <path d="M16 40 Q24 34 32 40 Q40 46 48 40 Q56 34 64 40 Q70 44 74 40" fill="none" stroke="#f9c74f" stroke-width="4"/>\n',
    # taco
    '    <path d="M10 70 Q10 22 45 22 Q80 22 80 70 Z" fill="#f4d35e"/>\n'
    '    <path d="M18 62 Q20 34 45 32 Q70 34 72 62" fill="#80b918"/>\n'
    '    <circle cx="34" cy="46" r="5" fill="#e63946"/><circle cx="54" cy="44" r="5" fill="#e63946"/>\n',
    # nuggets
    '    <ellipse cx="30" cy="54" rx="18" ry="14" fill="#e9a23b"/><ellipse cx="58" cy="44" rx="18" ry="14" fill="#f4a261"/>'
    '<ellipse cx="52" cy="68" rx="16" ry="12" fill="#e9a23b"/>\n',
    # sandwich
    '    <path d="M10 60 L45 18 L80 60 Z" fill="#fff1c1"/>\n'
    '    <path d="M14 60 L76 60 L76 70 L14 70 Z" fill="#80b918"/>\n'
    '    <path d="M14 70 L76 70 L76 78 L14 78 Z" fill="#f28482"/>\n',
    # donut-shaped onion rings
    '    <circle cx="34" cy="50" r="20" fill="#e9a23b"/><circle cx="34" cy="50" r="8" fill="#fff4e0"/>'
    '<circle cx="58" cy="40" r="18" fill="#f4a261"/><circle cx="58" cy="40" r="7" fill="#fff4e0"/>\n',
]

FRUITS = [
    '    <path d="M45 26 C62 12 86 24 80 52 C76 74 58 86 45 78 C32 86 14 74 10 52 C4 24 28 12 45 26 Z" fill="#e63946"/>\n'
    '    <path d="M45 26 Q48 12 58 8" fill="none" stroke="#6b4226" stroke-width="5"/>' + shine(28, 40, 6, 9),
    '    <path d="M16 24 Q22 78 76 70 Q82 66 76 62 Q36 62 28 22 Z" fill="#f9c74f"/>\n'
    '    <path d="M16 24 L20 14" fill="none" stroke="#6b4226" stroke-width="6"/>\n',
    '    <path d="M45 18 Q58 18 58 36 Q78 48 70 70 Q62 86 45 86 Q28 86 20 70 Q12 48 32 36 Q32 18 45 18 Z" fill="#a7c957"/>\n'
    '    <path d="M45 18 L48 6" fill="none" stroke="#6b4226" stroke-width="5"/>\n',
    '    <circle cx="45" cy="50" r="32" fill="#f77f00"/>\n    <ellipse cx="52" cy="18" rx="9" ry="5" fill="#52b788"/>' + shine(32, 38, 6, 8),
    '    <circle cx="34" cy="34" r="11" fill="#9d4edd"/><circle cx="56" cy="34" r="11" fill="#9d4edd"/>'
    '<circle cx="45" cy="52" r="11" fill="#9d4edd"/><circle cx="30" cy="56" r="10" fill="#9d4edd"/>'
    '<circle cx="60" cy="56" r="10" fill="#9d4edd"/><circle cx="45" cy="72" r="10" fill="#9d4edd"/>\n'
    '    <path d="M45 22 L50 8" fill="none" stroke="#6b4226" stroke-width="5"/>\n',
    '    <path d="M45 84 Q12 56 18 32 Q28 20 45 26 Q62 20 72 32 Q78 56 45 84 Z" fill="#e63946"/>\n'
    '    <path d="M30 24 L45 14 L60 24 L45 30 Z" fill="#52b788"/>\n'
    '    <g fill="#fff4e0" stroke="none"><circle cx="34" cy="44" r="2.5"/><circle cx="52" cy="42" r="2.5"/>'
    '<circle cx="44" cy="58" r="2.5"/><circle cx="58" cy="58" r="2.5"/></g>\n',
    '    <circle cx="30" cy="64" r="15" fill="#d00000"/><circle cx="60" cy="64" r="15" fill="#d00000"/>\n'
    '    <path d="M30 50 Q40 24 52 12 M60 50 Q56 28 52 12" fill="none" stroke="#6b4226" stroke-width="4"/>\n',
    '    <path d="M8 34 L82 34 Q82 82 45 82 Q8 82 8 34 Z" fill="#52b788"/>\n'
    '    <path d="M16 34 L74 34 Q74 72 45 72 Q16 72 16 34 Z" fill="#ef476f"/>\n'
    '    <g fill="' + INK + '" stroke="none"><circle cx="32" cy="46" r="2.5"/><circle cx="46" cy="52" r="2.5"/><circle cx="58" cy="44" r="2.5"/></g>\n',
]

def bowl(c, top):
    return (f'    <path d="M10 44 L80 44 Q80 82 45 82 Q10 82 10 44 Z" fill="{c}"/>\n'
            f'    <path d="M14 44 Q45 18 76 44 Z" fill="{top}"/>\n')


MEALS = [bowl("#f4a261", "#fff1c1"), bowl("#90be6d", "#e63946"),
         '    <ellipse cx="45" cy="56" rx="36" ry="22" fill="#fff4e0"/>\n    <ellipse cx="38" cy="52" rx="16" ry="10" fill="#c8553d"/>'
         '<circle cx="60" cy="50" r="8" fill="#80b918"/><circle cx="56" cy="64" r="6" fill="#f9c74f"/>\n',
         bowl("#e9c46a", "#e76f51"), bowl("#8ecae6", "#f9c74f"),
         '    <ellipse cx="45" cy="58" rx="36" ry="20" fill="#fff4e0"/>\n    <path d="M18 54 Q30 34 45 50 Q60 30 72 52" fill="none" stroke="#f9c74f" stroke-width="8"/>'
         '<circle cx="46" cy="46" r="7" fill="#e63946"/>\n',
         bowl("#c8553d", "#fff1c1"), bowl("#b5838d", "#80b918")]

def cake(c, top):
    return (f'    <path d="M14 40 L76 40 L76 80 L14 80 Z" fill="{c}"/>\n'
            f'    <path d="M14 40 Q24 52 34 40 Q44 52 54 40 Q64 52 76 40 L76 30 L14 30 Z" fill="{top}"/>\n'
            '    <circle cx="45" cy="22" r="7" fill="#e63946"/>\n')


SWEETS = [cake("#f4a261", "#ffafcc"),
          '    <circle cx="45" cy="46" r="32" fill="#e9a23b"/><circle cx="45" cy="46" r="11" fill="#fff4e0"/>\n'
          '    <path d="M17 40 Q45 4 73 40 Q62 30 45 30 Q28 30 17 40 Z" fill="#ff70a6"/>\n',
          '    <path d="M30 48 L45 86 L60 48 Z" fill="#e9c46a"/>\n    <circle cx="45" cy="36" r="18" fill="#ffafcc"/>\n',
          '    <circle cx="45" cy="34" r="22" fill="#ef476f"/>\n    <path d="M45 56 L45 86" fill="none" stroke="#fff4e0" stroke-width="6"/>'
          + shine(38, 26, 5, 6),
          '    <rect x="20" y="16" width="50" height="62" rx="6" fill="#6b4226"/>\n    <path d="M20 46 L70 46 M45 16 L45 78" fill="none"/>\n',
          cake("#fff1c1", "#9d4edd"),
          '    <path d="M12 46 L26 32 L64 32 L78 46 L64 60 L26 60 Z" fill="#f15bb5"/>\n    <path d="M26 32 L26 60 M64 32 L64 60" fill="none"/>\n',
          '    <circle cx="45" cy="48" r="30" fill="#d68c45"/>\n    <g fill="' + INK + '" stroke="none"><circle cx="34" cy="40" r="4"/>'
          '<circle cx="54" cy="38" r="4"/><circle cx="44" cy="58" r="4"/><circle cx="60" cy="56" r="3"/></g>\n']

VEGGIES = [
    '    <path d="M30 22 L60 22 L45 86 Z" fill="#f77f00"/>\n    <path d="M45 22 L36 6 M45 22 L45 4 M45 22 L56 6" fill="none" stroke="#52b788" stroke-width="6"/>\n',
    '    <circle cx="45" cy="50" r="30" fill="#e63946"/>\n    <path d="M32 22 L45 28 L58 22 L45 16 Z" fill="#52b788"/>' + shine(32, 40, 6, 8),
    '    <circle cx="34" cy="34" r="16" fill="#52b788"/><circle cx="56" cy="32" r="16" fill="#52b788"/><circle cx="45" cy="22" r="14" fill="#52b788"/>\n'
    '    <path d="M40 44 L38 84 L52 84 L50 44 Z" fill="#95d5b2"/>\n',
    '    <path d="M16 70 Q10 30 45 14 Q80 30 74 70 Q60 84 45 84 Q30 84 16 70 Z" fill="#a7c957"/>\n    <path d="M45 20 L45 80" fill="none"/>\n',
    '    <path d="M24 70 Q24 22 45 18 Q66 22 66 70 Q56 84 45 84 Q34 84 24 70 Z" fill="#f9c74f"/>\n'
    '    <path d="M34 30 L56 30 M32 44 L58 44 M32 58 L58 58" fill="none" stroke-width="3"/>\n',
    '    <ellipse cx="45" cy="52" rx="30" ry="26" fill="#9d4edd"/>\n    <path d="M36 26 L45 14 L54 26 Z" fill="#52b788"/>\n',
    '    <path d="M20 76 Q16 24 46 14 Q50 40 70 70 Q50 88 20 76 Z" fill="#52b788"/>\n',
    '    <ellipse cx="45" cy="52" rx="34" ry="24" fill="#e9c46a"/>\n    <g fill="#c8553d" stroke="none"><circle cx="32" cy="48" r="3"/>'
    '<circle cx="50" cy="44" r="3"/><circle cx="58" cy="60" r="3"/></g>\n']


def potion(c):
    return (f'    <path d="M36 8 L54 8 L54 28 Q78 40 76 62 Q74 86 45 86 Q16 86 14 62 Q12 40 36 28 Z" fill="#eaf6fb"/>\n'
            f'    <path d="M16 56 Q30 48 45 56 Q60 64 74 56 Q74 84 45 84 Q16 84 16 56 Z" fill="{c}"/>\n'
            '    <rect x="32" y="2" width="26" height="10" rx="3" fill="#b08968"/>\n' + shine(28, 44, 5, 9))


POTIONS = [potion("#f9c74f"), potion("#f94144"), potion("#43aa8b"), potion("#9d4edd")]

for cat, pics in (("drinks", DRINKS), ("fast", FAST), ("fruits", FRUITS), ("meals", MEALS), ("sweets", SWEETS),
                  ("veggies", VEGGIES), ("potions", POTIONS)):
    for i, body in enumerate(pics):
        write("Food", f"{cat}_{i}", 90, 90, body)

write("Food", "plate", 150, 56, '    <ellipse cx="75" cy="28" rx="70" ry="22" fill="#fff4e0"/>\n'
      '    <ellipse cx="75" cy="26" rx="46" ry="12" fill="#f1e3c8" stroke-width="3"/>\n')
write("Food", "plate_empty", 60, 30, '    <path d="M12 15 Q30 4 48 15" fill="none" stroke="#b08968" stroke-width="4"/>\n')
write("Food", "count_badge", 44, 44, '    <circle cx="22" cy="22" r="19" fill="#e76f51"/>\n')
for name, d in (("arrow_left", "M52 14 L22 40 L52 66 Z"), ("arrow_right", "M28 14 L58 40 L28 66 Z")):
    write("Food", name, 80, 80, '    <circle cx="40" cy="40" r="36" fill="#f4a261"/>\n'
          f'    <path d="{d}" fill="#fff4e0"/>\n')
write("Food", "potions_button", 96, 96, '    <circle cx="48" cy="48" r="44" fill="#ffd6a5"/>\n'
      '    <path d="M40 18 L56 18 L56 34 Q74 42 72 60 Q70 80 48 80 Q26 80 24 60 Q22 42 40 34 Z" fill="#9d4edd"/>\n'
      '    <rect x="37" y="12" width="22" height="9" rx="3" fill="#b08968"/>\n'
      '    <path d="M70 70 L86 70 M78 62 L78 78" stroke="#2b9348" stroke-width="7"/>\n')
write("Food", "sparkle", 110, 110, '    <path d="M55 6 L64 44 L104 55 L64 66 L55 104 L46 66 L6 55 L46 44 Z" fill="#ffd166"/>\n'
      '    <circle cx="22" cy="22" r="7" fill="#ffafcc"/><circle cx="90" cy="88" r="6" fill="#8ecae6"/>\n')

# ---------------------------------------------------------------- bathroom

write("Bath", "toilet", 120, 150,
      '    <rect x="62" y="8" width="48" height="70" rx="10" fill="#ffffff"/>\n'
      '    <rect x="96" y="18" width="8" height="14" rx="3" fill="#c0c7d0"/>\n'
      '    <path d="M14 70 L104 70 Q104 100 78 106 L74 140 L40 140 L36 106 Q14 100 14 70 Z" fill="#ffffff"/>\n'
      '    <ellipse cx="58" cy="70" rx="46" ry="12" fill="#e8eef5"/>\n'
      '    <ellipse cx="58" cy="70" rx="30" ry="6" fill="#bde0fe" stroke-width="3"/>\n')
write("Bath", "stink", 30, 30, '    <path d="M8 24 Q2 14 12 10 Q8 2 18 4 Q26 6 22 14 Q28 22 18 24 Z" fill="#b5c99a" stroke-width="3"/>\n')
write("Bath", "brush", 76, 96,
      '    <rect x="10" y="48" width="56" height="30" rx="10" fill="#e76f51"/>\n'
      '    <path d="M16 78 L16 90 M26 78 L26 92 M38 78 L38 92 M50 78 L50 92 M60 78 L60 90" stroke="#f9c74f" stroke-width="5"/>\n'
      '    <rect x="28" y="6" width="20" height="46" rx="8" fill="#f4a261"/>\n')
write("Bath", "shower", 100, 80,
      '    <path d="M50 4 L50 24" stroke="#8d99ae" stroke-width="10"/>\n'
      '    <path d="M14 52 Q14 22 50 22 Q86 22 86 52 Z" fill="#c0c7d0"/>\n'
      '    <rect x="10" y="50" width="80" height="12" rx="5" fill="#8d99ae"/>\n'
      '    <g fill="#4cc9f0" stroke="none"><circle cx="26" cy="72" r="4"/><circle cx="42" cy="74" r="4"/>'
      '<circle cx="58" cy="74" r="4"/><circle cx="74" cy="72" r="4"/></g>\n')
write("Bath", "drop", 20, 28, '    <path d="M10 2 Q20 16 18 20 Q16 26 10 26 Q4 26 2 20 Q0 16 10 2 Z" fill="#8ecae6" stroke-width="2"/>\n')
write("Bath", "drops", 190, 160,
      ''.join(f'    <path d="M{x} {y} q7 10 6 13 q-1 5 -6 5 q-5 0 -6 -5 q-1 -3 6 -13 z" fill="#8ecae6" stroke-width="2"/>\n'
              for x, y in ((30, 30), (80, 14), (140, 34), (50, 90), (110, 80), (160, 110), (24, 128), (96, 130))))
write("Bath", "towel_folded", 90, 120,
      '    <rect x="8" y="6" width="74" height="14" rx="6" fill="#b08968"/>\n'
      '    <path d="M16 20 L74 20 L74 110 Q45 116 16 110 Z" fill="#ff8fab"/>\n'
      '    <path d="M16 86 L74 86 M16 96 L74 96" stroke="#fff4e0" stroke-width="5"/>\n')
write("Bath", "towel_open", 130, 130,
      '    <path d="M10 20 Q65 4 120 20 L112 118 Q65 128 18 118 Z" fill="#ff8fab"/>\n'
      '    <path d="M18 96 Q65 106 114 96" fill="none" stroke="#fff4e0" stroke-width="6"/>\n')
write("Bath", "soap", 46, 46, '    <circle cx="23" cy="23" r="19" fill="#ffffff" stroke-width="3" opacity="0.95"/>\n'
      '    <circle cx="16" cy="16" r="5" fill="#bde0fe" stroke="none"/>\n')
write("Bath", "scrub_icon", 86, 86, '    <circle cx="43" cy="43" r="39" fill="#bde0fe"/>\n'
      '    <path d="M20 64 L58 26" stroke="#e76f51" stroke-width="10"/>\n'
      '    <rect x="52" y="12" width="22" height="14" rx="4" fill="#ffffff" transform="rotate(45 63 19)"/>\n'
      '    <path d="M28 30 Q22 22 30 16 Q38 22 28 30 Z" fill="#ffffff" stroke-width="3"/>\n')
write("Bath", "hand", 70, 80, '    <path d="M24 76 L20 40 Q20 32 28 34 L30 46 L30 10 Q30 4 36 4 Q42 4 42 10 L42 40 '
      'Q52 36 56 42 Q64 40 66 48 L62 76 Z" fill="#ffd6a5"/>\n')
write("Bath", "shadow", 180, 40, '    <ellipse cx="90" cy="20" rx="84" ry="16" fill="#2b2d42" stroke="none" opacity="0.18"/>\n')

# ---------------------------------------------------------------- bedroom

write("Bed", "lamp", 80, 150,
      '    <path d="M14 60 L28 10 L52 10 L66 60 Z" fill="#ffd166"/>\n'
      '    <rect x="36" y="60" width="8" height="66" fill="#b08968"/>\n'
      '    <ellipse cx="40" cy="136" rx="28" ry="9" fill="#8d5524"/>\n')
# A few stars in the strip between the HUD and the night's dialog, clear of both: nothing
# of the night shows behind the dialog or the HUD's buttons.
write("Bed", "night", 540, 960,
      '    <rect x="0" y="0" width="540" height="960" fill="#14213d" stroke="none"/>\n'
      '    <g fill="#fff4b0" stroke="none" opacity="0.8"><circle cx="40" cy="172" r="4"/><circle cx="250" cy="150" r="3"/>'
      '<circle cx="290" cy="182" r="3"/><circle cx="505" cy="188" r="4"/></g>\n')
write("Bed", "zzz", 90, 90,
      '    <path d="M40 14 L62 14 L40 36 L62 36" fill="none" stroke="#fff4b0" stroke-width="6"/>\n'
      '    <path d="M16 44 L34 44 L16 62 L34 62" fill="none" stroke="#fff4b0" stroke-width="5"/>\n'
      '    <path d="M56 58 L70 58 L56 72 L70 72" fill="none" stroke="#fff4b0" stroke-width="4"/>\n')
write("Bed", "potion_button", 90, 90, '    <circle cx="45" cy="45" r="41" fill="#ffd6a5"/>\n'
      '    <path d="M38 14 L52 14 L52 30 Q68 38 66 54 Q64 74 45 74 Q26 74 24 54 Q22 38 38 30 Z" fill="#f9c74f"/>\n'
      '    <rect x="35" y="8" width="20" height="9" rx="3" fill="#b08968"/>\n')
# Plain: the countdown's digits stand at its top.
write("Bed", "dialog", 380, 260, '    <rect x="6" y="6" width="368" height="248" rx="30" fill="#fff4e0"/>\n')
write("Bed", "video_button", 240, 60, '    <rect x="4" y="4" width="232" height="52" rx="24" fill="#90be6d"/>\n'
      '    <path d="M104 16 L104 44 L134 30 Z" fill="#fff4e0"/>\n')
write("Bed", "use_potion_button", 240, 60, '    <rect x="4" y="4" width="232" height="52" rx="24" fill="#f4a261"/>\n'
      '    <path d="M96 14 L108 14 L108 24 Q122 30 120 40 Q118 52 102 52 Q86 52 84 40 Q82 30 96 24 Z" fill="#f9c74f"/>\n')
