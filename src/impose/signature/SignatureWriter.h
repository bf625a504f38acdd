// The folded-signature writer: the input's pages are cut into sections of a
// fixed page count, and every section is laid on one press sheet (or plate)
// per side line of the template: each cell of the side's grid holds the page
// its token names, turned as the token says, with cut, section, side-lay and
// registration marks, colour strip, page numbers and descriptions.
//
// The output is "<base>_signature.pdf" beside the input ("<base>_last_signature.pdf"
// for a run of the odd section alone), <base> being the input's name before
// its first ".pdf" (letter case ignored). An earlier output is replaced only
// by a complete new one; a refused document writes nothing.
//
// ENGINE
// Everything goes through `engine`, the only user of it during the call;
// Module1::pdfo is pointed at it for the call. The input is opened for import
// and left open whatever happens: the caller closes it (CloseImportFile).
//
// DIALOGS
// Refusals, the odd-section warning and the blank-page question go through
// ui::dialogs() (Module1::confirm); the answer "No" stops without a message.
#pragma once

#include "impose/signature/SignatureOptions.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class PdfEngine;

namespace impose {

// The sheet set-up of a run, lengths in points.
struct SignatureGeometry
{
    double bl = 0, bll = 0, blo = 0; // bleed, cut-mark length, cut-mark offset (signed)
    double sgx = 0, sgy = 0;         // section gaps
    double osx = 0, osy = 0;         // sheet (turned when the grid fits only so)
    double plm = 0, pbm = 0;         // the grid's lower-left corner on the sheet
    double cw = 0, ch = 0;           // cell
    int ocol = 0, orow = 0;          // grid of one side
    int osecpages = 0;               // pages per section
    double gridWidth() const { return ocol * cw + sgx; }
    double gridHeight() const { return orow * ch + sgy; }
};

// The sections of a document of `pages` pages.
struct SectionPlan
{
    int sections = 0;    // full sections written
    int offset = 0;      // input pages before the first section written
    int oddPosition = 0; // the section number the odd pages stand before; 0 none
    int oddPages = 0;    // pages left over after the full sections
    int blanks = 0;      // blank pages that complete the last section (add_blanks)
    // Where the odd section starts when it comes first (position 1); -1 otherwise.
    int oddStart = -1;
};

// Most blank pages a plan adds, and most sheet sides a run writes; more is
// refused with a message ("Too many blank pages for <name>.", "Too many
// sheet sides for <name>.").
inline constexpr qint64 kMostSignatureBlanks = 100000;
inline constexpr qint64 kMostSignatureSides = 1000000;

// The plan, without the question and the warning. `error` is set when the
// plan cannot be written (see the .cpp for the texts; "%1" in them stands for
// the file's name).
SectionPlan plan_sections(int pages, int secPages, bool addBlanks, bool lastSection,
                          const QString& oddSection, QString* error = nullptr);

// One cell of a side line: the template page (0 or less: blank) and the
// turn (only 90, 180 and 270 turn).
struct SideToken
{
    int page = 0;
    int turn = 0;
    bool turned = false; // the token holds an "R"
};
SideToken read_token(const QString& token);

// The side lines of a grid text: CR, LF and CR LF end lines; line ends after
// the last side line open no further side.
QStringList side_lines(const QString& grid);

// The section-mark width and step of a "Sec.Mark" text, in points.
struct SectionMarkSize
{
    double width = 0, step = 0;
    bool form = false; // third item "F": "Form n" beside the first page's bar
};
SectionMarkSize section_mark_size(const QString& secWidth);

// Placeholders of the descriptions: "[filename]", "[section]" (job only),
// "[date]", "[page]", "[pagefb]" and "[pageof]", letter case ignored.
// `side` is the output page (from 1), `pageCount` the output's page count.
QString fill_signature_description(const QString& text, const QString& fileName, int section,
                                   int side, int pageCount, bool withSection);

struct SignatureHooks
{
    // Stage captions: "Reading page sizes.", "Laying out pages.", "Wrting Imposed PDF".
    std::function<void(const QString&)> caption;
    // The side being written (from 1) of `count`; (0, 0) when the bar is hidden.
    std::function<void(int side, int count)> progress;
    // Lets the program's other work run once (after every cell, row, side, section).
    std::function<void()> yield;
};

struct SignatureResult
{
    bool written = false; // the output was written and closed
    QString pdf_out;      // named also when nothing was written
    SignatureGeometry g;
    std::vector<double> p_w, p_h, p_r; // page table; entry 0 a placeholder
    int pages = 0;                      // input pages
    int sides = 0;                      // output pages written
    // The odd section this full run left out: the offset it starts after and
    // its pages; -1 when it left none.
    int oddStart = -1;
    int oddPages = 0;
    QStringList notes; // the engine's notes on a written output
};

// The output file for an input (no file-system access).
QString signature_output(const QString& pdfIn, bool lastSection);

SignatureResult write_signature(const SignatureOptions& opt, PdfEngine& engine,
                                const SignatureHooks& hooks = {});

// The cut marks of one cell at (x, y), in `column` and `row` (from 1, row 1 at
// the bottom): round every cell with `inner`, else on the grid's outer edges.
void draw_signature_cut_marks(PdfEngine& e, const SignatureOptions& opt,
                              const SignatureGeometry& g, double x, double y, int column, int row);

} // namespace impose
