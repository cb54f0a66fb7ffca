#!/usr/bin/env python3
"""Draws the art of the HUD's camera and of the photo screen: its frame, the side
pieces the pictures slide behind, and the share buttons, in the house style of
tools/draw_art.py (soft dark outlines, flat fills, the warm palette).

    python3 tools/draw_photo_art.py      # writes into resources/
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_art import (INK, CREAM, PAPER, PEACH, ORANGE, CORAL, MUSTARD, WOOD, WOOD_DARK, GREEN, TEAL, BLUE,  # noqa: E402
                      PURPLE, ROSE, WHITE, svg, rect, circle, ellipse, path, line, write)


def badge(fill, glyph):
    return svg(96, 96, circle(48, 48, 43, fill, 5) + path("M20 66 Q48 84 76 66", "none", 5, stroke=WHITE,
                                                         extra=' opacity="0.35"') + glyph)


def camera():
    g = rect(22, 34, 52, 36, CREAM, 8, 4)
    g += rect(36, 26, 18, 10, CREAM, 3, 4)
    g += circle(48, 52, 12, BLUE, 4)
    g += circle(44, 48, 3, WHITE, 0)
    g += circle(66, 41, 3, CORAL, 0)
    write("Hud/camera", badge(MUSTARD, g))


def record():
    write("Hud/record", badge(CREAM, circle(48, 48, 16, CORAL, 4)))


def frame():
    # The picture is 6 units high and 9:16 wide: 338 x 600 pixels at the screen's 100 a unit.
    w, h = 338, 600
    # Square outer corners: the photo under the frame is square-cornered too.
    b = rect(8, 8, w - 16, h - 16, "none", 4, 16, stroke=WOOD)
    b += rect(2, 2, w - 4, h - 4, "none", 3, 4)
    b += rect(13, 13, w - 26, h - 26, "none", 12, 3)
    for x, y in ((24, 24), (w - 24, 24), (24, h - 24), (w - 24, h - 24)):
        b += circle(x, y, 5, MUSTARD, 2)
    write("Photo/frame", svg(w, h, b))


def empty():
    # A picture not yet given a photo: a blank card.
    b = rect(4, 4, 330, 592, CREAM, 14, 6)
    b += rect(129, 262, 80, 60, PAPER, 10, 5) + circle(169, 292, 16, PEACH, 5)
    write("Photo/empty", svg(338, 600, b))


def side():
    # The right-hand piece, from the frame's edge to the screen's edge; the left one is it mirrored.
    # Its outer part repeats the panel backdrop's border, so the sliding picture passes under paper.
    w, h = 110, 640
    b = rect(0, 0, 96, h, PAPER, 0, 0)
    b += rect(96, 0, 14, h, "#fbe3bd", 0, 0)
    b += rect(93, -4, 6, h + 8, INK, 0, 0)
    write("Photo/side", svg(w, h, b))


def share_buttons():
    # A picture: the photo app's button.
    g = rect(26, 30, 44, 36, WHITE, 6, 4)
    g += path("M30 62 L42 46 L52 58 L58 52 L66 62 Z", GREEN, 3)
    g += circle(58, 40, 5, MUSTARD, 2)
    write("Photo/share_picture", badge(PURPLE, g))
    # A speech bubble.
    g = path("M26 34 Q26 26 34 26 L62 26 Q70 26 70 34 L70 52 Q70 60 62 60 L44 60 L32 70 L34 60 Q26 60 26 52 Z",
             WHITE, 4)
    write("Photo/share_bubble", badge(TEAL, g))
    # Two friends.
    g = circle(38, 40, 9, PEACH, 4) + path("M22 68 Q22 52 38 52 Q54 52 54 68 Z", WHITE, 4)
    g += circle(60, 38, 8, PEACH, 4) + path("M50 52 Q54 48 60 48 Q74 48 74 64 L56 64", WHITE, 4)
    write("Photo/share_friends", badge(BLUE, g))
    # A pen over a page.
    g = rect(28, 24, 34, 46, WHITE, 4, 4) + line(34, 36, 54, 36, 3) + line(34, 46, 50, 46, 3)
    g += path("M58 64 L72 36 L78 40 L64 68 L56 70 Z", MUSTARD, 3)
    write("Photo/share_pen", badge(ROSE, g))
    # Passing it on: three dots joined.
    g = line(36, 48, 60, 34, 5) + line(36, 48, 60, 62, 5)
    g += circle(34, 48, 9, WHITE, 4) + circle(62, 32, 9, WHITE, 4) + circle(62, 64, 9, WHITE, 4)
    write("Photo/share_more", badge(ORANGE, g))


def main():
    camera()
    record()
    frame()
    empty()
    side()
    share_buttons()


if __name__ == "__main__":
    main()
