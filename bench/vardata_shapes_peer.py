#!/usr/bin/python3
"""The peer of bench_vardata_shapes: the same A6 cards drawn with PyMuPDF.

Usage: vardata_shapes_peer.py <plain|gradient|lines>:<cards> <output>

PyMuPDF has no shading call, so gradients are written as axial and radial
shading objects and a small content stream of their own (clip, sh) on each
card, as the engine writes them.
"""
import sys

import fitz

W, H = 297.64, 419.53
MM = 72 / 25.4
K = 0.5523  # quarter-circle control distance


def pdf_y(y, h=0):
    """PyMuPDF draws from the top-left corner."""
    return H - y - h


def rounded_path(x, y, w, h, r):
    """A rounded rectangle in PDF coordinates, as content operators."""
    k = r * K
    return (f"{x + r} {y} m {x + w - r} {y} l "
            f"{x + w - r + k} {y} {x + w} {y + r - k} {x + w} {y + r} c "
            f"{x + w} {y + h - r} l "
            f"{x + w} {y + h - r + k} {x + w - r + k} {y + h} {x + w - r} {y + h} c "
            f"{x + r} {y + h} l "
            f"{x + r - k} {y + h} {x} {y + h - r + k} {x} {y + h - r} c "
            f"{x} {y + r} l "
            f"{x} {y + r - k} {x + r - k} {y} {x + r} {y} c h ")


def rounded_shape(shape, x, y, w, h, r):
    """The same outline on a PyMuPDF shape (lines and Bezier corners)."""
    k = r * K

    def p(px, py):
        return fitz.Point(px, H - py)

    shape.draw_line(p(x + r, y), p(x + w - r, y))
    shape.draw_bezier(p(x + w - r, y), p(x + w - r + k, y), p(x + w, y + r - k), p(x + w, y + r))
    shape.draw_line(p(x + w, y + r), p(x + w, y + h - r))
    shape.draw_bezier(p(x + w, y + h - r), p(x + w, y + h - r + k), p(x + w - r + k, y + h), p(x + w - r, y + h))
    shape.draw_line(p(x + w - r, y + h), p(x + r, y + h))
    shape.draw_bezier(p(x + r, y + h), p(x + r - k, y + h), p(x, y + h - r + k), p(x, y + h - r))
    shape.draw_line(p(x, y + h - r), p(x, y + r))
    shape.draw_bezier(p(x, y + r), p(x, y + r - k), p(x + r - k, y), p(x + r, y))


def cmyk(text):
    return " ".join(text.split())


def axial(x0, y0, x1, y1, c0, c1):
    return (f"<< /ShadingType 2 /ColorSpace /DeviceCMYK /Coords [{x0} {y0} {x1} {y1}] "
            f"/Function << /FunctionType 2 /Domain [0 1] /C0 [{cmyk(c0)}] /C1 [{cmyk(c1)}] /N 1 >> "
            f"/Extend [false false] >>")


def radial(cx, cy, r0, r1, c0, c1):
    return (f"<< /ShadingType 3 /ColorSpace /DeviceCMYK /Coords [{cx} {cy} {r0} {cx} {cy} {r1}] "
            f"/Function << /FunctionType 2 /Domain [0 1] /C0 [{cmyk(c0)}] /C1 [{cmyk(c1)}] /N 1 >> "
            f"/Extend [true true] >>")


def add_shaded(doc, page, clip, shadings, outline):
    """Shadings painted inside a clip path, with an outline, in one new stream."""
    names = []
    kind, value = doc.xref_get_key(page.xref, "Resources")
    holder, prefix = (int(value.split()[0]), "") if kind == "xref" else (page.xref, "Resources/")
    for i, sh in enumerate(shadings):
        x = doc.get_new_xref()
        doc.update_object(x, sh)
        doc.xref_set_key(holder, f"{prefix}Shading/Sh{i}", f"{x} 0 R")
        names.append(f"/Sh{i} sh")
    paint = "0 0 0 1 K 0.5 w B" if outline else "n"
    content = f"q {clip} W {paint} {' '.join(names)} Q\n".encode()
    x = doc.get_new_xref()
    doc.update_object(x, "<< >>")
    doc.update_stream(x, content, new=True)
    refs = [f"{c} 0 R" for c in page.get_contents()] + [f"{x} 0 R"]
    doc.xref_set_key(page.xref, "Contents", "[" + " ".join(refs) + "]")


def card(doc, variant, number):
    page = doc.new_page(width=W, height=H)
    if variant == "plain":
        x, y, w, h, r = 10 * MM, 10 * MM, 50 * MM, 30 * MM, 3 * MM
        shape = page.new_shape()
        rounded_shape(shape, x, y, w, h, r)
        shape.finish(color=(0, 0, 0, 1), fill=(0, 0, 1, 0), width=0.5, even_odd=True)
        shape.commit()
        return
    if variant == "gradient":
        x, y, w, h, r = 10 * MM, 10 * MM, 50 * MM, 30 * MM, 3 * MM
        add_shaded(doc, page, rounded_path(x, y, w, h, r),
                   [axial(x, y, x + w / 2, y, "0 0 1 0", "0 1 0 0"),
                    axial(x + w / 2, y, x + w, y, "0 1 0 0", "1 0 0 0")], True)
        return
    name = f"Customer {number * 7919 % 100000}"
    length = 20 * MM + fitz.get_text_length(name, "helv", 12)
    x, y = 10 * MM, 20 * MM
    page.draw_line(fitz.Point(x, pdf_y(y)), fitz.Point(x + length, pdf_y(y)), color=(0, 0, 0, 1),
                   width=0.5, dashes="[8.5 5.67] 0")
    tx, ty, t = 70 * MM, 20 * MM, 8 * MM
    shape = page.new_shape()
    shape.draw_line(fitz.Point(tx, pdf_y(ty)), fitz.Point(tx + t, pdf_y(ty + t)))
    shape.draw_line(fitz.Point(tx, pdf_y(ty + t)), fitz.Point(tx + t, pdf_y(ty)))
    shape.finish(color=(1, 0, 0, 0), width=1, closePath=False)
    shape.commit()
    gx, gy, g = 70 * MM, 40 * MM, 15 * MM
    add_shaded(doc, page, rounded_path(gx, gy, g, g, 2 * MM),
               [radial(gx + g / 2, gy + g / 2, 1.02 * g / 2, 0, "0 0 0 0", "1 0 0 0")], False)


def main():
    variant, cards = sys.argv[1].split(":")
    cards, out = int(cards), sys.argv[2]
    doc = fitz.open()
    for n in range(1, cards + 1):
        card(doc, variant, n)
    doc.save(out, garbage=1, deflate=True)


if __name__ == "__main__":
    main()
