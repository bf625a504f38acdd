#!/usr/bin/env python3
# Builds the reader's seed corpus: small crafted files, some rewritten by qpdf
# (object streams, cross-reference streams with predictors), and damaged ones
# for the fuzz replay. Run from this folder; the outputs are committed.
import subprocess, zlib

def doc(objs, trailer_extra=b"", header=b"%PDF-1.5\n%\xe2\xe3\xcf\xd3\n", gens=None):
    out = bytearray(header); at = {}
    gens = gens or {}
    for n, body in objs:
        at[n] = len(out)
        out += b"%d %d obj\n" % (n, gens.get(n, 0)) + body + b"\nendobj\n"
    high = max(at)
    x = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (high + 1)
    for k in range(1, high + 1):
        out += (b"%010d %05d n \n" % (at[k], gens.get(k, 0))) if k in at else b"0000000000 00000 f \n"
    out += b"trailer\n<< /Size %d /Root 1 0 R %s >>\nstartxref\n%d\n%%%%EOF\n" % (high + 1, trailer_extra, x)
    return bytes(out), at

def stream(d, body): return b"<< " + d + b" /Length %d >>\nstream\n" % len(body) + body + b"\nendstream"

pages = [
    (1, b"<< /Type /Catalog /Pages 2 0 R >>"),
    (2, b"<< /Type /Pages /Kids [3 0 R 10 0 R 5 0 R] /Count 5 /MediaBox [0 0 595.28 841.89] /Rotate 0 >>"),
    (3, b"<< /Type /Page /Parent 2 0 R /Contents 4 0 R /CropBox [10 10 500 800] >>"),
    (4, stream(b"", b"0 0 m 100 100 l S")),
    (5, b"<< /Type /Page /Parent 2 0 R /Contents [4 0 R 6 0 R] /MediaBox [-10 -10 600 800] /Rotate -270 >>"),
    (6, stream(b"", b"q 1 0 0 RG 5 5 50 50 re S Q")),
    (10, b"<< /Type /Pages /Parent 2 0 R /Kids [11 0 R 12 0 R] /Count 2 /Rotate 90 /MediaBox [0 0 300 400] >>"),
    (11, b"<< /Type /Page /Parent 10 0 R /Contents 4 0 R /Resources << /XObject << /I 13 0 R >> >> >>"),
    (12, b"<< /Type /Page /Parent 10 0 R /Contents 4 0 R /Rotate 450 /BleedBox [5 5 295 395] >>"),
    (13, stream(b"/Type /XObject /Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8 /ColorSpace /DeviceGray", b"\x80")),
]
classic, at = doc(pages)
open("classic.pdf", "wb").write(classic)

# nested dictionary in the trailer; an object of generation 1
nested, _ = doc(pages + [(14, b"<< /Producer (x) >>")], b"/Info 14 1 R /ID [<01> <02>] /Extra << /A << /B 1 >> >>", gens={14: 1})
open("nested_trailer.pdf", "wb").write(nested)

# incremental update: page 11 rewritten, object 6 freed, contents of 5 changed
upd = bytearray(classic)
prev = classic.rfind(b"startxref")
prev_off = int(classic[prev + 10:].split()[0])
o11 = len(upd); upd += b"11 0 obj\n<< /Type /Page /Parent 10 0 R /Contents 4 0 R /MediaBox [0 0 200 200] >>\nendobj\n"
o5 = len(upd); upd += b"5 0 obj\n<< /Type /Page /Parent 2 0 R /Contents 4 0 R /MediaBox [0 0 600 800] >>\nendobj\n"
x = len(upd)
upd += b"xref\n0 1\n0000000000 65535 f \n5 2\n%010d 00000 n \n0000000000 00001 f \n11 1\n%010d 00000 n \n" % (o5, o11)
upd += b"trailer\n<< /Size 14 /Root 1 0 R /Prev %d >>\nstartxref\n%d\n%%%%EOF\n" % (prev_off, x)
open("incremental.pdf", "wb").write(bytes(upd))

def run(*a): subprocess.run(["qpdf", *a], check=True)
run("--object-streams=generate", "--compress-streams=y", "classic.pdf", "objstm.pdf")
run("--object-streams=generate", "incremental.pdf", "objstm_flat.pdf")
run("--object-streams=generate", "--qdf", "classic.pdf", "objstm_qdf.pdf")
run("--object-streams=preserve", "--static-id", "--linearize", "classic.pdf", "linearized.pdf")

# damaged seeds (replay only)
open("prev_loop.pdf", "wb").write(classic.replace(b"/Root 1 0 R", b"/Root 1 0 R /Prev %d" % prev_off))
open("kids_loop.pdf", "wb").write(classic.replace(b"/Kids [11 0 R 12 0 R]", b"/Kids [10 0 R 2 0 R]"))
open("truncated.pdf", "wb").write(classic[: len(classic) // 2] + classic[-40:])
open("no_startxref.pdf", "wb").write(classic.replace(b"startxref", b"startxrex"))

# hybrid file: the table lists 13 as free, its cross-reference stream has it
hyb = bytearray(classic[: classic.find(b"xref\n")])
stm_rows = b"\x01" + at[13].to_bytes(2, "big") + b"\x00"
stm = len(hyb)
hyb += b"20 0 obj\n<< /Type /XRef /W [1 2 1] /Index [13 1] /Size 21 /Length %d >>\nstream\n" % len(stm_rows) + stm_rows + b"\nendstream\nendobj\n"
x = len(hyb)
hyb += b"xref\n0 14\n0000000000 65535 f \n"
for k in range(1, 14):
    hyb += (b"%010d 00000 n \n" % at[k]) if k in at and k != 13 else b"0000000000 00001 f \n"
hyb += b"20 1\n%010d 00000 n \n" % stm
hyb += b"trailer\n<< /Size 21 /Root 1 0 R /XRefStm %d >>\nstartxref\n%d\n%%%%EOF\n" % (stm, x)
open("hybrid.pdf", "wb").write(bytes(hyb))
