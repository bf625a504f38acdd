// Barcode encoder with vector output.
//
// Symbologies by number: 20 Code 128, 13 EAN-13, 34 UPC-A, 8 Code 39,
// 3 Interleaved 2 of 5, 58 QR Code, 71 Data Matrix, 55 PDF417 (any other
// number the encoder knows works too).
//
// Vector units: origin at the top left, Y downward. For linear symbols normal
// bars are exactly 100 units tall; EAN and UPC guard bars (and the bars of
// UPC-A's first and last digit) reach further down. Rectangles run left to
// right (2D symbols: row by row).
#pragma once

#include <QString>

#include <optional>
#include <vector>

struct ZintVectorRect
{
    float X = 0, Y = 0, Width = 0, Height = 0;
};

struct ZintVectorString
{
    QString Text;
    float X = 0, Y = 0; // position of the text's anchor (its centre)
    float Size = 0;     // font size in vector units
};

struct ZintVector
{
    float Width = 0;  // total width, quiet space and text included
    float Height = 0; // total height
    std::vector<ZintVectorRect> Rectangles;
    std::vector<ZintVectorString> Strings; // human-readable texts, in order
};

class BarcodeGenerator
{
public:
    static constexpr float NormalBarHeight = 100;

    // Whether a symbology is linear (bars in one row with a human-readable
    // line, like Code 128 or EAN-13) rather than a matrix or stacked symbol.
    static bool IsLinear(int symbology);

    int Symbology = 20;
    // QR Code: error correction 1-4 (L, M, Q, H); unset keeps the encoder's default.
    std::optional<int> Option1;
    // Data Matrix: 100 for square symbols only.
    std::optional<int> Option3;

    // Encodes text (UTF-8 input). The width, height and rotation arguments are
    // accepted for compatibility; only zeros are passed and they change nothing.
    // Fills LastError (0 when a symbol was made, warnings included), ErrorText,
    // Vector, Width and Height.
    void Encode(const QString& text, double width = 0, double height = 0, int rotation = 0);

    int LastError = 0;
    QString ErrorText;
    ZintVector Vector;
    int Width = 0;  // symbol width in modules
    int Height = 0; // symbol height in modules (row heights added up)
};
