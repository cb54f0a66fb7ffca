#!/usr/bin/env python3
"""Writes the snake game's pictures into resources/Snake/ (run from the repository root).

Body pieces are drawn light so the board's palette can tint them; heads, tail ends
and specials carry their own colours."""
import os

OUT = "resources/Snake"
INK = "#4a2e2a"
BODY = "#fbf3e6"
HEAD = "#8cc26a"
HEAD_DARK = "#6a9f4e"


def svg(name, body, size=40):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
                f'viewBox="0 0 {size} {size}">{body}</svg>\n')


def rot(angle, inner):
    return f'<g transform="rotate({angle} 20 20)">{inner}</g>'


ANGLE = {"right": 0, "left": 180, "up": -90, "down": 90}


def band(arms, fill, bulge=False):
    """A rounded band from the centre out through each arm; the outline is a wider
    copy underneath, so pieces join seamlessly at the cell edges."""
    def shapes(width, colour):
        out = f'<circle cx="20" cy="20" r="{width / 2}" fill="{colour}"/>'
        for a in arms:
            out += rot(ANGLE[a], f'<rect x="20" y="{20 - width / 2}" width="30" height="{width}" fill="{colour}"/>')
        if bulge:
            out += f'<circle cx="20" cy="20" r="{width / 2 + 5}" fill="{colour}"/>'
        return out
    return shapes(30, INK) + shapes(24, fill) + \
        '<path d="M13 23 Q20 27 27 23" fill="none" stroke="#e8dccb" stroke-width="2.5" stroke-linecap="round"/>'


def head(open_mouth):
    # Facing right; the neck goes out to the left.
    neck = '<rect x="-10" y="5" width="30" height="30" fill="' + INK + '"/>' + \
           '<rect x="-10" y="8" width="30" height="24" fill="' + HEAD + '"/>'
    face = f'<ellipse cx="22" cy="20" rx="15" ry="14" fill="{HEAD}" stroke="{INK}" stroke-width="3"/>'
    eyes = ''.join(f'<circle cx="25" cy="{y}" r="4.2" fill="#ffffff" stroke="{INK}" stroke-width="1.5"/>'
                   f'<circle cx="26.5" cy="{y}" r="2" fill="{INK}"/>' for y in (13, 27))
    if open_mouth:
        mouth = f'<path d="M37 12 L27 20 L37 28 Z" fill="#c9483f" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
    else:
        mouth = f'<path d="M33 17 Q36 20 33 23" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>'
    cheek = '<circle cx="17" cy="20" r="3" fill="' + HEAD_DARK + '" opacity="0.6"/>'
    return neck + face + cheek + eyes + mouth


def tail_end():
    # The body continues to the right; the tip points left.
    outline = f'<path d="M45 5 L20 5 Q4 8 2 20 Q4 32 20 35 L45 35 Z" fill="{INK}"/>'
    fill = f'<path d="M45 8 L20 8 Q7 10 5.5 20 Q7 30 20 32 L45 32 Z" fill="{HEAD}"/>'
    return outline + fill


