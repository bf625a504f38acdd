"""Writes the benchmark's PyMuPDF input: N distinct A6 pages of text and a
shape, saved as PyMuPDF saves by default for speed (garbage=0).

Usage: python3 lean_paths_peer.py PAGES OUTPUT
"""
import sys

import fitz

WORDS = ["offset", "proof", "bleed", "sheet", "ink", "plate", "fold", "trim", "grain", "coated"]


def main():
    pages, out = int(sys.argv[1]), sys.argv[2]
    doc = fitz.open()
    for i in range(1, pages + 1):
        page = doc.new_page(width=297.64, height=419.53)
        page.insert_text((40, 120), "Page %d" % i, fontsize=36)
        lines = ["%s %s %s %d" % (WORDS[(i + l) % 10], WORDS[(i * 3 + l) % 10], WORDS[(i * 7 + l) % 10], i * 100 + l)
                 for l in range(12)]
        page.insert_text((20, 150), "\n".join(lines), fontsize=9)
        a, b = (i * 37) % 200, (i * 53) % 250
        page.draw_rect(fitz.Rect(30 + a / 2, 200 + b / 4, 110 + a / 2, 260 + b / 4), color=(0, 0, 0), fill=(0.2, 0.6, 0))
    doc.save(out, garbage=0)


if __name__ == "__main__":
    main()
