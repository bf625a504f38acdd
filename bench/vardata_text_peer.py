# The PyMuPDF peer of bench_vardata_text: N A6 pages, each with the text
# "<name> <number>" written by insert_text, saved compressed.
# Usage: python3 vardata_text_peer.py <cards> <output>
import sys

import fitz

FIRST = ["Anna", "Bruno", "Clara", "David", "Elena", "Felix", "Greta", "Hugo"]
LAST = ["Berg", "Costa", "Dahl", "Engel", "Falk", "Gross", "Hahn", "Iversen", "Jung"]


def name_of(i):
    return FIRST[i % 8] + " " + LAST[(i // 8) % 9]


def main():
    cards = int(sys.argv[1])
    out = sys.argv[2]
    doc = fitz.open()
    for c in range(1, cards + 1):
        page = doc.new_page(width=297.64, height=419.53)
        # 10 mm from the left, 20 mm below the top edge.
        page.insert_text((28.35, 56.69), "%s %d" % (name_of(c), c), fontsize=12, fontname="helv")
    doc.save(out, deflate=True)


main()