def main():
    os.makedirs(OUT, exist_ok=True)
    dirs = ["right", "left", "up", "down"]
    straight = [("right", "left"), ("right", "left"), ("up", "down"), ("up", "down")]
    # Corners 31..34: right+lower, right+upper, left+lower, left+upper.
    corners = [("right", "down"), ("right", "up"), ("left", "down"), ("left", "up")]
    for i, arms in enumerate(straight):
        svg(f"body_{i}", band(arms, BODY))
        svg(f"full_{i}", band(arms, BODY, True))
    for i, arms in enumerate(corners):
        svg(f"corner_{i}", band(arms, BODY))
        svg(f"full_corner_{i}", band(arms, BODY, True))
    for d in dirs:
        svg(f"head_{d}", rot(ANGLE[d], head(False)))
        svg(f"head_open_{d}", rot(ANGLE[d], head(True)))
        svg(f"tail_{d}", rot(ANGLE[d], tail_end()))
    svg("food", f'<circle cx="20" cy="22" r="13" fill="{BODY}" stroke="{INK}" stroke-width="3"/>'
                f'<path d="M20 9 Q22 4 27 3" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
                '<circle cx="15" cy="18" r="3" fill="#ffffff"/>')
    disc = lambda c: f'<circle cx="20" cy="20" r="17" fill="{c}" stroke="{INK}" stroke-width="3"/>'
    svg("special_fast", disc("#f6c445") +
        f'<path d="M23 7 L12 22 L19 22 L16 33 L28 17 L21 17 Z" fill="#ffffff" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
    svg("special_slow", disc("#7fb3d5") +
        f'<circle cx="20" cy="21" r="10" fill="#ffffff" stroke="{INK}" stroke-width="2.5"/>'
        f'<path d="M20 14 L20 21 L25 24" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')
    svg("special_grow", disc("#86c06c") +
        f'<path d="M20 10 L20 30 M10 20 L30 20" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M20 10 L20 30 M10 20 L30 20" stroke="{INK}" stroke-width="1.5" stroke-linecap="round" opacity="0.4"/>')
    svg("special_random", disc("#c58fd0") +
        f'<path d="M14 15 Q14 9 20 9 Q27 9 27 15 Q27 19 21 22 L21 25" fill="none" stroke="#ffffff" stroke-width="4.5" stroke-linecap="round"/>'
        '<circle cx="21" cy="31" r="2.8" fill="#ffffff"/>')
    svg("special_shrink", disc("#e0735a") +
        '<path d="M10 20 L30 20" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>')
    # The board, the HUD and the screens.
    svg("board", f'<rect x="3" y="3" width="504" height="384" rx="22" fill="#f3d9a4" stroke="{INK}" stroke-width="6"/>'
                 + ''.join(f'<rect x="{15 + 24.45 * i:.2f}" y="{15 + 24.45 * j:.2f}" width="24.45" height="24.45" fill="#ecca8a"/>'
                           for i in range(20) for j in range(15) if (i + j) % 2 == 0), 510)
    with open(os.path.join(OUT, "board.svg")) as f:
        text = f.read().replace('width="510" height="510" viewBox="0 0 510 510"',
                                'width="519" height="397" viewBox="0 0 519 397"')
    with open(os.path.join(OUT, "board.svg"), "w") as f:
        f.write(text)
    svg("backdrop", '<rect width="54" height="96" fill="#f7e7c6"/>'
        '<path d="M0 70 Q27 60 54 72 L54 96 L0 96 Z" fill="#eed3a0"/>'
        '<path d="M0 12 Q27 4 54 14 L54 0 L0 0 Z" fill="#efd9ae"/>', 54)
    with open(os.path.join(OUT, "backdrop.svg")) as f:
        text = f.read().replace('width="54" height="54" viewBox="0 0 54 54"', 'width="54" height="96" viewBox="0 0 54 96"')
    with open(os.path.join(OUT, "backdrop.svg"), "w") as f:
        f.write(text)
    for d in dirs:
        arrow = '<path d="M14 20 L27 20 M21 13 L28 20 L21 27" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
        svg(f"button_{d}", f'<circle cx="20" cy="20" r="17" fill="#f59e4c" stroke="{INK}" stroke-width="3"/>'
            + rot(ANGLE[d], arrow))
    svg("button_pause", f'<circle cx="20" cy="20" r="17" fill="#f59e4c" stroke="{INK}" stroke-width="3"/>'
        '<rect x="13" y="12" width="5" height="16" rx="2" fill="#ffffff"/><rect x="22" y="12" width="5" height="16" rx="2" fill="#ffffff"/>')
    svg("button_resume", f'<circle cx="20" cy="20" r="17" fill="#86c06c" stroke="{INK}" stroke-width="3"/>'
        '<path d="M15 11 L29 20 L15 29 Z" fill="#ffffff" stroke-linejoin="round"/>')
    svg("button_restart", f'<circle cx="20" cy="20" r="17" fill="#f59e4c" stroke="{INK}" stroke-width="3"/>'
        '<path d="M27 15 A9 9 0 1 0 28 23" fill="none" stroke="#ffffff" stroke-width="4.5" stroke-linecap="round"/>'
        '<path d="M22 9 L29 14 L22 18 Z" fill="#ffffff"/>')
    svg("button_quit", f'<circle cx="20" cy="20" r="17" fill="#e0735a" stroke="{INK}" stroke-width="3"/>'
        '<path d="M20 11 L20 22 M14 15 A9 9 0 1 0 26 15" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>')
    svg("button_leaderboard", f'<circle cx="20" cy="20" r="17" fill="#7fb3d5" stroke="{INK}" stroke-width="3"/>'
        '<rect x="11" y="20" width="5" height="9" fill="#ffffff"/><rect x="17.5" y="13" width="5" height="16" fill="#ffffff"/>'
        '<rect x="24" y="17" width="5" height="12" fill="#ffffff"/>')
    svg("button_video", f'<circle cx="20" cy="20" r="17" fill="#86c06c" stroke="{INK}" stroke-width="3"/>'
        '<rect x="10" y="13" width="15" height="14" rx="3" fill="#ffffff"/><path d="M25 20 L31 14 L31 26 Z" fill="#ffffff"/>')
    svg("button_no", f'<circle cx="20" cy="20" r="17" fill="#e0735a" stroke="{INK}" stroke-width="3"/>'
        '<path d="M14 14 L26 26 M26 14 L14 26" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')
    svg("panel", f'<rect x="3" y="3" width="214" height="274" rx="26" fill="#fff4de" stroke="{INK}" stroke-width="5"/>'
        '<rect x="16" y="16" width="188" height="248" rx="18" fill="none" stroke="#f0d7a8" stroke-width="4"/>', 220)
    with open(os.path.join(OUT, "panel.svg")) as f:
        text = f.read().replace('width="220" height="220" viewBox="0 0 220 220"', 'width="220" height="280" viewBox="0 0 220 280"')
    with open(os.path.join(OUT, "panel.svg"), "w") as f:
        f.write(text)
    svg("hud_bar", f'<rect x="3" y="3" width="514" height="84" rx="30" fill="#fff4de" stroke="{INK}" stroke-width="5"/>', 520)
    with open(os.path.join(OUT, "hud_bar.svg")) as f:
        text = f.read().replace('width="520" height="520" viewBox="0 0 520 520"', 'width="520" height="90" viewBox="0 0 520 90"')
    with open(os.path.join(OUT, "hud_bar.svg"), "w") as f:
        f.write(text)
    svg("score", f'<path d="M20 4 L25 15 L37 16 L28 24 L31 36 L20 30 L9 36 L12 24 L3 16 L15 15 Z" fill="#f6c445" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    svg("best", f'<path d="M5 30 L7 12 L14 20 L20 8 L26 20 L33 12 L35 30 Z" fill="#f6c445" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        f'<rect x="5" y="30" width="30" height="5" rx="2" fill="#e0a63a" stroke="{INK}" stroke-width="2.5"/>')
    svg("countdown", f'<circle cx="20" cy="20" r="17" fill="#fff4de" stroke="{INK}" stroke-width="3"/>'
        f'<path d="M20 20 L20 8 A12 12 0 1 1 8 20 Z" fill="#86c06c" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
    svg("hint", rot(0, head(False)) +
        '<path d="M-2 0" fill="none"/>')
    svg("heart", f'<path d="M20 34 Q4 22 6 13 Q8 5 16 7 Q19 8 20 12 Q21 8 24 7 Q32 5 34 13 Q36 22 20 34 Z" fill="#e0735a" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    svg("dim", '<rect width="40" height="40" fill="#2a1a16" opacity="0.55"/>')


if __name__ == "__main__":
    main()
