#!/usr/bin/env python3
"""Draws the coins shop's offer badges and the game's share picture in the house
style (soft dark outlines, flat fills, the warm palette of tools/draw_art.py).

    python3 tools/draw_shop_art.py     # writes resources/Ui/offer_*.svg and resources/Share/featured.svg

The share picture is handed to other apps as a JPEG: after changing it, rasterise
it with tools/make_featured_jpg.cpp (see the top of that file).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_art import (INK, CREAM, PAPER, PEACH, ORANGE, CORAL, MUSTARD, GREEN, GREEN_DARK, TEAL, BLUE,  # noqa: E402
                      PURPLE, ROSE, WHITE, svg, rect, circle, ellipse, path, line, write)

# One colour per offer; the glyph says what the offer does, not whose app it is.
OFFERS = {
    "default": (ORANGE, "share"),
    "facebook": (BLUE, "share"),
    "instagram": (ROSE, "share"),
    "twitter": (TEAL, "share"),
    "line": (GREEN, "follow"),
    "company": (BLUE, "like"),
    "game": (PURPLE, "like"),
    "video": (CORAL, "play"),
    "twitter_follow": (TEAL, "follow"),
    "viber": (PURPLE, "follow"),
    "vk": (BLUE, "follow"),
    "instagram_follow": (ROSE, "follow"),
    "telegram": (TEAL, "plane"),
}


def glyph(kind):
    if kind == "share":
        return (line(38, 60, 82, 36, sw=7, stroke=WHITE) + line(38, 60, 82, 84, sw=7, stroke=WHITE)
                + circle(36, 60, 13, WHITE, sw=4) + circle(84, 34, 13, WHITE, sw=4) + circle(84, 86, 13, WHITE, sw=4))
    if kind == "follow":
        return (circle(52, 44, 16, WHITE, sw=4) + path("M24 92 Q24 64 52 64 Q80 64 80 92 Z", WHITE, sw=4)
                + rect(84, 50, 8, 28, WHITE, rx=3, sw=3) + rect(74, 60, 28, 8, WHITE, rx=3, sw=3))
    if kind == "like":
        return path("M60 94 C30 74 20 60 20 46 C20 32 32 24 42 24 C50 24 56 29 60 36 C64 29 70 24 78 24 "
                    "C88 24 100 32 100 46 C100 60 90 74 60 94 Z", WHITE, sw=5)
    if kind == "play":
        return rect(22, 30, 76, 60, WHITE, rx=16, sw=5) + path("M52 44 L74 60 L52 76 Z", CORAL, sw=4)
    if kind == "plane":
        return (path("M18 58 L100 24 L82 96 L60 74 Z", WHITE, sw=5)
                + path("M60 74 L100 24 L52 84 Z", "#e6f3f0", sw=4))
    raise ValueError(kind)


def badge(fill, kind):
    return svg(120, 120, rect(6, 6, 108, 108, fill, rx=26, sw=6) + glyph(kind))


def featured():
    body = rect(0, 0, 1080, 1080, "#ffe9c7", sw=0)
    body += circle(900, 170, 110, MUSTARD, sw=8)
    for cx, cy in ((180, 190), (520, 120)):
        body += ellipse(cx, cy, 120, 46, PAPER, sw=6) + ellipse(cx + 70, cy - 28, 70, 40, PAPER, sw=6)
    body += path("M0 760 Q270 680 540 740 Q810 800 1080 720 L1080 1080 L0 1080 Z", GREEN, sw=8)
    body += path("M0 880 Q300 830 620 880 Q860 915 1080 870 L1080 1080 L0 1080 Z", GREEN_DARK, sw=0)
    # The pet, as the game draws it.
    body += ('<g transform="translate(300 330) scale(2.1)">'
             '<path d="M35 4 C60 20 66 60 60 86 L10 86 C4 60 10 20 35 4 Z" transform="translate(22 -40) rotate(-14 35 86)" '
             'fill="#f6a04d" stroke="#c9732a" stroke-width="4"/>'
             '<path d="M35 4 C60 20 66 60 60 86 L10 86 C4 60 10 20 35 4 Z" transform="translate(138 -40) rotate(14 35 86)" '
             'fill="#f6a04d" stroke="#c9732a" stroke-width="4"/>'
             '<path d="M115 6 C185 6 224 62 224 122 C224 178 180 204 115 204 C50 204 6 178 6 122 C6 62 45 6 115 6 Z" '
             'fill="#f6a04d" stroke="#c9732a" stroke-width="5"/>'
             '<ellipse cx="115" cy="146" rx="62" ry="46" fill="#ffd9a8"/>'
             '<ellipse cx="62" cy="196" rx="30" ry="10" fill="#c9732a"/>'
             '<ellipse cx="168" cy="196" rx="30" ry="10" fill="#c9732a"/>'
             '<path d="M62 92 Q79 72 96 92" stroke="#2b2d42" stroke-width="6" fill="none" stroke-linecap="round"/>'
             '<path d="M134 92 Q151 72 168 92" stroke="#2b2d42" stroke-width="6" fill="none" stroke-linecap="round"/>'
             '<ellipse cx="52" cy="122" rx="17" ry="10" fill="#ff7f96" opacity="0.75"/>'
             '<ellipse cx="178" cy="122" rx="17" ry="10" fill="#ff7f96" opacity="0.75"/>'
             '<path d="M92 118 Q115 116 138 118 Q137 146 115 146 Q93 146 92 118 Z" fill="#7a1f2b" stroke="#2b2d42" stroke-width="3"/>'
             '<ellipse cx="115" cy="139" rx="11" ry="6" fill="#ff7f96"/>'
             '</g>')
    # Coins and hearts around it.
    for cx, cy, r in ((190, 560, 46), (880, 520, 54), (820, 660, 36)):
        body += circle(cx, cy, r, MUSTARD, sw=7) + circle(cx, cy, r * 0.62, "#f7d77a", sw=4)
    body += path("M210 430 C180 405 165 390 165 372 C165 356 178 346 190 346 C200 346 206 352 210 360 "
                 "C214 352 220 346 230 346 C242 346 255 356 255 372 C255 390 240 405 210 430 Z", ROSE, sw=6)
    body += rect(240, 860, 600, 150, ORANGE, rx=60, sw=8)
    body += ('<text x="540" y="964" text-anchor="middle" font-family="sans-serif" font-weight="bold" '
             f'font-size="96" fill="{CREAM}" stroke="{INK}" stroke-width="4" paint-order="stroke">Vellop</text>')
    return svg(1080, 1080, body)


def main():
    for name, (fill, kind) in OFFERS.items():
        write("Ui/offer_" + name, badge(fill, kind))
    write("Ui/icon_wheel", svg(120, 120, "".join(
        path(f"M60 60 L{60 + 50 * c} {60 + 50 * s} A50 50 0 0 1 {60 + 50 * c2} {60 + 50 * s2} Z", col, sw=4)
        for c, s, c2, s2, col in [(0, -1, 1, 0, ORANGE), (1, 0, 0, 1, MUSTARD), (0, 1, -1, 0, CORAL), (-1, 0, 0, -1, TEAL)])
        + circle(60, 60, 50, "none", sw=6) + circle(60, 60, 10, CREAM, sw=4) + path("M50 2 L70 2 L60 20 Z", INK, sw=3)))
    write("Share/featured", featured())
    return 0


if __name__ == "__main__":
    sys.exit(main())
