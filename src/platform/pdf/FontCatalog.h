// Installed font faces: listing and matching through fontconfig.
// Only faces we can embed (TrueType or CFF outlines in an sfnt file) are used.
// Process-wide and thread-safe; results are cached.
#pragma once

#include "PdfTypes.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace fonts {

// Font style bits as callers pass them: bit 0 italic, bits 8-11 width class
// (1-9, 0 = normal), bits 20-31 weight (0 = 400).
struct StyleRequest
{
    int weight = 400;    // 100..1000
    int widthClass = 5;  // 1..9
    bool italic = false;
};
StyleRequest decodeStyle(uint32_t style);
uint32_t encodeStyle(int weight, int widthClass, bool italic);

struct FaceRecord
{
    QString family;
    QString fullName;
    QString postScriptName;
    QString file;
    int index = 0;
    int weight = 400;
    int widthClass = 5;
    bool italic = false;
};

// Every installed embeddable face, sorted by family (case ignored), weight,
// slant, width, full name; one record per face.
const std::vector<FaceRecord>& installedFaces();

// The records callers see: installed faces plus "Helvetica", "Times" and
// "Courier" when they map to a metric-compatible installed face.
std::vector<SysFontInfo> sysFontInfos();

struct FaceChoice
{
    QString file;
    int index = 0;
    QString family;         // family of the face chosen
    bool slantNeeded = false; // italic asked for, only an upright face found
    QString refused;          // a nearer face whose licence forbids embedding
};

// The face for a family and style: the family's nearest face, or the system's
// substitute for a family not installed. None only when no usable face exists.
std::optional<FaceChoice> matchFace(const QString& family, uint32_t style);

} // namespace fonts
