// The PDF engine: one output document (file-bound or in memory) plus any number
// of open import files, one of them current.
//
// Units: PDF points (1/72 in). Origin at the lower-left corner of the page's
// media box, x right, y up. Angles in degrees, counter-clockwise for
// RotateCoords, text and arcs; page rotations (/Rotate) clockwise as displayed.
// Page numbers start at 1.
//
// The engine is forgiving: every operation may be called in any state and never
// throws. Without a document, open page, current import or valid handle a call
// does nothing and returns its failure value (false, a negative code of
// PdfError, 0, no rectangle, a null picture). Every failure records LastError().
// An instance is used from one thread only.
#pragma once

#include "PdfTypes.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class PdfEngine
{
public:
    PdfEngine();
    ~PdfEngine();
    PdfEngine(const PdfEngine&) = delete;
    PdfEngine& operator=(const PdfEngine&) = delete;

    struct Error
    {
        int code = 0;
        QString text;
    };
    Error LastError() const;
    // Notes on things done differently from the file's own word (a damaged
    // file repaired, an annotation that could not be drawn, a page copied
    // with content that cannot be read), recorded since the last call; each
    // also becomes LastError() with code 0.
    QStringList TakeNotes();

    // DOCUMENTS AND PAGES
    // With a file, CloseFile writes it there atomically; without one the
    // document lives in memory and is never written. A document still held is
    // discarded first. Imports and settings are kept.
    bool CreateNewPDF(const QString& file);
    bool CreateNewPDF();
    // Ends the open page and adds an empty A4 page with the default state.
    bool Append();
    bool EndPage();
    // Opens output page n for drawing on top of its content.
    bool EditPage(int n);
    bool SetPageWidth(double w);
    bool SetPageHeight(double h);
    // Box 0 art, 1 bleed, 2 crop, 3 trim, 4 media of the open page.
    bool SetBBox(int box, double l, double b, double r, double t);
    bool SetOrientation(int deg);
    int GetPageCount() const;
    bool DeletePage(int n);
    // Ends the page and writes a file document (atomically); releases the
    // document. A symbolic link at the output is written through (the file
    // it leads to is replaced, the link stays); a file made read-only is
    // refused; temporary files that killed runs left beside it are removed.
    bool CloseFile();
    // Releases the document without writing.
    bool FreePDF();
    // Whether CloseFile could put a document in place of the existing file
    // `file` (through its links): code 0, or the system's error number and
    // why not ("it is a folder", "it is read-only", "its folder takes no new
    // file"). Nothing changes on disk; a missing file gives code 0.
    static Error CheckOutput(const QString& file);

    // IMPORT AND TEMPLATES
    // A damaged file whose pages can still be read opens with a note; a file
    // without pages opens with GetInPageCount() 0.
    int OpenImportFile(const QString& file, int pwType = 0, const QString& pw = QString());
    bool ReOpenImportFile(int handle);
    bool CloseImportFile();
    bool CloseImportFileEx(int handle);
    int GetInPageCount() const;
    // A template (form XObject) of import page p as displayed: rotation applied,
    // cut to its visible box, its printable annotations drawn (appearances
    // made where missing; a note for those that cannot be drawn). The same page
    // gives the same template per document. A kid of the page tree that is no
    // page dictionary is refused with a message naming it.
    int ImportPage(int p);
    // A template of t's page turned as /Rotate `angle` would turn it from the
    // page's stored orientation. The flag is ignored.
    int RotateTemplate(int t, int angle, bool flag = false);
    // Width and height of the template's box as stored (before the page's rotation).
    double GetTemplWidth(int t) const;
    double GetTemplHeight(int t) const;
    // Lower-left corner at (x, y), scaled to w x h; 0 x 0 natural size; one side 0
    // proportional; negative mirrors about (x, y). The page draws from the
    // initial graphics state, whatever is in force where it is placed.
    bool PlaceTemplateEx(int t, double x, double y, double w, double h);
    // Appends a copy of import page p as the last output page. Objects are
    // copied by number and generation (a reference to a generation the file
    // does not hold is null); numbers beyond what readers take are written as
    // the nearest they take. A kid that is no page is refused with a message
    // naming it; a refused copy adds no page. Content that cannot be read is
    // copied as it is, with a note naming the page.
    int ImportPDFPage(int p, double sx = 1.0, double sy = 1.0);
    // Copies every import page so the first becomes output page dest; when a
    // page is refused, the pages copied before it go again.
    int ImportPDFFile(int dest, double sx = 1.0, double sy = 1.0);
    bool SetImportFlags(uint32_t flags);
    bool SetImportFlags2(uint32_t flags);
    bool SetUseGlobalImpFiles(bool on);

    // PAGE BOXES AND ORIENTATION (import pages)
    // Box in the page's unrotated coordinates; none when the page lacks it.
    std::optional<PdfRect> GetInBBox(int p, int box) const;
    // Inherited /Rotate normalised to 0, 90, 180 or 270.
    int GetInOrientation(int p) const;

    // GRAPHICS STATE AND COORDINATES
    bool SaveGraphicState();
    bool RestoreGraphicState();
    bool TranslateCoords(double x, double y);
    bool RotateCoords(double angle, double x, double y);
    bool SetMatrix(const PdfMatrix& m);
    bool SetLineWidth(double w);
    bool SetLineDashPattern(const QString& dash, double phase);
    bool SetGStateFlags(uint32_t flags, bool reset);

    // COLOURS AND COLOUR SPACES
    // 0 DeviceRGB, 1 DeviceCMYK, 2 DeviceGray.
    bool SetColorSpace(int code);
    int GetColorSpace() const;
    // Array length chooses the space: 1 grey, 3 RGB, 4 CMYK.
    bool SetFillColor(const std::vector<double>& values);
    bool SetStrokeColor(const std::vector<double>& values);
    // A packed value read in the active device space.
    bool SetFillColor(uint32_t packed);
    bool SetStrokeColor(uint32_t packed);
    static uint32_t CMYK(int c, int m, int y, int k);
    int CreateSeparationCS(const QString& name, int alt, int handle, uint32_t value);
    int CreateDeviceNColorSpace(const QStringList& names, const QString& psFunc, int alt,
                                int handle);
    bool AddDeviceNSeparations(int dn, const QStringList& names, const std::vector<int>& seps);
    bool SetExtColorSpace(int cs);
    bool SetFillColorEx(const uint8_t* bytes, int count);
    bool SetStrokeColorEx(const uint8_t* bytes, int count);

    // EXTENDED GRAPHICS STATES
    int CreateExtGState(const ExtGState& rec);
    bool SetExtGState(int h);

    // PATHS, SHAPES AND CLIPPING
    // Fill modes: 3 fill even-odd; 4 stroke (closed); 5 fill even-odd then stroke;
    // 10 add to path, paint nothing.
    bool MoveTo(double x, double y);
    bool LineTo(double x, double y);
    bool Bezier_1_3(double x1, double y1, double x3, double y3);
    bool Bezier_2_3(double x2, double y2, double x3, double y3);
    bool Bezier_1_2_3(double x1, double y1, double x2, double y2, double x3, double y3);
    bool DrawArcEx(double cx, double cy, double w, double h, double a0, double a1);
    bool Rectangle(double x, double y, double w, double h, int mode);
    bool RoundRect(double x, double y, double w, double h, double r, int mode);
    bool DrawCircle(double x, double y, double r, int mode);
    bool DrawChord(double x, double y, double w, double h, double a0, double a1, int mode);
    bool Triangle(double x1, double y1, double x2, double y2, double x3, double y3, int mode);
    bool ClosePath(int mode);
    bool StrokePath();
    // Clip modes: 0 even-odd, 1 non-zero winding.
    bool ClipPath(int clipMode, int fillMode);

    // SHADINGS (geometry in the coordinates in force at creation)
    int CreateAxialShading(double sX, double sY, double eX, double eY, double sCenter,
                           uint32_t sColor, uint32_t eColor, bool extend1, bool extend2);
    int CreateRadialShading(double sX, double sY, double r1, double eX, double eY, double r2,
                            double sCenter, uint32_t sColor, uint32_t eColor, bool extend1,
                            bool extend2);
    bool ApplyShading(int h);

    // FONTS AND TEXT
    std::vector<SysFontInfo> GetSysFontInfos() const;
    int SetFont(const QString& name, uint32_t style, double size, bool embed = true,
                int codePage = 39);
    double GetTextWidth(const QString& text) const;
    double GetAscent() const;
    double GetDescent() const;
    bool WriteText(double x, double y, const QString& text);
    bool SetTextDrawMode(int mode);
    int TestGlyphs(int font, const QString& text) const;
    bool WriteFTextEx(double x, double y, double w, double h, int align, const QString& ftext);

    // IMAGES
    int InsertImageEx(double x, double y, double w, double h, const QString& file, int index = 1);
    int InsertImageFromBuffer(double x, double y, double w, double h, const QByteArray& bytes,
                              int index = 1);
    int InsertPicture(const QImage& picture, double x, double y, double w, double h);
    bool SetSaveNewImageFormat(bool on);
    bool SetJPEGQuality(int q);
    bool SetResolution(int dpi);
    bool SetUseTransparency(bool on);

    // RENDERING (pages of the output document)
    // Page p stretched to exactly w x h pixels.
    QImage RenderPagePicture(int p, int w, int h, int scale = 2, const PdfMatrix* matrix = nullptr);
    // Page p at 72 dpi (a pixel a point, sides rounded).
    QImage RenderPagePicture(int p);
    // Page p as a JPEG: at `dpi` (sides rounded) when w or h is 0, else
    // stretched to w x h pixels.
    bool RenderPageToImage(int p, const QString& file, int dpi, int w, int h, int flags,
                           int pixFmt, int filter, int format);

    // EDITING, FLATTENING AND OPTIMISING
    bool FlattenAnnots(int flags);
    bool FlattenForm();
    bool Optimize(uint32_t flags, const OptimizeParams& params);

    // FILE NAMES
    static QString NameExtension(const QString& file);
    static QString NameWithoutExtension(const QString& file);

    // Private state; PdfEngine_p.h declares it for the engine's own files.
    struct Impl;
    // The private state, for the engine's own code and its tests.
    Impl& internals() { return *d; }

private:
    std::unique_ptr<Impl> d;
};

// zlib stand-in: a zlib stream (header, deflate data, Adler-32).
QByteArray CompressZLib(const QByteArray& bytes, int level = 9);
// Inflated bytes; damaged input gives what was decoded before the damage.
QByteArray DecompressZLib(const QByteArray& bytes, qsizetype expected = 0);
