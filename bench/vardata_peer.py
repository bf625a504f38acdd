#!/usr/bin/python3
# The peer of bench_vardata: the same variable-data merge with PyMuPDF (system
# python3 with python3-fitz). One A6 card per record: the template page placed
# with show_pdf_page, three text fields with insert_text and a Code 128 drawn
# as filled rectangles (the bar widths come in the data file's "bars" column,
# x and width pairs in points, so both sides draw the same bars).
#
#   vardata_peer.py <template.pdf> <data.csv> <out.pdf> [full|template]
#
# "template" places the template only: the yardstick for a run whose text and
# barcode writers are not part of the program yet.
import csv
import sys

import fitz


def main():
    template, data, out = sys.argv[1:4]
    mode = sys.argv[4] if len(sys.argv) > 4 else "full"
    src = fitz.open(template)
    doc = fitz.open()
    rect = src[0].rect
    with open(data, newline="") as f:
        rows = csv.reader(f)
        next(rows)
        for name, street, city, code, bars in rows:
            page = doc.new_page(width=rect.width, height=rect.height)
            page.show_pdf_page(page.rect, src, 0)
            if mode != "full":
                continue
            # PyMuPDF measures y downward from the top.
            page.insert_text((28, rect.height - 340), name, fontsize=14)
            page.insert_text((28, rect.height - 320), street, fontsize=10)
            page.insert_text((28, rect.height - 306), city, fontsize=10)
            shape = page.new_shape()
            numbers = [float(v) for v in bars.split()]
            for x, w in zip(numbers[0::2], numbers[1::2]):
                shape.draw_rect(fitz.Rect(28 + x, rect.height - 100, 28 + x + w, rect.height - 60))
            shape.finish(color=None, fill=(0, 0, 0))
            shape.commit()
    doc.save(out, deflate=True, garbage=1)


if __name__ == "__main__":
    main()
