#!/usr/bin/python3
"""Peer of bench_vardata_media: the same A6 cards made with PyMuPDF.

  vardata_media_peer.py empty|barcodes|images <cards> <folder> <rects> <out>

barcodes: per card the Code 128 and QR rectangles of rects.txt (the peer has
no encoder) drawn as filled rectangles, and the Code 128 text under them;
images: per card one of the 50 photos of <folder> by the record,
insert_image into an 85 mm wide box keeping proportions.
"""
import sys

import fitz

A6W, A6H = 297.64, 419.53
MM = 72 / 25.4


def main():
    variant, cards, folder, rects, out = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]
    doc = fitz.open()
    lines = open(rects).read().split("\n") if variant == "barcodes" else []
    for c in range(1, cards + 1):
        page = doc.new_page(width=A6W, height=A6H)
        if variant == "barcodes":
            shape = page.new_shape()
            text = ""
            for line in lines[2 * (c - 1): 2 * c]:
                boxes, _, label = line.partition("|")
                text = label or text
                for box in boxes.split(";"):
                    if box:
                        x, y, w, h = map(float, box.split())
                        shape.draw_rect(fitz.Rect(x, y, x + w, y + h))
            shape.finish(fill=(0, 0, 0), color=None, width=0)
            shape.commit()
            width = fitz.get_text_length(text, fontsize=8)
            page.insert_text((10 * MM + 30 * MM - width / 2, A6H - 20 * MM + 1 * MM + 1 * MM + 6), text, fontsize=8)
        elif variant == "images":
            name = "%s/photo%02d.jpg" % (folder, c % 50)
            page.insert_image(fitz.Rect(10 * MM, A6H - 10 * MM - 85 * MM, 95 * MM, A6H - 10 * MM),
                              filename=name, keep_proportion=True)
    doc.save(out, garbage=1, deflate=True)


if __name__ == "__main__":
    main()
